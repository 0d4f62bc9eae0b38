#pragma once
// Qt's own texts (the file dialogs, standard buttons, context menus of text boxes) in the
// language of the interface, from the translations that Qt ships.

namespace r4mxt::ui {

// 2 installs the Chinese translations, 1 (or any other value) goes back to Qt's English.
// False when the Chinese translations are not installed on this computer.
bool UseQtTranslations(int languageIndex);

} // namespace r4mxt::ui
