#include "model/channel_texts.h"
#include "model/channels.h"

#include <gtest/gtest.h>

namespace r4mxt {
namespace {

class ChannelFields : public ::testing::Test {
  protected:
    void SetUp() override {
        state.SetBand("400 - 480 MHz");
        AddChannel(state, 1, "446.00000");
        channel = ChannelByNumber(state, 1);
        ASSERT_NE(channel, nullptr);
    }
    void Set(int item, std::string_view text) { SetChannelField(state, *channel, item, text); }
    std::string Rx() const { return channel->RxTone.str(); }
    std::string Tx() const { return channel->TxTone.str(); }

    ProgramState state;
    ChannelRecord* channel = nullptr;
};

TEST_F(ChannelFields, Frequencies) {
    Set(kRxFreqItem, "446.00625");
    EXPECT_EQ(channel->RxFreq.str(), "44600625");
    Set(kTxFreqItem, "447.50000");
    EXPECT_EQ(channel->TxFreq.str(), "44750000");
    EXPECT_EQ(channel->TxFlag, 0);
}

TEST_F(ChannelFields, EmptyTransmitClearsEncodeAndReverse) {
    Set(kTxToneItem, "D023N");
    Set(kReverseItem, "1");
    Set(kTxFreqItem, "");
    EXPECT_EQ(channel->TxFreq.str(), "FFFFFFFF");
    EXPECT_EQ(channel->TxFlag, 1);
    EXPECT_EQ(Tx(), "FFFF");
    EXPECT_EQ(channel->Reverse, 0);
}

TEST_F(ChannelFields, DecodeToneOnAToneFreeChannelSetsEncodeToo) {
    Set(kRxToneItem, "D023N");
    EXPECT_EQ(Rx(), "0201");
    EXPECT_EQ(Tx(), "0201");
    // Once the decode tone is set, changing it leaves the encode tone alone.
    Set(kRxToneItem, "67.0");
    EXPECT_EQ(Rx(), "0100");
    EXPECT_EQ(Tx(), "0201");
}

TEST_F(ChannelFields, DecodeToneKeepsAnEncodeToneAlreadySet) {
    Set(kTxToneItem, "254.1");
    ASSERT_EQ(Rx(), "0131"); // encode on a tone-free channel sets decode too
    Set(kRxToneItem, "None");
    Set(kRxToneItem, "D023I");
    EXPECT_EQ(Rx(), "0301");
    EXPECT_EQ(Tx(), "0131");
}

TEST_F(ChannelFields, EncodeToneSetsDecodeOnlyWhenBothWereOff) {
    Set(kTxToneItem, "67.0");
    EXPECT_EQ(Rx(), "0100");
    EXPECT_EQ(Tx(), "0100");
    Set(kTxToneItem, "D765I");
    EXPECT_EQ(Rx(), "0100");
    EXPECT_EQ(Tx(), "0373");
}

TEST_F(ChannelFields, ClearingTheDecodeToneTurnsRepeaterIntoCarrier) {
    Set(kRxToneItem, "D023N");
    Set(kBusyLockoutItem, "Repeater");
    ASSERT_EQ(channel->BusyLockout, 2);
    Set(kRxToneItem, "None");
    EXPECT_EQ(Rx(), "FFFF");
    EXPECT_EQ(channel->BusyLockout, 1);
}

TEST_F(ChannelFields, RepeaterWithoutDecodeToneBecomesCarrierOnOptSignal) {
    channel->BusyLockout = 2;
    Set(kOptSignalItem, "DTMF");
    EXPECT_EQ(channel->OptSignal, 1);
    EXPECT_EQ(channel->BusyLockout, 1);
}

TEST_F(ChannelFields, OptSignalNoneDropsWhatDependsOnIt) {
    Set(kRxToneItem, "D023N");
    Set(kOptSignalItem, "FleetSync");
    Set(kBusyLockoutItem, "Option Signalling");
    Set(kSpUnmuteItem, "QT/DQT or Opt.Sig");
    ASSERT_EQ(channel->OptSignal, 2);
    ASSERT_EQ(channel->BusyLockout, 3);
    ASSERT_EQ(channel->SpUnmute, 2);
    Set(kOptSignalItem, "None");
    EXPECT_EQ(channel->OptSignal, 0);
    EXPECT_EQ(channel->BusyLockout, 0);
    EXPECT_EQ(channel->SpUnmute, 0);

    channel->BusyLockout = 2;
    channel->SpUnmute = 0;
    Set(kOptSignalItem, "None");
    EXPECT_EQ(channel->BusyLockout, 2); // kept: the channel has a decode tone
}

TEST_F(ChannelFields, SpUnmuteUsesTheTextsOfTheDecodeVariant) {
    Set(kSpUnmuteItem, "Carrier + Opt.Sig.");
    EXPECT_EQ(channel->SpUnmute, 1);
    Set(kSpUnmuteItem, "QT/DQT or Opt.Sig"); // not a text of a channel without decode tone
    EXPECT_EQ(channel->SpUnmute, 1);
    Set(kRxToneItem, "67.0");
    Set(kSpUnmuteItem, "QT/DQT or Opt.Sig");
    EXPECT_EQ(channel->SpUnmute, 2);
}

TEST_F(ChannelFields, SimpleChoicesAndNumbers) {
    const struct {
        int item;
        const char* text;
        int16_t ChannelRecord::*field;
        int expected;
    } cases[] = {
        {kTxPowerItem, "Low", &ChannelRecord::TxPower, 0},
        {kTxPowerItem, "High", &ChannelRecord::TxPower, 1},
        {kScanAddItem, "Del", &ChannelRecord::ScanAdd, 0},
        {kScanAddItem, "Add", &ChannelRecord::ScanAdd, 1},
        {kPttIdItem, "On", &ChannelRecord::PttId, 1},
        {kPttIdItem, "Off", &ChannelRecord::PttId, 0},
        {kSpacingItem, "12.5K(Narrow)", &ChannelRecord::Spacing, 0},
        {kSpacingItem, "25K(Wide)", &ChannelRecord::Spacing, 1},
        {kBusyLockoutItem, "Option Signalling", &ChannelRecord::BusyLockout, 3},
        {kBusyLockoutItem, "Off", &ChannelRecord::BusyLockout, 0},
        {kAutodialItem, "3", &ChannelRecord::AutodialIndex, 2},
        {kReserved2Item, "7", &ChannelRecord::Reserved2, 7},
        {kReserved3Item, "9", &ChannelRecord::Reserved3, 9},
        {kScanAddNumberItem, "0", &ChannelRecord::ScanAdd, 0},
        {kScanAddNumberItem, "1", &ChannelRecord::ScanAdd, 1},
        {kReverseItem, "1", &ChannelRecord::Reverse, 1},
        {kTalkAroundItem, "1", &ChannelRecord::TalkAround, 1},
    };
    for (const auto& c : cases) {
        Set(c.item, c.text);
        EXPECT_EQ(channel->*c.field, c.expected) << "item " << c.item << " " << c.text;
    }
}

TEST_F(ChannelFields, TheVfoIsNeverScanned) {
    SetVfo(state, "440.00000");
    ChannelRecord& vfo = state.Side.VfoRecord;
    SetChannelField(state, vfo, kScanAddItem, "Add");
    EXPECT_EQ(vfo.ScanAdd, 0);
    SetChannelField(state, vfo, kScanAddNumberItem, "1");
    EXPECT_EQ(vfo.ScanAdd, 0);
}

TEST_F(ChannelFields, ChineseTexts) {
    state.LanguageIndex = 2;
    Set(kTxPowerItem, "低");
    EXPECT_EQ(channel->TxPower, 0);
    Set(kSpacingItem, "12.5K(窄带)");
    EXPECT_EQ(channel->Spacing, 0);
    Set(kScanAddItem, "删除");
    EXPECT_EQ(channel->ScanAdd, 0);
    Set(kScanAddItem, "添加");
    EXPECT_EQ(channel->ScanAdd, 1);
    Set(kRxToneItem, "D023N");
    Set(kBusyLockoutItem, "Repeater");
    EXPECT_EQ(channel->BusyLockout, 2);
    Set(kRxToneItem, "无");
    EXPECT_EQ(Rx(), "FFFF");
    EXPECT_EQ(channel->BusyLockout, 1);
}

TEST(CellText, EnglishAndChinese) {
    ProgramState state;
    state.SetBand("446 - 447 MHz");
    AddChannel(state, 4, "446.00625");
    const ChannelRecord& channel = *ChannelByNumber(state, 4);
    const struct {
        int item;
        const char* english;
        const char* chinese;
    } cases[] = {
        {kRxToneItem, "None", "无"},        {kTxPowerItem, "High", "高"},
        {kScanAddItem, "Add", "添加"},      {kOptSignalItem, "None", "无"},
        {kPttIdItem, "Off", "关"},          {kSpacingItem, "25K(Wide)", "25K(宽带)"},
        {kSpUnmuteItem, "Carrier", "BUSY"}, {kBusyLockoutItem, "Off", "关"},
        {kAutodialItem, "1", "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CellText(channel, c.item, 1), c.english) << c.item;
        EXPECT_EQ(CellText(channel, c.item, 2), c.chinese) << c.item;
    }
}

TEST(CellText, DependsOnTheStoredValues) {
    ChannelRecord channel;
    channel.RxTone = "0201";
    channel.TxTone = "0373";
    channel.SpUnmute = 2;
    channel.BusyLockout = 3;
    channel.Spacing = 0;
    channel.TxPower = 0;
    EXPECT_EQ(CellText(channel, kRxToneItem, 1), "D023N");
    EXPECT_EQ(CellText(channel, kTxToneItem, 1), "D765I");
    EXPECT_EQ(CellText(channel, kSpUnmuteItem, 1), "QT/DQT or Opt.Sig");
    EXPECT_EQ(CellText(channel, kSpUnmuteItem, 2), "QT/DQT或可选信令");
    EXPECT_EQ(CellText(channel, kBusyLockoutItem, 1), "Option Signalling");
    EXPECT_EQ(CellText(channel, kBusyLockoutItem, 2), "可选信令");
    EXPECT_EQ(CellText(channel, kSpacingItem, 2), "12.5K(窄带)");
    EXPECT_EQ(CellText(channel, kTxPowerItem, 2), "低");
    channel.OptSignal = 5;
    EXPECT_EQ(CellText(channel, kOptSignalItem, 1), "");
}

TEST(ChoiceTexts, ToneListStartsWithNone) {
    const auto tones = ChoiceTexts(kRxToneItem, 2);
    ASSERT_EQ(tones.size(), 283u);
    EXPECT_EQ(tones[0], "无");
    EXPECT_EQ(tones[1], "67.0");
    EXPECT_EQ(ChannelNumberText(0), "VFO");
    EXPECT_EQ(ChannelNumberText(128), "128");
}

} // namespace
} // namespace r4mxt
