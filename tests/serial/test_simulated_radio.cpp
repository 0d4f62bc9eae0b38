/*
 * Tests the radio simulator's parts directly, without a process or a port. SimulatedRadio.receive
 * finds frames in incoming bytes and returns one RadioAction per finished frame, carrying the
 * reply, where the frame ended and flags for hanging up and ending programming. Misbehaviour makes
 * chosen replies go missing, change or come from the wrong place. WirePacer turns arrivals and
 * reply sizes into byte end times. LoadStartMemory builds the radio's first memory, and
 * ParseOptions reads the command line into SimOptions.
 */
#include "tools/radiosim/sim_options.h"
#include "tools/radiosim/simulated_radio.h"
#include "tools/radiosim/start_memory.h"
#include "tools/radiosim/wire_pacer.h"

#include "model/datafile.h"
#include "model/file_io.h"
#include "model/initial_values.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace r4mxt::radiosim;

namespace {

const Bytes kHandshake{'P', 'R', 'O', 'G', 'R', 'A', 'M'};
const Bytes kAck{0x06};

// Every address holds a different byte pattern, so a block read from the wrong place shows.
Memory PatternMemory() {
    Memory memory;
    for (std::size_t i = 0; i < memory.size(); ++i)
        memory[i] = static_cast<uint8_t>((i * 7 + (i >> 8)) & 0xFF);
    return memory;
}

Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes MemoryBytes(const Memory& memory, int address, int length) {
    return Bytes(memory.begin() + address, memory.begin() + address + length);
}

// The replies of one frame each, in order.
std::vector<Bytes> Replies(SimulatedRadio& radio, const std::vector<Bytes>& frames) {
    std::vector<Bytes> replies;
    for (const Bytes& frame : frames) {
        Bytes reply;
        // One frame can produce more than one action, so their replies are joined. A frame that
        // finishes nothing gives an empty reply.
        for (const RadioAction& action : radio.receive(frame))
            reply = Concat(reply, action.reply);
        replies.push_back(reply);
    }
    return replies;
}

struct FrameCase {
    const char* name;
    Bytes frame;
    Bytes expected;
};
void PrintTo(const FrameCase& c, std::ostream* out) {
    *out << c.name;
}

class RadioAnswers : public ::testing::TestWithParam<FrameCase> {};

TEST_P(RadioAnswers, EachFrameKindAfterTheHandshake) {
    Memory memory = PatternMemory();
    SetPassword(memory, "AB");
    // A default RadioIdentity reports band 0x03 in byte 6 of the identity reply.
    SimulatedRadio radio(RadioIdentity{}, Misbehaviour{}, memory);
    const auto replies = Replies(radio, {kHandshake, GetParam().frame});
    EXPECT_EQ(replies[0], kAck);
    EXPECT_EQ(replies[1], GetParam().expected);
}

const Memory kPattern = PatternMemory();

INSTANTIATE_TEST_SUITE_P(
    Frames, RadioAnswers,
    ::testing::Values(FrameCase{"Identity",
                                {0x02},
                                {0x50, 'R', '4', 'M', 'X', 'T', 0x03, 'V', '1', '.', '0', '0', 0x00,
                                 0x00}},
                      FrameCase{"Acknowledge", {0x06}, {0x06}},
                      FrameCase{"ReadBlock",
                                {'R', 0x01, 0x40, 0x40},
                                Concat({'W', 0x01, 0x40, 0x40}, MemoryBytes(kPattern, 0x140, 64))},
                      FrameCase{"InfoBlock",
                                {'R', 0x0A, 0x80, 0x10},
                                Concat({'W', 0x0A, 0x80, 0x10}, MemoryBytes(kPattern, 0xA80, 16))},
                      FrameCase{"TestBlock",
                                {'R', 0x0C, 0x10, 0x10},
                                Concat({'W', 0x0C, 0x10, 0x10}, MemoryBytes(kPattern, 0xC10, 16))},
                      FrameCase{"LastBlock",
                                {'R', 0x0F, 0xC0, 0x40},
                                Concat({'W', 0x0F, 0xC0, 0x40}, MemoryBytes(kPattern, 0xFC0, 64))},
                      FrameCase{"BeyondTheMemory", {'R', 0x0F, 0xF0, 0x20}, {}},
                      FrameCase{"WriteBlock", {'W', 0x02, 0x00, 0x02, 0xAA, 0xBB}, {0x06}},
                      FrameCase{"End", {'E'}, {0x06}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimulatedRadio, PasswordBlockCarriesThePasswordPaddedWithFF) {
    Memory memory = PatternMemory();
    SetPassword(memory, "AB");
    SimulatedRadio radio(RadioIdentity{}, Misbehaviour{}, memory);
    const Bytes reply = Replies(radio, {kHandshake, {'R', 0x0A, 0xB0, 0x40}})[1];
    ASSERT_EQ(reply.size(), 68u);
    // Data bytes 12-15 of the block are frame bytes 16-19.
    EXPECT_EQ(Bytes(reply.begin() + 16, reply.begin() + 20), (Bytes{'A', 'B', 0xFF, 0xFF}));
    // reply[15] is data byte 11 (0xABB) and reply[20] is data byte 16 (0xAC0). So the password
    // covers exactly 0xABC to 0xABF, and the rest of the block is the memory's own data.
    EXPECT_EQ(reply[15], kPattern[0xABB]);
    EXPECT_EQ(reply[20], kPattern[0xAC0]);
}

TEST(SimulatedRadio, WriteBlockIsStoredAndReadBack) {
    SimulatedRadio radio(RadioIdentity{}, Misbehaviour{}, PatternMemory());
    // The header is W 0A 50 followed by the length 16, and then 16 data bytes 0xC0 to 0xCF.
    Bytes write{'W', 0x0A, 0x50};
    write.push_back(16);
    for (uint8_t i = 0; i < 16; ++i)
        write.push_back(0xC0 + i);
    const auto replies = Replies(radio, {kHandshake, write, {'R', 0x0A, 0x50, 0x10}});
    EXPECT_EQ(replies[1], kAck);
    EXPECT_EQ(replies[2], Concat({'W', 0x0A, 0x50, 0x10}, Bytes(write.begin() + 4, write.end())));
    // The last written byte lands at 0xA50 + 15 = 0xA5F; the next byte keeps its pattern value.
    EXPECT_EQ(radio.memory()[0xA5F], 0xCF);
    EXPECT_EQ(radio.memory()[0xA60], kPattern[0xA60]);
}

TEST(SimulatedRadio, ListensOnlyBetweenHandshakeAndEnd) {
    SimulatedRadio radio(RadioIdentity{}, Misbehaviour{}, PatternMemory());
    // An identity request and a read get nothing before the handshake. After E the radio ignores
    // the identity request again.
    const auto replies =
        Replies(radio, {{0x02}, {'R', 0, 0, 16}, kHandshake, {0x06}, {'E'}, {0x02}});
    EXPECT_EQ(replies, (std::vector<Bytes>{{}, {}, kAck, kAck, kAck, {}}));
    EXPECT_FALSE(radio.inProgrammingMode());
}

TEST(SimulatedRadio, FramesMayArriveInPiecesAndAfterLineNoise) {
    SimulatedRadio radio(RadioIdentity{"R4MXT", 2}, Misbehaviour{}, PatternMemory());
    // Two noise bytes come before the handshake, and the identity request and a four-byte read at
    // 0x0010 follow it. The whole stream is fed one byte at a time.
    const Bytes stream = Concat(Concat({0x00, 0xFF}, kHandshake), {0x02, 'R', 0x00, 0x10, 0x04});
    std::vector<RadioAction> actions;
    for (uint8_t byte : stream) {
        for (RadioAction& action : radio.receive(&byte, 1)) {
            // The frame was completed by this very byte.
            EXPECT_EQ(action.requestEnd, 1u);
            actions.push_back(action);
        }
    }
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0].reply, kAck);
    // Byte 6 carries the band from RadioIdentity{"R4MXT", 2}.
    EXPECT_EQ(actions[1].reply.at(6), 2);
    EXPECT_EQ(actions[2].reply, Concat({'W', 0x00, 0x10, 0x04}, MemoryBytes(kPattern, 0x10, 4)));
}

TEST(SimulatedRadio, SeveralFramesInOnePieceTellWhereEachEnded) {
    SimulatedRadio radio(RadioIdentity{}, Misbehaviour{}, PatternMemory());
    const auto actions = radio.receive(Concat(kHandshake, {0x02, 0x06}));
    ASSERT_EQ(actions.size(), 3u);
    // requestEnd counts the bytes of the given piece up to the end of the frame. The handshake
    // ends at 7, the identity request at 8 and the ack at 9.
    EXPECT_EQ(actions[0].requestEnd, 7u);
    EXPECT_EQ(actions[1].requestEnd, 8u);
    EXPECT_EQ(actions[2].requestEnd, 9u);
}

struct MisbehaviourCase {
    const char* name;
    Misbehaviour misbehaviour;
    // The replies to: handshake, identity request, ack, block read at 0x0040, block write, end.
    std::vector<Bytes> expected;
    // Only the case that hangs up sets this flag.
    bool hangsUpAtWrite = false;
};
void PrintTo(const MisbehaviourCase& c, std::ostream* out) {
    *out << c.name;
}

class RadioMisbehaves : public ::testing::TestWithParam<MisbehaviourCase> {};

const Bytes kIdentity{0x50, 'R', '4', 'M', 'X', 'T', 0x03, 'V', '1', '.', '0', '0', 0x00, 0x00};
const Bytes kBlock40 = Concat({'W', 0x00, 0x40, 0x10}, MemoryBytes(kPattern, 0x40, 16));
const Bytes kBlock50 = Concat({'W', 0x00, 0x50, 0x10}, MemoryBytes(kPattern, 0x50, 16));
const Bytes kNoisy{0x3F, 0xA5, 0x00, 0x06};

// A captureless lambda converts to this function pointer. Each case is the default Misbehaviour
// with one field changed.
Misbehaviour Bad(void (*set)(Misbehaviour&)) {
    Misbehaviour misbehaviour;
    set(misbehaviour);
    return misbehaviour;
}

TEST_P(RadioMisbehaves, OnRequest) {
    SimulatedRadio radio(RadioIdentity{}, GetParam().misbehaviour, PatternMemory());
    const std::vector<Bytes> frames{
        kHandshake, {0x02}, {0x06}, {'R', 0x00, 0x40, 0x10}, {'W', 0x00, 0x00, 0x01, 0x55}, {'E'}};
    std::vector<Bytes> replies;
    bool hungUpAtWrite = false;
    bool ended = false;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        Bytes reply;
        for (const RadioAction& action : radio.receive(frames[i])) {
            reply = Concat(reply, action.reply);
            // The hang-up must come with the write, frame 4, which is the second block after the
            // read at 0x0040.
            hungUpAtWrite = hungUpAtWrite || (action.hangUp && i == 4);
            ended = ended || action.programmingEnded;
        }
        replies.push_back(reply);
    }
    EXPECT_EQ(replies, GetParam().expected);
    EXPECT_EQ(hungUpAtWrite, GetParam().hangsUpAtWrite);
    // Every case except Silent marks programming as ended on E, even NoEndAck, which sends no
    // reply to it.
    EXPECT_EQ(ended, !GetParam().misbehaviour.silent);
}

