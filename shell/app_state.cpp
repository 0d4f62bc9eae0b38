/*
 * Function-local statics give one shared ProgramState and ShellState; any language index but 2
 * selects english.ini.
 */
#include "shell/app_state.h"

namespace r4mxt::ui {

ProgramState& State() {
    static ProgramState state;
    return state;
}

ShellState& Shell() {
    static ShellState shell;
    return shell;
}

const char* LanguageFileName() {
    return State().LanguageIndex == 2 ? "chinese.ini" : "english.ini";
}

} // namespace r4mxt::ui
