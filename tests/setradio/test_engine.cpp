// The group tool's engine against simulated radios on a bench line: no port, no clock.
#include "radio_on_bench.h"
#include "setradio/info_frames.h"
#include "tools/radiosim/simulated_radio.h"

#include <gtest/gtest.h>

#include <cstring>

namespace r4mxt::testing {
namespace {

using namespace setradio;
using radiosim::Memory;

// Start of the serial number's 16 bytes, which are bytes 16..31 of the information block.
constexpr int kSerialAt = 0x0A90;

// A radio with a filled information block and a pattern everywhere else, so that a stray
// write shows.
Memory RadioMemory() {
    Memory memory;
    for (std::size_t at = 0; at < memory.size(); ++at)
        memory[at] = static_cast<uint8_t>(at * 7 + 3);
    std::fill(memory.begin() + kInfoBlockStart, memory.begin() + kInfoBlockEnd, 0xFF);
    memory[kInfoBlockStart] = 0x12; // Upend and Squelch 2
    std::memcpy(&memory[0x0A81], "R4MXT", 5);
    // Offset 6 of the block holds the band, here 3; a window set to band 1 differs from it.
    memory[0x0A86] = 3;
    std::memcpy(&memory[0x0A88], "0086", 4);
    std::memcpy(&memory[kSerialAt], "2026010100000042", 16);
    std::memcpy(&memory[0x0B00], "Harbour Radio", 13);
    return memory;
}

radiosim::SimulatedRadio MakeRadio(const Memory& memory) {
    // The second argument is a Misbehaviour; with empty braces its fields keep their defaults,
    // unlike the silent one built further down.
    return radiosim::SimulatedRadio({}, {}, memory);
}

// The window of a tool about to write: today's defaults and a serial number about to carry.
InfoRecord WindowRecord() {
    InfoRecord record = DefaultInfoRecord({2026, 12, 13}, "2026-12-13");
    // The tail "00000009" turns into "00000010" on its next advance, so a successful write shows
    // the carry.
    record.Text(InfoText::SerialNumber) = "2026121300000009";
    // The Radio flag is bit 0x01 of the block's first byte, the one bit a plain write is expected
    // to change.
    record.flags[static_cast<int>(InfoFlag::Radio)] = true;
    return record;
}

// Every byte outside 0x0A80..0x0B9F the same.
void ExpectOnlyInfoBlockChanged(const Memory& before, const Memory& after) {
    for (std::size_t at = 0; at < before.size(); ++at) {
        if (at < kInfoBlockStart || at >= kInfoBlockEnd) {
            // ASSERT_EQ stops at the first differing byte outside the block and reports its
            // address.
            ASSERT_EQ(before[at], after[at]) << "address " << at;
        }
    }
}

// engine is declared last, so line and view are built before they are handed to it.
struct Bench {
    explicit Bench(radiosim::RadioEnd& radio) : line(radio) {
        view.window = WindowRecord();
        engine.SetRecord(view.window); // as the window starts
    }
    BenchLine line;
    ScriptedToolView view;
    SetRadioEngine engine{line, view};
};

TEST(SetRadioRead, ReadsTheEighteenBlocksIntoTheRecord) {
    auto radio = MakeRadio(RadioMemory());
    Bench bench(radio);
    ASSERT_TRUE(bench.engine.StartRead());
    bench.line.run(bench.engine);

    EXPECT_EQ(bench.view.messages, std::vector{ToolMessage::ReadComplete});
    // The engine closes the port when it finishes, and that is also what ends run.
    EXPECT_FALSE(bench.line.isPortOpen());
    const InfoRecord& shown = bench.view.window;
    EXPECT_EQ(shown.Text(InfoText::SerialNumber), "2026010100000042");
    EXPECT_EQ(shown.Text(InfoText::AreaCode), "0086");
    EXPECT_EQ(shown.Text(InfoText::Seller), "Harbour Radio");
    EXPECT_EQ(shown.Text(InfoText::Version), "V2.00"); // not part of the block
    EXPECT_TRUE(shown.Flag(InfoFlag::Upend));
    EXPECT_TRUE(shown.Flag(InfoFlag::Squelch2));
    EXPECT_FALSE(shown.Flag(InfoFlag::Shock));
    // Handshake, 18 block requests from 0x0A80, end.
    ASSERT_EQ(bench.line.sent.size(), 20u);
    EXPECT_EQ(bench.line.sent.front(), HandshakeFrame());
    EXPECT_EQ(bench.line.sent[1], ReadFrame(0x0A80));
    EXPECT_EQ(bench.line.sent[18], ReadFrame(0x0B90));
    EXPECT_EQ(bench.line.sent.back(), EndFrame());
}

TEST(SetRadioRead, ABlockTheRadioDidNotTakeIsAskedForAgain) {
    auto radio = MakeRadio(RadioMemory());
    radio.setInfoProtocol(radiosim::InfoBlockProtocol(4)); // the third block request
    Bench bench(radio);
    bench.engine.StartRead();
    bench.line.run(bench.engine);

    EXPECT_EQ(bench.view.messages, std::vector{ToolMessage::ReadComplete});
    // sent[0] is the handshake, so sent[3] is the third block request and sent[4] its repeat.
    EXPECT_EQ(bench.line.sent[3], bench.line.sent[4]); // the same request again, no block skipped
    EXPECT_EQ(bench.view.window.Text(InfoText::SerialNumber), "2026010100000042");
}

TEST(SetRadioWrite, ChangesOnlyTheFirstFlagAndAdvancesTheSerialNumber) {
    const Memory before = RadioMemory();
    auto radio = MakeRadio(before);
    Bench bench(radio);
    ASSERT_TRUE(bench.engine.StartWrite());
    bench.line.run(bench.engine);

    EXPECT_EQ(bench.view.messages, std::vector{ToolMessage::WriteComplete});
    Memory expected = before;
    // Without every field the only memory change is bit 0x01 of the first block byte. The serial
    // number in memory stays "...0042" even though the window's advances.
    expected[kInfoBlockStart] |= 1;
    EXPECT_EQ(radio.memory(), expected);
    EXPECT_EQ(bench.view.window.Text(InfoText::SerialNumber), "2026121300000010");
    ASSERT_EQ(bench.view.outcomes.size(), 1u);
    // radioSerial is the serial number read from the radio, not the one in the window.
    EXPECT_EQ(bench.view.outcomes[0].radioSerial, "2026010100000042");
    EXPECT_EQ(bench.view.outcomes[0].result, RadioResult::Written);
    EXPECT_EQ(bench.view.questions, 0);
}

TEST(SetRadioWrite, ADifferentBandIsAskedAbout) {
    struct Case {
        bool overwrite;
        int bandAfter;
    };
    // If the user agrees to overwrite, the window's band 1 is kept. If the user refuses, the
    // record and the window take the radio's band 3.
    for (const Case c : {Case{true, 1}, Case{false, 3}}) {
        auto radio = MakeRadio(RadioMemory());
        Bench bench(radio);
        bench.view.window.band = 1;
        bench.view.answerOverwrite = c.overwrite;
        bench.engine.StartWrite();
        bench.line.run(bench.engine);
        EXPECT_EQ(bench.view.questions, 1);
        EXPECT_EQ(bench.engine.Record().band, c.bandAfter);
        EXPECT_EQ(bench.view.window.band, c.bandAfter);
        EXPECT_EQ(bench.view.messages, std::vector{ToolMessage::WriteComplete});
    }
}

TEST(SetRadioFailures, NoAnswerOrNoPortEndsTheOperation) {
    radiosim::Misbehaviour silent;
    silent.silent = true;
    radiosim::SimulatedRadio quiet({}, silent, RadioMemory());
    // Operations 0, 1 and 2 start a read, a write and a group write of three radios, each against
    // a radio that never answers.
    for (int operation = 0; operation < 3; ++operation) {
        Bench bench(quiet);
        const bool started = operation == 0   ? bench.engine.StartRead()
                             : operation == 1 ? bench.engine.StartWrite()
                                              : bench.engine.StartGroupWrite(3);
        ASSERT_TRUE(started);
        // Each wait timeout is delivered in turn until the engine gives up, goes idle and closes
        // the port.
        bench.line.run(bench.engine);
        EXPECT_EQ(bench.view.messages, std::vector{ToolMessage::CommunicationError});
        EXPECT_EQ(bench.engine.State(), ToolState::Idle);
        EXPECT_FALSE(bench.line.isPortOpen());
        // Only the group write reports its end to the view.
        EXPECT_EQ(bench.view.groupEnds, operation == 2 ? 1 : 0);
    }
    auto radio = MakeRadio(RadioMemory());
    Bench bench(radio);
    // openPort now returns false.
    bench.line.openable = false;
    EXPECT_FALSE(bench.engine.StartGroupWrite(3));
    EXPECT_EQ(bench.view.messages, std::vector{ToolMessage::CannotOpenPort});
    // A group write that could not even open the port still calls groupEnded once, and nothing
    // goes out on the line.
    EXPECT_EQ(bench.view.groupEnds, 1);
    EXPECT_TRUE(bench.line.sent.empty());
}

TEST(SetRadioFailures, ThePortGoingAwayEndsAGroupWrite) {
    auto radio = MakeRadio(RadioMemory());
    Bench bench(radio);
    bench.engine.StartGroupWrite(2);
    bench.line.step(bench.engine); // the handshake's ACK: the first block is asked for
    // onPortLost is called directly. It ends the group and records one outcome for the radio in
    // progress.
    bench.engine.onPortLost("the radio hung up");
    EXPECT_EQ(bench.view.messages, std::vector{ToolMessage::CommunicationError});
    EXPECT_EQ(bench.view.groupEnds, 1);
    ASSERT_EQ(bench.view.outcomes.size(), 1u);
    EXPECT_EQ(bench.view.outcomes[0].result, RadioResult::CommunicationError);
}

struct GroupBench {
    // group is declared before bench, so it is built first and bench's line can use it as its
    // radio end. The group reads its time from the bench line's clock.
    GroupBench(int radios, std::vector<int> order, bool everyField)
        : group(MakeRadios(radios),
                {std::move(order), std::chrono::milliseconds(200), std::chrono::milliseconds(1600)},
                [this] { return bench.line.now(); }),
          bench(group) {
        // With false, a write changes only the first flag bit, as in the single-write test. With
        // true, the block is written from the window.
        bench.engine.SetWriteEveryField(everyField);
    }
    static std::vector<radiosim::SimulatedRadio> MakeRadios(int count) {
        std::vector<radiosim::SimulatedRadio> radios;
        for (const Memory& memory : radiosim::GroupMemories(RadioMemory(), count))
            radios.push_back(MakeRadio(memory));
        return radios;
    }
    radiosim::RadioGroup group;
    Bench bench;
};

TEST(SetRadioGroup, AGroupOfThreeIsWrittenRadioByRadio) {
    GroupBench g(3, {}, false);
    ASSERT_TRUE(g.bench.engine.StartGroupWrite(3));
    g.bench.line.run(g.bench.engine);

    EXPECT_EQ(g.bench.view.messages, std::vector{ToolMessage::MulWriteComplete});
    EXPECT_EQ(g.bench.view.radioNumberShown, 0);
    EXPECT_EQ(g.bench.view.groupEnds, 1);
    EXPECT_FALSE(g.bench.line.isPortOpen());
    // "...09" written to the first; the window holds the next after the third.
    EXPECT_EQ(g.bench.view.window.Text(InfoText::SerialNumber), "2026121300000012");
    ASSERT_EQ(g.bench.view.outcomes.size(), 3u);
    const Memory start = RadioMemory();
    for (int i = 0; i < 3; ++i) {
        const RadioOutcome& outcome = g.bench.view.outcomes[static_cast<std::size_t>(i)];
        EXPECT_EQ(outcome.radioNumber, i + 1);
        // These are the serial numbers GroupMemories gave each radio, not the "...0042" of the
        // starting image.
        EXPECT_EQ(outcome.radioSerial, "SIMRADIO0000000" + std::to_string(i + 1));
        Memory expected = radiosim::GroupMemories(start, 3)[static_cast<std::size_t>(i)];
        // Each radio's memory differs from its own starting image only in bit 0x01 of the first
        // block byte.
        expected[kInfoBlockStart] |= 1;
        EXPECT_EQ(g.group.radios()[static_cast<std::size_t>(i)].memory(), expected)
            << "radio " << i + 1;
    }
    // WaitingNext is shown at least once between radios.
    EXPECT_NE(std::find(g.bench.view.statuses.begin(), g.bench.view.statuses.end(),
                        ToolStatus::WaitingNext),
              g.bench.view.statuses.end());
}

TEST(SetRadioGroup, TheLastRadioLeftConnectedIsNotWrittenAgain) {
    GroupBench g(1, {}, false); // nobody takes the radio away
    g.bench.engine.StartGroupWrite(3);
    // The run is capped at 400 events, because with the one radio never taken away the engine
    // keeps handshaking.
    g.bench.line.run(g.bench.engine, 400);

    ASSERT_EQ(g.bench.view.outcomes.size(), 1u);
    // After the first outcome the engine waits on radio 2 for a handshake ACK, and its SilentTicks
    // count is 0.
    EXPECT_EQ(g.bench.engine.RadioNumber(), 2);
    EXPECT_EQ(g.bench.engine.Step(), ToolStep::AwaitHandshakeAck);
    EXPECT_EQ(g.bench.engine.SilentTicks(), 0);
    // Back to back: nothing but handshakes since the end frame.
    const auto& sent = g.bench.line.sent;
    const auto end = std::find(sent.begin(), sent.end(), EndFrame());
    ASSERT_NE(end, sent.end());
    // More than 100 frames follow the end frame, and every one of them is a handshake, so the
    // connected radio is never written again.
    EXPECT_GT(sent.end() - end, 100);
    EXPECT_TRUE(
        std::all_of(end + 1, sent.end(), [](const Bytes& f) { return f == HandshakeFrame(); }));

    // StopGroupWrite ends the group at once, but the port stays open until a further timer event,
    // which the second run delivers.
    g.bench.engine.StopGroupWrite();
    EXPECT_EQ(g.bench.view.groupEnds, 1);
    EXPECT_TRUE(g.bench.line.isPortOpen()); // until the next timer tick
    g.bench.line.run(g.bench.engine);
    EXPECT_FALSE(g.bench.line.isPortOpen());
    EXPECT_TRUE(g.bench.view.messages.empty());
}

TEST(SetRadioGroup, EveryFieldGivesEachRadioItsOwnSerialNumberAndSkipsARadioSeenAgain) {
    // The second radio is switched off and on again before the third comes.
    GroupBench g(3, {0, 1, 1, 2}, true);
    g.bench.engine.StartGroupWrite(3);
    g.bench.line.run(g.bench.engine);

    EXPECT_EQ(g.bench.view.messages, std::vector{ToolMessage::MulWriteComplete});
    ASSERT_EQ(g.bench.view.outcomes.size(), 3u);
    // The repeated radio in the order produces a SameRadioStill status instead of a second write.
    EXPECT_NE(std::find(g.bench.view.statuses.begin(), g.bench.view.statuses.end(),
                        ToolStatus::SameRadioStill),
              g.bench.view.statuses.end());
    const std::vector<Memory> start = radiosim::GroupMemories(RadioMemory(), 3);
    for (std::size_t i = 0; i < 3; ++i) {
        const Memory& memory = g.group.radios()[i].memory();
        ExpectOnlyInfoBlockChanged(start[i], memory);
        InfoBlock block;
        std::copy(memory.begin() + kInfoBlockStart, memory.begin() + kInfoBlockEnd, block.begin());
        InfoRecord written;
        DecodeInfoBlock(block, written);
        // Each radio gets the next serial number in turn: 09, 10, 11.
        const char* serials[] = {"2026121300000009", "2026121300000010", "2026121300000011"};
        EXPECT_EQ(written.Text(InfoText::SerialNumber), serials[i]);
        EXPECT_EQ(g.bench.view.outcomes[i].serialWritten, written.Text(InfoText::SerialNumber));
        // The user code "001A" comes from the default record in the window.
        EXPECT_EQ(written.Text(InfoText::UserCode), "001A");
        EXPECT_TRUE(written.Flag(InfoFlag::Radio));
        EXPECT_FALSE(written.Flag(InfoFlag::Upend)); // every flag as the window has it
    }
}

TEST(SetRadioGroup, EveryFieldReportsABlockThatReadsBackDifferently) {
    // A radio that takes writes but keeps its old first block: the check reads it back.
    class StubbornRadio : public radiosim::RadioEnd {
      public:
        explicit StubbornRadio(const Memory& memory) : radio_(MakeRadio(memory)), kept_(memory) {}
        // Passes frames on to a real simulated radio. Any data reply for address 0x0A80 gets the
        // kept memory's first 16 bytes at offset 4 and a freshly computed checksum at byte 20.
        // That reply still parses, but it shows the old contents.
        std::vector<radiosim::RadioAction> receive(const uint8_t* data, std::size_t n) override {
            auto actions = radio_.receive(data, n);
            for (auto& action : actions)
                if (action.reply.size() == kDataFrameLength && action.reply[1] == 0x0A &&
                    action.reply[2] == 0x80) {
                    std::copy(kept_.begin() + kInfoBlockStart,
                              kept_.begin() + kInfoBlockStart + kBlockLength,
                              action.reply.begin() + 4);
                    action.reply[20] = FrameChecksum(action.reply);
                }
            return actions;
        }
        radiosim::SimulatedRadio radio_;
        Memory kept_;
    } radio(RadioMemory());
    Bench bench(radio);
    bench.engine.SetWriteEveryField(true);
    bench.engine.StartWrite();
    bench.line.run(bench.engine);
    // The only message is WriteCheckFailed, and the outcome says the check failed.
    EXPECT_EQ(bench.view.messages, std::vector{ToolMessage::WriteCheckFailed});
    ASSERT_EQ(bench.view.outcomes.size(), 1u);
    EXPECT_EQ(bench.view.outcomes[0].result, RadioResult::CheckFailed);
    EXPECT_EQ(bench.view.window.Text(InfoText::SerialNumber), "2026121300000009"); // not advanced
}

} // namespace
} // namespace r4mxt::testing
