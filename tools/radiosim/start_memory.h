#pragma once
// The memory the simulated radio starts from, and where it goes when the radio ends.
#include "sim_options.h"
#include "simulated_radio.h"

#include <string>

namespace r4mxt::radiosim {

// From --image or --data (all 0xFF without either), then the --password. Throws
// std::runtime_error with a message for the user.
Memory LoadStartMemory(const SimOptions& options);
// Written whole or not at all.
bool SaveMemory(const std::string& path, const Memory& memory);

} // namespace r4mxt::radiosim
