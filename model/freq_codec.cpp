#include "freq_codec.h"

#include "band.h"
#include "numbers.h"
#include "trim.h"

#include <cstdint>
#include <cstdio>

namespace r4mxt {

namespace {

bool IsAllDigits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

} // namespace

std::string FreqDigitsToText(const ProgramState& state, std::string_view digits, Notices* notices) {
    digits = Trim(digits, kBlanks);
    if (digits.empty() || digits == kNoTxFreq) {
        return {};
    }
    // FreqDigits carry 3 digits of MHz, so the point goes after the third digit.
    if (IsAllDigits(digits)) {
        std::string text(digits.substr(0, 3));
        text += '.';
        text += digits.size() > 3 ? digits.substr(3) : std::string_view{};
        if (const auto mhz = ParseNumber(text)) {
            return FormatMHz(*mhz);
        }
    }
    if (notices != nullptr) {
        notices->raise(Msg::NotIsNumeric);
    }
    return FormatMHz(state.BandLowMHz);
}

std::string FreqTextToDigits(const ProgramState& state, std::string_view text) {
    if (Trim(text, kBlanks).empty()) {
        return {};
    }
    // Every stored frequency goes through the "000.00000" form, so a text like "446" or a
    // non-numeric one cannot become digits that the radio would read as a few kHz.
    const double mhz = ParseNumber(text).value_or(state.BandLowMHz);
    const std::string formatted = FormatMHz(mhz);
    const auto point = formatted.find('.');
    return formatted.substr(0, point) + formatted.substr(point + 1);
}

std::string FreqDigitsToImage(std::string_view digits) {
    digits = Trim(digits, kBlanks);
    // A stored text that is no frequency goes out as an empty record rather than as 0 Hz.
    if (digits.empty() || digits == kNoTxFreq || !IsAllDigits(digits) || digits.size() > 8) {
        return kNoTxFreq;
    }
    std::uint64_t tensOfHertz = 0;
    for (const char c : digits) {
        tensOfHertz = tensOfHertz * 10 + static_cast<std::uint64_t>(c - '0');
    }
    const std::uint64_t hertz = tensOfHertz * 10;
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08llX", static_cast<unsigned long long>(hertz));
    return hex;
}

std::string FreqDigitsFromImage(uint32_t hertz) {
    return std::to_string(hertz / 10).substr(0, 8);
}

double ClampFreq(const ProgramState& state, double mhz, ChannelField field, Notices* warn) {
    const bool extended = state.BandText == kBandTexts[2] &&
                          (field == ChannelField::RxFreq || state.Side.BandExtension == 1);
    const double high = extended ? ExtendedTxHigh : state.BandHighMHz;
    double clamped = mhz;
    if (mhz < state.BandLowMHz) {
        clamped = state.BandLowMHz;
    } else if (mhz > high) {
        clamped = high;
    }
    if (clamped != mhz && warn != nullptr) {
        warn->raise(Msg::FrequencyOutOfRange);
    }
    return clamped;
}

std::string FormatFreqInput(const ProgramState& state, std::string_view text, ChannelField field,
                            Notices* warn) {
    if (const auto mhz = ParseNumber(text)) {
        return FormatMHz(ClampFreq(state, *mhz, field, warn));
    }
    if (warn != nullptr) {
        warn->raise(Msg::FrequencyOutOfRange);
    }
    return FormatMHz(state.BandLowMHz);
}

} // namespace r4mxt
