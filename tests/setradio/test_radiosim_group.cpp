// The simulated radio's side of the group tool: its protocol, and a group on a schedule.
#include "setradio/info_frames.h"
#include "tools/radiosim/radio_group.h"

#include <gtest/gtest.h>

namespace r4mxt::radiosim {
namespace {

using namespace std::chrono_literals;

// Every byte starts as 0x11, so any byte the radio writes is told apart from those it left alone.
Memory Blank() {
    Memory memory;
    memory.fill(0x11);
    return memory;
}

// Joins the replies of all actions that one receive call yields; it is empty when the radio stays
// silent.
Bytes ReplyTo(RadioEnd& radio, const Bytes& frame) {
    Bytes reply;
    for (const RadioAction& action : radio.receive(frame.data(), frame.size()))
        reply.insert(reply.end(), action.reply.begin(), action.reply.end());
    return reply;
}

TEST(InfoBlockRadio, AnswersTheFramesOfTheGroupTool) {
    SimulatedRadio radio({}, {}, Blank());
    // A read is ignored until a handshake has been answered.
    EXPECT_TRUE(ReplyTo(radio, setradio::ReadFrame(0x0A80)).empty()); // before the handshake
    EXPECT_EQ(ReplyTo(radio, setradio::HandshakeFrame()), Bytes{0x06});

    const Bytes block = ReplyTo(radio, setradio::ReadFrame(0x0A90));
    // A data block comes back as 22 bytes, with its checksum at index 20.
    ASSERT_EQ(block.size(), 22u);
    EXPECT_EQ(setradio::ClassifyReply(block, block).kind, setradio::ReplyKind::DataFrame);
    EXPECT_EQ(block[20], setradio::FrameChecksum(block));

    uint8_t data[16];
    std::fill(std::begin(data), std::end(data), 0x42);
    Bytes damaged = setradio::WriteFrame(0x0A90, data);
    // Flipping one bit of the checksum gets the 0x0A reply, and the memory at 0x0A90 keeps its
    // 0x11.
    damaged[20] ^= 1;
    EXPECT_EQ(ReplyTo(radio, damaged), Bytes{0x0A});
    EXPECT_EQ(radio.memory()[0x0A90], 0x11);
    EXPECT_EQ(ReplyTo(radio, setradio::WriteFrame(0x0A90, data)), Bytes{0x06});
    EXPECT_EQ(radio.memory()[0x0A90], 0x42);
    // 0x0AA0 is the first byte past the 16 written, so the write changed no more than its own
    // block.
    EXPECT_EQ(radio.memory()[0x0AA0], 0x11);

    const Bytes end = setradio::EndFrame();
    const auto actions = radio.receive(end.data(), end.size());
    ASSERT_EQ(actions.size(), 1u);
    // The end frame yields one action that carries both its reply and programmingEnded; after it,
    // reads go unanswered until a new handshake.
    EXPECT_EQ(actions[0].reply, (Bytes{'Q', 'X', 0x06}));
    EXPECT_TRUE(actions[0].programmingEnded);
    EXPECT_TRUE(ReplyTo(radio, setradio::ReadFrame(0x0A80)).empty()); // session over
}

TEST(InfoBlockRadio, FramesSplitIntoPiecesCountTheSame) {
    SimulatedRadio radio({}, {}, Blank());
    const Bytes handshake = setradio::HandshakeFrame();
    // The first three bytes of the handshake give no action, so the radio keeps a partial frame
    // until the rest arrives.
    EXPECT_TRUE(radio.receive(handshake.data(), 3).empty());
    EXPECT_EQ(ReplyTo(radio, Bytes(handshake.begin() + 3, handshake.end())), Bytes{0x06});
}

TEST(RadioGroup, RadiosTakeTurnsOnTheSchedule) {
    Clock::time_point now{};
    std::vector<SimulatedRadio> radios;
    for (const Memory& memory : GroupMemories(Blank(), 2))
        radios.emplace_back(RadioIdentity{}, Misbehaviour{}, memory);
    // With the injected clock the test moves time by hand. It then sees radio 0, radio 0 again and
    // radio 1 in turn, gone 100 ms after their end frame, the next switched on 1000 ms later.
    RadioGroup group(std::move(radios), {{0, 0, 1}, 100ms, 1000ms}, [&] { return now; });

    EXPECT_EQ(group.connected(), 0);
    EXPECT_EQ(ReplyTo(group, setradio::HandshakeFrame()), Bytes{0x06});
    // Without an end frame the radio stays connected however long passes.
    now += 10s; // no end yet: the radio stays
    EXPECT_EQ(group.connected(), 0);
    ReplyTo(group, setradio::EndFrame());
    now += 50ms;
    EXPECT_EQ(group.connected(), 0); // lingering
    now += 100ms;
    EXPECT_EQ(group.connected(), std::nullopt);
    // With no radio connected a handshake gets no reply.
    EXPECT_TRUE(ReplyTo(group, setradio::HandshakeFrame()).empty());
    now += 1000ms;
    EXPECT_EQ(group.connected(), 0); // the same radio, switched on again
    EXPECT_EQ(group.turn(), 2u);
    ReplyTo(group, setradio::HandshakeFrame());
    ReplyTo(group, setradio::EndFrame());
    now += 2s;
    EXPECT_EQ(group.connected(), 1);
    ReplyTo(group, setradio::HandshakeFrame());
    ReplyTo(group, setradio::EndFrame());
    now += 1h;
    // Once the schedule runs out, the last radio stays connected and still answers, however late.
    EXPECT_EQ(group.connected(), 1); // the last stays on the cable
    EXPECT_EQ(ReplyTo(group, setradio::HandshakeFrame()), Bytes{0x06});

    const std::vector<Memory> memories = GroupMemories(Blank(), 2);
    // Each radio in a group gets its own serial number at 0x0A90; the second carries
    // "SIMRADIO00000002".
    EXPECT_EQ(std::string(memories[1].begin() + 0x0A90, memories[1].begin() + 0x0AA0),
              "SIMRADIO00000002");
}

} // namespace
} // namespace r4mxt::radiosim
