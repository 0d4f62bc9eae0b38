#pragma once
// Frequency forms: FreqDigits in the document ("44600625", 10 Hz units), the display text
// ("446.00625" MHz) and the image form (Hz, big-endian). The limits depend on the field:
// ChannelField::RxFreq or ChannelField::TxFreq.
#include "channel_field.h"
#include "messages.h"
#include "program_state.h"

#include <string>
#include <string_view>

namespace r4mxt {

inline constexpr const char* kNoTxFreq = "FFFFFFFF";

// Empty or "FFFFFFFF" gives ""; a non-numeric text raises NotIsNumeric and gives BandLowMHz.
std::string FreqDigitsToText(const ProgramState& state, std::string_view digits,
                             Notices* notices = nullptr);
// "446.00625" gives "44600625"; "" stays "". The text goes through the "000.00000" form
// first, so "446" gives "44600000" and a non-numeric text gives the digits of BandLowMHz.
std::string FreqTextToDigits(const ProgramState& state, std::string_view text);
// FreqDigits to 8 upper-case hexadecimal characters of the frequency in Hz; empty,
// "FFFFFFFF" and non-numeric texts give "FFFFFFFF".
std::string FreqDigitsToImage(std::string_view digits);
// The image value (Hz) back to FreqDigits: value / 10 as decimal text cut to 8 characters.
std::string FreqDigitsFromImage(uint32_t hertz);
// Clamps to the band; raises FrequencyOutOfRange into `warn` when it corrects.
double ClampFreq(const ProgramState& state, double mhz, ChannelField field,
                 Notices* warn = nullptr);
// A typed text to the display form, clamped; a non-numeric text gives BandLowMHz.
std::string FormatFreqInput(const ProgramState& state, std::string_view text, ChannelField field,
                            Notices* warn = nullptr);

} // namespace r4mxt
