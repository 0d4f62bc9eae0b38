#pragma once
// The text tables of the shell's own windows, joined into the catalogue.
#include "shell/catalogue.h"

namespace r4mxt::ui {

std::span<const TextEntry> MainWindowTexts();      // menus, caption, status bar
std::span<const TextEntry> MessageTexts();         // message boxes and buttons
std::span<const TextEntry> DialogTexts();          // language, port, password, progress, about
std::span<const TextEntry> TransferMessageTexts(); // the transfer engine's messages

} // namespace r4mxt::ui
