/*
 * Converts between numbers and their texts without regard to the user's locale. Parsing goes
 * through IsNumeric and std::from_chars, and formatting through std::to_chars; neither of these
 * consults the C locale. ParseNumber relies on IsNumeric to rule out empty or malformed text
 * before it reads the first character.
 */
#include "numbers.h"

#include "trim.h"

#include <array>
#include <charconv>
#include <cmath>

namespace r4mxt {

// Accepts "5.", ".5" and "+3", but not ".", "1e3" or "1,5". The text needs at least one digit, at
// most one point and no exponent.
bool IsNumeric(std::string_view text) {
    text = Trim(text, kBlanksAndTabs);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    int digits = 0;
    bool seenPoint = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            return false;
        }
    }
    return digits > 0;
}

std::optional<double> ParseNumber(std::string_view text) {
    if (!IsNumeric(text)) {
        return std::nullopt;
    }
    text = Trim(text, kBlanksAndTabs);
    bool negative = false;
    // text is not empty here, because IsNumeric required a digit.
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars wants a digit before the point; ".5" is a number a dealer types.
    std::string digits(text);
    // digits is not empty, since a sign alone fails IsNumeric.
    if (digits.front() == '.') {
        digits.insert(digits.begin(), '0');
    }
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                        std::chars_format::fixed);
    // from_chars must consume every character; it also fails when the value is out of range.
    if (result.ec != std::errc{} || result.ptr != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<std::uint8_t> HexByteAt(std::string_view text, std::size_t pos) {
    // Compares lengths instead of computing pos + 2, so that sum cannot overflow. A pos past the
    // end, or one character short of it, gives nullopt.
    if (pos > text.size() || text.size() - pos < 2)
        return std::nullopt;
    const char* first = text.data() + pos;
    std::uint8_t value = 0;
    const auto result = std::from_chars(first, first + 2, value, 16);
    if (result.ec != std::errc{} || result.ptr != first + 2)
        return std::nullopt;
    return value;
}

std::string FormatMHz(double mhz) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(mhz),
                                      std::chars_format::fixed, 5);
    std::string text(buffer.data(), result.ptr);
    const auto point = text.find('.');
    // The point is always present because of the fixed format with 5 decimals. 5.5 becomes
    // "5.50000", then "005.50000". The padding works on the magnitude, before any sign is added.
    if (point < 3) {
        text.insert(0, 3 - point, '0');
    }
    // A value that rounds to zero carries no sign, as "000.00000" shows it.
    if (std::signbit(mhz) && text.find_first_not_of("0.") != std::string::npos) {
        text.insert(text.begin(), '-');
    }
    return text;
}

// The general format switches to exponent form once the value needs more than 15 integer digits.
std::string ShortestDecimal(double value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 15);
    return std::string(buffer.data(), result.ptr);
}

} // namespace r4mxt
