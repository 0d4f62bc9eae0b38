/*
 * Builds the dec.tbl bytes from the first 107 DCS codes by reading each code's decimal digits as
 * an octal number.
 */
#include "shipped_data.h"

#include "model/tones.h"

namespace r4mxt::mktemplates {

namespace {

constexpr std::size_t kTableSize = 107;

// For example, the digits 754 give 4 + 5*8 + 7*64 = 492, which the & 0xFF below cuts down to 236.
int OctalValue(int octalDigits) {
    int value = 0;
    for (int place = 1; octalDigits > 0; octalDigits /= 10, place *= 8)
        value += (octalDigits % 10) * place;
    return value;
}

} // namespace

Bytes DcsTableBytes() {
    static_assert(kTableSize <= kDcsCount);
    Bytes table;
    for (std::size_t i = 0; i < kTableSize; ++i)
        table.push_back(static_cast<uint8_t>(OctalValue(DcsCodes()[i]) & 0xFF));
    return table;
}

} // namespace r4mxt::mktemplates
