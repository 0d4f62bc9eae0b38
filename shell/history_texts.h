#pragma once
// The texts of the radio history window, the comparison window and their menu entries.
#include "model/text_entry.h"

#include <span>

namespace r4mxt::ui {

std::span<const TextEntry> HistoryTexts();

} // namespace r4mxt::ui
