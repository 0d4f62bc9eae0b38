/*
 * Runs complete writes to the fake radio through Bench. It checks which blocks are sent and in
 * what order, what the radio holds afterwards, and which stops happen before any block: an empty
 * document, a radio of another band, and silence during the information block. The fixture gives
 * the document one channel and a name, remembers it, and keeps a copy of the radio memory, so
 * untouched ranges can be compared. In test-data mode the test block and a read-modify-write of
 * the information byte come before the data blocks.
 */
#include "transfer_bench.h"

#include <gtest/gtest.h>

namespace r4mxt::testing {
namespace {

int AddressOf(const Bytes& frame) {
    return frame[1] * 256 + frame[2];
}

class WriteTest : public ::testing::Test {
  protected:
    // The remembered document and the copy of radio memory are the baseline for the untouched
    // checks.
    void SetUp() override {
        bench.GiveDocumentOneChannel();
        bench.state.DocumentPath = "mine.dat";
        bench.state.DocumentIsUntitled = false;
        bench.RememberDocument();
        original = bench.radio.memory;
    }
    // The last `count` block writes go to 0x0000..0x0A50 in order, 20 bytes each.
    void ExpectAllBlocksWritten(std::size_t count = 166) {
        const auto writes = bench.radio.BlockWrites();
        ASSERT_GE(writes.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            const Bytes& frame = writes[writes.size() - count + i];
            ASSERT_EQ(frame.size(), 20u);
            EXPECT_EQ(AddressOf(frame), static_cast<int>(i * 16));
            EXPECT_EQ(frame[3], 16);
        }
    }
    Bench bench;
    std::array<uint8_t, 4096> original{};
};

TEST_F(WriteTest, SendsTheProgrammingRangeWithTheRadiosIdentity) {
    ASSERT_TRUE(bench.operations.StartWrite());
    bench.Run();

    EXPECT_FALSE(bench.engine.IsBusy());
    EXPECT_FALSE(bench.host.open);
    EXPECT_EQ(bench.dialogs.log.front(), "confirmWrite");
    EXPECT_EQ(bench.dialogs.CountOf("completed:2"), 1);
    ASSERT_EQ(bench.ended.size(), 1u);
    EXPECT_TRUE(bench.ended[0].second);
    EXPECT_EQ(bench.radio.BlockWrites().size(), 166u);
    ExpectAllBlocksWritten();
    // Progress ends at 99, not 100.
    EXPECT_EQ(bench.dialogs.progress.back(), 99);

    // The channel, as the radio now holds it.
    const auto& m = bench.radio.memory;
    // 0x1A9583EA is 446006250 stored most significant byte first: the channel's receive frequency
    // from "44600625".
    EXPECT_EQ((Bytes{m[0x10], m[0x11], m[0x12], m[0x13]}), (Bytes{0x1A, 0x95, 0x83, 0xEA}));
    EXPECT_EQ(m[0x890], 0x01);
    // Identity block: the radio's own reply, the document's band, then untouched 0xFF.
    const Bytes identity = bench.radio.IdentityReply();
    // The identity block at 0xA50 is the radio's own reply, except byte 6 (0xA56), which carries
    // the document's band 3.
    for (int i = 0; i < 14; ++i) {
        if (i != 6) {
            EXPECT_EQ(m[0xA50 + i], identity[i]) << "identity byte " << i;
        }
    }
    EXPECT_EQ(m[0xA56], 3);
    EXPECT_EQ(m[0xA5E], 0xFF);
    EXPECT_EQ(m[0xA5F], 0xFF);
    // Nothing beyond the programming range, so the password and radio information stay.
    EXPECT_TRUE(std::equal(m.begin() + 0xA60, m.end(), original.begin() + 0xA60));
    EXPECT_TRUE(bench.DocumentUntouched());
}

TEST_F(WriteTest, DocumentWithoutChannelsOpensNoPort) {
    // With no channels, the only dialog is the no-channel message and the port is never opened.
    bench.state.Doc.ChannelCount = 0;
    EXPECT_FALSE(bench.operations.StartWrite());
    EXPECT_EQ(bench.dialogs.log, std::vector<std::string>{"noChannel"});
    EXPECT_EQ(bench.host.opened, 0);
}

TEST_F(WriteTest, RadioOfAnotherBandIsRefusedBeforeAnyBlock) {
    // The radio reports band 1 against the document's band 3; with the dialogs' default answer,
    // the write stops at the band question.
    bench.radio.band = 1;
    ASSERT_TRUE(bench.operations.StartWrite());
    bench.Run();
    EXPECT_TRUE(bench.dialogs.Saw("bandDifferent"));
    EXPECT_TRUE(bench.radio.BlockWrites().empty());
    EXPECT_EQ(bench.engine.WrittenBlocks(), 0);
    EXPECT_FALSE(bench.dialogs.Saw("completed:2"));
    EXPECT_FALSE(bench.engine.IsBusy());
    EXPECT_FALSE(bench.host.open);
    // The radio's band never lands in the image.
    EXPECT_EQ(bench.state.Image[0xA56], 3);
    // The rest of the radio's identity after the band byte is copied into the image.
    EXPECT_EQ(bench.state.Image[0xA57], bench.radio.identityTail[0]);
}

TEST_F(WriteTest, LostConnectionMidWayRestartsFromTheFirstBlockOnOk) {
    // The first 16 write frames pass, then the 17th gets no reply at all.
    bench.radio.tampers.push_back(
        {FirstByteIs('W'), 16, [](const Bytes&, const Bytes&) { return Bytes{}; }});
    // Yes to the retry question: the radio is opened again and the write starts over from block 0,
    // giving 17 + 166 block writes.
    bench.dialogs.retryAnswers = {true};
    ASSERT_TRUE(bench.operations.StartWrite());
    bench.Run();
    EXPECT_EQ(bench.dialogs.CountOf("askRetry"), 1);
    EXPECT_EQ(bench.radio.HandshakeCount(), 2);
    EXPECT_EQ(bench.radio.BlockWrites().size(), 17u + 166u);
    ExpectAllBlocksWritten();
    EXPECT_EQ(bench.dialogs.CountOf("completed:2"), 1);
    // The progress went back to 0 for the second run.
    const auto& progress = bench.dialogs.progress;
    // The second run starts its progress again at 0.
    EXPECT_NE(std::find(progress.begin(), progress.end(), 0), progress.end());
    EXPECT_EQ(progress.back(), 99);
}

TEST_F(WriteTest, SilenceDuringTheInformationBlockEndsInTheQuestion) {
    bench.SetTestDataMode(true);
    // In test-data mode the read of the information block at 0xA80 gets no reply, after the test
    // block has already been written.
    bench.radio.tampers.push_back(
        {ReadRequestFor(0xA80), 0, [](const Bytes&, const Bytes&) { return Bytes{}; }});
    ASSERT_TRUE(bench.operations.StartWrite());
    bench.Run();
    // One retry question; with no scripted answer, the transfer ends with the port closed and no
    // completion.
    EXPECT_EQ(bench.dialogs.CountOf("askRetry"), 1);
    EXPECT_FALSE(bench.engine.IsBusy());
    EXPECT_FALSE(bench.host.open);
    EXPECT_EQ(bench.radio.BlockWrites().size(), 1u); // the test block only
    EXPECT_FALSE(bench.dialogs.Saw("completed:2"));
}

// The FmRadioFlag in the document, the radio's information byte before the write, and that byte as
// the radio holds it afterwards.
struct InfoBitCase {
    int16_t fmRadioFlag;
    uint8_t radioByte;
    uint8_t expected;
};

class WriteTestDataTest : public WriteTest, public ::testing::WithParamInterface<InfoBitCase> {};

TEST_P(WriteTestDataTest, WritesTestBlockAndInformationByteBeforeTheBlocks) {
    bench.SetTestDataMode(true);
    for (int i = 0; i < 16; ++i)
        bench.state.Test.TestData[i] = static_cast<uint8_t>(i + 1);
    bench.state.Test.FmRadioFlag = GetParam().fmRadioFlag;
    bench.radio.memory[0xA80] = GetParam().radioByte;
    const auto before = bench.radio.memory;
    ASSERT_TRUE(bench.operations.StartWrite());
    bench.Run();

    EXPECT_EQ(bench.dialogs.CountOf("completed:2"), 1);
    const auto writes = bench.radio.BlockWrites();
    // Two extra writes, the test block at 0xC10 and then the information block at 0xA80, come
    // ahead of the 166 data blocks. The 16 bytes at 0xA80 are read just before they are written
    // back.
    ASSERT_EQ(writes.size(), 2u + 166u);
    EXPECT_EQ(AddressOf(writes[0]), 0xC10);
    EXPECT_EQ(AddressOf(writes[1]), 0xA80);
    ASSERT_EQ(writes[1].size(), 20u);
    ExpectAllBlocksWritten();
    const auto reads = bench.radio.ReadRequests();
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[1], (Bytes{'R', 0x0A, 0x80, 16}));

    const auto& m = bench.radio.memory;
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m[0xC10 + i], i + 1);
    // Only bit 0 follows the flag: with flag 1, 0xA6 becomes 0xA7; with flag 0, 0x5B becomes 0x5A;
    // and 0x01 with flag 1 stays 0x01.
    EXPECT_EQ(m[0xA80], GetParam().expected);
    // The other 15 bytes of the information block go back unchanged.
    EXPECT_TRUE(std::equal(m.begin() + 0xA81, m.begin() + 0xA90, before.begin() + 0xA81));
}

INSTANTIATE_TEST_SUITE_P(FmRadioBit, WriteTestDataTest,
                         ::testing::Values(InfoBitCase{1, 0xA6, 0xA7}, InfoBitCase{0, 0x5B, 0x5A},
                                           InfoBitCase{1, 0x01, 0x01}));

} // namespace
} // namespace r4mxt::testing
