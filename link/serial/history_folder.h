#pragma once
// Where the programs keep the radio history: a folder in the user's data folder, the same for
// the application and the command-line tool.
#include <filesystem>

namespace r4mxt::link {

// "<user data folder>/r4mxt/history" (on Linux ~/.local/share/r4mxt/history, or under
// XDG_DATA_HOME). Not made until an entry is kept.
std::filesystem::path RadioHistoryFolder();

} // namespace r4mxt::link
