#pragma once
// The command line of the simulated radio.
#include "simulated_radio.h"

#include <optional>
#include <string>
#include <vector>

namespace r4mxt::radiosim {

struct SimOptions {
    RadioIdentity identity;
    Misbehaviour misbehaviour;
    std::optional<std::string> password;
    std::string linkPath;  // a symbolic link to the terminal, made while the radio runs
    std::string imageFile; // 4096 bytes of radio memory to start from
    std::string dataFile;  // or a data file, packed as a write would send it
    std::string saveFile;  // the memory is saved here when the radio ends
    bool pacing = true;
    bool exitAfterEnd = false;
    int comeBackAfterMs = -1; // after a hang-up: -1 end, else serve again after this long
    bool help = false;
};

extern const char* const kUsage;

// The number given to `flag`, from `low` to `high`; throws std::invalid_argument otherwise.
int ParseCount(const std::string& flag, const std::string& text, int low, int high);

// Throws std::invalid_argument with a message for the user.
SimOptions ParseOptions(const std::vector<std::string>& arguments);

} // namespace r4mxt::radiosim
