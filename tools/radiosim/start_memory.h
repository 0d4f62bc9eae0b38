#pragma once
// The memory the simulated radio starts from, and where it goes when the radio ends.
#include "sim_options.h"
#include "simulated_radio.h"

#include <string>

namespace r4mxt::radiosim {

// From --image (as it is) or --data (packed, with the radio's identity), else a new radio:
// all 0xFF but its identity block. Then the --password. Throws
// std::runtime_error with a message for the user.
Memory LoadStartMemory(const SimOptions& options);
// Written whole or not at all.
bool SaveMemory(const std::string& path, const Memory& memory);

} // namespace r4mxt::radiosim
