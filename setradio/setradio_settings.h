#pragma once
// The group tool's settings: the port number under "comPort" in section "language" of
// "mysetup.ini" in the program's own folder (not the "language" folder).
#include <filesystem>

namespace r4mxt::setradio {

std::filesystem::path SettingsFile(const std::filesystem::path& programDir);
// 0 when the file or the key is missing or not a number.
int ReadComPort(const std::filesystem::path& programDir);
// False when the file could not be written.
bool WriteComPort(const std::filesystem::path& programDir, int port);

} // namespace r4mxt::setradio
