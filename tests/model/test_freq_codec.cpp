/*
 * Tests the conversions between a frequency's three forms: MHz text with five decimals, an
 * eight-digit string in 10 Hz units, and the image's hertz as eight hex digits. It also tests
 * clamping to band limits. StateInBand sets the band and the band-extension flag, which decide the
 * fallback low edge and the clamp limits. The round-trip test chains all three conversions.
 */
#include "model/freq_codec.h"

#include <gtest/gtest.h>

namespace r4mxt {
namespace {

// The band extension defaults to 0, the unextended case.
ProgramState StateInBand(const char* bandText, int bandExtension = 0) {
    ProgramState state;
    state.SetBand(bandText);
    state.Side.BandExtension = static_cast<int16_t>(bandExtension);
    return state;
}

// The digit string splits after three places, so 44600625 gives 446.00625; all-F, empty and blank
// digit strings show as empty text.
TEST(FreqDigitsToText, ShowsMHzWithFiveDecimals) {
    const ProgramState state = StateInBand("400 - 480 MHz");
    EXPECT_EQ(FreqDigitsToText(state, "44600625"), "446.00625");
    EXPECT_EQ(FreqDigitsToText(state, "13600000"), "136.00000");
    EXPECT_EQ(FreqDigitsToText(state, "FFFFFFFF"), "");
    EXPECT_EQ(FreqDigitsToText(state, ""), "");
    EXPECT_EQ(FreqDigitsToText(state, "        "), "");
}

// Digits holding a letter or a point show the band's low edge, and raise NotIsNumeric exactly once
// when notices are passed.
TEST(FreqDigitsToText, NonNumericRaisesOnceAndShowsTheLowEdge) {
    const ProgramState state = StateInBand("400 - 480 MHz");
    Notices notices;
    EXPECT_EQ(FreqDigitsToText(state, "4460A625", &notices), "400.00000");
    ASSERT_EQ(notices.raised.size(), 1u);
    EXPECT_EQ(notices.raised[0], Msg::NotIsNumeric);
    EXPECT_EQ(FreqDigitsToText(state, "446.0062"), "400.00000");
}

// Unreadable text falls back to the low edge's digits, so 400 MHz gives 40000000, while empty text
// stays empty.
TEST(FreqTextToDigits, DropsThePoint) {
    const ProgramState state = StateInBand("400 - 480 MHz");
    EXPECT_EQ(FreqTextToDigits(state, "446.00625"), "44600625");
    EXPECT_EQ(FreqTextToDigits(state, "136.00000"), "13600000");
    EXPECT_EQ(FreqTextToDigits(state, ""), "");
    EXPECT_EQ(FreqTextToDigits(state, "abc"), "40000000");
    // Unformatted input must still give 10 Hz units, never a few kHz.
    EXPECT_EQ(FreqTextToDigits(state, "446"), "44600000");
    EXPECT_EQ(FreqTextToDigits(state, "446.5"), "44650000");
}

// The digits are multiplied by ten and written in hex: 44600625 × 10 = 446006250 = 0x1A9583EA, and
// 1 gives 10 = 0x0000000A. Empty, blank, all-F and non-numeric digits give FFFFFFFF.
TEST(FreqDigitsToImage, HertzInEightHexDigits) {
    EXPECT_EQ(FreqDigitsToImage("44600625"), "1A9583EA");
    EXPECT_EQ(FreqDigitsToImage("13600000"), "081B3200");
    EXPECT_EQ(FreqDigitsToImage("1"), "0000000A");
    EXPECT_EQ(FreqDigitsToImage("FFFFFFFF"), "FFFFFFFF");
    EXPECT_EQ(FreqDigitsToImage(""), "FFFFFFFF");
    EXPECT_EQ(FreqDigitsToImage("        "), "FFFFFFFF");
    EXPECT_EQ(FreqDigitsToImage("4460A625"), "FFFFFFFF");
}

TEST(FreqDigitsFromImage, TenHertzUnits) {
    EXPECT_EQ(FreqDigitsFromImage(0x1A9583EA), "44600625");
    // Division by ten drops the remainder, so 446006259 Hz also gives 44600625.
    EXPECT_EQ(FreqDigitsFromImage(446006259), "44600625");
}

TEST(FreqForms, RoundTripTextDigitsImage) {
    const ProgramState state = StateInBand("400 - 480 MHz");
    for (const char* text : {"446.00625", "400.00000", "479.99375", "519.99999", "136.01250"}) {
        const std::string digits = FreqTextToDigits(state, text);
        const std::string hex = FreqDigitsToImage(digits);
        const auto hertz = static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
        EXPECT_EQ(FreqDigitsFromImage(hertz), digits) << text;
        EXPECT_EQ(FreqDigitsToText(state, digits), text);
    }
}

struct ClampCase {
    const char* band;
    int extension;
    double mhz;
    ChannelField item;
    double expected;
};

TEST(ClampFreq, BandLimitsAndExtension) {
    const ClampCase cases[] = {
        {"400 - 480 MHz", 0, 500, ChannelField::RxFreq, 500},   // receive reaches 520 always
        {"400 - 480 MHz", 0, 500, ChannelField::TxFreq, 480},   // transmit only to the band edge
        {"400 - 480 MHz", 1, 500, ChannelField::TxFreq, 500},   // unless the band is extended
        {"400 - 480 MHz", 1, 530, ChannelField::TxFreq, 520},   // and then to 520
        {"400 - 480 MHz", 0, 530, ChannelField::RxFreq, 520},   //
        {"400 - 480 MHz", 0, 390, ChannelField::RxFreq, 400},   //
        {"400 - 480 MHz", 1, 390, ChannelField::TxFreq, 400},   //
        {"136 - 174 MHz", 1, 180, ChannelField::RxFreq, 174},   // no extension outside 400 - 480
        {"136 - 174 MHz", 0, 150, ChannelField::TxFreq, 150},   //
        {"446 - 447 MHz", 1, 447.5, ChannelField::RxFreq, 447}, //
    };
    for (const ClampCase& c : cases) {
        const ProgramState state = StateInBand(c.band, c.extension);
        Notices warn;
        EXPECT_EQ(ClampFreq(state, c.mhz, c.item, &warn), c.expected)
            << c.band << " ext " << c.extension << " " << c.mhz << " item "
            << static_cast<int>(c.item);
        // A warning appears exactly when the value moved, and it is then a single
        // FrequencyOutOfRange.
        EXPECT_EQ(warn.empty(), c.mhz == c.expected) << c.band << " " << c.mhz;
        if (!warn.empty()) {
            EXPECT_EQ(warn.raised, std::vector<Msg>{Msg::FrequencyOutOfRange});
        }
    }
}

// One Notices collects across calls: two in-range inputs leave it empty and the third adds one
// warning. Junk text becomes the low edge and is reported as out of range, not as non-numeric;
// passing no notices is also allowed.
TEST(FormatFreqInput, ClampsAndFormats) {
    const ProgramState state = StateInBand("400 - 480 MHz");
    Notices warn;
    EXPECT_EQ(FormatFreqInput(state, "510", ChannelField::RxFreq, &warn), "510.00000");
    EXPECT_TRUE(warn.empty());
    EXPECT_EQ(FormatFreqInput(state, "446.00625", ChannelField::TxFreq, &warn), "446.00625");
    EXPECT_TRUE(warn.empty());
    EXPECT_EQ(FormatFreqInput(state, "510", ChannelField::TxFreq, &warn), "480.00000");
    EXPECT_EQ(warn.raised, std::vector<Msg>{Msg::FrequencyOutOfRange});
    Notices junk;
    EXPECT_EQ(FormatFreqInput(state, "4.4.6", ChannelField::RxFreq, &junk), "400.00000");
    EXPECT_EQ(junk.raised, std::vector<Msg>{Msg::FrequencyOutOfRange});
    EXPECT_EQ(FormatFreqInput(state, "x", ChannelField::RxFreq), "400.00000");
}

} // namespace
} // namespace r4mxt
