/*
 * Drives the transfer engine through a Bench and checks how each read, write or radio-information
 * read ends when the FakeRadio misbehaves, the port fails or a dialog gives a scripted answer.
 * Each test sets its fault on the radio, the host port or a dialog callback, starts the operation,
 * runs the bench to the end, and then inspects the frames the radio received, the dialog log and
 * the ended list. ExpectCleanFailure holds every failure to one shape, and successes are told
 * apart by "completed:1" for reads and "completed:2" for writes.
 */
#include "transfer_bench.h"

#include <gtest/gtest.h>

namespace r4mxt::testing {
namespace {

using link::CommOperation;

// A write first gives the document a channel and takes a new snapshot, so DocumentUntouched
// compares against the document the write started from. Any value other than Read or Write starts
// the information read.
bool Start(Bench& bench, CommOperation operation) {
    switch (operation) {
    case CommOperation::Read:
        return bench.operations.StartRead();
    case CommOperation::Write:
        bench.GiveDocumentOneChannel();
        bench.RememberDocument();
        return bench.operations.StartWrite();
    default:
        return bench.operations.StartRadioInfoRead();
    }
}

// Every failed transfer ends the same way: idle, port closed, document as it was, no success.
void ExpectCleanFailure(const Bench& bench) {
    EXPECT_FALSE(bench.engine.IsBusy());
    EXPECT_FALSE(bench.host.open);
    EXPECT_FALSE(bench.host.timerRunning);
    EXPECT_TRUE(bench.DocumentUntouched());
    // "completed:1" is the completion of a read and "completed:2" that of a write, as the
    // successful tests below show.
    EXPECT_FALSE(bench.dialogs.Saw("completed:1"));
    EXPECT_FALSE(bench.dialogs.Saw("completed:2"));
    // Exactly one end notice, and its flag is false.
    ASSERT_EQ(bench.ended.size(), 1u);
    EXPECT_FALSE(bench.ended[0].second);
}

class BothDirections : public ::testing::TestWithParam<CommOperation> {
  protected:
    // ExpectCleanFailure compares the document against the snapshot taken here; Start replaces it
    // for writes.
    void SetUp() override { bench.RememberDocument(); }
    bool IsRead() const { return GetParam() == CommOperation::Read; }
    Bench bench;
};

INSTANTIATE_TEST_SUITE_P(Programming, BothDirections,
                         ::testing::Values(CommOperation::Read, CommOperation::Write),
                         [](const auto& info) {
                             return info.param == CommOperation::Read ? "read" : "write";
                         });

TEST_P(BothDirections, RadioOfAnotherModelIsRefused) {
    // The dialog shows the expected and the found model, separated by a slash.
    bench.radio.model = "X9ABC";
    ASSERT_TRUE(Start(bench, GetParam()));
    bench.Run();
    EXPECT_TRUE(bench.dialogs.Saw("modelWrong:R4MXT/X9ABC"));
    EXPECT_EQ(bench.radio.ReadRequests().size(), 1u); // the password block only
    // Nothing is written to a radio of the wrong model.
    EXPECT_TRUE(bench.radio.BlockWrites().empty());
    EXPECT_TRUE(bench.dialogs.Saw("closeProgress"));
    ExpectCleanFailure(bench);
}

TEST_P(BothDirections, SilentRadioGetsThreeHandshakesThenTheQuestion) {
    bench.radio.powered = false;
    ASSERT_TRUE(Start(bench, GetParam()));
    bench.Run();
    // Three handshakes, each timing out, come before the single retry question. With no answer
    // queued, the question ends the transfer as a failure.
    EXPECT_EQ(bench.radio.HandshakeCount(), 3);
    EXPECT_EQ(bench.timeouts, 3);
    EXPECT_EQ(bench.dialogs.CountOf("askRetry"), 1);
    ExpectCleanFailure(bench);
}

TEST_P(BothDirections, RetryAfterSilenceStartsAgainFromTheHandshake) {
    bench.radio.powered = false;
    bench.dialogs.retryAnswers = {true};
    // The radio powers up while the question is on screen, so the fourth handshake gets its
    // answer.
    bench.dialogs.duringRetryQuestion = [this] { bench.radio.powered = true; };
    ASSERT_TRUE(Start(bench, GetParam()));
    bench.Run();
    EXPECT_EQ(bench.radio.HandshakeCount(), 4);
    EXPECT_EQ(bench.dialogs.CountOf(IsRead() ? "completed:1" : "completed:2"), 1);
    // Progress starts again from 0 after the retry.
    EXPECT_EQ(bench.dialogs.progress.front(), 0);
}

TEST_P(BothDirections, UnacknowledgedEndFrameStillCompletes) {
    bench.radio.answersEnd = false;
    ASSERT_TRUE(Start(bench, GetParam()));
    bench.Run();
    // The single timeout is the wait for the missing end acknowledgement, and the transfer still
    // counts as a success.
    EXPECT_EQ(bench.timeouts, 1);
    EXPECT_EQ(bench.dialogs.CountOf(IsRead() ? "completed:1" : "completed:2"), 1);
    ASSERT_EQ(bench.ended.size(), 1u);
    EXPECT_TRUE(bench.ended[0].second);
    if (IsRead()) {
        // The read must bring the radio's whole memory into the image unchanged.
        EXPECT_TRUE(bench.state.Image == bench.radio.memory);
    }
}

// The cable comes out (or the radio hangs up) while the radio answers the 5th block: the
// user gets the retry question with the reason under it.
struct LossCase {
    const char* name;
    bool retry;         // the user's answer to the question
    bool portComesBack; // the port opens again by then
};
void PrintTo(const LossCase& c, std::ostream* out) {
    *out << c.name;
}

// The parameters cross the two directions with the three outcomes of LossCase.
class PortLoss : public ::testing::TestWithParam<std::tuple<CommOperation, LossCase>> {
  protected:
    void SetUp() override { bench.RememberDocument(); }
    bool IsRead() const { return std::get<0>(GetParam()) == CommOperation::Read; }
    Bench bench;
};

TEST_P(PortLoss, MidTransferAsksToRetryWithTheReason) {
    const LossCase& loss = std::get<1>(GetParam());
    // With 64-byte blocks, 0x100 is the fifth read block (0x000, 0x040, 0x080, 0x0C0, 0x100). For
    // a write, occurrence 4 picks the fifth 'W' frame.
    const auto fifthBlock = IsRead() ? ReadRequestFor(0x100) : FirstByteIs('W');
    bench.radio.tampers.push_back(
        {fifthBlock, IsRead() ? 0 : 4, [this](const Bytes&, const Bytes&) {
             // The lost port is reported from inside the radio's answer, as happens when the line
             // drops in the middle of a reply.
             bench.engine.onPortLost("The radio hung up.");
             return Bytes{}; // nothing comes from a line that is gone
         }});
    bench.dialogs.retryAnswers = {loss.retry};
    // On retry the port either opens again or keeps failing with "port is busy".
    bench.dialogs.duringRetryQuestion = [&] { bench.host.openFails = !loss.portComesBack; };
    ASSERT_TRUE(Start(bench, std::get<0>(GetParam())));
    bench.Run();

    EXPECT_EQ(bench.dialogs.retryReasons, std::vector<std::string>{"The radio hung up."});
    EXPECT_FALSE(bench.dialogs.Saw("portLost:The radio hung up."))
        << "the question replaces the old message";
    const bool completes = loss.retry && loss.portComesBack;
    // A completed retry adds one handshake; without a retry, or without the port, only the first
    // handshake is sent.
    EXPECT_EQ(bench.radio.HandshakeCount(), completes ? 2 : 1);
    EXPECT_EQ(bench.dialogs.Saw("cannotOpen:port is busy"), loss.retry && !loss.portComesBack);
    if (!completes) {
        ExpectCleanFailure(bench);
        return;
    }
    EXPECT_EQ(bench.dialogs.CountOf(IsRead() ? "completed:1" : "completed:2"), 1);
    if (IsRead()) {
        EXPECT_TRUE(bench.state.Image == bench.radio.memory);
    } else {
        // After the retry, the write still acknowledges every block it set out to write.
        EXPECT_EQ(bench.engine.WrittenBlocks(), bench.engine.WriteBlockCount());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PortLoss,
    ::testing::Combine(::testing::Values(CommOperation::Read, CommOperation::Write),
                       ::testing::Values(LossCase{"cancel", false, true},
                                         LossCase{"retryWhenBack", true, true},
                                         LossCase{"retryStillGone", true, false})),
    [](const auto& info) {
        // Instance names join the direction and the case, for example write_retryStillGone.
        return std::string(std::get<0>(info.param) == CommOperation::Read ? "read_" : "write_") +
               std::get<1>(info.param).name;
    });

TEST_P(BothDirections, HangUpInPlaceOfTheEndAcknowledgementCompletes) {
    // The first 'E' frame gets a lost port and silence in place of its acknowledgement.
    bench.radio.tampers.push_back({FirstByteIs('E'), 0, [this](const Bytes&, const Bytes&) {
                                       bench.engine.onPortLost("The radio hung up.");
                                       return Bytes{};
                                   }});
    ASSERT_TRUE(Start(bench, GetParam()));
    bench.Run();
    // A port lost after the last block raises no retry question, and the transfer still succeeds.
    EXPECT_FALSE(bench.dialogs.Saw("askRetry"));
    EXPECT_EQ(bench.dialogs.CountOf(IsRead() ? "completed:1" : "completed:2"), 1);
    ASSERT_EQ(bench.ended.size(), 1u);
    EXPECT_TRUE(bench.ended[0].second);
    if (IsRead()) {
        EXPECT_TRUE(bench.state.Image == bench.radio.memory);
    } else {
        // All 166 blocks of the write were acknowledged before the end frame.
        EXPECT_EQ(bench.engine.WrittenBlocks(), 166);
    }
}

TEST_P(BothDirections, AbortEndsAsAFailureWithoutAWord) {
    bench.radio.tampers.push_back({IsRead() ? ReadRequestFor(0x100) : FirstByteIs('W'),
                                   IsRead() ? 0 : 64, [this](const Bytes&, const Bytes& normal) {
                                       bench.engine.Abort();
                                       return normal;
                                   }});
    ASSERT_TRUE(Start(bench, GetParam()));
    bench.Run();
    const std::size_t sent = bench.host.sent.size();
    ExpectCleanFailure(bench);
    EXPECT_FALSE(bench.dialogs.Saw("askRetry"));
    if (!IsRead()) {
        EXPECT_EQ(bench.engine.WrittenBlocks(), 64) << "blocks 0..63 acknowledged";
    }
    // A timeout that arrives after the abort must send nothing further.
    bench.engine.onWaitTimeout();
    EXPECT_EQ(bench.host.sent.size(), sent);
}

TEST_P(BothDirections, PortLostWhileTheQuestionIsUpSendsNothingMore) {
    bench.radio.powered = false;
    bench.dialogs.retryAnswers = {true};
    // The port goes while the question is open. The queued Yes then sends nothing, so the three
    // handshakes stay the only frames.
    bench.dialogs.duringRetryQuestion = [this] { bench.engine.onPortLost("gone"); };
    ASSERT_TRUE(Start(bench, GetParam()));
    bench.Run();
    EXPECT_EQ(bench.radio.HandshakeCount(), 3);
    EXPECT_EQ(bench.host.sent.size(), 3u);
    ExpectCleanFailure(bench);
}

TEST_P(BothDirections, PortLostWhileThePasswordIsAskedEndsOnce) {
    // A password other than all 0xFF makes the engine ask for it, and the port goes while that
    // request is open.
    bench.radio.SetPassword({'1', '2', '3', '4'});
    bench.dialogs.duringPassword = [this] { bench.engine.onPortLost("gone"); };
    ASSERT_TRUE(Start(bench, GetParam()));
    bench.Run();
    // The lost port ends the transfer; it is not taken as a wrong password.
    EXPECT_FALSE(bench.dialogs.Saw("passwordFailure"));
    EXPECT_EQ(bench.radio.HandshakeCount(), 1);
    ExpectCleanFailure(bench);
}

TEST_P(BothDirections, PortLostWhileConfirmingStartsNothing) {
    bench.dialogs.duringConfirm = [this] { bench.engine.onPortLost("gone"); };
    // Start reports false because the port went during the confirmation, before any frame was
    // sent.
    EXPECT_FALSE(Start(bench, GetParam()));
    EXPECT_TRUE(bench.host.sent.empty());
    EXPECT_TRUE(bench.dialogs.Saw("portLost:gone"));
    // Even though nothing started, exactly one failed end is reported.
    ExpectCleanFailure(bench);
}

// Unlike a port lost during the confirmation, a port that never opens gives only the message and
// no end notice.
TEST(PortTest, PortThatCannotBeOpenedStartsNothing) {
    for (CommOperation operation :
         {CommOperation::Read, CommOperation::Write, CommOperation::RadioInfo}) {
        Bench bench;
        bench.host.openFails = true;
        EXPECT_FALSE(Start(bench, operation));
        EXPECT_EQ(bench.dialogs.log, std::vector<std::string>{"cannotOpen:port is busy"});
        EXPECT_FALSE(bench.engine.IsBusy());
        EXPECT_TRUE(bench.host.sent.empty());
        EXPECT_TRUE(bench.ended.empty());
    }
}

// A radio that answers one request of a read wrongly: the reply is ignored, the wait runs
// out, and the user's Cancel ends the read with the document as it was.
struct Misbehaviour {
    const char* name;
    std::function<bool(const Bytes&)> request;
    std::function<Bytes(const Bytes& request, const Bytes& normal)> reply;
};

// Rewrites bytes 1 and 2 big-endian: 0x2C0 gives 0x02 and 0xC0.
Bytes WithAddress(Bytes frame, int address) {
    frame[1] = static_cast<uint8_t>(address >> 8);
    frame[2] = static_cast<uint8_t>(address & 0xFF);
    return frame;
}

class MisbehavingRadioTest : public ::testing::TestWithParam<Misbehaviour> {};

// Occurrence 0 spoils only the first matching request. With no retry answer queued, the single
// question ends the read.
TEST_P(MisbehavingRadioTest, ReadEndsCleanlyOnCancel) {
    Bench bench;
    bench.RememberDocument();
    bench.radio.tampers.push_back({GetParam().request, 0, GetParam().reply});
    ASSERT_TRUE(bench.operations.StartRead());
    bench.Run();
    EXPECT_EQ(bench.dialogs.CountOf("askRetry"), 1);
    EXPECT_EQ(bench.dialogs.CountOf("closeProgress"), 1);
    ExpectCleanFailure(bench);
}

const auto kFirstBlock = ReadRequestFor(0x000);
// Counting from 0 at 64 bytes per block, 0x280 is block 10.
const auto kBlockTen = ReadRequestFor(0x280);

INSTANTIATE_TEST_SUITE_P(
    Replies, MisbehavingRadioTest,
    ::testing::Values(
        Misbehaviour{"silent_at_block", kFirstBlock, [](auto&, auto&) { return Bytes{}; }},
        Misbehaviour{"garbage_at_block", kFirstBlock, [](auto&, auto&) { return Bytes(68, 0x55); }},
        Misbehaviour{"short_garbage_at_block", kFirstBlock,
                     [](auto&, auto&) {
                         // A two-byte reply, far too short for a block.
                         return Bytes{0x57, 0x00};
                     }},
        Misbehaviour{"other_address", kBlockTen,
                     [](auto&, const Bytes& normal) { return WithAddress(normal, 0x2C0); }},
        Misbehaviour{"other_length", kFirstBlock,
                     [](auto&, Bytes normal) {
                         // Claims 0x20 data bytes instead of the 64 that were requested.
                         normal[3] = 0x20;
                         return normal;
                     }},
        Misbehaviour{"nak_to_handshake_ack", FirstByteIs(0x06),
                     [](auto&, auto&) { return Bytes{0x15}; }},
        Misbehaviour{"identity_without_marker", FirstByteIs(0x02),
                     [](auto&, Bytes normal) {
                         // 0x51 replaces the 'P' (0x50) that opens an identity reply.
                         normal[0] = 0x51;
                         return normal;
                     }},
        Misbehaviour{"password_block_elsewhere", ReadRequestFor(0xAB0),
                     [](auto&, const Bytes& normal) { return WithAddress(normal, 0xAC0); }},
        Misbehaviour{"test_block_instead_of_data", kFirstBlock,
                     [](auto&, const Bytes& normal) { return WithAddress(normal, 0xC10); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Ignores model, password and test-data mode, and reads only the information area.
TEST(RadioInfoTest, ReadsTheInformationBlockWithoutPasswordOrQuestions) {
    for (bool testDataMode : {false, true}) {
        SCOPED_TRACE(testDataMode ? "test-data mode" : "normal mode");
        Bench bench;
        bench.SetTestDataMode(testDataMode); // the test block belongs to reads and writes only
        bench.radio.model = "X9ABC";         // no model check for this read
        bench.radio.SetPassword({'1', '2', '3', '4'});
        const std::string serial = "SN12345";
        // The serial number goes at 0xA90, ended by a zero byte.
        std::copy(serial.begin(), serial.end(), bench.radio.memory.begin() + 0xA90);
        bench.radio.memory[0xA90 + serial.size()] = 0x00;
        ASSERT_TRUE(bench.operations.StartRadioInfoRead());
        bench.Run();

        EXPECT_FALSE(bench.engine.IsBusy());
        EXPECT_FALSE(bench.host.open);
        EXPECT_EQ(bench.radioInfoCompleted, 1);
        EXPECT_EQ(bench.state.Info.SerialNumber, serial);
        EXPECT_TRUE(bench.dialogs.log.empty()); // no question, progress or completion message
        const auto reads = bench.radio.ReadRequests();
        // Sixteen reads of 16 bytes each cover 0xA80 up to 0xB80, since 0xA80 + 16 × 16 = 0xB80.
        ASSERT_EQ(reads.size(), 16u);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(reads[i], (Bytes{'R', static_cast<uint8_t>((0xA80 + 16 * i) >> 8),
                                       static_cast<uint8_t>((0xA80 + 16 * i) & 0xFF), 16}));
        const auto& image = bench.state.Image;
        EXPECT_TRUE(std::equal(image.begin() + 0xA80, image.begin() + 0xB80,
                               bench.radio.memory.begin() + 0xA80));
        // Everything below 0xA80 stays 0xFF in the image, so only the information area was filled.
        EXPECT_TRUE(
            std::all_of(image.begin(), image.begin() + 0xA80, [](uint8_t b) { return b == 0xFF; }));
        ASSERT_EQ(bench.ended.size(), 1u);
        EXPECT_TRUE(bench.ended[0].second);
    }
}

TEST(RadioInfoTest, SilentRadioIsReportedWithoutAQuestion) {
    Bench bench;
    bench.radio.powered = false;
    ASSERT_TRUE(bench.operations.StartRadioInfoRead());
    bench.Run();
    EXPECT_EQ(bench.radio.HandshakeCount(), 3);
    // The information read reports a link failure without offering a retry.
    EXPECT_EQ(bench.dialogs.log, std::vector<std::string>{"linkFailure"});
    EXPECT_EQ(bench.radioInfoCompleted, 0);
    ExpectCleanFailure(bench);
}

} // namespace
} // namespace r4mxt::testing
