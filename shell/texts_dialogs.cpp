// Texts of the language, port, password, progress and about windows.
#include "shell/shell_texts.h"

namespace r4mxt::ui {
namespace {

// Same layout of id, English, Chinese. HandshakingList is one string whose entries are separated
// by newlines, and it is the same in both languages. about.Text spans three lines joined by
// newlines.
constexpr TextEntry kDialogTexts[] = {
    {"lang.Caption", "Set Language", "语言设置"},
    {"lang.Label", "Language Select", "语言选择"},
    {"lang.English", "English", "英语"},
    {"lang.Chinese", "Chinese", "中文"},
    {"com.Caption", "Set COM", "串口设置"},
    {"com.Port", "Comm Port", "串口"},
    {"com.Handshaking", "Handshaking", "握手协议"},
    {"com.HandshakingList", "None\nXOnXOff\nRTS\nRTSXOnXOff", "None\nXOnXOff\nRTS\nRTSXOnXOff"},
    {"progress.Read", "Read data from radio", "从对讲机读取数据"},
    {"progress.Write", "Write data to radio", "向对讲机写入数据"},
    {"progress.Label", "Completion percentage:", "完成进度:"},
    {"pwd.Caption", "Program PassWord", "编程密码"},
    {"pwd.Label", "PassWord", "密码"},
    {"about.Caption", "About ZEB_R4MXT", "关于 ZEB_R4MXT"},
    {"about.Text",
     "ZEB_R4MXT\nProgramming software for the R4MXT radio (446 - 447 MHz).\n"
     "Reads, edits, stores and writes the radio's channels and functions.",
     "ZEB_R4MXT\nR4MXT 对讲机编程软件（446 - 447 "
     "MHz）。\n读取、编辑、保存并写入对讲机的信道和功能。"},
};

} // namespace

// Returns a view over the static table, valid for the whole run of the program.
std::span<const TextEntry> DialogTexts() {
    return kDialogTexts;
}

} // namespace r4mxt::ui
