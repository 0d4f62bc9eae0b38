#pragma once
// A radio's outcome as a line of the production log.
#include "setradio/log/production_log.h"
#include "setradio/setradio_view.h"

namespace r4mxt::setradio {

// group: the number of the group write, 0 for a radio written alone.
ProductionRecord RecordOfOutcome(const RadioOutcome& outcome, int group, const std::string& bench,
                                 const std::string& utcTime);

} // namespace r4mxt::setradio
