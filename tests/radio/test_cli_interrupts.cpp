// r4mxt write interrupted by a signal in the middle, against a simulated radio at 9600 baud:
// the transfer ends, the tool says how far the radio was written and exits non-zero.
#include "radio_fixture.h"

#include "../cli/run_tool.h"
#include "model/file_io.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>

using namespace r4mxt;
using namespace r4mxt::testing;
namespace fs = std::filesystem;

namespace {

// Counts lines, not occurrences, so a line holding part twice adds one. A trace that does not
// exist yet opens as a failed stream and gives zero, which lets the polling loop start before the
// tool has created the file.
int CountInFile(const fs::path& path, const std::string& part) {
    std::ifstream in(path);
    std::string line;
    int count = 0;
    while (std::getline(in, line))
        count += line.find(part) != std::string::npos;
    return count;
}

struct SignalCase {
    const char* name;
    int signal;
};

class ToolInterrupt : public RadioFixture, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(ToolInterrupt, WriteSaysHowFarItGotAndExitsNonZero) {
    radio = std::make_unique<SimRadio>(home.path(), memory, QStringList{}, true);
    ASSERT_TRUE(radio->started());
    const auto doc = home / "doc.dat";
    const auto image = home / "doc.img";
    ASSERT_EQ(RunTool(home.path(), {"new", doc.string()}).exitCode, 0);
    // The packed image is the reference that the radio's memory is checked against after the
    // interrupt.
    ASSERT_EQ(RunTool(home.path(), {"pack", doc.string(), image.string()}).exitCode, 0);
    const auto trace = home / "trace.txt";

    QProcess tool;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("R4MXT_HOME", QString::fromStdString(home.str()));
    tool.setProcessEnvironment(environment);
    tool.start(QString::fromStdString((BuiltProgramDir() / "r4mxt").string()),
               {"write", "--port", QString::fromStdString(radio->device()),
                QString::fromStdString(doc.string()), "--trace",
                QString::fromStdString(trace.string())});
    ASSERT_TRUE(tool.waitForStarted());
    // Some 20 blocks in: well inside the 166.
    QDeadlineTimer deadline(20000);
    // Polls the trace in 20 ms steps until 20 lines carry the write-block prefix or 20 s pass.
    // waitForFinished returns early if the tool exits, and the next assertion then reports that
    // case.
    while (CountInFile(trace, "PC>     57") < 20 && !deadline.hasExpired())
        tool.waitForFinished(20);
    ASSERT_EQ(tool.state(), QProcess::Running) << "the write ended before the signal";
    ::kill(static_cast<pid_t>(tool.processId()), GetParam().signal);
    ASSERT_TRUE(tool.waitForFinished(10000));

    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    // The tool must exit normally with 128 plus the signal number, for example 130 for SIGINT (2),
    // rather than being killed by the signal.
    EXPECT_EQ(tool.exitCode(), 128 + GetParam().signal);
    const std::string err = tool.readAllStandardError().toStdString();
    std::smatch found;
    ASSERT_TRUE(std::regex_search(
        err, found,
        std::regex("The radio is partly written: ([0-9]+) of 166 blocks\\. Write again to "
                   "complete it\\.")))
        << err;
    const int written = std::stoi(found[1]);
    // The bound is 19 rather than 20, which tolerates one traced block that the tool did not count
    // as written.
    EXPECT_GE(written, 19);
    EXPECT_LT(written, 166);

    // The radio holds the new data in exactly the blocks the line says were written.
    const std::vector<uint8_t> packed = ReadFileBytes(image).value_or(std::vector<uint8_t>{});
    const std::vector<uint8_t> inRadio = radio->stopAndReadMemory();
    ASSERT_EQ(inRadio.size(), 4096u);
    ASSERT_EQ(packed.size(), 4096u);
    // Each block covers 16 bytes, so 40 written blocks mean the first 640 bytes must match the
    // packed image. Bytes past that point are not compared.
    const auto end = static_cast<long>(written) * 16;
    EXPECT_TRUE(std::equal(packed.begin(), packed.begin() + end, inRadio.begin()));
}

// The lambda names each instance after its case, so results read as, for example,
// Signals/ToolInterrupt.WriteSaysHowFarItGotAndExitsNonZero/SIGINT.
INSTANTIATE_TEST_SUITE_P(Signals, ToolInterrupt,
                         ::testing::Values(SignalCase{"SIGINT", SIGINT},
                                           SignalCase{"SIGTERM", SIGTERM},
                                           SignalCase{"SIGHUP", SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
