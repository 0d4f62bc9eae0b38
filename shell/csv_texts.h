#pragma once
// The text table of the channel list's CSV import and export, joined into the catalogue.
#include "model/text_entry.h"

#include <span>

namespace r4mxt::ui {

std::span<const TextEntry> CsvTexts();

} // namespace r4mxt::ui
