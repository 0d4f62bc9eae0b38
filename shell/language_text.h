#pragma once
// Texts of the batch channel editor, kept in the language files "language/english.ini" and
// "language/chinese.ini" below the program directory.
#include <QString>
#include <string_view>

namespace r4mxt::ui {

// The section that holds an identifier: "OTHER", "Msg", "CHBatch" or "Others".
const char* LanguageSection(long id);
// The text of an identifier from the current language file: at most 254 characters, blanks
// trimmed; a missing file, section or key gives "".
QString LanguageText(long id);
// The same from a given file (for a language other than the current one).
QString LanguageTextFrom(const QString& filePath, long id);

} // namespace r4mxt::ui
