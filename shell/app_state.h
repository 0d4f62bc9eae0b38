#pragma once
// The one program state of the running application, shared by every window.
#include "model/program_state.h"

namespace r4mxt::ui {

ProgramState& State();

// What only the windows need beside the program state.
struct ShellState {
    int StartLanguageIndex = 1; // chosen at start-up; decides what the language dialog offers
    int ShownLanguageIndex = 1; // the language the main window was last labelled in
};
ShellState& Shell();

// "english.ini" or "chinese.ini" for the current language.
const char* LanguageFileName();

} // namespace r4mxt::ui
