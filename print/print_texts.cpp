/*
 * Keeps the texts of the print dialog and the listing as one table of id, English and Chinese.
 * PrintText looks up one id through TextFrom. PrintTexts hands out the whole table as a span over
 * this static array.
 */
#include "print/print_texts.h"

namespace r4mxt::print {
namespace {

// The listing and print_selection.h refer to these ids by name, as does the dialog, so renaming an
// id here means renaming it at each use.
const TextEntry kPrintTexts[] = {
    {"print.caption", "Print List", "打印列表"},
    {"print.Model", "Model", "型号"},
    {"print.Frequency", "Frequency", "频段"},
    {"print.Channel", "Channel", "信道"},
    {"print.FileName", "File Name", "文件名"},
    {"print.SelectAll", "Select &All", "全选(&A)"},
    {"print.ClearAll", "&Clear All", "全部清除(&C)"},
    {"print.Set", "&Set", "设置(&S)"},
    {"print.Preview", "Pre&view", "预览(&V)"},
    // The section check boxes, in section order.
    {"print.section.Channels", "Channel Infomation", "信道信息"},
    {"print.section.FunctionSetup", "Function Setup", "功能设定"},
    {"print.section.KeySetting", "Key Setting", "键设置"},
    {"print.section.ScanInformation", "Scan Information", "扫描信息"},
    {"print.section.EmbeddedMessage", "Embedded Message", "嵌入信息"},
    {"print.section.LocalMessage", "Local Message", "本机信息"},
    {"print.Title", "ZEB_R4MXT Radio Programming Information", "ZEB_R4MXT 对讲机编程信息"},
    {"print.NoSelection", "Please select printing items.", "请选择打印项目。"},
    {"print.Off", "Off", "关"},
    {"print.On", "On", "开"},
    {"print.Failed",
     "Printing failed: the printer or the output file could not be opened. Check that the "
     "printer is ready, or choose another file name, and print again.",
     "打印失败：无法打开打印机或输出文件。请检查打印机是否就绪，或另选文件名，然后重新打印。"},
};

} // namespace

std::span<const TextEntry> PrintTexts() {
    return kPrintTexts;
}

std::string PrintText(std::string_view id, int languageIndex) {
    return TextFrom(kPrintTexts, id, languageIndex);
}

} // namespace r4mxt::print
