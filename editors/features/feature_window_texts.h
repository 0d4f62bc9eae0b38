#pragma once
// The texts of the feature windows beyond the feature-field table: frames, the key functions
// a radio may hold but the lists do not offer, and the name of a feature change in the Undo
// menu entry.
#include "model/text_entry.h"

#include <span>

namespace r4mxt::ui {

std::span<const TextEntry> FeatureWindowTexts();

} // namespace r4mxt::ui
