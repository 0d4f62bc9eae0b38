#pragma once
// A text the program shows, under an id, in English and Chinese. Every table of texts (the
// windows', the messages', the feature fields') is an array of these.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace r4mxt {

struct TextEntry {
    const char* id;      // "feature.TOT", "msg.FileError", "grid.header.1", ...
    const char* english; // UTF-8; a list of choices separates its entries with '\n'
    const char* chinese;
};

// The entry's text in a language (1 English, 2 Chinese).
inline const char* InLanguage(const TextEntry& entry, int languageIndex) {
    return languageIndex == 2 ? entry.chinese : entry.english;
}

// The entry of a value in a table that holds one entry per value of an enum, in its order.
template <class Enum> const TextEntry& EntryOf(std::span<const TextEntry> table, Enum value) {
    return table[static_cast<std::size_t>(value)];
}

// The entry of an id in a table, or nullptr for an id the table does not hold.
const TextEntry* FindText(std::span<const TextEntry> table, std::string_view id);

// The text of an id in a language; empty for an id the table does not hold.
std::string TextFrom(std::span<const TextEntry> table, std::string_view id, int languageIndex);

// A text with its marks %1, %2, ... replaced by the values in order. One pass: a value that
// itself holds a mark (a device named "%2") stays as it is.
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values);

// The entries of a list of choices.
inline std::vector<std::string> SplitChoices(const std::string& text) {
    std::vector<std::string> entries;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find('\n', start);
        entries.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return entries;
        start = end + 1;
    }
}

} // namespace r4mxt
