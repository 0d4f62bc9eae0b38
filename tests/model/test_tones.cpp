/*
 * Checks the tone list order and the conversion between tone texts and four-hex-digit codes. The
 * high byte is the group (1 CTCSS, 2 DCS "N", 3 DCS "I") and the low byte the index within the
 * group, so "254.1", the 50th CTCSS tone, is "0131". "FFFF" stands for no tone, and its text
 * depends on the language. Unknown texts and out-of-range codes have fixed results.
 */
#include "model/tones.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace r4mxt {
namespace {

TEST(ToneList, GroupsInOrder) {
    const auto& list = ToneList();
    EXPECT_EQ(list[0], "OFF");
    EXPECT_EQ(list[1], "67.0");
    EXPECT_EQ(list[50], "254.1");
    EXPECT_EQ(list[51], "D017N");
    EXPECT_EQ(list[52], "D023N");
    EXPECT_EQ(list[166], "D765N");
    EXPECT_EQ(list[167], "D017I");
    EXPECT_EQ(list[282], "D765I");
    EXPECT_EQ(DcsCodes()[0], 17);
    EXPECT_EQ(DcsCodes()[115], 765);
}

TEST(ToneTextToCode, KnownTexts) {
    const struct {
        const char* text;
        int language;
        const char* code;
    } cases[] = {
        {"D023N", 1, "0201"}, {"D023I", 1, "0301"}, {"67.0", 1, "0100"},  {"254.1", 1, "0131"},
        {"D765I", 1, "0373"}, {"D017N", 1, "0200"}, {"D765N", 1, "0273"}, {"None", 1, "FFFF"},
        {"无", 2, "FFFF"},    {"", 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToneTextToCode(c.text, c.language), c.code) << c.text;
    }
}

// An unknown text is compared with 117 entries of its group's search range without a match;
// the index is the number of comparisons minus one, whatever the list holds at the end.
TEST(ToneTextToCode, UnknownTextGivesTheLastComparedIndexOfItsGroup) {
    constexpr int kComparisons = 117;
    const struct {
        const char* text;
        int group;
    } cases[] = {{"D999N", 2}, {"D999I", 3}, {"300.0", 1}};
    for (const auto& c : cases) {
        char expected[8];
        // The group's high byte plus 116; for group 2 that is 512 + 116 = 628, printed as "0274".
        std::snprintf(expected, sizeof expected, "%04X", c.group * 256 + kComparisons - 1);
        EXPECT_EQ(ToneTextToCode(c.text, 1), expected) << c.text;
    }
}

TEST(ToneTextToCode, NoneIsTheCurrentLanguagesText) {
    // "None" is recognised only in language 1 and "无" only in language 2.
    EXPECT_NE(ToneTextToCode("None", 2), "FFFF");
    EXPECT_NE(ToneTextToCode("无", 1), "FFFF");
}

TEST(ToneCodes, EveryListEntryRoundTrips) {
    const auto& list = ToneList();
    // Starts at 1, because entry 0 reads "OFF" while the code "FFFF" converts back to "None".
    for (int i = 1; i < kToneCount; ++i) {
        const std::string code = ToneTextToCode(list[i], 1);
        EXPECT_EQ(ToneCodeToText(code, 1), list[i]) << i << " " << code;
    }
}

TEST(ToneCodeToText, OffAndCodesOutsideTheList) {
    EXPECT_EQ(ToneCodeToText("FFFF", 1), "None");
    EXPECT_EQ(ToneCodeToText("FFFF", 2), "无");
    EXPECT_EQ(ToneCodeToText("0373", 1), "D765I");
    // "0374" is one past the last DCS "I" index; "0400" names no group, and "01ZZ" is not
    // hexadecimal.
    EXPECT_EQ(ToneCodeToText("0374", 1), "");
    EXPECT_EQ(ToneCodeToText("0400", 1), "");
    EXPECT_EQ(ToneCodeToText("01ZZ", 1), "");
}

} // namespace
} // namespace r4mxt
