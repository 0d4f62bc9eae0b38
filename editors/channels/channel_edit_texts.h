#pragma once
// The texts of the channel edit dialog in English and Chinese. Its value lists are the channel
// texts of the data model, which stores them back.
#include "shell/catalogue.h"

#include <span>

namespace r4mxt::ui {

// Ids: "chedit.caption" and "chedit.label.<ChannelField name>" for the label or check box of
// every field the dialog shows.
std::span<const TextEntry> ChannelEditTexts();

} // namespace r4mxt::ui
