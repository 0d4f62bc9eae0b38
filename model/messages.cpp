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

} // namespace r4mxt
