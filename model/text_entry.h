#pragma once
// A text the program shows, under an id, in English and Chinese. Every table of texts (the
// windows', the messages', the feature fields') is an array of these.
#include <string>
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
