/*
 * Keeps the English and Chinese texts of the transfer messages in one table, in the order of the
 * LinkMessage enumerators, and builds message strings from it. Look-ups go through EntryOf with
 * the enumerator, so moving an entry changes which text a message gets. Two messages take extra
 * text: ModelWriteText appends the two model words, and PartlyWrittenText fills the block counts
 * into %1 and %2.
 */
#include "link/engine/link_messages.h"

#include <iterator>

namespace r4mxt::link {

namespace {

// The radio's own texts, typos and double blanks included: users and manuals quote them.
// In the order of LinkMessage, one entry each.
constexpr TextEntry kTexts[] = {
    {"link.CannotOpenPort", "Cannot Open Communication Port.", "无法打开通信端口。"},
    {"link.CheckConnection", "Check Connection. Retry or Cancel?", "检测连接。重试或取消？"},
    {"link.ReadCompleted", "Read Data Completed.", "读取数据完成。"},
    {"link.WriteCompleted", "Write Data Completed.", "写入数据完成。"},
    {"link.ModelWrong", "Model type is wrong.", "机型类型错误。"},
    {"link.BandDifferent", "Frequency band is different,Overwrite?", "与机器频段不同，是否覆盖？"},
    // The password dialog has no Chinese failure text of its own.
    {"link.PasswordFailure", "PassWord Failure!", "PassWord Failure!"},
    {"link.ConfirmRead", "Read data from radio.\r\nDo you wish continue?",
     "从对讲机读取数据。\r\n是否继续？"},
    {"link.ConfirmWrite", "Write data to radio.\r\nDo you wish continue?",
     "向对讲机写入数据。\r\n是否继续？"},
    {"link.NoChannelToWrite", "Only when it at least has data of one channel,  can it be writed.",
     "至少需要存在一个信道数据，才能写入！"},
    {"link.ConnectionLost", "The connection to the radio was lost.", "与对讲机的连接已断开。"},
    {"link.RadioHungUp", "The radio hung up.", "对讲机挂断了连接。"},
    {"link.AdapterUnplugged", "The serial adapter was unplugged.", "串口适配器已被拔出。"},
    {"link.PortFailed", "The serial port stopped working.", "串口停止工作。"},
    {"link.NothingWritten", "Nothing was written to the radio.", "没有向对讲机写入任何数据。"},
    {"link.PartlyWritten",
     "The radio is partly written: %1 of %2 blocks. Write again to complete it.",
     "对讲机只写入了一部分：%2 个数据块中的 %1 个。请再次写入以完成。"},
    {"link.GivenPasswordMismatch", "The password given does not match the radio's.",
     "给出的密码与对讲机的密码不符。"},
};
// Only the count is checked: the last enumerator plus one must equal the number of entries. A
// missing or extra entry therefore stops the build, but two swapped entries do not.
static_assert(std::size(kTexts) == static_cast<std::size_t>(LinkMessage::GivenPasswordMismatch) + 1,
              "every message has one entry");

} // namespace

std::span<const TextEntry> LinkMessageTexts() {
    return kTexts;
}

const char* LinkMessageId(LinkMessage message) {
    return EntryOf(kTexts, message).id;
}

std::string LinkMessageText(LinkMessage message, int languageIndex) {
    return InLanguage(EntryOf(kTexts, message), languageIndex);
}

std::string ModelWrongText(const std::string& pcModel, const std::string& radioModel,
                           int languageIndex) {
    // The appended lines are English in both languages. With models A and B, the message line is
    // followed by "PC is A" and "Radio is B", each after a CR LF.
    return LinkMessageText(LinkMessage::ModelWrong, languageIndex) + "\r\nPC is " + pcModel +
           "\r\nRadio is " + radioModel;
}

std::string PartlyWrittenText(int writtenBlocks, int totalBlocks, int languageIndex) {
    // The counts go in as decimal strings, the first for %1 and the second for %2. For 3 of 10 the
    // English reads "partly written: 3 of 10 blocks", while the Chinese text places the numbers in
    // its own order.
    return FillIn(LinkMessageText(LinkMessage::PartlyWritten, languageIndex),
                  {std::to_string(writtenBlocks), std::to_string(totalBlocks)});
}

} // namespace r4mxt::link
