/*
 * Covers how serial ports get their COM numbers and how the port list is built, checked and looked
 * up. FixedPortNumber maps a device name to a number within its family. BuildPortList merges the
 * system devices with extra ports parsed from the kExtraPortsVariable string, numbers those
 * without a fixed number, sorts them and records the first port. SystemSerialDevices picks
 * candidates from a sysfs-like tree and ResolvePortArgument maps a typed name or path to an entry.
 * CheckStoredPort repairs the port number saved in ProgramState and writes it to the setup.
 */
#include "env_guard.h"
#include "link/serial/port_list.h"
#include "link/serial/system_ports.h"
#include "model/startup.h"
#include "support/temp_home.h"
#include "test_pty.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace r4mxt;
using namespace r4mxt::link;
using r4mxt::testing::EnvGuard;
using r4mxt::testing::TempHome;
using r4mxt::testing::TestPty;

namespace {

struct NumberCase {
    const char* device;
    int number;
};
void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << c.device;
}

class PortNumbering : public ::testing::TestWithParam<NumberCase> {};

TEST_P(PortNumbering, FollowsTheDeviceName) {
    EXPECT_EQ(FixedPortNumber(GetParam().device), GetParam().number) << GetParam().device;
}

// From the cases, ttyS n maps to n+1 up to ttyS99 = 100, and ttyUSB n maps to 101+n. ttyACM starts
// at 201, ttyAMA at 301 and rfcomm at 401. A number past its family's range gives 0, as do a
// missing number and an unknown family. The /dev/ prefix is optional.
INSTANTIATE_TEST_SUITE_P(
    Devices, PortNumbering,
    ::testing::Values(NumberCase{"ttyS0", 1}, NumberCase{"/dev/ttyS1", 2},
                      NumberCase{"/dev/ttyS99", 100}, NumberCase{"/dev/ttyS100", 0},
                      NumberCase{"/dev/ttyUSB0", 101}, NumberCase{"/dev/ttyUSB99", 200},
                      NumberCase{"/dev/ttyACM3", 204}, NumberCase{"/dev/ttyAMA0", 301},
                      NumberCase{"/dev/rfcomm2", 403}, NumberCase{"/dev/ttySAC0", 0},
                      NumberCase{"/dev/ttyUSB", 0}, NumberCase{"/dev/pts/3", 0}));

TEST(PortList, NumbersSortsAndLabelsSystemAndExtraPorts) {
    // ttyAB0 and ttyXR0 have no fixed number, so they get 501 and 502. The empty field between the
    // two colons is skipped, and the extra ports take 901 and 902.
    const PortList list =
        BuildPortList({"/dev/ttyUSB1", "/dev/ttyXR0", "/dev/ttyS0", "/dev/ttyAB0"},
                      ParseExtraPorts("/tmp/sim-a::/tmp/sim-b"));
    std::vector<std::pair<int, std::string>> seen;
    for (const PortEntry& entry : list.ports) {
        // Every entry's label is COM followed by its number, whether the number is fixed, assigned
        // or extra.
        EXPECT_EQ(entry.label, "COM" + std::to_string(entry.number));
        seen.emplace_back(entry.number, entry.device);
    }
    const std::vector<std::pair<int, std::string>> expected{
        {1, "/dev/ttyS0"},    {102, "/dev/ttyUSB1"}, {501, "/dev/ttyAB0"},
        {502, "/dev/ttyXR0"}, {901, "/tmp/sim-a"},   {902, "/tmp/sim-b"}};
    EXPECT_EQ(seen, expected);
    // firstPort is the lowest number on the list, here ttyS0 as COM1.
    EXPECT_EQ(list.firstPort, 1);
    // DisplayText puts the label first and the device in brackets.
    EXPECT_EQ(list.ports[1].DisplayText(), "COM102 (/dev/ttyUSB1)");
}

TEST(PortList, EmptyListHasNoFirstPort) {
    const PortList list = BuildPortList({}, {});
    EXPECT_TRUE(list.ports.empty());
    // An empty list reports 0 as its first port, and looking up 0 finds nothing.
    EXPECT_EQ(list.firstPort, 0);
    EXPECT_EQ(list.Find(0), nullptr);
}

TEST(PortList, ExtraPortsStopAt999AndSkipSystemDevices) {
    std::string many;
    // Each of the 120 paths is followed by a colon, so the trailing empty field has to be ignored
    // as well.
    for (int i = 0; i < 120; ++i)
        many += "/tmp/p" + std::to_string(i) + ":";
    const auto extras = ParseExtraPorts(many);
    // Extra ports are numbered from 901, so only 99 of them fit below 1000; the 99th is /tmp/p98,
    // which gets 999.
    ASSERT_EQ(extras.size(), 99u);
    EXPECT_EQ(extras.back().number, 999);
    EXPECT_EQ(extras.back().device, "/tmp/p98");

    // /dev/ttyUSB0 is already a system device, so its extra copy is dropped. It still uses up 901,
    // which leaves /tmp/x at 902.
    const PortList list = BuildPortList({"/dev/ttyUSB0"}, ParseExtraPorts("/dev/ttyUSB0:/tmp/x"));
    ASSERT_EQ(list.ports.size(), 2u);
    EXPECT_EQ(list.ports[0].number, 101);
    EXPECT_EQ(list.ports[1].number, 902); // keeps its place in the variable
}

