/*
 * Builds the numbered list of serial ports that the user sees as COM labels. Devices the system
 * reports get a fixed number from their name family, the rest get numbers from kFirstOtherPort on
 * in sorted order, and extra devices from an environment variable keep the numbers from
 * kFirstExtraPort on that ParseExtraPorts gave them; two names of one device count once.
 * FillPortList rebuilds the list on every call, so PortExists, FirstPort and DeviceForPort each
 * see the devices present at that moment. ResolvePortArgument maps a "COMn" or a path to an entry,
 * and CheckStoredPort falls back to the first port when the stored number is gone.
 */
#include "link/serial/port_list.h"

#include "link/serial/system_ports.h"
#include "model/startup.h"
#include "model/trim.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace r4mxt::link {

namespace {

// A device name prefix and the number that index 0 of that family maps to.
struct PortFamily {
    std::string_view prefix;
    int firstNumber;
};

// Each family keeps a hundred numbers so that a device keeps its number whatever else is
// plugged in.
constexpr std::array<PortFamily, 5> kFamilies{{
    {"ttyS", 1},
    {"ttyUSB", 101},
    {"ttyACM", 201},
    {"ttyAMA", 301},
    {"rfcomm", 401},
}};

// True only for a non-empty run of decimal digits.
bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

PortEntry MakeEntry(int number, std::string device) {
    return PortEntry{number, std::move(device), "COM" + std::to_string(number)};
}

// Two names of one device (a link and its target) must not give two ports.
std::string SameDeviceKey(const std::string& device) {
    // weakly_canonical resolves links in the part of the path that exists; on an error the name
    // itself is the key, so two names merge only when both resolve to one path.
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(device, ec);
    return ec ? device : canonical.string();
}

} // namespace

std::string PortEntry::DisplayText() const {
    return label + " (" + device + ")";
}

const PortEntry* PortList::Find(int number) const {
    for (const PortEntry& entry : ports) {
        if (entry.number == number)
            return &entry;
    }
    return nullptr;
}

// E.g. "/dev/ttyUSB2" gives the name "ttyUSB2", index "2" and 101 + 2 = 103; an index of three
// digits or more, or none, gives 0, which means no fixed number, so a family never spills into the
// next hundred.
int FixedPortNumber(std::string_view device) {
    const std::size_t slash = device.rfind('/');
    const std::string_view name =
        slash == std::string_view::npos ? device : device.substr(slash + 1);
    for (const PortFamily& family : kFamilies) {
        if (!name.starts_with(family.prefix))
            continue;
        const std::string_view index = name.substr(family.prefix.size());
        if (!AllDigits(index) || index.size() > 2)
            return 0;
        return family.firstNumber + std::stoi(std::string(index));
    }
    return 0;
}

// Empty pieces, as in "/tmp/a::/tmp/b", are skipped without using a number, so these two get
// kFirstExtraPort and the one after; devices past kLastPortNumber are dropped.
std::vector<PortEntry> ParseExtraPorts(std::string_view colonSeparated) {
    std::vector<PortEntry> extras;
    int number = kFirstExtraPort;
    while (!colonSeparated.empty() && number <= kLastPortNumber) {
        const std::size_t colon = colonSeparated.find(':');
        const std::string_view device = colonSeparated.substr(0, colon);
        if (!device.empty())
            extras.push_back(MakeEntry(number++, std::string(device)));
        if (colon == std::string_view::npos)
            break;
        colonSeparated.remove_prefix(colon + 1);
    }
    return extras;
}

PortList BuildPortList(const std::vector<std::string>& systemDevices,
                       const std::vector<PortEntry>& extraPorts) {
    PortList list;
    std::set<std::string> known;
    std::vector<std::string> unnumbered;
    for (const std::string& device : systemDevices) {
        // The first name seen of a device wins; later links to it are skipped.
        if (!known.insert(SameDeviceKey(device)).second)
            continue;
        if (const int number = FixedPortNumber(device))
            list.ports.push_back(MakeEntry(number, device));
        else
            unnumbered.push_back(device);
    }
    // Sorting makes these numbers depend on the set of names alone, not on the order the system
    // reported them in.
    std::sort(unnumbered.begin(), unnumbered.end());
    int next = kFirstOtherPort;
    for (const std::string& device : unnumbered) {
        if (next >= kFirstExtraPort)
            break; // more odd ports than numbers; they cannot be shown
        list.ports.push_back(MakeEntry(next++, device));
    }
    // An extra device the system already lists under any name is dropped; the others keep their
    // numbers, which can leave gaps when FillPortList removed a missing one.
    for (const PortEntry& extra : extraPorts) {
        if (known.insert(SameDeviceKey(extra.device)).second)
            list.ports.push_back(extra);
    }
    std::sort(list.ports.begin(), list.ports.end(),
              [](const PortEntry& a, const PortEntry& b) { return a.number < b.number; });
    // 0 when there is no port at all.
    list.firstPort = list.ports.empty() ? 0 : list.ports.front().number;
    return list;
}

PortList FillPortList() {
    const char* value = std::getenv(kExtraPortsVariable);
    std::vector<PortEntry> extras = ParseExtraPorts(value ? value : "");
    // A simulated radio comes and goes; it is listed only while its device is there.
    std::erase_if(extras, [](const PortEntry& entry) {
        std::error_code ec;
        return !fs::exists(entry.device, ec);
    });
    return BuildPortList(SystemSerialDevices(), extras);
}

bool PortExists(int number) {
    return FillPortList().Find(number) != nullptr;
}

int FirstPort() {
    return FillPortList().firstPort;
}

std::string DeviceForPort(int number) {
    const PortList list = FillPortList();
    const PortEntry* entry = list.Find(number);
    return entry ? entry->device : std::string();
}

std::optional<PortEntry> ResolvePortArgument(std::string_view argument, const PortList& ports) {
    // "com5" is taken like "COM5"; more than three digits is refused before stoi, and a COM number
    // not in the list gives nothing rather than being tried as a path.
    argument = Trim(argument, kWhiteSpace);
    if (argument.size() > 3 && AllDigits(argument.substr(3))) {
        std::string prefix(argument.substr(0, 3));
        std::transform(prefix.begin(), prefix.end(), prefix.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (prefix == "COM") {
            if (argument.size() > 6)
                return std::nullopt;
            const PortEntry* entry = ports.Find(std::stoi(std::string(argument.substr(3))));
            return entry ? std::optional<PortEntry>(*entry) : std::nullopt;
        }
    }
    // Anything else must contain a slash to count as a path, so a bare "ttyUSB0" is refused.
    if (argument.find('/') == std::string_view::npos)
        return std::nullopt;
    const std::string path(argument);
    const std::string key = SameDeviceKey(path);
    for (const PortEntry& entry : ports.ports) {
        if (entry.device == path || SameDeviceKey(entry.device) == key)
            return entry;
    }
    // A device that exists but is not listed gets number 0, with its path as its label.
    std::error_code ec;
    if (!fs::exists(path, ec))
        return std::nullopt;
    return PortEntry{0, path, path};
}

bool CheckStoredPort(ProgramState& state) {
    return CheckStoredPort(state, FillPortList());
}

bool CheckStoredPort(ProgramState& state, const PortList& ports) {
    // The setting is written back every time, even when it was valid; the result is whether that
    // write succeeded.
    if (!ports.Find(state.ComPort))
        state.ComPort = static_cast<int16_t>(ports.firstPort);
    return WriteSetupValue(state, "comPort", std::to_string(state.ComPort));
}

} // namespace r4mxt::link
