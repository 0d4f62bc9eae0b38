// The radio history files: kept whole, listed, loaded back byte for byte, never overwritten.
#include "model/file_io.h"
#include "model/image.h"
#include "model/radio_history.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

namespace r4mxt {
namespace {

namespace fs = std::filesystem;

// Builds an entry whose image depends on `fill`, so two entries with equal time, operation, model,
// band and identity still differ in their images from byte 2 on; e.g. byte 2 is 2*13+1 = 27 for
// fill 1 and 2*13+9 = 35 for fill 9. The casts keep only the low 8 bits of each value. Identity
// bytes run 0x50, 0x51, and so on by index.
HistoryEntry Entry(std::time_t time, HistoryOperation operation, uint8_t fill) {
    HistoryEntry entry;
    entry.time = time;
    entry.operation = operation;
    entry.model = "R4MXT";
    entry.band = 3;
    for (std::size_t i = 0; i < entry.identity.size(); ++i)
        entry.identity[i] = static_cast<uint8_t>(0x50 + i);
    for (std::size_t i = 0; i < entry.image.size(); ++i)
        entry.image[i] = static_cast<uint8_t>(i * 13 + fill);
    // Bytes that would end a text header early must come through too.
    entry.image[0] = '\n';
    entry.image[1] = '\n';
    return entry;
}

// Each test gets its own temporary home. The history folder does not exist at the start, so the
// first KeepHistoryEntry call has to create it.
class RadioHistory : public ::testing::Test {
  protected:
    testing::TempHome home{false};
    fs::path folder = home / "data" / "history"; // made by the first entry
};

// The later write entry is kept before the earlier read entry, so ListHistory returning read then
// write shows that it sorts by time, not by the order the entries were kept.
TEST_F(RadioHistory, EntriesComeBackByteForByteOldestFirst) {
    const HistoryEntry read = Entry(1'700'000'000, HistoryOperation::Read, 1);
    const HistoryEntry write = Entry(1'700'000'100, HistoryOperation::Write, 2);
    const auto writeId = KeepHistoryEntry(folder, write);
    const auto readId = KeepHistoryEntry(folder, read);
    // KeepHistoryEntry returns a variant: the new entry's id as a string on success, or a
    // WriteFault when it fails.
    ASSERT_TRUE(std::holds_alternative<std::string>(readId));
    ASSERT_TRUE(std::holds_alternative<std::string>(writeId));
    // The id carries the operation's name, so read and write entries can be told apart by id
    // alone.
    EXPECT_NE(std::get<std::string>(readId).find("-read"), std::string::npos);
    EXPECT_NE(std::get<std::string>(writeId).find("-write"), std::string::npos);

    const auto entries = ListHistory(folder);
    ASSERT_EQ(entries.size(), 2u);
    const HistoryEntry* expected[] = {&read, &write};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(entries[i].time, expected[i]->time);
        EXPECT_EQ(entries[i].operation, expected[i]->operation);
        EXPECT_EQ(entries[i].model, "R4MXT");
        EXPECT_EQ(entries[i].band, 3);
        EXPECT_EQ(entries[i].identity, expected[i]->identity);
        EXPECT_EQ(entries[i].image, expected[i]->image);
    }
    // LoadHistoryEntry is handed the id exactly as KeepHistoryEntry returned it.
    const auto loaded = LoadHistoryEntry(folder, std::get<std::string>(readId));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->image, read.image);
}

// Both entries have the same time and operation and differ only in their images, so an id built
// from those two alone would collide. The test needs a distinct second id and both entries still
// listed.
TEST_F(RadioHistory, TwoEntriesOfTheSameSecondBothStay) {
    const HistoryEntry entry = Entry(1'700'000'000, HistoryOperation::Read, 1);
    const auto first = KeepHistoryEntry(folder, entry);
    const auto second = KeepHistoryEntry(folder, Entry(1'700'000'000, HistoryOperation::Read, 9));
    ASSERT_TRUE(std::holds_alternative<std::string>(second));
    EXPECT_NE(std::get<std::string>(first), std::get<std::string>(second));
    const auto entries = ListHistory(folder);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_NE(entries[0].image, entries[1].image);
}

// Beside one valid entry, the folder gets a file with a foreign extension, a two-byte file with
// the history extension, and a copy of the valid entry cut by one byte. Only the valid entry may
// be listed.
TEST_F(RadioHistory, FilesThatAreNoEntriesArePassedOver) {
    ASSERT_TRUE(std::holds_alternative<std::string>(
        KeepHistoryEntry(folder, Entry(1'700'000'000, HistoryOperation::Read, 1))));
    ASSERT_TRUE(WriteFileAtomically(folder / "notes.txt", {'h', 'i'}));
    ASSERT_TRUE(WriteFileAtomically(folder / "cut.r4h", {'R', '4'}));
    // An entry's file name is its id followed by kHistoryExtension, so reading that file gives an
    // exact copy to truncate.
    auto whole = ReadFileBytes(folder / (ListHistory(folder)[0].id + kHistoryExtension));
    whole->pop_back(); // an image one byte short
    ASSERT_TRUE(WriteFileAtomically(folder / "short.r4h", *whole));
    EXPECT_EQ(ListHistory(folder).size(), 1u);
    EXPECT_FALSE(LoadHistoryEntry(folder, "short"));
    // A relative id that leads out of the folder and back in is refused as well.
    EXPECT_FALSE(LoadHistoryEntry(folder, "../history/short"));
    // Listing a folder that does not exist gives an empty list instead of failing.
    EXPECT_TRUE(ListHistory(home / "nowhere").empty());
}

// A plain file sits where the data folder would go, so the history folder cannot be made, and the
// keep must return a WriteFault instead of an id.
TEST_F(RadioHistory, AFolderThatCannotBeMadeIsReported) {
    ASSERT_TRUE(WriteFileAtomically(home / "data", {'x'})); // a file where the folder goes
    const auto kept = KeepHistoryEntry(folder, Entry(1'700'000'000, HistoryOperation::Read, 1));
    EXPECT_TRUE(std::holds_alternative<WriteFault>(kept));
}

// Channel numbers 1, 2 and 45 leave gaps. Getting 3 both from the image and from the state rebuilt
// from it shows that channels are counted, not taken from the highest number.
TEST_F(RadioHistory, ChannelCountIsWhatAReadGives) {
    ProgramState state;
    state.SetBand("446 - 447 MHz");
    for (int number : {1, 2, 45}) {
        // The post-increment places each channel in the next free slot and raises the count.
        ChannelRecord& channel = state.Doc.ChannelList[state.Doc.ChannelCount++];
        channel.Number = static_cast<int16_t>(number);
        channel.InUse = 1;
        channel.RxFreq = "44600625";
        channel.TxFreq = "44600625";
        channel.RxTone = "FFFF";
        channel.TxTone = "FFFF";
    }
    // The image is cleared first so it holds only what PackImage writes into it.
    ClearImage(state.Image);
    PackImage(state);
    EXPECT_EQ(ImageChannelCount(state.Image), 3);
    EXPECT_EQ(StateFromImage(state, state.Image).Doc.ChannelCount, 3);
    RadioImage blank;
    ClearImage(blank);
    EXPECT_EQ(ImageChannelCount(blank), 0) << "present bits over empty records are no channels";
}

} // namespace
} // namespace r4mxt
