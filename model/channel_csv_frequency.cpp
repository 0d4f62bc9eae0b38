/*
 * Converts between FreqDigits (decimal digits in 10 Hz units), hertz and MHz text with integer
 * arithmetic only, so a frequency written to the CSV reads back to the same hertz.
 */
#include "channel_csv_frequency.h"

#include "trim.h"

#include <cstdio>

namespace r4mxt {
namespace {

bool AllDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

std::optional<long long> HertzOfDigits(std::string_view digits) {
    // Nine digits at most; any letter is refused. Example: "44600625" gives 446006250 Hz.
    if (digits.empty() || digits.size() > 9 || !AllDigits(digits))
        return std::nullopt;
    return std::stoll(std::string(digits)) * 10;
}

std::string MHzText(long long hertz) {
    char text[32];
    // Example: 446006250 gives "446.006250".
    std::snprintf(text, sizeof text, "%lld.%06lld", hertz / 1000000, hertz % 1000000);
    return text;
}

std::optional<long long> HertzOfMHzText(std::string_view text) {
    const std::string_view number = Trim(text, kWhiteSpace);
    const auto point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : number.substr(point + 1);
    // The whole part takes one to five digits; the fraction may be empty, as in "446" or "446.".
    if (whole.empty() || whole.size() > 5 || !AllDigits(whole) || !AllDigits(fraction))
        return std::nullopt;
    // Digits past the hertz must be zeros.
    while (fraction.size() > 6 && fraction.back() == '0')
        fraction.remove_suffix(1);
    if (fraction.size() > 6)
        return std::nullopt;
    std::string micro(fraction);
    // Padding to six digits makes the fraction whole hertz: "5" becomes "500000", so "446.5" gives
    // 446500000.
    micro.resize(6, '0');
    return std::stoll(std::string(whole)) * 1000000 + std::stoll(micro);
}

} // namespace r4mxt
