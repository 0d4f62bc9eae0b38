// Transfers that go wrong end cleanly: a message, the port closed, the document untouched.
#include "radio_fixture.h"

#include "model/channels.h"
#include "model/image.h"

#include <algorithm>
#include <chrono>

using namespace r4mxt;
using namespace r4mxt::testing;
using namespace std::chrono;

class TransferFailures : public RadioFixture {
  protected:
    int PortLostMessages() const {
        return static_cast<int>(
            std::count_if(dialogs.log.begin(), dialogs.log.end(),
                          [](const std::string& e) { return e.starts_with("portLost:"); }));
    }
};

TEST_F(TransferFailures, RadioOfAnotherModelIsNeitherReadNorWritten) {
    StartRadio({"--model", "R4MXZ"});
    const Document before = state.Doc;
    EXPECT_FALSE(Read());
    EXPECT_EQ(dialogs.CountOf("modelWrong:R4MXT/R4MXZ"), 1);
    EXPECT_EQ(state.Doc, before);
    EXPECT_FALSE(Write());
    EXPECT_TRUE(Frames('W').empty());
    EXPECT_EQ(radio->stopAndReadMemory(), memory);
}

TEST_F(TransferFailures, WriteToRadioOfAnotherBandIsRefusedBeforeAnyBlock) {
    StartRadio({"--band", "2"});
    EXPECT_FALSE(Write());
    EXPECT_EQ(dialogs.CountOf("bandDifferent"), 1);
    EXPECT_TRUE(Frames('W').empty());
    EXPECT_EQ(radio->stopAndReadMemory(), memory);
}

TEST_F(TransferFailures, SilentRadioGetsThreeHandshakesThenTheQuestion) {
    StartRadio({"--silent"});
    dialogs.retryAnswers = {true, false}; // retry once, then give up
    const Document before = state.Doc;
    EXPECT_FALSE(Read());

    const auto handshakes = Frames('P');
    ASSERT_EQ(handshakes.size(), 6u) << "three handshakes, the question, three more";
    for (int i : {1, 2, 4, 5}) {
        const auto gap = duration_cast<milliseconds>(handshakes[i].at - handshakes[i - 1].at);
        EXPECT_GE(gap.count(), 290) << "handshakes wait 300 ms for an answer";
    }
    EXPECT_EQ(dialogs.CountOf("askRetry"), 2);
    EXPECT_EQ(LastPercent(), 0);
    EXPECT_EQ(state.Doc, before);
}

TEST_F(TransferFailures, RadioThatDoesNotAcknowledgeTheEndStillCompletes) {
    StartRadio({"--no-end-ack"});
    EXPECT_TRUE(Read());
    EXPECT_EQ(dialogs.CountOf("completed:1"), 1);
    EXPECT_TRUE(Write());
    EXPECT_EQ(dialogs.CountOf("completed:2"), 1);
}

TEST_F(TransferFailures, HangUpInTheMiddleEndsTheTransfer) {
    StartRadio({"--hangup-after-blocks", "10"});
    const Document before = state.Doc;
    EXPECT_FALSE(Read());
    EXPECT_TRUE(ended);
    EXPECT_EQ(dialogs.CountOf("completed:1"), 0);
    EXPECT_GE(PortLostMessages() + dialogs.CountOf("askRetry"), 1)
        << "the user is told the radio went away";
    EXPECT_EQ(state.Doc, before);
}

TEST_F(TransferFailures, BlockForAnotherAddressIsIgnoredAndTheRetryStartsOver) {
    StartRadio({"--wrong-address", "5"});
    dialogs.retryAnswers = {true};
    ASSERT_TRUE(Read());
    EXPECT_EQ(dialogs.CountOf("askRetry"), 1);
    EXPECT_EQ(Frames('P').size(), 2u) << "the retry starts again from the handshake";
    EXPECT_EQ(std::vector<uint8_t>(state.Image.begin(), state.Image.end()), memory);
}

TEST_F(TransferFailures, GarbageAndNoiseAreNotTakenAsReplies) {
    StartRadio({"--garble-reply", "7", "--noise-before-reply", "12"});
    dialogs.retryAnswers = {true, true};
    ASSERT_TRUE(Read());
    EXPECT_EQ(std::vector<uint8_t>(state.Image.begin(), state.Image.end()), memory);
}

TEST_F(TransferFailures, WriteOfADocumentWithoutChannelsOpensNoPort) {
    StartRadio();
    state.Doc.ChannelCount = 0;
    EXPECT_FALSE(Write());
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{"noChannel"}));
    EXPECT_TRUE(Frames('P').empty());
}
