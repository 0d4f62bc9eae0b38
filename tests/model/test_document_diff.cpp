// The differences between two documents as the windows and "r4mxt diff" list them, and the
// words of the verification when a byte came back different.
#include "model/document_diff.h"
#include "model/feature_values.h"
#include "model/image.h"
#include "model/radio_history.h"
#include "model/tones.h"

#include <gtest/gtest.h>

namespace r4mxt {
namespace {

ProgramState TwoChannels() {
    ProgramState state;
    state.SetBand("446 - 447 MHz");
    state.Doc.Scan.LookBackA = 10; // 1.0 s
    for (int number : {1, 5}) {
        // Post-increment fills slots 0 and 1 and leaves ChannelCount at 2, with channels numbered
        // 1 and 5 at 446.00625 MHz.
        ChannelRecord& channel = state.Doc.ChannelList[state.Doc.ChannelCount++];
        channel.Number = static_cast<int16_t>(number);
        channel.InUse = 1;
        channel.RxFreq = "44600625";
        channel.TxFreq = "44600625";
        channel.RxTone = kToneOff;
        channel.TxTone = kToneOff;
    }
    return state;
}

ChannelRecord& Channel(ProgramState& state, int number) {
    // Searches every slot, including those above the count, and returns the first with that
    // number; the throw ends a test whose channel is missing.
    for (ChannelRecord& c : state.Doc.ChannelList)
        if (c.Number == number)
            return c;
    throw std::invalid_argument("no channel");
}

TEST(DocumentDiff, EqualDocumentsHaveNoDifference) {
    const ProgramState state = TwoChannels();
    EXPECT_TRUE(DiffDocuments(state, state, 1).empty());
}

TEST(DocumentDiff, ReorderedChannelsAreNoDifference) {
    const ProgramState a = TwoChannels();
    ProgramState b = a;
    std::swap(b.Doc.ChannelList[0], b.Doc.ChannelList[1]);
    // Channels are matched by number, not slot, so the swap reports nothing.
    EXPECT_TRUE(DiffDocuments(a, b, 1).empty());
}

TEST(DocumentDiff, ToneOfChannelFiveAndAScanSettingByNameInBothLanguages) {
    const ProgramState a = TwoChannels();
    ProgramState b = a;
    Channel(b, 5).TxTone = ToneTextToCode("88.5", 1);
    b.Doc.Scan.LookBackA = 20; // 2.0 s where a has 1.0 s

    struct Case {
        int language;
        std::string channelLine;
        std::string window;
        std::string caption;
    };
    const Case cases[] = {
        {1, "Channel 5 / CTCSS/DCS Encode: ", "Scan Information", "Look Back Time A[s]"},
        {2, "信道 5 / CTCSS/DCS 编码: ", "扫描信息", "回看时间 A[秒]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const auto differences = DiffDocuments(a, b, c.language);
        // Channel differences come first; a settings difference has channel 0 and is named by
        // window and caption in the requested language.
        ASSERT_EQ(differences.size(), 2u);
        EXPECT_EQ(differences[0].channel, 5);
        // rfind(prefix, 0) == 0 tests that the line starts with the prefix.
        EXPECT_EQ(DifferenceLine(differences[0]).rfind(c.channelLine, 0), 0u)
            << DifferenceLine(differences[0]);
        EXPECT_EQ(differences[0].right, "88.5");
        EXPECT_EQ(differences[1].channel, 0);
        EXPECT_EQ(differences[1].where, c.window);
        EXPECT_EQ(differences[1].what, c.caption);
        // The stored 20 shows as "2.0", one tenth of the number.
        EXPECT_EQ(differences[1].right, "2.0");
    }
}

// Fields the grid has no column for, and the VFO, differ too: a comparison that left them out
// would call two different radios equal.
TEST(DocumentDiff, FieldsOnlyTheEditDialogShowsAndTheVfoAreCompared) {
    struct Case {
        const char* name;
        void (*change)(ProgramState&);
        std::string line;
    };
    const Case cases[] = {
        {"talk around", [](ProgramState& s) { Channel(s, 5).TalkAround = 1; },
         "Channel 5 / Talk Around: Off -> On"},
        {"reverse", [](ProgramState& s) { Channel(s, 1).Reverse = 1; },
         "Channel 1 / Reverse: Off -> On"},
        {"busy lock-out", [](ProgramState& s) { Channel(s, 5).BusyLockout = 1; },
         "Channel 5 / Busy Channel Lock-out: "},
        {"VFO frequency",
         [](ProgramState& s) {
             s.Side.VfoRecord.InUse = 1;
             s.Side.VfoRecord.RxFreq = "44650000";
         },
         "Channel VFO / RX Frequency: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState a = TwoChannels();
        // The VFO starts as a copy of channel 1 with number 0, so only the case's change differs;
        // VFO differences read "Channel VFO".
        a.Side.VfoRecord = a.Doc.ChannelList[0];
        a.Side.VfoRecord.Number = 0;
        ProgramState b = a;
        c.change(b);
        const auto differences = DiffDocuments(a, b, 1);
        ASSERT_EQ(differences.size(), 1u);
        EXPECT_EQ(DifferenceLine(differences[0]).rfind(c.line, 0), 0u)
            << DifferenceLine(differences[0]);
    }
}

TEST(DocumentDiff, AChannelOnOneSideOnlyIsOneLine) {
    const ProgramState a = TwoChannels();
    ProgramState b = a;
    // Channel 5 stays in slot 1 but is no longer counted, so it is absent on the right.
    b.Doc.ChannelCount = 1; // channel 5 gone
    const auto differences = DiffDocuments(a, b, 1);
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differences[0].where, "Channel 5");
    EXPECT_EQ(differences[0].right, "(no channel)");
    // The left side describes the channel, with "44600625" shown as 446.00625.
    EXPECT_NE(differences[0].left.find("446.00625"), std::string::npos) << differences[0].left;
}

TEST(DocumentDiff, ImageAddressesBelongToTheirChannels) {
    struct Case {
        int address;
        uint8_t bits;
        int channel;
    };
    const Case cases[] = {
        {0x000, 1, 0},  {0x010, 1, 1},    {0x01F, 1, 1}, {0x050, 1, 5}, {0x1F0, 1, 0},
        {0x210, 1, 31}, {0x890, 0x10, 5}, {0x8A1, 1, 9}, {0x8B0, 1, 0}, {0x9E0, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImageChannelAt(c.address, c.bits), c.channel) << std::hex << c.address;
    EXPECT_EQ(ChannelImageOffset(31), 0x210);
}

TEST(DocumentDiff, NotAsWrittenNamesTheAddressAndWhatLivesThere) {
    ProgramState state = TwoChannels();
    ClearImage(state.Image);
    // The image is cleared and then packed from the state, so its bytes follow the document.
    PackImage(state);
    struct Case {
        int address;
        std::string expected;
    };
    const int five = ChannelImageOffset(5);
    const Case cases[] = {
        {five + image::kRecordRxFreq + 2, "0x0052 (Channel 5 / RX Frequency: "},
        {image::kScanBytes + 2, "Scan Information / Look Back Time A[s]"},
        // A byte no document field shows: the address alone.
        {image::kIdentity + 10, "(address 0x0A5A)"},
    };
    for (const Case& c : cases) {
        RadioImage readBack = state.Image;
        // Flipping bit 0x02 always makes the read-back byte differ from the written one.
        readBack[c.address] ^= 0x02;
        const std::string text = NotAsWrittenText(state, state.Image, readBack, c.address, 1);
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
        // Every text starts with the same sentence, whatever the address.
        EXPECT_EQ(text.rfind("The radio is not as written", 0), 0u) << text;
    }
}

} // namespace
} // namespace r4mxt
