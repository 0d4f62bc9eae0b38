// Message box texts and the shared button captions.
#include "shell/shell_texts.h"

namespace r4mxt::ui {
namespace {

// The btn.* captions are shared by every message box, so changing one changes the buttons
// everywhere they are used.
constexpr TextEntry kMessageTexts[] = {
    {"msg.NewConfirm", "All data will be cleared.", "所有数据将被清空。"},
    {"msg.DataFile", "Data File", "数据文件"},
    {"msg.SaveBeforeOpen", "File has been modify,save it now?", "当前文件已被修改，是否现在保存？"},
    {"msg.Overwrite", "file will be Overwrite,Continue?", "文件将被覆盖，是否继续？"},
    {"btn.OK", "&OK", "确定(&O)"},
    {"btn.Cancel", "&Cancel", "取消(&C)"},
    {"btn.Close", "&Close", "关闭(&C)"},
    {"btn.Help", "&Help", "帮助(&H)"},
    {"btn.Yes", "&Yes", "是(&Y)"},
    {"btn.No", "&No", "否(&N)"},
};

} // namespace

// The span views a static array, so callers may keep it for the whole run.
std::span<const TextEntry> MessageBoxTexts() {
    return kMessageTexts;
}

} // namespace r4mxt::ui
