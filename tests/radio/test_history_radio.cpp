// The radio history, the verification after writing, restore and comparison with the radio,
// through the r4mxt tool against the simulated radio.
#include "radio_fixture.h"

#include "../cli/run_tool.h"
#include "model/file_io.h"
#include "model/image.h"
#include "model/radio_history.h"

using namespace r4mxt;
using namespace r4mxt::testing;
namespace fs = std::filesystem;

namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Runs the tool with the fixture's home folder, where history entries are kept. Its helpers fetch
// the newest entry and compare images over the range a write sends.
class HistoryRadio : public RadioFixture {
  protected:
    // The tool keeps its history under data/r4mxt/history inside the home folder passed to
    // RunTool.
    fs::path Folder() const { return home / "data" / "r4mxt" / "history"; }
    ToolResult Tool(std::vector<std::string> arguments) { return RunTool(home.path(), arguments); }
    // Reads the radio into `name` and returns the history entry it left.
    HistoryEntry ReadInto(const std::string& name) {
        const auto result = Tool({"read", "--port", radio->device(), (home / name).string()});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        const auto entries = ListHistory(Folder());
        EXPECT_FALSE(entries.empty());
        // The tests rely on ListHistory listing entries oldest first, so back() is the entry this
        // read just left. On an empty list the EXPECT has already failed, and a default entry is
        // returned instead of indexing an empty vector.
        return entries.empty() ? HistoryEntry{} : entries.back();
    }
    // Checks sizes first so that the memory iterator cannot run short, then compares only bytes 0
    // up to kWriteEnd.
    static bool SameProgrammingRange(const RadioImage& image, const std::vector<uint8_t>& memory) {
        return memory.size() == image.size() &&
               std::equal(image.begin(), image.begin() + image::kWriteEnd, memory.begin());
    }
};

TEST_F(HistoryRadio, EveryReadAndWriteLeavesAnEntryWithItsBytes) {
    StartRadio();
    const HistoryEntry read = ReadInto("read.dat");
    EXPECT_EQ(read.operation, HistoryOperation::Read);
    // The read entry holds the full image, so it is compared over its whole length with the
    // radio's starting memory.
    EXPECT_TRUE(std::equal(read.image.begin(), read.image.end(), memory.begin()))
        << "the whole 4096-byte image as the radio holds it";
    EXPECT_EQ(read.model, "R4MXT");
    EXPECT_EQ(read.band, 3);
    EXPECT_EQ(read.identity[0], 'P');

    // A document of its own, so that the write changes the radio.
    const auto doc = home / "doc.dat";
    ASSERT_EQ(Tool({"new", doc.string()}).exitCode, 0);
    const auto written = Tool({"write", "--port", radio->device(), doc.string()});
    ASSERT_EQ(written.exitCode, 0) << written.err;
    const auto entries = ListHistory(Folder());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].operation, HistoryOperation::Write);
    // The write entry is checked only over the programming range, because bytes past kWriteEnd
    // keep whatever the radio already held.
    EXPECT_TRUE(SameProgrammingRange(entries[1].image, radio->stopAndReadMemory()));

    const auto listing = Tool({"history"});
    ASSERT_EQ(listing.exitCode, 0) << listing.err;
    EXPECT_TRUE(Contains(listing.out, read.id + " ")) << listing.out;
    EXPECT_TRUE(Contains(listing.out, entries[1].id + " ")) << listing.out;
    EXPECT_TRUE(Contains(listing.out, "446 - 447 MHz  3")) << "band and channel count";

    // An entry opened as a data file is the document the read saved.
    const auto opened = home / "opened.dat";
    const auto open = Tool({"history", "--open", read.id, opened.string()});
    ASSERT_EQ(open.exitCode, 0) << open.err;
    EXPECT_EQ(ReadFileBytes(opened), ReadFileBytes(home / "read.dat"));
    EXPECT_NE(Tool({"history", "--open", "no-such-entry", opened.string()}).exitCode, 0);
}

