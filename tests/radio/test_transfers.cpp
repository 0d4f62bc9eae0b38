// Whole transfers against the simulated radio, through a pseudo-terminal and the serial layer.
#include "radio_fixture.h"

#include "model/channels.h"
#include "model/image.h"

#include <algorithm>

using namespace r4mxt;
using namespace r4mxt::testing;

namespace {

using Bytes = std::vector<uint8_t>;
// Copies bytes [from, to); both indexes must lie within bytes.
Bytes Range(const Bytes& bytes, int from, int to) {
    return Bytes(bytes.begin() + from, bytes.begin() + to);
}

} // namespace

using Transfers = RadioFixture;

TEST_F(Transfers, ReadGivesTheRadioImageByteForByteAndRebuildsTheDocument) {
    StartRadio();
    ASSERT_TRUE(Read());
    EXPECT_EQ(Bytes(state.Image.begin(), state.Image.end()), memory);
    EXPECT_EQ(Frames('R').size(), 64u + 1u) << "64 blocks and the password block";

    EXPECT_EQ(FillChannelNumberList(state), (std::vector<int>{1, 2, 45}));
    EXPECT_EQ(ChannelByNumber(state, 45)->RxTone.str(), "0201");
    EXPECT_EQ(state.Side.VfoRecord.RxFreq.str(), "44625000");
    // A read rebuilds the document as untitled under the name new.dat rather than tying it to a
    // file.
    EXPECT_EQ(state.DocumentPath, "new.dat");
    EXPECT_TRUE(state.DocumentIsUntitled);
    EXPECT_EQ(dialogs.CountOf("completed:1"), 1);
    EXPECT_EQ(LastPercent(), 98) << "the last block of a read shows 98%";
}

TEST_F(Transfers, WriteSendsTheProgrammingRangeWithTheRadiosIdentity) {
    StartRadio();
    // The expected image is built from a copy of the document, cleared and then packed, so it
    // holds what the write should send.
    ProgramState expected = state;
    ClearImage(expected.Image);
    PackImage(expected);

    ASSERT_TRUE(Write());
    const auto blocks = Frames('W');
    ASSERT_EQ(blocks.size(), 166u);
    EXPECT_TRUE(std::all_of(blocks.begin(), blocks.end(),
                            [](const auto& b) { return b.frame.size() == 20; }));
    // Frame bytes 1 and 2 hold the address high byte first, so the last write block goes to
    // 0x0A50, the block with the identity and band.
    EXPECT_EQ(blocks.back().frame[1], 0x0A);
    EXPECT_EQ(blocks.back().frame[2], 0x50);
    EXPECT_EQ(dialogs.CountOf("completed:2"), 1);
    EXPECT_EQ(LastPercent(), 99) << "the last block of a write shows 99%";

    const Bytes after = radio->stopAndReadMemory();
    ASSERT_EQ(after.size(), 4096u);
    const Bytes packed(expected.Image.begin(), expected.Image.end());
    EXPECT_EQ(Range(after, 0, image::kIdentity), Range(packed, 0, image::kIdentity));
    // The radio keeps its own identity bytes; the band byte is the document's.
    EXPECT_EQ(Range(after, 0xA50, 0xA60),
              (Bytes{'P', 'R', '4', 'M', 'X', 'T', 3, 'V', '1', '.', '0', '0', 0, 0, 0xFF, 0xFF}));
    // Bytes from kWriteEnd to the end of the image are never sent, so they keep the radio's
    // original values.
    EXPECT_EQ(Range(after, image::kWriteEnd, image::kSize),
              Range(memory, image::kWriteEnd, image::kSize));
}

TEST_F(Transfers, RadioInformationReadFetchesTheInformationBlockOnly) {
    StartRadio();
    // Run starts the given operation; here only the information range is read.
    ASSERT_TRUE(Run([](link::RadioOperations& o) { return o.StartRadioInfoRead(); }));
    EXPECT_EQ(state.Info.SerialNumber, "2026121200000042");
    EXPECT_EQ(state.Info.Seller, "Harbour Radio");
    const auto reads = Frames('R');
    // 16 reads of 16 bytes each, from 0x0A80 to 0x0B70, cover 256 bytes.
    ASSERT_EQ(reads.size(), 16u);
    EXPECT_EQ(reads.front().frame, (Bytes{'R', 0x0A, 0x80, 16}));
    EXPECT_EQ(reads.back().frame, (Bytes{'R', 0x0B, 0x70, 16}));
}

TEST_F(Transfers, ReadFromRadioOfAnotherBandGoesOnAndTakesItsData) {
    StartRadio({"--band", "2"});
    ASSERT_TRUE(Read());
    EXPECT_EQ(FillChannelNumberList(state), (std::vector<int>{1, 2, 45}));
    // Unlike a write, a read from a radio of another band is not refused and shows no band
    // message.
    EXPECT_EQ(dialogs.CountOf("bandDifferent"), 0);
}

struct PasswordCase {
    const char* name;
    const char* radioPassword; // "" for none
    const char* entered;       // before the transfer
    const char* typedAtPrompt; // nullptr: the prompt is cancelled
    bool succeeds;
    // How many times the password prompt must appear.
    int prompts;
};

class Passwords : public RadioFixture, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(Passwords, ReadGoesOnOnlyWithTheRadiosPassword) {
    const PasswordCase& c = GetParam();
    QStringList options;
    // An empty radioPassword starts the radio without --password.
    if (*c.radioPassword)
        options << "--password" << c.radioPassword;
    StartRadio(options);
    enteredPassword_ = c.entered;
    if (c.typedAtPrompt)
        dialogs.typedPassword = c.typedAtPrompt;
    const Document before = state.Doc;

    EXPECT_EQ(Read(), c.succeeds);
    EXPECT_EQ(dialogs.CountOf("askPassword"), c.prompts);
    if (c.succeeds) {
        EXPECT_EQ(FillChannelNumberList(state), (std::vector<int>{1, 2, 45}));
    } else {
        EXPECT_EQ(dialogs.CountOf("passwordFailure"), 1);
        EXPECT_EQ(state.Doc, before) << "a refused read leaves the document as it was";
    }
}

// In Wrong, 7q is refused and then XX typed at the prompt is refused too. OneCharacterTooMany
// shows that a longer entry is refused rather than cut short, after which the prompt gets no
// answer.
INSTANTIATE_TEST_SUITE_P(
    RadioPassword, Passwords,
    ::testing::Values(PasswordCase{"NoPassword", "", "", nullptr, true, 0},
                      PasswordCase{"EnteredBefore", "7Q", "7Q", nullptr, true, 0},
                      PasswordCase{"EnteredAtThePrompt", "7Q", "", "7Q", true, 1},
                      PasswordCase{"Wrong", "7Q", "7q", "XX", false, 1},
                      PasswordCase{"OneCharacterTooMany", "7Q", "7Q1", nullptr, false, 1},
                      PasswordCase{"PromptCancelled", "7Q", "", nullptr, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The password typed at the first prompt is kept, so the write after the read asks for it no more.
TEST_F(Transfers, PasswordEnteredAtThePromptServesLaterTransfers) {
    StartRadio({"--password", "AB12"});
    dialogs.typedPassword = "AB12";
    ASSERT_TRUE(Read());
    ASSERT_TRUE(Write());
    EXPECT_EQ(dialogs.CountOf("askPassword"), 1);
}
