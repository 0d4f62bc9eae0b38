/*
 * Looks up texts by id and fills numbered marks in them.
 */
#include "text_entry.h"

#include <algorithm>

namespace r4mxt {

// Linear search; when ids repeat, the first entry wins.
const TextEntry* FindText(std::span<const TextEntry> table, std::string_view id) {
    const auto found = std::ranges::find(
        table, id, [](const TextEntry& entry) { return std::string_view(entry.id); });
    return found == table.end() ? nullptr : &*found;
}

std::string TextFrom(std::span<const TextEntry> table, std::string_view id, int languageIndex) {
    const TextEntry* entry = FindText(table, id);
    return entry ? InLanguage(*entry, languageIndex) : std::string();
}

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t mark =
            at + 1 < text.size() ? static_cast<std::size_t>(text[at + 1] - '1') : values.size();
        if (text[at] == '%' && mark < values.size()) {
            filled += values.begin()[mark];
            ++at;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

} // namespace r4mxt
