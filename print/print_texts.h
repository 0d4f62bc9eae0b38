#pragma once
// The texts of the print selection dialog and of the printed listing, in English and Chinese.
#include "model/text_entry.h"

#include <span>
#include <string>
#include <string_view>

namespace r4mxt::print {

std::span<const TextEntry> PrintTexts();

// The text of an id of PrintTexts() in a language (1 English, 2 Chinese).
std::string PrintText(std::string_view id, int languageIndex);

} // namespace r4mxt::print
