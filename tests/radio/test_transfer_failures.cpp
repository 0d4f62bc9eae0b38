// Transfers that go wrong end cleanly: a message, the port closed, the document untouched.
#include "radio_fixture.h"

#include "model/channels.h"
#include "model/image.h"

#include <algorithm>
#include <chrono>
#include <thread>

using namespace r4mxt;
using namespace r4mxt::testing;
using namespace std::chrono;

// Runs transfers in-process against the simulated radio, then inspects dialogs.log, the frames the
// radio received and the document state.
class TransferFailures : public RadioFixture {
  protected:
    // Counts log entries with the portLost: prefix, whatever reason follows it.
    int PortLostMessages() const {
        return static_cast<int>(
            std::count_if(dialogs.log.begin(), dialogs.log.end(),
                          [](const std::string& e) { return e.starts_with("portLost:"); }));
    }
};

TEST_F(TransferFailures, RadioOfAnotherModelIsNeitherReadNorWritten) {
    StartRadio({"--model", "R4MXZ"});
    // A copy of the document, compared after the failed read to show it was left as it was.
    const Document before = state.Doc;
    EXPECT_FALSE(Read());
    EXPECT_EQ(dialogs.CountOf("modelWrong:R4MXT/R4MXZ"), 1);
    EXPECT_EQ(state.Doc, before);
    EXPECT_FALSE(Write());
    // No W frames means not a single block was sent, and the memory comparison confirms that
    // nothing changed.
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
    // The first answer starts another round of three handshakes; the second gives up.
    dialogs.retryAnswers = {true, false}; // retry once, then give up
    const Document before = state.Doc;
    EXPECT_FALSE(Read());

    const auto handshakes = Frames('P');
    ASSERT_EQ(handshakes.size(), 6u) << "three handshakes, the question, three more";
    // Gaps are checked only inside each group of three, because the gap between handshakes 2 and 3
    // spans the question, whose time is not bounded.
    for (int i : {1, 2, 4, 5}) {
        const auto gap = duration_cast<milliseconds>(handshakes[i].at - handshakes[i - 1].at);
        // 290 rather than 300 leaves 10 ms of slack for timer and scheduling jitter.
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
    // Either message counts, since the loss may surface as a lost port or through the retry
    // question.
    EXPECT_GE(PortLostMessages() + dialogs.CountOf("askRetry"), 1)
        << "the user is told the radio went away";
    EXPECT_EQ(state.Doc, before);
}

// The radio hangs up after 10 blocks and is back on the same path 300 ms later.
struct HangUpCase {
    const char* name;
    bool read;
    bool retry;
};

class HangUp : public TransferFailures, public ::testing::WithParamInterface<HangUpCase> {};

TEST_P(HangUp, TheRetryQuestionNamesTheHangUpAndOkAfterTheRadioIsBackCompletes) {
    const HangUpCase& c = GetParam();
    // The radio is reached through a link path in home, so it can vanish and come back at the same
    // path.
    devicePath = (home / "radio-link").string();
    StartRadio({"--hangup-after-blocks", "10", "--come-back-after", "300", "--link",
                QString::fromStdString(devicePath)});
    // Leaves channel 100 as the only channel, so that a completed write can be recognised in the
    // radio's memory.
    state.Doc.ChannelCount = 0;
    AddChannel(state, 100, "446.10000");
    const Document before = state.Doc;
    dialogs.retryAnswers = {c.retry};
    // The question takes 900 ms, longer than the 300 ms the radio stays away, so the radio is back
    // when the answer comes.
    dialogs.duringRetryQuestion = [] { std::this_thread::sleep_for(milliseconds(900)); };
    EXPECT_EQ(c.read ? Read() : Write(), c.retry);

    EXPECT_EQ(dialogs.retryReasons, std::vector<std::string>{"The radio hung up."});
    EXPECT_EQ(PortLostMessages(), 0);
    EXPECT_EQ(dialogs.CountOf(c.read ? "completed:1" : "completed:2"), c.retry ? 1 : 0);
    // A retry begins with a fresh handshake, giving two P frames; Cancel leaves only the first.
    EXPECT_EQ(Frames('P').size(), c.retry ? 2u : 1u) << "OK starts again from the handshake";
    const std::vector<uint8_t> saved = radio->stopAndReadMemory();
    if (c.read) {
        if (c.retry)
            EXPECT_EQ(std::vector<uint8_t>(state.Image.begin(), state.Image.end()), memory);
        else
            EXPECT_EQ(state.Doc, before) << "Cancel leaves the document as it was";
    } else {
        const int at = ChannelImageOffset(100);
        // The byte at channel 100's image offset must hold the new value only when the retried
        // write finished.
        EXPECT_EQ(saved.at(at) == 0x1A, c.retry) << "channel 100 reached the radio";
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, HangUp,
                         ::testing::Values(HangUpCase{"readRetry", true, true},
                                           HangUpCase{"readCancel", true, false},
                                           HangUpCase{"writeRetry", false, true},
                                           HangUpCase{"writeCancel", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransferFailures, HangUpInPlaceOfTheEndAcknowledgementCompletes) {
    StartRadio({"--hangup-at-end"});
    EXPECT_TRUE(Read());
    EXPECT_EQ(dialogs.CountOf("completed:1"), 1);
    EXPECT_EQ(std::vector<uint8_t>(state.Image.begin(), state.Image.end()), memory);
    EXPECT_TRUE(radio->stopAndReadMemory().size() == 4096u);
    StartRadio({"--hangup-at-end"});
    EXPECT_TRUE(Write());
    EXPECT_EQ(dialogs.CountOf("completed:2"), 1);
    // All 166 blocks go out and no retry is asked, even though the radio hangs up instead of
    // acknowledging the end.
    EXPECT_EQ(Frames('W').size(), 166u);
    EXPECT_EQ(dialogs.CountOf("askRetry"), 0);
}

TEST_F(TransferFailures, BlockForAnotherAddressIsIgnoredAndTheRetryStartsOver) {
    // The misaddressed reply is ignored, so the read needs one retry, which starts again from the
    // handshake and then reads every byte.
    StartRadio({"--wrong-address", "5"});
    dialogs.retryAnswers = {true};
    ASSERT_TRUE(Read());
    EXPECT_EQ(dialogs.CountOf("askRetry"), 1);
    EXPECT_EQ(Frames('P').size(), 2u) << "the retry starts again from the handshake";
    EXPECT_EQ(std::vector<uint8_t>(state.Image.begin(), state.Image.end()), memory);
}

TEST_F(TransferFailures, GarbageAndNoiseAreNotTakenAsReplies) {
    StartRadio({"--garble-reply", "7", "--noise-before-reply", "12"});
    // Two retries are queued, and the image must still equal memory exactly.
    dialogs.retryAnswers = {true, true};
    ASSERT_TRUE(Read());
    EXPECT_EQ(std::vector<uint8_t>(state.Image.begin(), state.Image.end()), memory);
}

TEST_F(TransferFailures, WriteOfADocumentWithoutChannelsOpensNoPort) {
    StartRadio();
    state.Doc.ChannelCount = 0;
    EXPECT_FALSE(Write());
    // The log holds only noChannel: no confirmation or handshake comes before the channel check.
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{"noChannel"}));
    EXPECT_TRUE(Frames('P').empty());
}
