/*
 * Runs complete reads from the fake radio through Bench, checking the frames requested, the
 * progress shown, the rebuilt document and the cases that stop or change a read. The fixture loads
 * a radio image with one channel and an identity block. It also names the document "mine.dat", so
 * that a successful read can be seen to reset it to an untitled "new.dat". Further tests deliver
 * replies in pieces, read a radio of another band, fetch the test block in test-data mode, cancel
 * at the confirmation, and refuse a second transfer while one runs.
 */
#include "transfer_bench.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace r4mxt::testing {
namespace {

using link::CommOperation;

// Stores value most significant byte first; 0x01020304 puts 0x01 at `at` and 0x04 at at + 3. The
// array index is not checked, so `at` must be at most 4092.
void PutBigEndian(std::array<uint8_t, 4096>& memory, int at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        memory[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// A radio holding one channel, 446.00625 MHz both ways, and its own identity block.
void LoadOneChannel(FakeRadio& radio, uint8_t bandInImage) {
    std::fill(radio.memory.begin(), radio.memory.begin() + 0x8B0, 0xFF);
    // Zeroes 0x890..0x8AF inside the 0xFF fill, leaving the rest of 0x000..0x8AF blank apart from
    // the bytes set below.
    std::fill(radio.memory.begin() + 0x890, radio.memory.begin() + 0x8B0, 0x00);
    // 446006250 Hz for the receive and transmit words at 0x10 and 0x14; after the read the
    // document shows it as "44600625".
    PutBigEndian(radio.memory, 0x010, 446006250);
    PutBigEndian(radio.memory, 0x014, 446006250);
    // The value the write test also expects at 0x890 after writing a one-channel document.
    radio.memory[0x890] = 0x01;
    const std::string model = "R4MXT";
    std::copy(model.begin(), model.end(), radio.memory.begin() + 0xA51);
    radio.memory[0xA56] = bandInImage;
}

class ReadTest : public ::testing::Test {
  protected:
    // A named, titled document, so that the switch to an untitled "new.dat" shows the read
    // replaced it.
    void SetUp() override {
        LoadOneChannel(bench.radio, 3);
        bench.state.DocumentPath = "mine.dat";
        bench.state.DocumentIsUntitled = false;
    }
    // A successful read copies the whole 4096-byte image, rebuilds one channel numbered 1, and
    // reports completion exactly once through the callback, the dialog and the ended list.
    void ExpectReadSucceeded() {
        EXPECT_FALSE(bench.engine.IsBusy());
        EXPECT_FALSE(bench.host.open);
        EXPECT_TRUE(bench.state.Image == bench.radio.memory);
        EXPECT_EQ(bench.state.Doc.ChannelCount, 1);
        EXPECT_EQ(bench.state.Doc.ChannelList[0].Number, 1);
        EXPECT_EQ(bench.state.Doc.ChannelList[0].RxFreq.str(), "44600625");
        EXPECT_EQ(bench.state.DocumentPath, "new.dat");
        EXPECT_TRUE(bench.state.DocumentIsUntitled);
        EXPECT_EQ(bench.readCompleted, 1);
        EXPECT_EQ(bench.dialogs.CountOf("completed:1"), 1);
        ASSERT_EQ(bench.ended.size(), 1u);
        EXPECT_TRUE(bench.ended[0].second);
    }
    Bench bench;
};

TEST_F(ReadTest, ReadsTheWholeMemoryAndRebuildsTheDocument) {
    ASSERT_TRUE(bench.operations.StartRead());
    bench.Run();
    ExpectReadSucceeded();

    const auto& log = bench.dialogs.log;
    EXPECT_EQ(log.front(), "confirmRead");
    EXPECT_EQ(log[1], "openProgress:1");
    // The progress window is gone before the completion message.
    EXPECT_LT(std::find(log.begin(), log.end(), "closeProgress"),
              std::find(log.begin(), log.end(), "completed:1"));
    // The reply timer the engine arms for each exchange.
    EXPECT_EQ(bench.host.timerMilliseconds, 300);

    // The password block first, then 64 blocks of 64 bytes in order, each acknowledged.
    const auto reads = bench.radio.ReadRequests();
    // 65 requests: the password block plus 4096 / 64 = 64 data blocks.
    ASSERT_EQ(reads.size(), 65u);
    // Each read request is 'R', the address high byte, the address low byte and a length. 0x0AB0
    // with 64 bytes covers the password bytes at 0x0ABC..0x0ABF.
    EXPECT_EQ(reads[0], (Bytes{'R', 0x0A, 0xB0, 64}));
    for (int block = 0; block < 64; ++block)
        EXPECT_EQ(reads[1 + block], (Bytes{'R', static_cast<uint8_t>(block * 64 >> 8),
                                           static_cast<uint8_t>(block * 64 & 0xFF), 64}));
    // A single 'E' frame ends the session.
    EXPECT_EQ(bench.radio.Count('E'), 1);

    // Rising progress that stops short of 100.
    const auto& progress = bench.dialogs.progress;
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.front(), 2); // the second block: 64 * 100 / 4096 = 1.56, rounded
    // By the same rule, the last block (index 63) gives 63 * 64 * 100 / 4096 = 98.4, so 98.
    EXPECT_EQ(progress.back(), 98);
}

// How Bench hands each reply to the engine: chunkSize 0 means whole, otherwise in pieces of that
// size; glueCopy sends each reply twice in one piece.
struct Delivery {
    const char* name;
    std::size_t chunkSize;
    bool glueCopy;
};

class ReadDeliveryTest : public ReadTest, public ::testing::WithParamInterface<Delivery> {};

TEST_P(ReadDeliveryTest, TakesEachReplyWhateverPiecesItArrivesIn) {
    bench.chunkSize = GetParam().chunkSize;
    bench.glueCopy = GetParam().glueCopy;
    ASSERT_TRUE(bench.operations.StartRead());
    bench.Run();
    ExpectReadSucceeded();
    // No timeouts: the engine put each reply back together from its pieces and coped with the
    // doubled copy without waiting out the timer.
    EXPECT_EQ(bench.timeouts, 0);
}

INSTANTIATE_TEST_SUITE_P(Pieces, ReadDeliveryTest,
                         ::testing::Values(Delivery{"single_bytes", 1, false},
                                           Delivery{"five_bytes", 5, false},
                                           Delivery{"reply_twice_in_one_chunk", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReadTest, RadioOfAnotherBandIsReadWithoutAQuestion) {
    // Reloaded with band byte 1, so the image agrees with the radio's own band.
    LoadOneChannel(bench.radio, 1);
    bench.radio.band = 1;
    ASSERT_TRUE(bench.operations.StartRead());
    bench.Run();
    ExpectReadSucceeded();
    EXPECT_FALSE(bench.dialogs.Saw("bandDifferent"));
    // The band shown is taken from what was read, not kept from before.
    EXPECT_EQ(bench.state.BandText, "200 - 260 MHz");
}

TEST_F(ReadTest, TestDataModeAlsoFetchesTheTestBlock) {
    // Test-data mode adds a read of the block at 0xC10 between the password block and block 0, for
    // 66 requests in all. Its first 16 bytes land in Test.TestData.
    bench.SetTestDataMode(true);
    for (int i = 0; i < 16; ++i)
        bench.radio.memory[0xC10 + i] = static_cast<uint8_t>(0xA0 + i);
    ASSERT_TRUE(bench.operations.StartRead());
    bench.Run();
    ExpectReadSucceeded();
    const auto reads = bench.radio.ReadRequests();
    ASSERT_GE(reads.size(), 3u);
    EXPECT_EQ(reads[1], (Bytes{'R', 0x0C, 0x10, 64})); // after the password, before block 0
    EXPECT_EQ(reads[2], (Bytes{'R', 0x00, 0x00, 64}));
    EXPECT_EQ(reads.size(), 66u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(bench.state.Test.TestData[i], 0xA0 + i);
}

TEST_F(ReadTest, CancelledQuestionLeavesEverythingAsItWas) {
    // Declining the confirmation makes StartRead return false before any port opens or any frame
    // is sent, and leaves the image and document as they were.
    bench.dialogs.confirmAnswer = false;
    bench.state.Image.fill(0x12);
    bench.RememberDocument();
    EXPECT_FALSE(bench.operations.StartRead());
    EXPECT_FALSE(bench.engine.IsBusy());
    EXPECT_FALSE(bench.host.open);
    EXPECT_TRUE(bench.host.sent.empty());
    EXPECT_EQ(bench.state.Image[0], 0x12);
    EXPECT_TRUE(bench.DocumentUntouched());
    EXPECT_FALSE(bench.dialogs.Saw("openProgress:1"));
}

// While a read runs, both other starts return false and the operation stays Read, yet the read
// itself still finishes normally.
TEST_F(ReadTest, NoSecondTransferWhileOneIsRunning) {
    bench.GiveDocumentOneChannel();
    ASSERT_TRUE(bench.operations.StartRead());
    EXPECT_FALSE(bench.operations.StartWrite());
    EXPECT_FALSE(bench.operations.StartRadioInfoRead());
    EXPECT_EQ(bench.engine.Operation(), CommOperation::Read);
    bench.Run();
    ExpectReadSucceeded();
}

} // namespace
} // namespace r4mxt::testing
