// The radio history window, the comparison window and their entries in the Program menu.
#include "shell/history_texts.h"

namespace r4mxt::ui {
namespace {

// Same layout of id, English, Chinese. The Program menu entries use mnu ids, and the history and
// comparison windows use the history. and compare. ids. & marks the accelerator key.
constexpr TextEntry kTexts[] = {
    {"mnuVerifyAfterWrite", "&Verify after Writing", "写入后校验(&V)"},
    {"mnuCompareRadio", "&Compare with Radio", "与对讲机比较(&C)"},
    {"mnuCompareFile", "Compare with &File", "与文件比较(&F)"},
    {"mnuRadioHistory", "Radio &History", "对讲机历史记录(&H)"},
    {"history.Caption", "Radio History", "对讲机历史记录"},
    {"history.Time", "Time", "时间"},
    {"history.Operation", "Operation", "操作"},
    {"history.Model", "Model", "机型"},
    {"history.Band", "Band", "频段"},
    {"history.Channels", "Channels", "信道数"},
    {"history.Open", "&Open", "打开(&O)"},
    {"history.Write", "&Write to Radio", "写入对讲机(&W)"},
    {"history.Empty", "No radio has been read or written yet.", "还没有读取或写入过对讲机。"},
    {"compare.Caption", "Comparison", "比较"},
    {"compare.Where", "Channel / Window", "信道 / 窗口"},
    {"compare.What", "Item", "项目"},
    {"compare.Document", "This document", "当前文档"},
    {"compare.Radio", "Radio", "对讲机"},
    {"compare.File", "File", "文件"},
};

} // namespace

// Returns a view over the static table. No copy is made.
std::span<const TextEntry> HistoryTexts() {
    return kTexts;
}

} // namespace r4mxt::ui
