// r4mxt export and import: the channel list as CSV from the command line.
#include "run_tool.h"
#include "support/temp_home.h"

#include "model/channels.h"
#include "model/datafile.h"
#include "model/file_io.h"
#include "model/fixed_text.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace r4mxt;
using r4mxt::testing::RunTool;
using r4mxt::testing::TempHome;

namespace {

// Uses EXPECT rather than ASSERT so that a failed open is reported and the test goes on with
// whatever state was read.
ProgramState Open(const TempHome& home, const fs::path& path) {
    ProgramState state;
    state.ProgramDir = home.str();
    state.DocumentPath = path.string();
    EXPECT_FALSE(OpenDataFile(state).error.has_value()) << path;
    return state;
}

// R4MXT_TEST_FIXTURES comes from the build as a string literal naming the fixture folder.
std::string Fixture(const std::string& name) {
    return std::string(R4MXT_TEST_FIXTURES) + "/" + name;
}

} // namespace

// The channel list goes out of a through CSV and into b, a document made with --band 3, and the
// result is written to c. c must then match the edited a in channel count and in channel 2, which
// was changed in tone, transmit frequency and power.
TEST(CsvCommands, ExportThenImportIntoAnotherDocumentGivesBackTheChannels) {
    TempHome home;
    const auto a = home / "a.dat";
    ASSERT_EQ(RunTool(home.path(), {"new", a.string()}).exitCode, 0);
    ProgramState edited = Open(home, a);
    ChannelRecord& c2 = *ChannelByNumber(edited, 2);
    SetChannelField(edited, c2, ChannelField::RxTone, "D411I");
    SetChannelField(edited, c2, ChannelField::TxFreq, "446.90000");
    SetChannelField(edited, c2, ChannelField::TxPower, "Low");
    ASSERT_FALSE(SaveDataFile(edited).has_value());

    const auto csv = home / "a.csv";
    const auto exported = RunTool(home.path(), {"export", a.string(), csv.string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;

    const auto b = home / "b.dat";
    ASSERT_EQ(RunTool(home.path(), {"new", b.string(), "--band", "3"}).exitCode, 0);
    const auto out = home / "c.dat";
    const auto imported = RunTool(home.path(), {"import", b.string(), csv.string(), out.string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    // A clean CSV imports without a single word on stderr.
    EXPECT_EQ(imported.err, "");
    const ProgramState back = Open(home, out);
    EXPECT_EQ(back.Doc.ChannelCount, edited.Doc.ChannelCount);
    EXPECT_EQ(*ChannelByNumber(back, 2), *ChannelByNumber(edited, 2));
}

TEST(CsvCommands, RefusedRowsGoToStderrAndStrictWritesNothing) {
    TempHome home;
    const auto doc = home / "doc.dat";
    ASSERT_EQ(RunTool(home.path(), {"new", doc.string()}).exitCode, 0);
    const auto strictOut = home / "strict.dat";
    const auto strict =
        RunTool(home.path(), {"import", doc.string(), Fixture("channels_refused.csv"),
                              strictOut.string(), "--strict"});
    EXPECT_EQ(strict.exitCode, 1);
    EXPECT_NE(strict.err.find("line 7: tone mode TSQL-R"), std::string::npos) << strict.err;
    EXPECT_NE(strict.err.find("nothing written"), std::string::npos) << strict.err;
    EXPECT_FALSE(fs::exists(strictOut));
    EXPECT_FALSE(fs::exists(home / "strict.NVD"));

    const auto out = home / "taken.dat";
    const auto taken =
        RunTool(home.path(), {"import", doc.string(), Fixture("channels_refused.csv"), out.string(),
                              "--replace"});
    ASSERT_EQ(taken.exitCode, 0) << taken.err;
    for (const char* line : {"line 4:", "line 5:", "line 6:", "line 7:", "line 8:", "line 9:"})
        EXPECT_NE(taken.err.find(line), std::string::npos) << line << "\n" << taken.err;
    const ProgramState state = Open(home, out);
    // Only two rows of the fixture are taken, and --replace drops the channels that the new
    // document started with.
    EXPECT_EQ(state.Doc.ChannelCount, 2) << "--replace keeps only the file's channels";
    EXPECT_NE(ChannelByNumber(state, 8), nullptr);
}

// A file whose only row is "a,b" is refused with a message naming the missing columns, and no
// output document is created.
TEST(CsvCommands, FileThatIsNoChannelListFails) {
    TempHome home;
    const auto doc = home / "doc.dat";
    ASSERT_EQ(RunTool(home.path(), {"new", doc.string()}).exitCode, 0);
    const auto bad = home / "bad.csv";
    ASSERT_TRUE(WriteFileAtomically(bad, Bytes{'a', ',', 'b', '\n'}));
    const auto out = home / "out.dat";
    const auto result = RunTool(home.path(), {"import", doc.string(), bad.string(), out.string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("Location and Frequency"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(out));
}
