/*
 * Checks start-up. It covers the language chosen from a locale name, band limits and test
 * frequency defaults, values kept in language/mysetup.ini under the program folder, the ten-byte
 * Setting.ini record, the program folder taken from R4MXT_HOME or the running executable, the full
 * StartupState on a prepared home, and the shipped DCS table. Each file test works in its own
 * temporary home and reads its results back through the same functions the program uses.
 */
#include "model/file_io.h"
#include "model/startup.h"
#include "model/tones.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace fs = std::filesystem;

namespace r4mxt {
namespace {

using testing::TempHome;

// Creates the parent folders first, such as language/ for mysetup.ini. A failed write stops only
// this helper's caller through ASSERT.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    ASSERT_TRUE(WriteFileAtomically(path, Bytes(text.begin(), text.end())));
}

// A missing file reads as an empty string.
std::string ReadText(const fs::path& path) {
    const Bytes bytes = ReadFileBytes(path).value_or(Bytes{});
    return std::string(bytes.begin(), bytes.end());
}

// Only the exact territory zh_CN, alone or followed by a codeset, gives language 2. zh_TW, bare
// zh, zh_CNX, C and the empty name all give 1.
TEST(Startup, LanguageFromTheLocaleName) {
    const std::pair<const char*, int> cases[] = {
        {"zh_CN", 2},
        {"zh_CN.UTF-8", 2},
        {"zh_CN.GB18030", 2},
        {"zh_TW.UTF-8", 1},
        {"zh_TW", 1},
        {"en_US.UTF-8", 1},
        {"C", 1},
        {"", 1},
        {"zh_CNX", 1},
        {"zh", 1},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageFromLocale(locale), language) << '"' << locale << '"';
}

// Row 0's receive entries 1 to 6 and transmit entries 17 to 22 sit next to the 136 to 174 limits:
// 136.05 and 173.95 lie 0.05 inside them, and 136.1 and 173.9 lie 0.1 inside. Entries 7 to 16 and
// 23 to 32 hold one NUL character. Row 5's entry 3, 519.95, is likewise 0.05 below 520.
TEST(Startup, TestFrequencyDefaults) {
    ProgramState state;
    InitBandLimits(state);
    EXPECT_EQ(state.BandLimits[0], (std::array<double, 2>{136, 174}));
    EXPECT_EQ(state.BandLimits[5], (std::array<double, 2>{450, 520}));
    BuildTestFreqDefaults(state);
    const auto& row = state.TestFreqDefaults[0];
    const char* receive[] = {"155.05", "136.05", "173.95", "155", "155.2", "155.4"};
    const char* transmit[] = {"155.1", "136.1", "173.9", "155", "155.2", "155.4"};
    for (int j = 1; j <= 6; ++j) {
        EXPECT_EQ(row[j], receive[j - 1]) << "entry " << j;
        EXPECT_EQ(row[j + 16], transmit[j - 1]) << "entry " << j + 16;
    }
    for (int j = 7; j <= 16; ++j) {
        EXPECT_EQ(row[j], std::string(1, '\0')) << "entry " << j;
        EXPECT_EQ(row[j + 16], std::string(1, '\0')) << "entry " << j + 16;
    }
    EXPECT_EQ(state.TestFreqDefaults[1][1], "255.55");
    EXPECT_EQ(state.TestFreqDefaults[5][3], "519.95");
}

class SetupFile : public ::testing::Test {
  protected:
    // With the program folder set to the temporary home, the settings file is
    // home/language/mysetup.ini.
    void SetUp() override { state.ProgramDir = home.str(); }
    fs::path IniPath() const { return home / "language/mysetup.ini"; }
    TempHome home{false};
    ProgramState state;
};

// A write keeps CRLF line ends, the leading comment and the other sections as they were, including
// the same key in [other]. It changes only the [language] value and adds a new key at the end of
// that section, before its blank line.
TEST_F(SetupFile, WriteKeepsTheRestOfTheFile) {
    WriteText(IniPath(), "; settings\r\n[other]\r\ncomPort=9\r\n\r\n[language]\r\n"
                         "IsFirstRun=1\r\ncomPort=3\r\n\r\n[last]\r\nx=y\r\n");
    ASSERT_TRUE(WriteSetupValue(state, "comPort", "12"));
    ASSERT_TRUE(WriteSetupValue(state, "StopBit", "1"));
    EXPECT_EQ(ReadSetupValue(state, "comPort"), "12"); // no character cut off
    EXPECT_EQ(ReadSetupValue(state, "StopBit"), "1");
    EXPECT_EQ(ReadSetupValue(state, "IsFirstRun"), "1");
    EXPECT_EQ(ReadText(IniPath()),
              "; settings\r\n[other]\r\ncomPort=9\r\n\r\n[language]\r\n"
              "IsFirstRun=1\r\ncomPort=12\r\nStopBit=1\r\n\r\n[last]\r\nx=y\r\n");
}

// Without a file, a read gives an empty string, and a write creates the file with a [language]
// section and plain newline line ends. The lookup by COMPORT finds comPort, so keys match
// regardless of case.
TEST_F(SetupFile, WriteCreatesAMissingFile) {
    EXPECT_EQ(ReadSetupValue(state, "comPort"), "");
    ASSERT_TRUE(WriteSetupValue(state, "comPort", "4"));
    EXPECT_EQ(ReadSetupValue(state, "COMPORT"), "4");
    EXPECT_EQ(ReadText(IniPath()), "[language]\ncomPort=4\n");
}

// Spaces are trimmed, text that is not a number reads as 0, "2.5" reads as 2, and "99999", which
// is too large for int16, reads as 0. IsFirstRun is still true for "99999" and false only for 0 or
// non-numbers, so it does not come from the int16 value. The text "True" also counts as true.
TEST_F(SetupFile, ReadTakesZeroForWhatIsNoNumber) {
    const struct {
        const char* text;
        int16_t number;
        bool flag;
    } cases[] = {
        {"", 0, false},  {"abc", 0, false}, {" 3 ", 3, true},   {"1", 1, true},
        {"0", 0, false}, {"2.5", 2, true},  {"99999", 0, true}, {"-1", -1, true},
    };
    for (const auto& c : cases) {
        WriteText(IniPath(), std::string("[language]\nIsFirstRun=") + c.text + "\ncomPort=" +
                                 c.text + "\nHandshaking=" + c.text + "\nStopBit=" + c.text + "\n");
        ReadSetupFile(state);
        EXPECT_EQ(state.ComPort, c.number) << '"' << c.text << '"';
        EXPECT_EQ(state.Handshaking, c.number) << '"' << c.text << '"';
        EXPECT_EQ(state.StopBit, c.number) << '"' << c.text << '"';
        EXPECT_EQ(state.IsFirstRun, c.flag) << '"' << c.text << '"';
    }
    WriteText(IniPath(), "[language]\nIsFirstRun=True\n");
    ReadSetupFile(state);
    EXPECT_TRUE(state.IsFirstRun);
}

TEST(FeatureFlagsFile, ShortOrMissingGivesZeros) {
    TempHome home(false);
    EXPECT_EQ(ReadFeatureFlags(home.str()), FeatureFlags{});
    // The record is five little-endian 16-bit values: 34 12 gives 0x1234, FF FF gives -1, 00 01
    // gives 256. Nine bytes give all zeros, and bytes past the tenth are ignored.
    const Bytes record = {0x34, 0x12, 0xFF, 0xFF, 3, 0, 0, 1, 5, 0};
    WriteText(home / "Setting.ini", std::string(record.begin(), record.end() - 1));
    EXPECT_EQ(ReadFeatureFlags(home.str()), FeatureFlags{});
    WriteText(home / "Setting.ini", std::string(record.begin(), record.end()) + "xx");
    EXPECT_EQ(ReadFeatureFlags(home.str()), (FeatureFlags{0x1234, -1, 3, 256, 5}));

    ASSERT_TRUE(WriteFeatureFlags(home.str(), {1, 2, 3, 4, -5}));
    EXPECT_EQ(ReadFileBytes(home / "Setting.ini")->size(), 10u);
    EXPECT_EQ(ReadFeatureFlags(home.str()), (FeatureFlags{1, 2, 3, 4, -5}));
}

// Saves and restores R4MXT_HOME so other tests see it unchanged. An empty value counts as unset
// and falls back to the folder of the running executable.
TEST(Startup, ProgramDirFromTheEnvironment) {
    const char* old = std::getenv("R4MXT_HOME");
    const std::string saved = old ? old : "";
    setenv("R4MXT_HOME", "/opt/radio", 1);
    EXPECT_EQ(DefaultProgramDir(), "/opt/radio");
    setenv("R4MXT_HOME", "", 1);
    EXPECT_EQ(DefaultProgramDir(), fs::read_symlink("/proc/self/exe").parent_path().string());
    if (old)
        setenv("R4MXT_HOME", saved.c_str(), 1);
    else
        unsetenv("R4MXT_HOME");
}

TEST(Startup, StateAfterStartup) {
    TempHome home;
    WriteText(home / "language/mysetup.ini",
              "[language]\nIsFirstRun=1\ncomPort=4\nHandshaking=2\nStopBit=1\n");
    WriteText(home / "Setting.ini", std::string("\x01\x00\x02\x00\x03\x00\x04\x00\x05\x00", 10));
    WriteText(home / "BatchFun.ini", std::string(20, '\x07'));
    ProgramState state;
    const Notices notices = StartupState(state, home.str(), "zh_CN.UTF-8");
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(state.ProgramDir, home.str());
    EXPECT_EQ(state.LanguageIndex, 2);
    EXPECT_EQ(state.ModelName, "R4MXT");
    EXPECT_EQ(state.BandText, "446 - 447 MHz");
    EXPECT_EQ(state.BandLowMHz, 446);
    EXPECT_EQ(state.BandHighMHz, 447);
    EXPECT_EQ(state.TestFreqDefaults[0][4], "155");
    EXPECT_EQ(state.ComPort, 4);
    EXPECT_EQ(state.Handshaking, 2);
    EXPECT_EQ(state.StopBit, 1);
    // Start-up writes IsFirstRun back as 0 after reading 1, and leaves the other settings as they
    // were.
    EXPECT_EQ(ReadSetupValue(state, "IsFirstRun"), "0");
    EXPECT_EQ(ReadSetupValue(state, "comPort"), "4");
    EXPECT_EQ(state.Flags, (FeatureFlags{1, 2, 3, 4, 5}));
    BatchFunRecord batchFun;
    batchFun.fill(7);
    EXPECT_EQ(state.BatchFun, batchFun);
    EXPECT_FALSE(state.Test.TestDataMode);
    EXPECT_EQ(state.Doc.ChannelCount, 16); // the band template
    EXPECT_EQ(state.DocumentPath, "new.dat");
    EXPECT_TRUE(state.DocumentIsUntitled);
}

TEST(Startup, MissingDcsTableIsReported) {
    TempHome home;
    // Without the DCS table, start-up raises exactly one notice and still finishes.
    fs::remove(home / "dec.tbl");
    ProgramState state;
    const Notices notices = StartupState(state, home.str(), "en_US.UTF-8");
    EXPECT_EQ(notices.raised, std::vector<Msg>{Msg::ReadDecTblError});
    EXPECT_EQ(state.LanguageIndex, 1);
    EXPECT_EQ(state.Doc.ChannelCount, 16); // start-up goes on
}

// The table holds one byte per DcsCodes entry, in the same order. Each byte is the code's decimal
// digits read as octal, keeping the low 8 bits; e.g. digits 754 would give 492, stored as 236.
TEST(Startup, ShippedDcsTableHoldsTheCodeValues) {
    const Bytes table = ReadFileBytes(testing::BuiltProgramDir() / "dec.tbl").value_or(Bytes{});
    ASSERT_EQ(table.size(), 107u);
    // The code digits are octal: "023" is 19.
    for (std::size_t i = 0; i < table.size(); ++i) {
        // to_string drops leading zeros, which does not change the octal value.
        const int value = std::stoi(std::to_string(DcsCodes()[i]), nullptr, 8);
        EXPECT_EQ(table[i], value & 0xFF) << "code " << DcsCodes()[i];
    }
    // Checks one known code by its position, without relying on the loop's conversion.
    const auto code023 = std::find(DcsCodes().begin(), DcsCodes().end(), 23);
    ASSERT_NE(code023, DcsCodes().end());
    EXPECT_EQ(table[static_cast<std::size_t>(code023 - DcsCodes().begin())], 19);
}

} // namespace
} // namespace r4mxt
