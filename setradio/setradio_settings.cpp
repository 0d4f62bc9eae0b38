/*
 * Reads and writes the port number in mysetup.ini in the program folder, passing the whole file to
 * the INI helpers as one string.
 */
#include "setradio/setradio_settings.h"

#include "model/file_io.h"
#include "model/ini_text.h"

#include <charconv>

namespace r4mxt::setradio {

std::filesystem::path SettingsFile(const std::filesystem::path& programDir) {
    return programDir / "mysetup.ini";
}

int ReadComPort(const std::filesystem::path& programDir) {
    const auto bytes = ReadFileBytes(SettingsFile(programDir));
    if (!bytes)
        return 0;
    const std::string content(bytes->begin(), bytes->end());
    const auto value = IniValue(content, "language", "comPort");
    int port = 0;
    // from_chars reads leading digits, so "3" and "3x" both give 3. " 3" or "x" give 0, the same
    // as a missing key.
    if (!value ||
        std::from_chars(value->data(), value->data() + value->size(), port).ec != std::errc())
        return 0;
    return port;
}

bool WriteComPort(const std::filesystem::path& programDir, int port) {
    const auto bytes = ReadFileBytes(SettingsFile(programDir));
    // A missing file counts as empty, so the first write creates it with this key. The new content
    // then replaces the file as a whole through WriteFileAtomically.
    const std::string content = bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    const std::string updated = WithIniValue(content, "language", "comPort", std::to_string(port));
    return WriteFileAtomically(SettingsFile(programDir), Bytes(updated.begin(), updated.end()));
}

} // namespace r4mxt::setradio
