/*
 * Checks the number, text and band helpers the model uses for data files and the radio. Numbers
 * must parse and format with a decimal point whatever the C locale or the global C++ stream locale
 * says, and each locale test restores the old locale before its checks. The remaining tests cover
 * trimming fixed-width and line texts, reading two hex digits, mapping band texts to indexes and
 * limits, and the message texts in two languages.
 */
#include "model/band.h"
#include "model/fixed_text.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "model/program_state.h"
#include "model/trim.h"

#include <clocale>
#include <cstring>
#include <gtest/gtest.h>
#include <locale>
#include <optional>
#include <string>

namespace r4mxt {
namespace {

TEST(Numbers, IsNumericAcceptsWhatADealerTypes) {
    // Blanks around the number, a sign, and a leading or trailing point are accepted.
    for (const char* text : {"446", "446.5", ".5", " 446.00625 ", "-3", "+1.", "0"}) {
        EXPECT_TRUE(IsNumeric(text)) << '"' << text << '"';
    }
    // Empty text, a lone point, a comma, an exponent, a sign apart from its digits and words such
    // as inf are rejected.
    for (const char* text : {"", " ", ".", "4a6", "1.2.3", "446,5", "1e3", "- 1", "inf"}) {
        EXPECT_FALSE(IsNumeric(text)) << '"' << text << '"';
    }
}

TEST(Numbers, ParseNumberReadsTheValue) {
    EXPECT_DOUBLE_EQ(*ParseNumber(" 446.00625 "), 446.00625);
    EXPECT_DOUBLE_EQ(*ParseNumber(".5"), 0.5);
    EXPECT_DOUBLE_EQ(*ParseNumber("-12.25"), -12.25);
    EXPECT_FALSE(ParseNumber("4a6").has_value());
    EXPECT_FALSE(ParseNumber("").has_value());
}

TEST(Numbers, FormatMHzPadsAndRounds) {
    EXPECT_EQ(FormatMHz(446.00625), "446.00625");
    EXPECT_EQ(FormatMHz(155), "155.00000");
    // At least three digits before the point and five after: 5.5 gives "005.50000".
    EXPECT_EQ(FormatMHz(5.5), "005.50000");
    // Rounds at the fifth decimal: 446.123456 gives 446.12346.
    EXPECT_EQ(FormatMHz(446.123456), "446.12346");
    // Four integer digits are kept, not cut to three.
    EXPECT_EQ(FormatMHz(1000), "1000.00000");
    EXPECT_EQ(FormatMHz(0), "000.00000");
}

TEST(Numbers, ShortestDecimal) {
    EXPECT_EQ(ShortestDecimal(155.05), "155.05");
    // No point when the value is whole.
    EXPECT_EQ(ShortestDecimal(155), "155");
    EXPECT_EQ(ShortestDecimal(446.5), "446.5");
}

// A dealer's PC set to German writes "446,5"; the files and the radio still need "446.5".
TEST(Numbers, DecimalPointIgnoresTheLocale) {
    // Copied into a string, because the pointer setlocale returns may be overwritten by the next
    // call.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const char* found = nullptr;
    // The first installed locale with a decimal comma is used; locale names vary between systems.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8",
                             "ru_RU.UTF-8", "nl_NL.UTF-8", "it_IT.UTF-8", "es_ES.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr &&
            std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
            found = name;
            break;
        }
    }
    // Without one, the old locale is restored and the test skipped rather than failed.
    if (found == nullptr) {
        std::setlocale(LC_NUMERIC, saved.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    const std::string formatted = FormatMHz(446.5);
    const auto parsed = ParseNumber("446.5");
    const bool commaAccepted = IsNumeric("446,5");
    const std::string shortest = ShortestDecimal(155.05);
    // Results are collected first and the locale restored before any ASSERT, which would return
    // early and leave the comma locale in place.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(formatted, "446.50000");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_DOUBLE_EQ(*parsed, 446.5);
    EXPECT_FALSE(commaAccepted);
    EXPECT_EQ(shortest, "155.05");
}

// A facet that makes streams write a decimal comma.
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// Streams pick up the global C++ locale; a formatter built on them would write "446,5".
TEST(Numbers, DecimalPointIgnoresTheGlobalStreamLocale) {
    // locale::global returns the previous global locale for the restore below; the new locale owns
    // the facet.
    const std::locale saved =
        std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    const std::string formatted = FormatMHz(446.5);
    const std::string shortest = ShortestDecimal(155.05);
    const auto parsed = ParseNumber("446.5");
    std::locale::global(saved);
    EXPECT_EQ(formatted, "446.50000");
    EXPECT_EQ(shortest, "155.05");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_DOUBLE_EQ(*parsed, 446.5);
}

TEST(FixedText, TrimNulCutsBlanksThenAtTheFirstNul) {
    EXPECT_EQ(TrimNul("R4MXT"), "R4MXT");
    EXPECT_EQ(TrimNul("ABC   "), "ABC");
    // Blanks after the NUL go first, then the text ends at the NUL.
    EXPECT_EQ(TrimNul(std::string("12345\0  ", 8)), "12345");
    EXPECT_EQ(TrimNul(std::string("AB\0CD  ", 7)), "AB");
    EXPECT_EQ(TrimNul(std::string("\0   ", 4)), "");
    EXPECT_EQ(TrimNul("    "), "");
    // Leading blanks are kept.
    EXPECT_EQ(TrimNul(" lead"), " lead");
}

TEST(Trim, RemovesOnlyItsOwnCharactersAndOnlyAtTheEnds) {
    struct Case {
        std::string_view text;
        std::string_view characters;
        std::string_view expected;
    };
    const Case cases[] = {
        {"  446.5  ", kBlanks, "446.5"},
        {"\t446.5 ", kBlanks, "\t446.5"},
        {" a  b ", kBlanks, "a  b"},
        {"   ", kBlanks, ""},
        {"\t 12 \t", kBlanksAndTabs, "12"},
        {"12\r", kBlanksAndTabs, "12\r"},
        {" key = v \r", kLineBlanks, "key = v"},
        {"v\f", kLineBlanks, "v\f"},
        {"\n\v COM3 \f\r", kWhiteSpace, "COM3"},
        {"", kWhiteSpace, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Trim(c.text, c.characters), c.expected) << '"' << c.text << '"';
}

TEST(Numbers, HexByteAtReadsTwoDigitsOrNothing) {
    struct Case {
        std::string_view text;
        std::size_t pos;
        std::optional<std::uint8_t> expected;
    };
    const Case cases[] = {
        {"0A", 0, 0x0A},         {"ff", 0, 0xFF},          {"01F3", 2, 0xF3},
        {"0G", 0, std::nullopt}, {"1", 0, std::nullopt},   {"12", 1, std::nullopt},
        {"12", 3, std::nullopt}, {"-1", 0, std::nullopt},  {"+1", 0, std::nullopt},
        {" 1", 0, std::nullopt}, {"0x1", 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexByteAt(c.text, c.pos), c.expected) << '"' << c.text << "\" at " << c.pos;
}

TEST(Band, TextsAndIndexes) {
    EXPECT_EQ(BandTextFromIndex(0), "136 - 174 MHz");
    EXPECT_EQ(BandTextFromIndex(3), "446 - 447 MHz");
    EXPECT_EQ(BandTextFromIndex(7), "400 - 480 MHz");
    // Index 7 and -1 both give 400 - 480 MHz, whose own index is 2.
    EXPECT_EQ(BandTextFromIndex(-1), "400 - 480 MHz");
    EXPECT_EQ(BandIndexFromText("200 - 260 MHz"), 1);
    EXPECT_EQ(BandIndexFromText("400 - 480 MHz"), 2);
    // An unknown band text maps to index 0.
    EXPECT_EQ(BandIndexFromText("900 - 950 MHz"), 0);
}

TEST(Band, LimitsComeFromTheText) {
    ProgramState state;
    state.SetBand("400 - 480 MHz");
    EXPECT_EQ(state.BandLowMHz, 400);
    EXPECT_EQ(state.BandHighMHz, 480);
    // BandNumber is the index of the band text SetBand stored.
    EXPECT_EQ(state.BandNumber(), 2);
    state.SetBand("136 - 174 MHz");
    EXPECT_EQ(state.BandLowMHz, 136);
    EXPECT_EQ(state.BandHighMHz, 174);
    EXPECT_EQ(state.BandNumber(), 0);
    // Text without limits gives 0 for both.
    const BandEdges garbled = BandLimitsFromText("abc");
    EXPECT_EQ(garbled.low, 0);
    EXPECT_EQ(garbled.high, 0);
}

TEST(Messages, TextsInBothLanguages) {
    // Language 1 is English and 2 Chinese.
    EXPECT_EQ(MessageText(Msg::FrequencyOutOfRange, 1), "Frequency is out of range.");
    EXPECT_EQ(MessageText(Msg::FrequencyOutOfRange, 2), "频率超出范围。");
    EXPECT_EQ(MessageText(Msg::FileError, 1), "file error.");
    EXPECT_EQ(MessageText(Msg::FileError, 2), "文件错误。");
    EXPECT_EQ(MessageText(Msg::FileVersionError, 1), "file version error.");
    EXPECT_EQ(MessageText(Msg::FileVersionError, 2), "文件版本错误。");
    // Some messages have one text for both languages.
    EXPECT_EQ(MessageText(Msg::NotIsNumeric, 2), "Not IsNumeric");
    EXPECT_EQ(MessageText(Msg::ReadDecTblError, 2), "Read dec.TBL File Error!");
}

} // namespace
} // namespace r4mxt
