#pragma once
// The text tables of the shell's own windows, joined into the catalogue.
#include "shell/catalogue.h"

namespace r4mxt::ui {

std::span<const TextEntry> MainWindowTexts(); // menus, caption, status bar
std::span<const TextEntry> MessageBoxTexts(); // message boxes and buttons
std::span<const TextEntry> DialogTexts();     // language, port, password, progress, about

} // namespace r4mxt::ui
