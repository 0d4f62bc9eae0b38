/*
 * Holds the English and Chinese texts of the information, model information and test data windows
 * in one constant table and hands the whole table out as a read-only span. Each entry pairs an id
 * with its two texts.
 */
#include "editors/features/info_window_texts.h"

#include <array>

namespace r4mxt::ui {
namespace {

// The element type and count are deduced from the initialisers, so an entry is added or removed
// here alone. The Chinese load failure text names the same 16-byte minimum as the English one and
// must change with it.
constexpr std::array kInfoWindowTexts = {
    // The radio information window: a label of its own that heads the service note.
    TextEntry{"emg.Description", "Description", "描述"},

    TextEntry{"modelinfo.Caption", "Model Information", "机型信息"},
    TextEntry{"modelinfo.Model", "Model", "机型"},
    TextEntry{"modelinfo.Frequency", "Frequency", "频段"},

    TextEntry{"testdata.Caption", "Test Data", "测试数据"},
    TextEntry{"testdata.Load", "&Load", "加载(&L)"},
    TextEntry{"testdata.Save", "&Save", "保存(&S)"},
    TextEntry{"testdata.FmRadio", "FM Radio", "收音机"},
    TextEntry{"testdata.FileFilter", "Test Data File (*.ted)", "测试数据文件 (*.ted)"},
    TextEntry{
        "testdata.LoadFailed",
        "The test data file could not be read, or it holds fewer than 16 bytes.\r\n"
        "Choose a test data file (*.ted) saved by this program.",
        "无法读取测试数据文件，或文件不足16字节。\r\n请选择本程序保存的测试数据文件(*.ted)。"},
    TextEntry{"testdata.SaveFailed",
              "The test data file could not be written.\r\n"
              "Check that the folder exists and may be written to, then save again.",
              "无法写入测试数据文件。\r\n请检查文件夹是否存在且可写入，然后重新保存。"},
};

} // namespace

// The span views a namespace-scope constant, so it stays valid for the whole run of the program.
std::span<const TextEntry> InfoWindowTexts() {
    return kInfoWindowTexts;
}

} // namespace r4mxt::ui