TEST_F(HistoryRadio, AByteGarbledDuringTheWriteIsCaughtWithItsAddressAndChannel) {
    // Channel 1's receive frequency, third byte: 0x0012.
    StartRadio({"--corrupt-write", "18"});
    ReadInto("read.dat");
    const auto result =
        Tool({"write", "--port", radio->device(), (home / "read.dat").string(), "--verify"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(Contains(result.err, "The radio is not as written")) << result.err;
    EXPECT_TRUE(Contains(result.err, "0x0012")) << result.err;
    EXPECT_TRUE(Contains(result.err, "Channel 1 / RX Frequency")) << result.err;
    EXPECT_FALSE(Contains(result.out, "Write Data Completed.")) << result.out;

    // Written again (the cable is fine now), the verification passes.
    const auto again =
        Tool({"write", "--port", radio->device(), (home / "read.dat").string(), "--verify"});
    // The garbling hits only the first write, so the second verified write passes and its history
    // entry matches the radio over the programming range.
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_TRUE(Contains(again.out, "Write Data Completed."));
    const auto entries = ListHistory(Folder());
    ASSERT_EQ(entries.back().operation, HistoryOperation::Write);
    EXPECT_TRUE(SameProgrammingRange(entries.back().image, radio->stopAndReadMemory()));
}

TEST_F(HistoryRadio, RestoreGivesTheRadioBackItsEarlierImageByteForByte) {
    StartRadio();
    const HistoryEntry before = ReadInto("before.dat");
    const auto doc = home / "doc.dat";
    ASSERT_EQ(Tool({"new", doc.string()}).exitCode, 0);
    ASSERT_EQ(Tool({"write", "--port", radio->device(), doc.string()}).exitCode, 0);

    // Restore writes the entry's image and verifies it. Every byte of the radio must then equal
    // the starting memory, and the restore is logged as a write.
    const auto restored = Tool({"restore", "--port", radio->device(), before.id, "--verify"});
    ASSERT_EQ(restored.exitCode, 0) << restored.err;
    EXPECT_EQ(radio->stopAndReadMemory(), memory) << "every byte as before the write";
    EXPECT_EQ(ListHistory(Folder()).back().operation, HistoryOperation::Write);
}

TEST_F(HistoryRadio, RestoreToARadioOfAnotherBandIsRefused) {
    StartRadio();
    const HistoryEntry before = ReadInto("before.dat");
    // The first radio is stopped before a band 2 radio starts, so the entry read earlier is
    // restored to a radio of another band and refused before any block is sent.
    radio.reset();
    StartRadio({"--band", "2"});
    const auto restored = Tool({"restore", "--port", radio->device(), before.id});
    EXPECT_EQ(restored.exitCode, 1);
    EXPECT_TRUE(Contains(restored.err, "Nothing was written to the radio.")) << restored.err;
}

TEST_F(HistoryRadio, DiffWithTheRadio) {
    StartRadio();
    ReadInto("read.dat");
    const auto same = Tool({"diff", "--port", radio->device(), (home / "read.dat").string()});
    EXPECT_EQ(same.exitCode, 0) << same.out << same.err;
    // Diff reads the radio itself, so after the first read the history holds two entries.
    EXPECT_EQ(ListHistory(Folder()).size(), 2u) << "the comparison's read is kept too";

    const auto doc = home / "doc.dat";
    ASSERT_EQ(Tool({"new", doc.string()}).exitCode, 0);
    const auto differ = Tool({"diff", "--port", radio->device(), doc.string(), "--lang", "zh"});
    // Exit code 1 marks a difference, and with --lang zh the report must name channel 45 with its
    // Chinese caption.
    EXPECT_EQ(differ.exitCode, 1) << differ.err;
    EXPECT_TRUE(Contains(differ.out, "信道 45")) << differ.out;
}

} // namespace
