/*
 * Trims chosen characters from both ends of a text, and trailing blanks plus a NUL tail from field
 * text.
 */
#include "trim.h"

namespace r4mxt {

std::string_view Trim(std::string_view text, std::string_view characters) {
    const auto first = text.find_first_not_of(characters);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string TrimNul(std::string_view text) {
    const auto lastKept = text.find_last_not_of(' ');
    text = lastKept == std::string_view::npos ? std::string_view{} : text.substr(0, lastKept + 1);
    // Blanks go first, so only blanks at the very end are removed: "AB \0" keeps its blank and
    // gives "AB ".
    const auto nul = text.find('\0');
    if (nul != std::string_view::npos) {
        text = text.substr(0, nul);
    }
    return std::string(text);
}

} // namespace r4mxt
