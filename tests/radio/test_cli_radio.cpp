// The r4mxt tool's radio commands against the simulated radio, as a script runs them: no
// terminal, so the recovery question and the password prompt count as Cancel.
#include "radio_fixture.h"

#include "../cli/run_tool.h"
#include "model/datafile.h"
#include "model/file_io.h"

#include <array>
#include <fstream>
#include <sstream>

using namespace r4mxt;
using namespace r4mxt::testing;
namespace fs = std::filesystem;

namespace {

// Reads the whole file into one string so that tests can search it for substrings.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

using ToolRadio = RadioFixture;

// The radio is started with password K9 and the tool is given the same one, so the read proceeds.
// The trace is then searched for the handshake, an acknowledgement and the masked password.
TEST_F(ToolRadio, ReadSavesTheRadioAndTracesEveryByteWithoutThePassword) {
    StartRadio({"--password", "K9"});
    const auto out = home / "read.dat";
    const auto trace = home / "trace.txt";
    const auto result = RunTool(home.path(), {"read", "--port", radio->device(), out.string(),
                                              "--password", "K9", "--trace", trace.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(Contains(result.out, "Read Data Completed."));
    EXPECT_EQ(fs::file_size(out), kDataFileSize);
    EXPECT_TRUE(fs::exists(home / "read.NVD"));

    const std::string log = Slurp(trace);
    EXPECT_TRUE(Contains(log, "PC>     50 52 4F 47 52 41 4D")) << "the handshake";
    EXPECT_TRUE(Contains(log, "RADIO>  06"));
    EXPECT_TRUE(Contains(log, "** ** ** **")) << "the password bytes are masked";
    // The read must still fetch the block that holds the password, but the password bytes appear
    // only masked.
    EXPECT_TRUE(Contains(log, "57 0A 80 40")) << "the block that also holds the password";
    EXPECT_FALSE(Contains(log, "4B 39")) << "the password is never written in the clear";
}

TEST_F(ToolRadio, FailedReadLeavesTheOutputFileAlone) {
    StartRadio({"--silent"});
    const auto out = home / "kept.dat";
    // Seeds the output with three known bytes, so the test can show that a failed read neither
    // truncates nor replaces an existing file.
    ASSERT_TRUE(WriteFileAtomically(out, {1, 2, 3}));
    const auto result = RunTool(home.path(), {"read", "--port", radio->device(), out.string()});
    EXPECT_NE(result.exitCode, 0);
    // With no terminal, the recovery question counts as Cancel, so its text lands on standard
    // error and the tool exits non-zero.
    EXPECT_TRUE(Contains(result.err, "Check Connection. Retry or Cancel?"));
    EXPECT_EQ(ReadFileBytes(out), (Bytes{1, 2, 3}));
}

TEST_F(ToolRadio, WriteWithTheWrongPasswordWritesNothing) {
    // The radio keeps its password right after the user code.
    memory[0xABC] = 'K';
    memory[0xABD] = '9';
    memory[0xABE] = 0xFF;
    memory[0xABF] = 0xFF;
    StartRadio();
    const auto doc = home / "doc.dat";
    ASSERT_EQ(RunTool(home.path(), {"new", doc.string()}).exitCode, 0);
    const auto result = RunTool(
        home.path(), {"write", "--port", radio->device(), doc.string(), "--password", "K8"});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_TRUE(Contains(result.err, "PassWord Failure!"));
    // Comparing all of memory with the fixture's starting copy shows that a refused password
    // leaves every byte untouched, not just the programming range.
    EXPECT_EQ(radio->stopAndReadMemory(), memory);
}

// Runs info against the same radio after a successful write, and it must report the serial number
// and seller. Running it again with --lang zh shows that only the caption changes while the value
// stays the same.
TEST_F(ToolRadio, WriteThenInfo) {
    StartRadio();
    const auto doc = home / "doc.dat";
    ASSERT_EQ(RunTool(home.path(), {"new", doc.string()}).exitCode, 0);
    const auto written = RunTool(home.path(), {"write", "--port", radio->device(), doc.string()});
    ASSERT_EQ(written.exitCode, 0) << written.err;
    EXPECT_TRUE(Contains(written.out, "Write Data Completed."));

    const auto info = RunTool(home.path(), {"info", "--port", radio->device()});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    EXPECT_TRUE(Contains(info.out, "Serial Number = 2026121200000042")) << info.out;
    EXPECT_TRUE(Contains(info.out, "Seller = Harbour Radio")) << info.out;

    // The radio information window's captions, in the language asked for.
    const auto chinese = RunTool(home.path(), {"info", "--port", radio->device(), "--lang", "zh"});
    ASSERT_EQ(chinese.exitCode, 0) << chinese.err;
    EXPECT_TRUE(Contains(chinese.out, "序列号 = 2026121200000042")) << chinese.out;
}

// A port name with no device behind it is refused before any output file is created.
TEST_F(ToolRadio, UnknownPortIsRefusedWithOneLine) {
    const auto result =
        RunTool(home.path(), {"read", "--port", "COM998", (home / "x.dat").string()});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_TRUE(Contains(result.err, "COM998"));
    EXPECT_FALSE(fs::exists(home / "x.dat"));
}

TEST_F(ToolRadio, RefusedWriteSaysNothingWasWritten) {
    StartRadio({"--band", "2"});
    const auto doc = home / "doc.dat";
    ASSERT_EQ(RunTool(home.path(), {"new", doc.string()}).exitCode, 0);
    const auto result = RunTool(home.path(), {"write", "--port", radio->device(), doc.string()});
    // A band mismatch is found before any block is sent, so the exit code is exactly 1 and the
    // message must not claim a partial write.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(Contains(result.err, "Nothing was written to the radio.")) << result.err;
    EXPECT_FALSE(Contains(result.err, "partly written"));
}

// A password set on a computer whose code page is Windows-1252 or GBK: the bytes the radio
// holds, and what a user of that interface types for them (a trailing blank included).
struct PasswordCase {
    const char* name;
    // Copied to address 0x0ABC in the fixture memory; 0xFF fills the positions after the password.
    std::array<uint8_t, 4> radioBytes;
    // Passed to --password unchanged. Whether it matches depends on the --lang given with it.
    const char* typed;
    const char* lang;
    // Decides both whether the read must succeed and whether the mismatch message must appear.
    bool matches;
};

class ToolPassword : public ToolRadio, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(ToolPassword, TypedPasswordIsComparedInTheInterfacesCodePage) {
    const PasswordCase& c = GetParam();
    // The case's bytes overwrite the fixture memory before the radio starts, so the simulated
    // radio holds that password.
    std::copy(c.radioBytes.begin(), c.radioBytes.end(), memory.begin() + 0x0ABC);
    StartRadio();
    const auto out = home / "read.dat";
    const auto result = RunTool(home.path(), {"read", "--port", radio->device(), out.string(),
                                              "--password", c.typed, "--lang", c.lang});
    // Success and the existence of the output file must both follow matches, so a refused read
    // leaves no data file behind.
    EXPECT_EQ(result.exitCode == 0, c.matches) << result.err;
    EXPECT_EQ(fs::exists(out), c.matches);
    // The expected refusal text is in the interface language, and it must appear exactly when the
    // password does not match.
    EXPECT_EQ(Contains(result.err, c.lang == std::string("zh") ? "给出的密码与对讲机的密码不符。"
                                                               : "The password given does not "
                                                                 "match the radio's."),
              !c.matches)
        << result.err;
}

// chineseInChinese and chineseTypedInEnglish type the same bytes against the same radio bytes and
// differ only in --lang, so the outcome depends on the interface language alone. trailingBlank
// shows that a typed password with a trailing blank is still accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolPassword,
    ::testing::Values(PasswordCase{"westernInEnglish",
                                   {0xE9, '1', 0xFF, 0xFF},
                                   "\xC3\xA9"
                                   "1",
                                   "en",
                                   true},
                      PasswordCase{"chineseInChinese",
                                   {0xD6, 0xD0, '7', 0xFF},
                                   "\xE4\xB8\xAD"
                                   "7",
                                   "zh",
                                   true},
                      PasswordCase{"chineseTypedInEnglish",
                                   {0xD6, 0xD0, '7', 0xFF},
                                   "\xE4\xB8\xAD"
                                   "7",
                                   "en",
                                   false},
                      PasswordCase{"trailingBlank", {'K', '9', 0xFF, 0xFF}, "K9 ", "en", true},
                      PasswordCase{"wrong", {'K', '9', 0xFF, 0xFF}, "K8", "en", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing device path gives exit code 1, the port-open message and the path with its reason.
TEST_F(ToolRadio, MissingDevicePathCannotOpenThePort) {
    const auto result =
        RunTool(home.path(), {"read", "--port", "/dev/does-not-exist", (home / "x.dat").string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(Contains(result.err, "Cannot Open Communication Port.")) << result.err;
    EXPECT_TRUE(Contains(result.err, "/dev/does-not-exist does not exist")) << result.err;
}

TEST_F(ToolRadio, ReadChecksEveryOutputBeforeTalkingToTheRadio) {
    StartRadio();
    const auto trace = home / "trace.txt";
    // The side file cannot be written: a folder stands where it would go.
    fs::create_directory(home / "blocked.NVD");
    // The folder at blocked.NVD makes the side file unwritable, so the tool must refuse before
    // sending anything. The absence of a trace file shows that no byte was exchanged.
    const auto refused =
        RunTool(home.path(), {"read", "--port", radio->device(), (home / "blocked.dat").string(),
                              "--trace", trace.string()});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(Contains(refused.err, "blocked.NVD")) << refused.err;
    EXPECT_FALSE(fs::exists(trace)) << "nothing went to the radio";

    // A name without an extension is saved as a data file beside its side file.
    const auto plain =
        RunTool(home.path(), {"read", "--port", radio->device(), (home / "plain").string()});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(fs::file_size(home / "plain.dat"), kDataFileSize);
    EXPECT_TRUE(fs::exists(home / "plain.NVD"));
}
