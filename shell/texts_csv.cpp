// The texts of the channel list's CSV import and export in the main window.
#include "shell/csv_texts.h"

namespace r4mxt::ui {
namespace {

// Each entry holds an id, the English text and the Chinese text. & marks the menu accelerator. %1
// and %2 are filled in by callers; in the Offered entry the Chinese text uses them in a different
// order but with the same meaning.
constexpr TextEntry kCsvTexts[] = {
    {"mnuFileImportCsv", "&Import CSV...", "导入 CSV(&I)..."},
    {"mnuFileExportCsv", "&Export CSV...", "导出 CSV(&E)..."},
    {"undo.ImportCsv", "CSV import", "CSV 导入"},
    {"csv.Filter", "CSV channel lists", "CSV 信道表"},
    {"csv.CannotRead", "The file %1 cannot be read. Check that it exists and that you may read it.",
     "无法读取文件 %1。请检查文件是否存在以及是否有读取权限。"},
    {"csv.summary.Caption", "Import CSV", "导入 CSV"},
    {"csv.summary.Offered",
     "%1 channel(s) from %2 will be stored; channels of the same number are replaced.",
     "将存入来自 %2 的 %1 个信道；相同编号的信道将被替换。"},
    {"csv.summary.Refused",
     "%1 row(s) are left out. Correct them in the file and import it again to take them too:",
     "%1 行未被采用。请在文件中更正后重新导入："},
    {"csv.summary.ReplaceAll",
     "Replace the whole channel list (channels not in the file are deleted)",
     "替换整个信道表（删除文件中没有的信道）"},
};

} // namespace

// Returns a view over the static table. Nothing is copied and the view stays valid for the whole
// run.
std::span<const TextEntry> CsvTexts() {
    return kCsvTexts;
}

} // namespace r4mxt::ui
