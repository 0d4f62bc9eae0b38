#pragma once
// The serial ports a user can choose, each under a number shown as "COM" + number.
//
// Numbers stay the same for the same device name (see README.md in this folder):
// ttyS<n> 1+n, ttyUSB<n> 101+n, ttyACM<n> 201+n, ttyAMA<n> 301+n, rfcomm<n> 401+n (n < 100);
// any other system port 501..900 in name order; ports the user adds through the environment
// variable R4MXT_EXTRA_PORTS (colon-separated device paths) 901.. in the order given.
#include "model/program_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace r4mxt::link {

inline constexpr const char* kExtraPortsVariable = "R4MXT_EXTRA_PORTS";
inline constexpr int kFirstOtherPort = 501;
inline constexpr int kFirstExtraPort = 901;
inline constexpr int kLastPortNumber = 999;

struct PortEntry {
    int number = 0;     // 1..999; 0 for a device named by path that is not in the list
    std::string device; // the path that is opened
    std::string label;  // "COM" + number
    // What a user picks from: the label with the device beside it.
    std::string DisplayText() const;
};

struct PortList {
    std::vector<PortEntry> ports; // by number
    int firstPort = 0;            // number of the first port, 0 when there is none
    const PortEntry* Find(int number) const;
};

// The fixed number of a system device ("ttyUSB0" or "/dev/ttyUSB0"), 0 when it has none.
int FixedPortNumber(std::string_view device);
// The ports named in a colon-separated list, numbered from 901 in the order given.
std::vector<PortEntry> ParseExtraPorts(std::string_view colonSeparated);
// Numbers the system devices and joins the extra ports that are not system devices already.
PortList BuildPortList(const std::vector<std::string>& systemDevices,
                       const std::vector<PortEntry>& extraPorts);

// The ports of this computer now: the system's serial devices and the extra ports that exist.
PortList FillPortList();
bool PortExists(int number);
int FirstPort();
// The device of a listed port, empty when the number is not listed.
std::string DeviceForPort(int number);

// A port named by the user: "COMn" (any case) for a listed port, or a device path. A path that
// is not listed but exists comes back with number 0.
std::optional<PortEntry> ResolvePortArgument(std::string_view argument, const PortList& ports);

// Start-up: a stored port that is not listed is replaced by the first listed port (0 when
// none), and the result is stored as "comPort". False when the settings file was not written.
bool CheckStoredPort(ProgramState& state);
bool CheckStoredPort(ProgramState& state, const PortList& ports);

} // namespace r4mxt::link