// A sysfs tree as the kernel shows it, with a /dev beside it.
class FakeSysfs : public ::testing::Test {
  protected:
    // Builds one entry under class-tty: an optional device directory, optional type and console
    // files, and optionally an empty file of the same name under dev.
    void AddTty(const std::string& name, bool withDevice, const char* type, const char* console,
                bool withNode) {
        const fs::path entry = home_.path() / "class-tty" / name;
        fs::create_directories(entry);
        if (withDevice)
            fs::create_directories(entry / "device");
        if (type)
            std::ofstream(entry / "type") << type << "\n";
        if (console)
            std::ofstream(entry / "console") << console << "\n";
        fs::create_directories(home_.path() / "dev");
        if (withNode)
            std::ofstream(home_.path() / "dev" / name);
    }
    std::vector<std::string> Devices() {
        // SystemSerialDevices is handed both the class directory and the dev directory, so the
        // test reads only its own temporary tree.
        return SystemSerialDevices(home_.path() / "class-tty", home_.path() / "dev");
    }
    std::string Dev(const std::string& name) { return (home_.path() / "dev" / name).string(); }

    TempHome home_{false};
};

TEST_F(FakeSysfs, ListsOnlyRealFreePortsWithoutOpeningThem) {
    AddTty("ttyUSB0", true, nullptr, nullptr, true);
    AddTty("ttyS1", true, "4", "N", true);
    AddTty("ttyS2", true, "0", "N", true);            // slot without a UART
    AddTty("ttyS0", true, "4", "Y", true);            // the kernel console
    AddTty("tty1", false, nullptr, nullptr, true);    // a virtual console
    AddTty("ttyACM0", true, nullptr, nullptr, false); // no device node
    // ttyS1 is kept because it has a device entry, type 4, console N and a node. ttyUSB0 is kept
    // because a missing type file does not exclude it. Dropped are type 0, console Y, no device
    // entry and no node.
    EXPECT_EQ(Devices(), (std::vector<std::string>{Dev("ttyS1"), Dev("ttyUSB0")}));
}

TEST(PortList, ExtraPortsFromTheEnvironmentAreListedWhileTheyExist) {
    TestPty pty;
    // EnvGuard sets the variable for this scope only. Its first entry does not exist and its
    // second is the pty's slave.
    EnvGuard extra(kExtraPortsVariable, "/nonexistent/radio:" + pty.slavePath());
    // Extra numbers follow the position in the variable, so the missing first entry still holds
    // 901 and the pty is 902.
    EXPECT_FALSE(PortExists(901));
    EXPECT_TRUE(PortExists(902));
    EXPECT_EQ(DeviceForPort(902), pty.slavePath());
    EXPECT_EQ(DeviceForPort(901), "");
}

TEST(PortList, ResolvesPortNamesAndDevicePaths) {
    TestPty pty;
    TempHome home(false);
    const fs::path link = home.path() / "radio";
    fs::create_symlink(pty.slavePath(), link);
    const PortList list = BuildPortList({}, ParseExtraPorts(pty.slavePath()));

    for (const std::string& name :
         {std::string("COM901"), std::string(" com901 "), link.string()}) {
        const auto entry = ResolvePortArgument(name, list);
        ASSERT_TRUE(entry) << name;
        EXPECT_EQ(entry->number, 901) << name;
        EXPECT_EQ(entry->device, pty.slavePath());
    }
    // An existing path that is not on the list is still accepted, with number 0.
    const auto unlisted = ResolvePortArgument("/dev/null", list);
    ASSERT_TRUE(unlisted);
    EXPECT_EQ(unlisted->number, 0);
    EXPECT_EQ(unlisted->device, "/dev/null");
    // Rejected are an unlisted COM number, a number too large to fit, a bare word that is no
    // existing path, a missing path and the empty string.
    for (const char* bad : {"COM5", "COM90100000000", "radio", "/nonexistent/tty", ""})
        EXPECT_FALSE(ResolvePortArgument(bad, list)) << bad;
}

struct StoredPortCase {
    const char* name;
    int16_t stored;
    std::vector<std::string> devices;
    int16_t expected;
};
void PrintTo(const StoredPortCase& c, std::ostream* out) {
    *out << c.name;
}

class StoredPortCheck : public ::testing::TestWithParam<StoredPortCase> {};

TEST_P(StoredPortCheck, KeepsAListedPortElseTakesTheFirst) {
    TempHome home;
    ProgramState state;
    state.ProgramDir = home.str();
    state.ComPort = GetParam().stored;
    // CheckStoredPort returns true in every case below, including the one with no ports at all.
    EXPECT_TRUE(CheckStoredPort(state, BuildPortList(GetParam().devices, {})));
    EXPECT_EQ(state.ComPort, GetParam().expected);
    // The repaired number is also written to the setup under comPort, so the next start reads the
    // same port.
    EXPECT_EQ(ReadSetupValue(state, "comPort"), std::to_string(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Ports, StoredPortCheck,
    ::testing::Values(StoredPortCase{"StoredPortListed", 102, {"/dev/ttyS2", "/dev/ttyUSB1"}, 102},
                      StoredPortCase{"StoredPortGone", 7, {"/dev/ttyUSB1", "/dev/ttyS2"}, 3},
                      StoredPortCase{"NoneStored", 0, {"/dev/ttyACM0"}, 201},
                      StoredPortCase{"NoPortsAtAll", 5, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
