#include "link/engine/link_messages.h"

#include <array>

namespace r4mxt::link {

namespace {

struct MessageTexts {
    LinkMessage message;
    const char* english;
    const char* chinese;
};

// The radio's own texts, typos and double blanks included: users and manuals quote them.
constexpr std::array kTexts = {
    MessageTexts{LinkMessage::CannotOpenPort, "Cannot Open Communication Port.",
                 "无法打开通信端口。"},
    MessageTexts{LinkMessage::CheckConnection, "Check Connection. Retry or Cancel?",
                 "检测连接。重试或取消？"},
    MessageTexts{LinkMessage::ReadCompleted, "Read Data Completed.", "读取数据完成。"},
    MessageTexts{LinkMessage::WriteCompleted, "Write Data Completed.", "写入数据完成。"},
    MessageTexts{LinkMessage::ModelWrong, "Model type is wrong.", "机型类型错误。"},
    MessageTexts{LinkMessage::BandDifferent, "Frequency band is different,Overwrite?",
                 "与机器频段不同，是否覆盖？"},
    // The password dialog has no Chinese failure text of its own.
    MessageTexts{LinkMessage::PasswordFailure, "PassWord Failure!", "PassWord Failure!"},
    MessageTexts{LinkMessage::ConfirmRead, "Read data from radio.\r\nDo you wish continue?",
                 "从对讲机读取数据。\r\n是否继续？"},
    MessageTexts{LinkMessage::ConfirmWrite, "Write data to radio.\r\nDo you wish continue?",
                 "向对讲机写入数据。\r\n是否继续？"},
    MessageTexts{LinkMessage::NoChannelToWrite,
                 "Only when it at least has data of one channel,  can it be writed.",
                 "至少需要存在一个信道数据，才能写入！"},
    MessageTexts{LinkMessage::ConnectionLost, "The connection to the radio was lost.",
                 "与对讲机的连接已断开。"},
    MessageTexts{LinkMessage::RadioHungUp, "The radio hung up.", "对讲机挂断了连接。"},
    MessageTexts{LinkMessage::AdapterUnplugged, "The serial adapter was unplugged.",
                 "串口适配器已被拔出。"},
    MessageTexts{LinkMessage::PortFailed, "The serial port stopped working.", "串口停止工作。"},
    MessageTexts{LinkMessage::NothingWritten, "Nothing was written to the radio.",
                 "没有向对讲机写入任何数据。"},
    MessageTexts{LinkMessage::PartlyWritten,
                 "The radio is partly written: %1 of %2 blocks. Write again to complete it.",
                 "对讲机只写入了一部分：%2 个数据块中的 %1 个。请再次写入以完成。"},
    MessageTexts{LinkMessage::GivenPasswordMismatch,
                 "The password given does not match the radio's.",
                 "给出的密码与对讲机的密码不符。"},
};

void ReplaceAll(std::string& text, const std::string& mark, const std::string& value) {
    for (std::size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
}

} // namespace

std::string LinkMessageText(LinkMessage message, int languageIndex) {
    for (const auto& entry : kTexts) {
        if (entry.message == message)
            return languageIndex == 2 ? entry.chinese : entry.english;
    }
    return {};
}

std::string ModelWrongText(const std::string& pcModel, const std::string& radioModel,
                           int languageIndex) {
    return LinkMessageText(LinkMessage::ModelWrong, languageIndex) + "\r\nPC is " + pcModel +
           "\r\nRadio is " + radioModel;
}

} // namespace r4mxt::link

namespace r4mxt::link {

std::string PartlyWrittenText(int writtenBlocks, int totalBlocks, int languageIndex) {
    std::string text = LinkMessageText(LinkMessage::PartlyWritten, languageIndex);
    ReplaceAll(text, "%1", std::to_string(writtenBlocks));
    ReplaceAll(text, "%2", std::to_string(totalBlocks));
    return text;
}

} // namespace r4mxt::link
