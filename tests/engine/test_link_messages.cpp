/*
 * Checks the table of link messages: the exact text of several messages for language index 1
 * (English) and 2 (Chinese), that every message up to GivenPasswordMismatch has both texts and an
 * id of its own, and that the two formatted messages put their counts and model names where
 * expected. The texts are compared exactly, including punctuation and \r\n breaks, so any change
 * to a message text must be made here too.
 */
#include "link/engine/link_messages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace r4mxt::link {
namespace {

// One row of the parameterized check: a message and the exact text expected for each language
// index.
struct TextCase {
    LinkMessage message;
    const char* english;
    const char* chinese;
};

class LinkMessageTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(LinkMessageTest, HasItsTextInBothLanguages) {
    EXPECT_EQ(LinkMessageText(GetParam().message, 1), GetParam().english);
    EXPECT_EQ(LinkMessageText(GetParam().message, 2), GetParam().chinese);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LinkMessageTest,
    ::testing::Values(
        TextCase{LinkMessage::CheckConnection, "Check Connection. Retry or Cancel?",
                 "检测连接。重试或取消？"},
        TextCase{LinkMessage::ConfirmRead, "Read data from radio.\r\nDo you wish continue?",
                 "从对讲机读取数据。\r\n是否继续？"},
        TextCase{LinkMessage::ConfirmWrite, "Write data to radio.\r\nDo you wish continue?",
                 "向对讲机写入数据。\r\n是否继续？"},
        TextCase{LinkMessage::NoChannelToWrite,
                 "Only when it at least has data of one channel,  can it be writed.",
                 "至少需要存在一个信道数据，才能写入！"},
        TextCase{LinkMessage::BandDifferent, "Frequency band is different,Overwrite?",
                 "与机器频段不同，是否覆盖？"},
        TextCase{LinkMessage::PasswordFailure, "PassWord Failure!", "PassWord Failure!"}));

TEST(LinkMessageTest, EveryMessageHasBothTextsInAnEntryOfItsOwn) {
    std::set<std::string> ids;
    // Walks the messages by integer value, so it covers every message only while
    // GivenPasswordMismatch is the last one and the values run without gaps from 0.
    for (int m = 0; m <= static_cast<int>(LinkMessage::GivenPasswordMismatch); ++m) {
        EXPECT_FALSE(LinkMessageText(static_cast<LinkMessage>(m), 1).empty()) << m;
        EXPECT_FALSE(LinkMessageText(static_cast<LinkMessage>(m), 2).empty()) << m;
        // set::insert returns false in .second for an id it already holds, so two messages sharing
        // an id fail here.
        EXPECT_TRUE(ids.insert(LinkMessageId(static_cast<LinkMessage>(m))).second) << m;
    }
    // With every id distinct, equal sizes mean the table has one entry per message and no extra
    // entries.
    EXPECT_EQ(ids.size(), LinkMessageTexts().size());
    EXPECT_STREQ(LinkMessageId(LinkMessage::ConfirmRead), "link.ConfirmRead");
}

TEST(LinkMessageTest, PartlyWrittenLineCarriesBothCountsInEitherLanguage) {
    EXPECT_EQ(PartlyWrittenText(65, 166, 1),
              "The radio is partly written: 65 of 166 blocks. Write again to complete it.");
    const std::string chinese = PartlyWrittenText(65, 166, 2);
    // The Chinese line gives the total (166) before the written count (65), so the formatter has
    // to place the numbers in a different order than the English line does.
    EXPECT_LT(chinese.find("166"), chinese.find("65 "));
    // No '%' left means every placeholder in the Chinese pattern was filled.
    EXPECT_EQ(chinese.find('%'), std::string::npos);
}

TEST(LinkMessageTest, ModelMessageNamesBothModelsOnTheirOwnLines) {
    // Only the header line follows the language; the "PC is" and "Radio is" lines stay English in
    // both.
    EXPECT_EQ(ModelWrongText("R4MXT", "X9ABC", 1),
              "Model type is wrong.\r\nPC is R4MXT\r\nRadio is X9ABC");
    EXPECT_EQ(ModelWrongText("R4MXT", "X9ABC", 2),
              "机型类型错误。\r\nPC is R4MXT\r\nRadio is X9ABC");
}

} // namespace
} // namespace r4mxt::link
