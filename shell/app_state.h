#pragma once
// The one program state of the running application, shared by every window.
#include "model/program_state.h"

namespace r4mxt::ui {

ProgramState& State();

} // namespace r4mxt::ui
