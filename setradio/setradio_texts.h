#pragma once
// Every text of the group tool's window and messages, {id, English, Chinese}.
#include "model/text_entry.h"

#include <QString>
#include <span>
#include <string_view>

namespace r4mxt::setradio {

std::span<const TextEntry> SetRadioTexts();
// The text of an id in a language (1 English, 2 Chinese); the id itself when unknown.
QString ToolText(std::string_view id, int languageIndex);

} // namespace r4mxt::setradio
