/*
 * Tests the test-data feature end to end. InitTestData reads TestData.ini from the program
 * directory and turns the mode on only when that file's first line, with surrounding blanks
 * ignored, is exactly the marker. Whatever the outcome, it also clears the test block, the staged
 * block and the FM radio flag. A test block is saved and loaded as a raw file whose path is
 * recorded in the state. With the mode on, SaveDataFile and OpenDataFile also write and read a
 * ".ted" companion beside the ".dat" document, and a failed companion write fails the whole save.
 */
#include "model/datafile.h"
#include "model/file_io.h"
#include "model/testdata.h"
#include "support/model_printers.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace r4mxt {
namespace {

using testing::TempHome;

// Fills every byte with consecutive values from `first`; the uint8_t cast wraps past 255.
// Different starts therefore give blocks that differ in every byte, for example Block(200) against
// Block(5).
TestBlock Block(uint8_t first) {
    TestBlock block;
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<uint8_t>(first + i);
    return block;
}

// Lets a block be compared with what ReadFileBytes returns.
Bytes AsBytes(const TestBlock& block) {
    return Bytes(block.begin(), block.end());
}

// A fatal assertion here returns only from this helper, so the calling test goes on after a failed
// write.
void WriteText(const fs::path& path, const std::string& text) {
    ASSERT_TRUE(WriteFileAtomically(path, Bytes(text.begin(), text.end())));
}

TEST(TestDataMode, OnlyTheMarkerOnTheFirstLineTurnsItOn) {
    // The cases show that blanks and a line ending around the marker on the first line are
    // allowed, and that anything after that line is ignored. Blanks inside the marker, a different
    // value, an empty first line or an empty file leave the mode off.
    const std::pair<const char*, bool> cases[] = {
        {"TestDataMode=1", true},
        {"  TestDataMode=1 \t\r\nanything else", true},
        {"TestDataMode=1\n", true},
        {"TestDataMode=0", false},
        {"TestDataMode = 1", false},
        {"\nTestDataMode=1", false},
        {"", false},
    };
    for (const auto& [content, on] : cases) {
        // A fresh home for each case, so no TestData.ini from an earlier case is left behind.
        TempHome home(false);
        WriteText(home / "TestData.ini", content);
        ProgramState state;
        state.ProgramDir = home.str();
        // Nonzero values are set first so that the checks below prove InitTestData resets them,
        // whether or not the mode turns on.
        state.Test.TestData = Block(1);
        state.Test.FmRadioFlag = 1;
        InitTestData(state);
        EXPECT_EQ(state.Test.TestDataMode, on) << '"' << content << '"';
        EXPECT_EQ(state.Test.TestData, TestBlock{});
        EXPECT_EQ(state.Test.TestDataStage, TestBlock{});
        EXPECT_EQ(state.Test.FmRadioFlag, 0);
    }
    // With no TestData.ini at all, a mode that was on is turned off.
    TempHome empty(false);
    ProgramState state;
    state.ProgramDir = empty.str();
    state.Test.TestDataMode = true;
    InitTestData(state);
    EXPECT_FALSE(state.Test.TestDataMode);
}

TEST(TestDataFile, CompanionPath) {
    // The companion path swaps the ".dat" extension for ".ted"; a name without an extension, or an
    // empty one, gives an empty path.
    EXPECT_EQ(CompanionTestDataPath("/x/radio1.dat"), "/x/radio1.ted");
    EXPECT_EQ(CompanionTestDataPath("a.dat"), "a.ted");
    EXPECT_EQ(CompanionTestDataPath("abc"), "");
    EXPECT_EQ(CompanionTestDataPath(""), "");
}

TEST(TestDataFile, SavedBytesLoadBack) {
    TempHome home(false);
    ProgramState state;
    const std::string path = (home / "align.ted").string();
    // A successful save also records the path in the state.
    ASSERT_TRUE(SaveTestDataFile(state, path, Block(200)));
    EXPECT_EQ(state.Test.TestDataPath, path);
    EXPECT_EQ(ReadFileBytes(path), AsBytes(Block(200)));

    TestBlock buffer{};
    // The path is cleared so that the check below proves the load sets it again.
    state.Test.TestDataPath.clear();
    LoadTestDataFile(state, path, buffer);
    EXPECT_EQ(buffer, Block(200));
    EXPECT_EQ(state.Test.TestDataPath, path);

    // A missing or short file leaves the buffer as it was.
    WriteText(home / "short.ted", std::string(15, 'x'));
    // A 15-byte file is too short to fill a block; in both cases the buffer keeps Block(5).
    for (const char* name : {"short.ted", "missing.ted"}) {
        TestBlock kept = Block(5);
        LoadTestDataFile(state, (home / name).string(), kept);
        EXPECT_EQ(kept, Block(5)) << name;
    }
    // The "no" directory does not exist, so the write fails and the save reports false.
    EXPECT_FALSE(SaveTestDataFile(state, (home / "no/align.ted").string(), Block(1)));
}

class TestDataWithDataFile : public ::testing::Test {
  protected:
    // Every test starts with the mode on, an untitled radio1.dat in the temp home and Block(40) as
    // its test data.
    void SetUp() override {
        state.ProgramDir = home.str();
        state.DocumentPath = (home / "radio1.dat").string();
        state.Test.TestDataMode = true;
        state.Test.TestData = Block(40);
    }
    TempHome home{false};
    ProgramState state;
};

TEST_F(TestDataWithDataFile, TravelsWithTheDataFile) {
    // Success is nullopt. The save writes radio1.ted beside radio1.dat and also stages the block
    // it wrote.
    ASSERT_EQ(SaveDataFile(state), std::nullopt);
    EXPECT_EQ(ReadFileBytes(home / "radio1.ted"), AsBytes(Block(40)));
    EXPECT_EQ(state.Test.TestDataStage, Block(40));

    ProgramState loaded;
    loaded.Test.TestDataMode = true;
    loaded.DocumentPath = state.DocumentPath;
    // Opening in the mode reads the companion into both the staged block and the document's test
    // data.
    ASSERT_EQ(OpenDataFile(loaded).error, std::nullopt);
    EXPECT_EQ(loaded.Test.TestDataStage, Block(40));
    EXPECT_EQ(loaded.Test.TestData, Block(40)) << "the document takes the loaded test data";

    ProgramState plain;
    plain.DocumentPath = state.DocumentPath;
    // Outside the mode the companion is not read, so the staged block stays empty.
    ASSERT_EQ(OpenDataFile(plain).error, std::nullopt);
    EXPECT_EQ(plain.Test.TestDataStage, TestBlock{});
}

TEST_F(TestDataWithDataFile, ReSavingAnOpenedFileKeepsItsTestData) {
    ASSERT_EQ(SaveDataFile(state), std::nullopt);

    ProgramState reopened;
    reopened.Test.TestDataMode = true;
    reopened.DocumentPath = state.DocumentPath;
    ASSERT_EQ(OpenDataFile(reopened).error, std::nullopt);
    // Saving the reopened document writes back the same bytes it loaded.
    ASSERT_EQ(SaveDataFile(reopened), std::nullopt);
    EXPECT_EQ(ReadFileBytes(home / "radio1.ted"), AsBytes(Block(40)));

    // A data file without a test data file leaves the test data as they were.
    reopened.Test.TestData = Block(90);
    // Once the companion is removed, reopening has nothing to load, so the Block(90) set just
    // before survives.
    fs::remove(home / "radio1.ted");
    ASSERT_EQ(OpenDataFile(reopened).error, std::nullopt);
    EXPECT_EQ(reopened.Test.TestData, Block(90));
}

TEST_F(TestDataWithDataFile, StaysAwayOutsideTheMode) {
    state.Test.TestDataMode = false;
    // Outside the mode the save writes no companion at all.
    ASSERT_EQ(SaveDataFile(state), std::nullopt);
    EXPECT_FALSE(fs::exists(home / "radio1.ted"));
}

TEST_F(TestDataWithDataFile, UnwritableCompanionFailsTheSave) {
    // A directory at the companion's path makes its write fail as not a regular file.
    fs::create_directory(home / "radio1.ted");
    EXPECT_EQ(SaveDataFile(state), Failure(Msg::FileError, Msg::NotARegularFile));
    // The failed save leaves the document untitled; it does not take on the path.
    EXPECT_TRUE(state.DocumentIsUntitled);
    EXPECT_FALSE(fs::exists(home / "radio1.dat")); // the files of a document go together
}

} // namespace
} // namespace r4mxt
