/*
 * Cuts trailing blanks, then everything from the first NUL on, so "AB\0C  " gives "AB" and an
 * all-blank field gives "".
 */
#include "fixed_text.h"

namespace r4mxt {

std::string TrimNul(std::string_view text) {
    const auto lastKept = text.find_last_not_of(' ');
    text = lastKept == std::string_view::npos ? std::string_view{} : text.substr(0, lastKept + 1);
    const auto nul = text.find('\0');
    if (nul != std::string_view::npos) {
        text = text.substr(0, nul);
    }
    return std::string(text);
}

} // namespace r4mxt
