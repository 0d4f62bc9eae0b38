#include "link/serial/system_ports.h"

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace r4mxt::link {

namespace {

std::string FirstLineOf(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

bool IsUsableSerialTty(const fs::path& entry) {
    std::error_code ec;
    if (!fs::exists(entry / "device", ec))
        return false; // virtual consoles, ptmx and the like
    // On-board UART slots exist whether or not a chip answers there; serial core marks an
    // empty slot with type 0.
    if (fs::exists(entry / "type", ec) && FirstLineOf(entry / "type") == "0")
        return false;
    // A port that carries the kernel console is in use by the system.
    if (fs::exists(entry / "console", ec) && FirstLineOf(entry / "console") == "Y")
        return false;
    return true;
}

} // namespace

std::vector<std::string> SystemSerialDevices(const fs::path& sysClassTty, const fs::path& devDir) {
    std::vector<std::string> devices;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(sysClassTty, ec)) {
        const std::string name = entry.path().filename().string();
        if (!IsUsableSerialTty(entry.path()))
            continue;
        const fs::path node = devDir / name;
        if (fs::exists(node, ec))
            devices.push_back(node.string());
    }
    std::sort(devices.begin(), devices.end());
    return devices;
}

} // namespace r4mxt::link
