#pragma once
// Fixed-length text fields of the document records: a shorter text is padded on the right
// with blanks, a longer one is cut. One byte a character, exactly as in the data file.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "trim.h"

namespace r4mxt {

template <std::size_t N> struct FixedText {
    std::array<char, N> bytes;

    FixedText() { bytes.fill(' '); }
    FixedText(std::string_view text) { assign(text); } // NOLINT: assigning texts is the point

    void assign(std::string_view text) {
        bytes.fill(' ');
        std::copy_n(text.begin(), std::min(N, text.size()), bytes.begin());
    }
    FixedText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    std::string str() const { return std::string(bytes.data(), N); }
    static constexpr std::size_t size() { return N; }

    bool operator==(const FixedText&) const = default;
};

// A text followed by one NUL character: the way the program stores "no more characters"
// in fixed fields that the radio reads up to the first NUL.
inline std::string WithNul(std::string_view text) {
    std::string s(text);
    s.push_back('\0');
    return s;
}

} // namespace r4mxt
