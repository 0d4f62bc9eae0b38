#include "messages.h"

namespace r4mxt {

std::string MessageText(Msg message, int languageIndex) {
    const bool chinese = languageIndex == 2;
    switch (message) {
    case Msg::NotIsNumeric:
        return "Not IsNumeric";
    case Msg::FrequencyOutOfRange:
        return chinese ? "频率超出范围。" : "Frequency is out of range.";
    case Msg::FileError:
        return chinese ? "文件错误。" : "file error.";
    case Msg::FileVersionError:
        return chinese ? "文件版本错误。" : "file version error.";
    case Msg::ReadDecTblError:
        return "Read dec.TBL File Error!";
    }
    return {};
}

std::string LeftOutSlotsText(int count, int languageIndex) {
    const std::string n = std::to_string(count);
    if (languageIndex == 2)
        return "文件中有 " + n +
               " 个损坏的信道记录（信道号不在 1..128 之内或重复），已略去。请检查信道列表，"
               "然后保存文件。";
    return "The file holds " + n +
           " damaged channel entries (a channel number outside 1..128 or repeated); they were "
           "left out. Check the channel list, then save the file.";
}

} // namespace r4mxt
