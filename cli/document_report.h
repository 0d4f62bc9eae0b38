#pragma once
// The document as readable text: the channels as the channel grid shows them, the VFO,
// and every feature setting by its caption and the text its window shows for it.
#include "model/program_state.h"

#include <QString>

namespace r4mxt::cli {

QString DocumentReport(const ProgramState& state);

} // namespace r4mxt::cli
