#pragma once
// Initial values of a new document.
#include "program_state.h"

namespace r4mxt {

// Initial values, then the band template.
void NewDocument(ProgramState& state);
// Side settings all 0 with the VFO at the middle of the band.
SideSettings InitialSideSettings(const ProgramState& state);
// Radio information for today's date (year, month, day as numbers).
RadioInfo InitialRadioInfo(int year, int month, int day);

} // namespace r4mxt
