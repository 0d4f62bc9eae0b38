#pragma once
// Frequencies of the channel CSV: MHz with six decimals, read back exactly to the hertz.
#include <optional>
#include <string>
#include <string_view>

namespace r4mxt {

// FreqDigits (10 Hz units) in Hz; nullopt for an empty, "FFFFFFFF" or non-numeric text.
std::optional<long long> HertzOfDigits(std::string_view digits);
// Hz as MHz with six decimals ("446.006250").
std::string MHzText(long long hertz);
// A text of MHz ("446.00625", "446", " 446.0062500 ") in Hz; nullopt when it is no plain
// decimal number or names a fraction of a hertz.
std::optional<long long> HertzOfMHzText(std::string_view text);

} // namespace r4mxt
