#pragma once
// The serial devices the system itself knows, found in sysfs without opening any of them:
// probing a port by opening it can disturb whatever runs on it (a serial console, a modem).
#include <filesystem>
#include <string>
#include <vector>

namespace r4mxt::link {

// Device paths ("/dev/ttyUSB0", ...) of the hardware serial ports, sorted by name. A tty counts
// when it has a device behind it, its node exists below devDir, a UART is really fitted (the
// "type" attribute of on-board ports is not 0) and it does not carry the kernel console.
std::vector<std::string>
SystemSerialDevices(const std::filesystem::path& sysClassTty = "/sys/class/tty",
                    const std::filesystem::path& devDir = "/dev");

} // namespace r4mxt::link
