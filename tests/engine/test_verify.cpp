// The verification after a write: the written range read back and compared, through the
// engine's read states, as a stage of its own.
#include "transfer_bench.h"

#include <gtest/gtest.h>

namespace r4mxt::testing {
namespace {

// Address from frame bytes 1 (high) and 2 (low); {'R', 0x08, 0xC0, 32} gives 0x8C0.
int AddressOf(const Bytes& frame) {
    return frame[1] * 256 + frame[2];
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The reply to the first read-back of the block at `address` comes with the byte at
// `byteAddress` garbled, as a byte lost on the cable would.
FakeRadio::Tamper GarbleReadBack(int address, int byteAddress) {
    // Matches the read request for the block at `address` and changes only the reply to it.
    return {ReadRequestFor(address), 0, [=](const Bytes&, const Bytes& normal) {
                Bytes reply = normal;
                // Reply data starts after a four-byte header, so block 0x0000 with byte 0x0012
                // flips bit 0 of reply[22]; .at throws if the byte lies outside the reply.
                reply.at(4 + byteAddress - address) ^= 0x01;
                return reply;
            }};
}

class VerifyTest : public ::testing::Test {
  protected:
    // One channel, so that a write may start, and verification switched on for every test of the
    // fixture.
    void SetUp() override {
        bench.GiveDocumentOneChannel();
        bench.engine.SetVerifyAfterWrite(true);
    }
    std::vector<Bytes> ReadRequests() const { return bench.radio.ReadRequests(); }
    Bench bench;
};

TEST_F(VerifyTest, ReadsTheWrittenRangeBackAsAStageOfItsOwn) {
    ASSERT_TRUE(bench.operations.StartWrite());
    bench.Run();

    ASSERT_EQ(bench.ended.size(), 1u);
    EXPECT_TRUE(bench.ended[0].second);
    EXPECT_EQ(bench.radio.HandshakeCount(), 2) << "the radio is opened again for the read-back";
    // The read-back: 0x0000 up to 0x0A60 in 32-byte blocks, in order, after the password block.
    std::vector<Bytes> dataReads;
    // Keeps addresses below 0xA60, which drops the password block read at 0x0AB0 from the count.
    for (const Bytes& r : ReadRequests())
        if (AddressOf(r) < 0xA60)
            dataReads.push_back(r);
    // 0xA60 / 32 = 83 read-back requests.
    ASSERT_EQ(dataReads.size(), 0xA60u / 32);
    for (std::size_t i = 0; i < dataReads.size(); ++i) {
        EXPECT_EQ(AddressOf(dataReads[i]), static_cast<int>(i * 32));
        EXPECT_EQ(dataReads[i][3], 32);
    }
    EXPECT_TRUE(bench.dialogs.Saw("stage:verify"));
    EXPECT_FALSE(bench.dialogs.Saw("askWriteAgain"));
    EXPECT_EQ(bench.dialogs.CountOf("completed:2"), 1) << "completed once, after the check";
    // A clean check leaves no mismatch address.
    EXPECT_FALSE(bench.engine.MismatchAddress());
    // The image still holds what was written, not what came back.
    EXPECT_EQ(bench.state.Image[0x890], 0x01);
    // The first 0xA60 bytes of the image equal what was read back.
    EXPECT_TRUE(std::equal(bench.state.Image.begin(), bench.state.Image.begin() + 0xA60,
                           bench.engine.ReadBack().begin()));
}

TEST_F(VerifyTest, WithoutVerificationTheWriteEndsAtTheEndFrame) {
    // Turning it off after SetUp restores the write without verification.
    bench.engine.SetVerifyAfterWrite(false);
    ASSERT_TRUE(bench.operations.StartWrite());
    bench.Run();
    EXPECT_EQ(bench.radio.HandshakeCount(), 1);
    EXPECT_FALSE(bench.dialogs.Saw("stage:verify"));
}

TEST_F(VerifyTest, AGarbledByteNamesItsAddressAndChannelAndMayBeWrittenAgain) {
    struct Case {
        const char* name;
        int block;
        int byte;
        bool writeAgain;
        std::string expected;
    };
    // Channel 1's receive frequency (record at 0x10) and the scan mode (0x8C0).
    const Case cases[] = {
        {"frequency, stop", 0x0000, 0x0012, false, "0x0012"},
        {"frequency, again", 0x0000, 0x0012, true, "0x0012"},
        {"scan setting", 0x08C0, 0x08C0, false, "0x08C0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Bench per case, shadowing the fixture's, so tampers and scripted answers do not
        // carry over between cases.
        Bench bench;
        bench.GiveDocumentOneChannel();
        bench.engine.SetVerifyAfterWrite(true);
        bench.radio.tampers.push_back(GarbleReadBack(c.block, c.byte));
        if (c.writeAgain)
            bench.dialogs.writeAgainAnswers.push_back(true);
        ASSERT_TRUE(bench.operations.StartWrite());
        bench.Run();

        ASSERT_EQ(bench.dialogs.differences.size(), 1u);
        const std::string& text = bench.dialogs.differences[0];
        EXPECT_TRUE(Contains(text, "The radio is not as written")) << text;
        EXPECT_TRUE(Contains(text, c.expected)) << text;
        ASSERT_EQ(bench.ended.size(), 1u);
        // The transfer ends in success only when it is written again and the second check passes.
        EXPECT_EQ(bench.ended[0].second, c.writeAgain);
        if (c.writeAgain) {
            // Write plus read-back, done twice, gives four handshakes and 166 block writes each
            // time; the second read-back is not garbled, so it passes.
            EXPECT_EQ(bench.radio.HandshakeCount(), 4) << "written and verified twice";
            EXPECT_EQ(bench.radio.BlockWrites().size(), 2u * 166);
            EXPECT_FALSE(bench.engine.MismatchAddress());
        } else {
            // Stopping keeps the flipped byte's address, and the write is never reported as
            // completed.
            EXPECT_EQ(bench.engine.MismatchAddress(), c.byte);
            EXPECT_EQ(bench.dialogs.CountOf("completed:2"), 0);
        }
    }
}

TEST_F(VerifyTest, TheDifferenceIsNamedByChannelAndColumnInTheUsersLanguage) {
    // Language index 2: the report is in Chinese and names the channel and the receive frequency
    // column.
    bench.state.LanguageIndex = 2;
    bench.radio.tampers.push_back(GarbleReadBack(0x0000, 0x0012));
    ASSERT_TRUE(bench.operations.StartWrite());
    bench.Run();
    ASSERT_EQ(bench.dialogs.differences.size(), 1u);
    const std::string& text = bench.dialogs.differences[0];
    EXPECT_TRUE(Contains(text, "对讲机中的数据与写入的不一致")) << text;
    EXPECT_TRUE(Contains(text, "信道 1")) << text;
    EXPECT_TRUE(Contains(text, "接收频率")) << text;
}

TEST_F(VerifyTest, SilenceDuringTheReadBackAsksToRetryTheVerificationOnly) {
    // The third read-back block goes unanswered once.
    bench.radio.tampers.push_back(
        {ReadRequestFor(0x0040), 0, [](const Bytes&, const Bytes&) { return Bytes{}; }});
    // One true answer to the retry question after the silence.
    bench.dialogs.retryAnswers.push_back(true);
    ASSERT_TRUE(bench.operations.StartWrite());
    bench.Run();
    ASSERT_EQ(bench.ended.size(), 1u);
    EXPECT_TRUE(bench.ended[0].second);
    EXPECT_EQ(bench.radio.BlockWrites().size(), 166u) << "the blocks are not written again";
    // The third handshake opens the radio again for the read-back alone.
    EXPECT_EQ(bench.radio.HandshakeCount(), 3);
}

} // namespace
} // namespace r4mxt::testing
