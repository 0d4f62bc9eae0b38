// "r4mxt diff A.dat B.dat": the differences per channel and per setting, by the names the
// windows show, in English and Chinese, with the exit codes of diff.
#include "run_tool.h"
#include "support/temp_home.h"

#include "model/channels.h"
#include "model/datafile.h"
#include "model/initial_values.h"
#include "model/tones.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace r4mxt;
using r4mxt::testing::RunTool;
using r4mxt::testing::TempHome;

namespace {

// Substring test; an empty `part` is found in any text, so each expected piece passed here must be
// non-empty to mean anything.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// SetUp saves a.dat with channel 5 and Look Back Time A at 10, then saves b.dat from the same
// state with only channel 5's encode tone and LookBackA changed. The two files therefore differ in
// exactly two settings, which the first test's count of two output lines relies on.
class ToolDiff : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(RunTool(home.path(), {"new", a.string()}).exitCode, 0);
        ProgramState state = Load(a);
        // Channel 5 is added only when the band template lacks it, so both files hold it either
        // way.
        if (!ChannelByNumber(state, 5))
            AddChannel(state, 5, "446.05000");
        state.Doc.Scan.LookBackA = 10;
        Save(state, a);
        state.DocumentPath = b.string();
        // The encode tone alone (typed into the grid, the decode tone would follow it).
        ChannelByNumber(state, 5)->TxTone = ToneTextToCode("88.5", 1);
        state.Doc.Scan.LookBackA = 25; // 1.0 s -> 2.5 s
        Save(state, b);
    }
    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in functions
    // returning void.
    ProgramState Load(const fs::path& path) {
        ProgramState state;
        state.ProgramDir = home.str();
        state.DocumentPath = path.string();
        EXPECT_FALSE(OpenDataFile(state).error);
        return state;
    }
    // A failed save is a fatal failure, but it returns only from this helper, not from SetUp.
    void Save(ProgramState& state, const fs::path& path) {
        state.DocumentPath = path.string();
        ASSERT_FALSE(SaveDataFile(state));
    }
    // Declared before `a` and `b` because members are initialised in declaration order, and both
    // paths are built from `home`.
    TempHome home;
    fs::path a = home / "a.dat";
    fs::path b = home / "b.dat";
};

TEST_F(ToolDiff, ListsTheChangedToneAndScanSettingByNameInBothLanguages) {
    struct Case {
        const char* lang;
        const char* tone;
        const char* scan;
    };
    const Case cases[] = {
        {"en",
         "Channel 5 / CTCSS/DCS Encode: ", "Scan Information / Look Back Time A[s]: 1.0 -> 2.5"},
        {"zh", "信道 5 / CTCSS/DCS 编码: ", "扫描信息 / 回看时间 A[秒]: 1.0 -> 2.5"},
    };
    // Each language must give exit 1, one line for the tone and one for the scan setting; the
    // tone's old value is not checked, only the label and the new "88.5".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        const auto result =
            RunTool(home.path(), {"diff", a.string(), b.string(), "--lang", c.lang});
        EXPECT_EQ(result.exitCode, 1) << result.err;
        EXPECT_TRUE(Contains(result.out, c.tone)) << result.out;
        EXPECT_TRUE(Contains(result.out, "-> 88.5\n")) << result.out;
        EXPECT_TRUE(Contains(result.out, c.scan)) << result.out;
        // Exactly two newlines means no difference other than the two made in SetUp is listed.
        EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 2) << result.out;
    }
}

// Identical files give 0, differing files give 1, and a missing file, a single operand or the
// --port option gives 2.
TEST_F(ToolDiff, ExitCodesAreThoseOfDiff) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
    };
    const Case cases[] = {
        {{"diff", a.string(), a.string()}, 0},
        {{"diff", a.string(), b.string()}, 1},
        {{"diff", a.string(), (home / "missing.dat").string()}, 2},
        {{"diff", a.string()}, 2},
        {{"diff", "--port", "COM998", a.string()}, 2},
    };
    for (const Case& c : cases) {
        const auto result = RunTool(home.path(), c.arguments);
        // The last argument tells the failing cases apart in the message.
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.back() << "\n" << result.err;
        if (c.exitCode == 0) {
            EXPECT_TRUE(result.out.empty()) << result.out;
        }
    }
}

} // namespace
