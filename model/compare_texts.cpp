// The texts of comparisons, the radio history and the verification after writing.
#include "document_diff.h"

namespace r4mxt {
namespace {

// %1 and %2 mark where values are inserted; both language texts of an entry keep the same markers.
constexpr TextEntry kTexts[] = {
    {"compare.Channel", "Channel %1", "信道 %1"},
    {"compare.NoChannel", "(no channel)", "（无信道）"},
    {"compare.Empty", "(empty)", "（空）"},
    {"compare.Band", "Frequency band", "频段"},
    {"compare.Model", "Model", "机型"},
    {"compare.Same", "No differences.", "没有差异。"},
    {"compare.Count", "%1 differences.", "%1 处差异。"},
    {"compare.NotAsWritten",
     "The radio is not as written: the first difference is at address %1 (%2). Write again?",
     "对讲机中的数据与写入的不一致：第一个差异位于地址 %1（%2）。是否重新写入？"},
    {"compare.NotAsWrittenEnd",
     "The radio is not as written. Write to the radio again and check the cable.",
     "对讲机中的数据与写入的不一致。请检查连接线后重新写入。"},
    {"compare.Address", "address %1", "地址 %1"},
    {"compare.Verifying", "Verifying", "正在校验"},
    {"compare.HistoryFailed", "The radio history could not be kept: %1",
     "无法保存对讲机历史记录：%1"},
    {"compare.OperationRead", "Read", "读取"},
    {"compare.OperationWrite", "Write", "写入"},
};

} // namespace

// The whole table, for readers that look texts up by id.
std::span<const TextEntry> CompareTexts() {
    return kTexts;
}

// One text by id in the given language.
std::string CompareText(const char* id, int languageIndex) {
    return TextFrom(kTexts, id, languageIndex);
}

} // namespace r4mxt
