/*
 * Tests the channel list, kept in state.Doc.ChannelList with ChannelCount slots in use, together
 * with the VFO record in state.Side. Channels are added, deleted, and copied, cut and pasted
 * through state.Clipboard. Transmit frequencies are clamped to the band, and the scan priority
 * channel is reset when its channel goes. Slots keep insertion order, and deleting moves later
 * slots up. The DcsTable tests read dec.tbl from ProgramDir into DcsCodeTable.
 */
#include "model/channels.h"
#include "model/file_io.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

namespace r4mxt {
namespace {

class Channels : public ::testing::Test {
  protected:
    void SetUp() override {
        state.SetBand("400 - 480 MHz");
        // 255 is the no-priority value the deletion tests expect the priority channel to fall back
        // to.
        state.Doc.Scan.PriorityChannel = 255;
    }
    void Add(std::initializer_list<int> numbers) {
        for (const int n : numbers) {
            AddChannel(state, n, "446.00000");
        }
    }
    // Channel numbers in slot order, unlike FillChannelNumberList, which the tests show sorted.
    std::vector<int> SlotNumbers() const {
        std::vector<int> numbers;
        for (int i = 0; i < state.Doc.ChannelCount; ++i) {
            numbers.push_back(state.Doc.ChannelList[i].Number);
        }
        return numbers;
    }
    ProgramState state;
};

TEST_F(Channels, AddChannelDefaults) {
    state.Doc.ChannelList[0].AutodialIndex = 5; // leftovers of the slot must not survive
    // 500 MHz lies above the 400 - 480 MHz band, so receive keeps 50000000 while transmit is
    // clamped to 48000000.
    AddChannel(state, 9, "500.00000");
    ASSERT_EQ(state.Doc.ChannelCount, 1);
    ChannelRecord expected;
    expected.Number = 9;
    expected.InUse = 1;
    expected.RxFreq = "50000000";
    expected.TxFreq = "48000000"; // transmit clamped to the band, receive kept
    expected.TxFlag = 1;
    expected.RxTone = "FFFF";
    expected.TxTone = "FFFF";
    expected.TxPower = 1;
    expected.ScanAdd = 1;
    expected.Spacing = 1;
    EXPECT_EQ(state.Doc.ChannelList[0], expected);
}

TEST_F(Channels, AddChannelWithBandExtensionKeepsTransmit) {
    // With the band extension on, transmit at 500 MHz is not clamped.
    state.Side.BandExtension = 1;
    AddChannel(state, 1, "500.00000");
    EXPECT_EQ(state.Doc.ChannelList[0].TxFreq.str(), "50000000");
}

TEST_F(Channels, SetVfoIsAChannelWithNumberZeroOutOfScan) {
    SetVfo(state, "440.00000");
    const ChannelRecord& vfo = state.Side.VfoRecord;
    EXPECT_EQ(vfo.Number, 0);
    EXPECT_EQ(vfo.InUse, 1);
    EXPECT_EQ(vfo.ScanAdd, 0);
    EXPECT_EQ(vfo.RxFreq.str(), "44000000");
    EXPECT_EQ(vfo.TxFreq.str(), "44000000");
    EXPECT_EQ(ChannelByNumber(state, 0), &state.Side.VfoRecord);
    DeleteChannel(state, 0);
    EXPECT_EQ(state.Side.VfoRecord.InUse, 0);
    EXPECT_EQ(ChannelByNumber(state, 0), nullptr);
}

TEST_F(Channels, AddRefusesDuplicatesAndAFullList) {
    Add({3});
    // A second AddChannel for number 3 is ignored, so the first frequency stays.
    AddChannel(state, 3, "447.00000");
    EXPECT_EQ(state.Doc.ChannelCount, 1);
    EXPECT_EQ(state.Doc.ChannelList[0].RxFreq.str(), "44600000");
    // Number 3 is skipped again as a duplicate; the other numbers fill the list to kMaxChannels,
    // after which the next add is refused.
    for (int n = 1; n <= kMaxChannels; ++n) {
        AddChannel(state, n, "446.00000");
    }
    EXPECT_EQ(state.Doc.ChannelCount, kMaxChannels);
    AddChannel(state, 129, "446.00000");
    EXPECT_EQ(state.Doc.ChannelCount, kMaxChannels);
}

TEST_F(Channels, DeleteMovesLaterSlotsUp) {
    Add({5, 2, 9, 7});
    DeleteChannel(state, 2);
    EXPECT_EQ(SlotNumbers(), (std::vector<int>{5, 9, 7}));
    // Deleting a number that is not in the list changes nothing.
    DeleteChannel(state, 42);
    EXPECT_EQ(SlotNumbers(), (std::vector<int>{5, 9, 7}));
    // FindChannel returns the channel number itself when that channel is present, and -1
    // otherwise.
    EXPECT_EQ(FindChannel(state, 9), 9);
    EXPECT_EQ(FindChannel(state, 2), -1);
    EXPECT_EQ(FillChannelNumberList(state), (std::vector<int>{5, 7, 9}));
}

TEST_F(Channels, PriorityChannelFollowsDeletion) {
    Add({1, 2, 3});
    state.Doc.Scan.PriorityChannel = 2;
    // Deleting another channel keeps the priority; deleting channel 2 itself resets it to 255.
    DeleteChannel(state, 3);
    EXPECT_EQ(state.Doc.Scan.PriorityChannel, 2);
    DeleteChannel(state, 2);
    EXPECT_EQ(state.Doc.Scan.PriorityChannel, 255);
}

TEST_F(Channels, OpenScanWindowChecksThePriorityChannelItself) {
    Add({1, 2});
    state.Doc.Scan.PriorityChannel = 2;
    // With ByScanWindow, PriorityChannel stays 2 even though channel 2 is deleted.
    DeleteChannel(state, 2, PriorityCheck::ByScanWindow);
    EXPECT_EQ(state.Doc.Scan.PriorityChannel, 2);
}

TEST_F(Channels, AddChecksThePriorityChannel) {
    // 7 is not in the list, so adding channel 1 resets the priority to 255.
    state.Doc.Scan.PriorityChannel = 7;
    Add({1});
    EXPECT_EQ(state.Doc.Scan.PriorityChannel, 255);
}

TEST_F(Channels, PasteOntoAMissingChannelAppendsIt) {
    Add({1, 2});
    SetChannelField(state, *ChannelByNumber(state, 1), ChannelField::TxPower, "Low");
    CopyChannel(state, 1);
    PasteChannel(state, 8);
    EXPECT_EQ(SlotNumbers(), (std::vector<int>{1, 2, 8}));
    // The pasted copy equals channel 1 in every field except its number.
    ChannelRecord expected = *ChannelByNumber(state, 1);
    expected.Number = 8;
    EXPECT_EQ(*ChannelByNumber(state, 8), expected);
}

TEST_F(Channels, PasteOntoAnExistingChannelKeepsItsNumberAndSlot) {
    Add({1, 2});
    SetChannelField(state, *ChannelByNumber(state, 2), ChannelField::RxFreq, "447.12500");
    CopyChannel(state, 2);
    // Pasting onto an existing channel overwrites its fields but keeps number 1 and its slot.
    PasteChannel(state, 1);
    EXPECT_EQ(SlotNumbers(), (std::vector<int>{1, 2}));
    EXPECT_EQ(ChannelByNumber(state, 1)->RxFreq.str(), "44712500");
    EXPECT_EQ(ChannelByNumber(state, 1)->Number, 1);
}

TEST_F(Channels, PasteAfterCopyingAMissingChannelDeletesTheTarget) {
    Add({1, 2, 3});
    CopyChannel(state, 1);
    // Copying a missing number empties the clipboard, and pasting an empty clipboard deletes the
    // target.
    CopyChannel(state, 50);
    EXPECT_EQ(state.Clipboard.InUse, 0);
    PasteChannel(state, 2);
    EXPECT_EQ(SlotNumbers(), (std::vector<int>{1, 3}));
}

TEST_F(Channels, CutRemovesAndPasteBringsBack) {
    Add({1, 2, 3});
    const ChannelRecord two = *ChannelByNumber(state, 2);
    CutChannel(state, 2);
    EXPECT_EQ(SlotNumbers(), (std::vector<int>{1, 3}));
    // The pasted channel goes into a new last slot, not its old position.
    PasteChannel(state, 2);
    EXPECT_EQ(SlotNumbers(), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(*ChannelByNumber(state, 2), two);
}

TEST_F(Channels, CuttingTheVfoRowKeepsTheVfo) {
    SetVfo(state, "440.00000");
    Add({1});
    CopyChannel(state, 1);
    // Cutting row 0 empties the clipboard but does not remove the VFO.
    CutChannel(state, 0);
    EXPECT_EQ(state.Clipboard.InUse, 0);
    EXPECT_EQ(state.Side.VfoRecord.InUse, 1);
}

TEST_F(Channels, PasteOnTheVfoRowFillsTheVfoOutOfScan) {
    Add({1});
    CopyChannel(state, 1);
    // Pasting on row 0 fills the VFO with number 0 and ScanAdd 0 and leaves the list unchanged.
    PasteChannel(state, 0);
    EXPECT_EQ(state.Side.VfoRecord.InUse, 1);
    EXPECT_EQ(state.Side.VfoRecord.Number, 0);
    EXPECT_EQ(state.Side.VfoRecord.ScanAdd, 0);
    EXPECT_EQ(SlotNumbers(), (std::vector<int>{1}));
}

TEST_F(Channels, ReclampFollowsTheBandExtension) {
    state.Side.BandExtension = 1;
    SetVfo(state, "510.00000");
    Add({1, 2});
    SetChannelField(state, *ChannelByNumber(state, 1), ChannelField::RxFreq, "505.00000");
    SetChannelField(state, *ChannelByNumber(state, 1), ChannelField::TxFreq, "505.00000");
    SetChannelField(state, *ChannelByNumber(state, 2), ChannelField::TxFreq, "");
    // With the extension off, reclamping pulls the 510 and 505 MHz transmit frequencies down to
    // 48000000. Receive stays at 505, and the non-transmitting channel stays FFFFFFFF.
    state.Side.BandExtension = 0;
    ReclampTxFrequencies(state);
    EXPECT_EQ(state.Side.VfoRecord.TxFreq.str(), "48000000");
    EXPECT_EQ(ChannelByNumber(state, 1)->TxFreq.str(), "48000000");
    EXPECT_EQ(ChannelByNumber(state, 1)->RxFreq.str(), "50500000");
    EXPECT_EQ(ChannelByNumber(state, 2)->TxFreq.str(), "FFFFFFFF");
}

TEST(DcsTable, ReadsEntriesWithTheNinthBitAbove50) {
    testing::TempHome home(false);
    // Byte i holds i + 1, so entry n comes from byte n - 1 and reads n up to 50; entries from 51
    // up read n + 256.
    Bytes table(107);
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = static_cast<uint8_t>(i + 1);
    }
    ASSERT_TRUE(WriteFileAtomically(home / "dec.tbl", table));
    ProgramState state;
    state.ProgramDir = home.str();
    // nullopt means no message: the table loaded.
    EXPECT_EQ(LoadDcsTable(state), std::nullopt);
    EXPECT_EQ(state.DcsCodeTable[1], 1);
    EXPECT_EQ(state.DcsCodeTable[50], 50);
    EXPECT_EQ(state.DcsCodeTable[51], 51 + 256);
    EXPECT_EQ(state.DcsCodeTable[83], 83 + 256);
}

TEST(DcsTable, MissingOrShortFileIsReported) {
    testing::TempHome home(false);
    ProgramState state;
    state.ProgramDir = home.str();
    // A missing file and a 20-byte file both give ReadDecTblError, and the short file leaves entry
    // 1 at 0.
    EXPECT_EQ(LoadDcsTable(state), Msg::ReadDecTblError);
    ASSERT_TRUE(WriteFileAtomically(home / "dec.tbl", Bytes(20, 1)));
    EXPECT_EQ(LoadDcsTable(state), Msg::ReadDecTblError);
    EXPECT_EQ(state.DcsCodeTable[1], 0);
}

} // namespace
} // namespace r4mxt
