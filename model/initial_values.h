#pragma once
// Initial values of a new document.
#include "messages.h"
#include "program_state.h"

#include <optional>

namespace r4mxt {

// Initial values, then the band template: FileVersionError for a template of the wrong size
// (the document then keeps its initial values). DocumentPath "new.dat", untitled.
std::optional<Msg> NewDocument(ProgramState& state);
// The initial values alone, without the template, for today's date.
void SetInitialValues(ProgramState& state);
// Side settings all 0 with the VFO at the middle of the band.
SideSettings InitialSideSettings(const ProgramState& state);
// Radio information for a date (year, month, day as numbers).
RadioInfo InitialRadioInfo(int year, int month, int day);

} // namespace r4mxt
