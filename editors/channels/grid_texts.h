#pragma once
// The texts of the channel grid window in English and Chinese. The value lists of the cells
// come from the channel texts of the data model, which stores them back.
#include "shell/catalogue.h"

#include <span>

namespace r4mxt::ui {

// Ids: "grid.caption" (with %1 for the channel number text), "grid.more" (the button that
// opens the channel edit dialog), "grid.moreCell". The column headings are the data model's
// ChannelColumnTexts().
std::span<const TextEntry> ChannelGridTexts();

} // namespace r4mxt::ui
