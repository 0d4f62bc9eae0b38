#pragma once
// Every text of every window, in English and Chinese. Each window keeps its texts in a table
// beside it (an array of TextEntry); the catalogue joins the tables and picks the language.
#include <QString>
#include <QStringList>
#include <span>
#include <string_view>

namespace r4mxt::ui {

struct TextEntry {
    const char* id;      // "mnuFileNew", "msg.FileError", "grid.header.1", ...
    const char* english; // UTF-8; a list of choices separates its entries with '\n'
    const char* chinese;
};

// The text of an id in the current language (State().LanguageIndex); an unknown id gives
// the id itself so a missing entry is visible, never an empty caption.
QString Text(std::string_view id);
QString TextIn(std::string_view id, int languageIndex);
// A list of choices: the entries of the text split at '\n'.
QStringList TextList(std::string_view id);
// A menu caption without its "&" marks (the category tree shows these).
QString PlainText(std::string_view id);

// All tables, for the completeness test.
std::span<const std::span<const TextEntry>> AllTextTables();

} // namespace r4mxt::ui