INSTANTIATE_TEST_SUITE_P(
    Misbehaviours, RadioMisbehaves,
    ::testing::Values(MisbehaviourCase{"None", {}, {kAck, kIdentity, kAck, kBlock40, kAck, kAck}},
                      MisbehaviourCase{"Silent",
                                       Bad([](Misbehaviour& m) { m.silent = true; }),
                                       {{}, {}, {}, {}, {}, {}}},
                      MisbehaviourCase{"DropsTheSecondReply",
                                       Bad([](Misbehaviour& m) { m.dropReply = 2; }),
                                       {kAck, {}, kAck, kBlock40, kAck, kAck}},
                      MisbehaviourCase{"GarblesTheThirdReply",
                                       Bad([](Misbehaviour& m) { m.garbleReply = 3; }),
                                       {kAck, kIdentity, {0xF9}, kBlock40, kAck, kAck}},
                      MisbehaviourCase{"NoiseBeforeTheFirstReply",
                                       Bad([](Misbehaviour& m) { m.noiseBeforeReply = 1; }),
                                       {kNoisy, kIdentity, kAck, kBlock40, kAck, kAck}},
                      MisbehaviourCase{"WrongAddressOnTheFirstBlockRead",
                                       Bad([](Misbehaviour& m) { m.wrongAddress = 1; }),
                                       {kAck, kIdentity, kAck, kBlock50, kAck, kAck}},
                      MisbehaviourCase{"NoEndAck",
                                       Bad([](Misbehaviour& m) { m.noEndAck = true; }),
                                       {kAck, kIdentity, kAck, kBlock40, kAck, {}}},
                      MisbehaviourCase{"HangsUpAfterTwoBlocks",
                                       Bad([](Misbehaviour& m) { m.hangupAfterBlocks = 2; }),
                                       {kAck, kIdentity, kAck, kBlock40, kAck, kAck},
                                       true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WirePacer, RepliesWaitForTheRequestAndFollowEachOtherAtByteTime) {
    using std::chrono::microseconds;
    // Each byte takes 1000 µs on the wire.
    WirePacer pacer(microseconds(1000));
    const Clock::time_point t0{};
    // Four bytes from t0 end at 1000, 2000, 3000 and 4000 µs. receivedByteEnd indexes the latest
    // piece, so its byte 3 ends at 4000.
    pacer.received(t0, 4);
    EXPECT_EQ(pacer.receivedByteEnd(3), t0 + microseconds(4000));
    // A piece arriving while the previous one is still on the wire queues behind it.
    pacer.received(t0 + microseconds(1000), 2);
    // The second piece arrives at 1000 but can only start at 4000, so its byte 0 ends at 5000.
    EXPECT_EQ(pacer.receivedByteEnd(0), t0 + microseconds(5000));

    // Each reply byte ends one byte time after the one before it: 7000, 8000 and 9000.
    const auto first = pacer.schedule(t0 + microseconds(6000), 3);
    EXPECT_EQ(first,
              (std::vector<Clock::time_point>{t0 + microseconds(7000), t0 + microseconds(8000),
                                              t0 + microseconds(9000)}));
    // The next reply may be due earlier but cannot overtake the one on the wire.
    const auto second = pacer.schedule(t0 + microseconds(6500), 1);
    // The reply is due at 6500, but the wire is busy until 9000, so its byte ends at 10000.
    EXPECT_EQ(second.front(), t0 + microseconds(10000));
}

TEST(WirePacer, ByteTimeAt9600BaudIsTenBitTimes) {
    // Ten bit times at 9600 baud are 10 000 000 / 9600 ≈ 1041.67 µs.
    const double microseconds = std::chrono::duration<double, std::micro>(kByteTime9600).count();
    EXPECT_NEAR(microseconds, 1041.67, 0.01);
}

TEST(StartMemory, ImageFileWithThePasswordLaidOverIt) {
    r4mxt::testing::TempHome home(false);
    SimOptions options;
    options.imageFile = (home / "image.bin").string();
    ASSERT_TRUE(r4mxt::WriteFileAtomically(options.imageFile, Bytes(4096, 0x33)));
    options.password = "XYZ";
    const Memory memory = LoadStartMemory(options);
    EXPECT_EQ(memory[0xABB], 0x33);
    // The three-character password is padded with 0xFF to four bytes at 0xABC, over the image's
    // 0x33.
    EXPECT_EQ(Bytes(memory.begin() + 0xABC, memory.begin() + 0xAC0), (Bytes{'X', 'Y', 'Z', 0xFF}));
    EXPECT_EQ(memory[0xAC0], 0x33);

    ASSERT_TRUE(r4mxt::WriteFileAtomically(options.imageFile, Bytes(4095, 0x33)));
    // An image one byte short of 4096 is refused with runtime_error.
    EXPECT_THROW(LoadStartMemory(options), std::runtime_error);
}

TEST(StartMemory, NewRadioAndDataFileCarryTheRadiosIdentity) {
    r4mxt::testing::TempHome home;
    SimOptions options;
    options.identity.band = 2;
    const Memory fresh = LoadStartMemory(options);
    // The identity is 14 bytes at 0xA50, with band 2 at 0xA56. Its leading 'P' is the same byte as
    // the 0x50 that starts the identity reply.
    EXPECT_EQ(Bytes(fresh.begin() + 0xA50, fresh.begin() + 0xA5E),
              (Bytes{'P', 'R', '4', 'M', 'X', 'T', 2, 'V', '1', '.', '0', '0', 0, 0}));
    // The rest of a new radio's memory is 0xFF.
    EXPECT_EQ(fresh[0x000], 0xFF);

    // A data file packed as a write sends it: the band byte is the document's.
    r4mxt::ProgramState state;
    state.ProgramDir = home.str();
    r4mxt::NewDocument(state);
    state.DocumentPath = (home / "doc.dat").string();
    // An empty result is expected when the save succeeds.
    ASSERT_FALSE(r4mxt::SaveDataFile(state).has_value());
    options.dataFile = state.DocumentPath;
    const Memory packed = LoadStartMemory(options);
    EXPECT_EQ(packed[0xA50], 'P');
    // The band byte comes from the data file, 3, not from options.identity.band, 2.
    EXPECT_EQ(packed[0xA56], 3);
    EXPECT_EQ(packed[0xA57], 'V');
    EXPECT_NE(packed[0x010], 0xFF) << "channel 1 of the template";
}

TEST(SimOptions, ReadsFlagsAndRefusesBadOnes) {
    // Both the --password=1234 form and the form with a separate value are read.
    const SimOptions options = ParseOptions({"--band", "2", "--password=1234", "--no-pacing",
                                             "--drop-reply", "5", "--link", "/tmp/radio"});
    EXPECT_EQ(options.identity.band, 2);
    EXPECT_EQ(options.password, "1234");
    EXPECT_FALSE(options.pacing);
    EXPECT_EQ(options.misbehaviour.dropReply, 5);
    EXPECT_EQ(options.linkPath, "/tmp/radio");
    // Refused are a five-character password, band 256, a flag missing its value, a non-numeric
    // count, an unknown flag, and --image given together with --data.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--password", "12345"},
                                                {"--band", "256"},
                                                {"--drop-reply"},
                                                {"--garble-reply", "x"},
                                                {"--frobnicate"},
                                                {"--image", "a", "--data", "b"}})
        EXPECT_THROW(ParseOptions(bad), std::invalid_argument) << bad.front();
}

} // namespace
