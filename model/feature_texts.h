#pragma once
// The captions and value lists of the feature settings, in English and Chinese: the texts
// of the function setup, key, scan, embedded message and radio information windows.
#include "text_entry.h"

#include <span>
#include <string_view>

namespace r4mxt {

std::span<const TextEntry> FeatureTexts();

// The entry of an id, or nullptr for an id the table does not hold.
const TextEntry* FindFeatureText(std::string_view id);

} // namespace r4mxt
