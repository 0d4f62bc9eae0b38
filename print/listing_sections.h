#pragma once
// The sections of the listing, each printed from a new page and ended with the page footer.
#include "model/program_state.h"
#include "print/listing_page.h"

namespace r4mxt::print {

// The channels by number, the VFO last, eight a page.
void PrintChannels(ListingPages& pages, const ProgramState& state);
void PrintFunctionSetup(ListingPages& pages, const ProgramState& state);
void PrintKeySetting(ListingPages& pages, const ProgramState& state);
void PrintScanInformation(ListingPages& pages, const ProgramState& state);
void PrintEmbeddedMessage(ListingPages& pages, const ProgramState& state);
// The radio information last read from a radio, as its window shows it.
void PrintLocalMessage(ListingPages& pages, const ProgramState& state);

} // namespace r4mxt::print
