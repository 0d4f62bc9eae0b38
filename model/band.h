#pragma once
// The four frequency bands of the radio family and the limits parsed from their texts.
#include <array>
#include <string>
#include <string_view>

namespace r4mxt {

inline constexpr std::array<std::string_view, 4> kBandTexts = {"136 - 174 MHz", "200 - 260 MHz",
                                                               "400 - 480 MHz", "446 - 447 MHz"};

// Upper receive limit of "400 - 480 MHz" (and transmit limit with the band extension).
inline constexpr double ExtendedTxHigh = 520.0;

// A number outside 0..3 gives "400 - 480 MHz".
std::string BandTextFromIndex(int bandIndex);
// A text that matches none of the four gives 0.
int BandIndexFromText(std::string_view bandText);

struct BandEdges {
    double low = 0;
    double high = 0;
};
// Low edge: the number in the first 3 characters; high edge: the 3 characters from position 7.
BandEdges BandLimitsFromText(std::string_view bandText);

} // namespace r4mxt
