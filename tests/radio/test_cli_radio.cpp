// The r4mxt tool's radio commands against the simulated radio, as a script runs them: no
// terminal, so the recovery question and the password prompt count as Cancel.
#include "radio_fixture.h"

#include "../cli/run_tool.h"
#include "model/datafile.h"
#include "model/file_io.h"

#include <fstream>
#include <sstream>

using namespace r4mxt;
using namespace r4mxt::testing;
namespace fs = std::filesystem;

namespace {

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
    EXPECT_TRUE(Contains(log, "57 0A 80 40")) << "the block that also holds the password";
    EXPECT_FALSE(Contains(log, "4B 39")) << "the password is never written in the clear";
}

TEST_F(ToolRadio, FailedReadLeavesTheOutputFileAlone) {
    StartRadio({"--silent"});
    const auto out = home / "kept.dat";
    ASSERT_TRUE(WriteFileAtomically(out, {1, 2, 3}));
    const auto result = RunTool(home.path(), {"read", "--port", radio->device(), out.string()});
    EXPECT_NE(result.exitCode, 0);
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
    EXPECT_EQ(radio->stopAndReadMemory(), memory);
}

TEST_F(ToolRadio, WriteThenInfo) {
    StartRadio();
    const auto doc = home / "doc.dat";
    ASSERT_EQ(RunTool(home.path(), {"new", doc.string()}).exitCode, 0);
    const auto written = RunTool(home.path(), {"write", "--port", radio->device(), doc.string()});
    ASSERT_EQ(written.exitCode, 0) << written.err;
    EXPECT_TRUE(Contains(written.out, "Write Data Completed."));

    const auto info = RunTool(home.path(), {"info", "--port", radio->device()});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    EXPECT_TRUE(Contains(info.out, "2026121200000042"));
    EXPECT_TRUE(Contains(info.out, "Harbour Radio"));
}

TEST_F(ToolRadio, UnknownPortIsRefusedWithOneLine) {
    const auto result =
        RunTool(home.path(), {"read", "--port", "COM998", (home / "x.dat").string()});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_TRUE(Contains(result.err, "COM998"));
    EXPECT_FALSE(fs::exists(home / "x.dat"));
}
