#pragma once
// Numbers as texts, always with "." as decimal separator whatever the user's locale.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace r4mxt {

// A decimal number with optional sign, digits, one "." and digits, surrounding blanks allowed.
bool IsNumeric(std::string_view text);
// The value of a numeric text; nullopt when the text is not numeric.
std::optional<double> ParseNumber(std::string_view text);
// Two hexadecimal digits at `pos` of `text` as one byte ("0A", "ff"); nullopt when fewer than
// two characters are left there or either is no hexadecimal digit.
std::optional<std::uint8_t> HexByteAt(std::string_view text, std::size_t pos);
// MHz as "000.00000": at least 3 integer digits, exactly 5 decimals, rounded.
std::string FormatMHz(double mhz);
// The shortest decimal text of a value at 15 significant digits ("155.05", "155").
std::string ShortestDecimal(double value);

} // namespace r4mxt
