// Looking texts up in a table and filling in their marks; the model's message table.
#include "model/messages.h"
#include "model/text_entry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace r4mxt {
namespace {

struct FillCase {
    const char* name;
    const char* text;
    std::vector<std::string> values; // two at the most
    const char* expected;
};

// FillIn takes a fixed initializer list, so the vector is spread into zero, one or two arguments.
// Values beyond the second are dropped.
std::string FillInValues(std::string_view text, const std::vector<std::string>& values) {
    switch (values.size()) {
    case 0:
        return FillIn(text, {});
    case 1:
        return FillIn(text, {values[0]});
    default:
        return FillIn(text, {values[0], values[1]});
    }
}

class FillInTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillInTest, ReplacesEachMarkByItsValue) {
    EXPECT_EQ(FillInValues(GetParam().text, GetParam().values), GetParam().expected);
}

// Marks are replaced in a single pass: a "%2" inside a value stays as written, a mark with no
// value stays, a "%" without a digit stays, and a mark may appear more than once and in any order.
// The final lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Marks, FillInTest,
    ::testing::Values(
        FillCase{"InOrder", "%1 of %2 blocks", {"65", "166"}, "65 of 166 blocks"},
        FillCase{"Swapped", "%2 个中的 %1 个", {"65", "166"}, "166 个中的 65 个"},
        FillCase{"Twice",
                 "group \"%2\": -aG %2 $USER",
                 {"/dev/x", "dialout"},
                 "group \"dialout\": -aG dialout $USER"},
        FillCase{
            "ValueHoldingAMarkStays", "device %1: %2", {"/dev/%2", "busy"}, "device /dev/%2: busy"},
        FillCase{"MarkWithoutValueStays", "%1 and %3", {"a"}, "a and %3"},
        FillCase{"PercentNotAMark", "100% or %", {"x"}, "100% or %"},
        FillCase{"NoValues", "No serial port is chosen.", {}, "No serial port is chosen."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextTable, FindsAnIdInEitherLanguageAndNothingForAnUnknownOne) {
    // Language 1 picks the English text and 2 the Chinese. An unknown id gives nullptr from
    // FindText and an empty string from TextFrom.
    EXPECT_EQ(TextFrom(MessageTexts(), "msg.FileError", 1), "file error.");
    EXPECT_EQ(TextFrom(MessageTexts(), "msg.FileError", 2), "文件错误。");
    EXPECT_EQ(FindText(MessageTexts(), "msg.NoSuchText"), nullptr);
    EXPECT_EQ(TextFrom(MessageTexts(), "msg.NoSuchText", 1), "");
}

TEST(TextTable, EveryModelMessageHasItsOwnEntryInBothLanguages) {
    std::set<std::string> ids;
    // Walks every Msg value from 0 through DiskWriteError.
    for (int m = 0; m <= static_cast<int>(Msg::DiskWriteError); ++m) {
        const auto message = static_cast<Msg>(m);
        const std::string id = MessageId(message);
        // insert reports false for an id seen before, so two messages sharing an entry fail here.
        EXPECT_TRUE(ids.insert(id).second) << id;
        // rfind from position 0 returns 0 only when the id begins with "msg.".
        EXPECT_EQ(id.rfind("msg.", 0), 0u) << id;
        const TextEntry* entry = FindText(MessageTexts(), id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(MessageText(message, 1), entry->english);
        EXPECT_EQ(MessageText(message, 2), entry->chinese);
        EXPECT_FALSE(MessageText(message, 1).empty()) << id;
        EXPECT_FALSE(MessageText(message, 2).empty()) << id;
    }
    // Together with the uniqueness check, equal sizes mean the table holds no entry beyond the
    // messages.
    EXPECT_EQ(ids.size(), MessageTexts().size());
}

} // namespace
} // namespace r4mxt
