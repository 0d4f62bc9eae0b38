#pragma once
// Every text of every window, in English and Chinese. Each window keeps its texts in a table
// beside it (an array of TextEntry), the model and the link theirs beside their messages; the
// catalogue joins the tables and picks the language.
#include "model/text_entry.h"

#include <QString>
#include <QStringList>
#include <span>
#include <string_view>

namespace r4mxt::ui {

// The one text entry type of the program: {id, English, Chinese}.
using r4mxt::TextEntry;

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
