/*
 * Keeps a state's band text and its parsed limits together, and reads the band number back from
 * the text.
 */
#include "program_state.h"

namespace r4mxt {

void ProgramState::SetBand(const std::string& bandText) {
    BandText = bandText;
    const BandEdges edges = BandLimitsFromText(bandText);
    BandLowMHz = edges.low;
    BandHighMHz = edges.high;
}

int ProgramState::BandNumber() const {
    return BandIndexFromText(BandText);
}

} // namespace r4mxt
