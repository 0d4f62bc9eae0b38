/*
 * Tests how SetChannelField parses texts into one channel's stored fields and how CellText shows
 * them back, in languages 1 and 2. Some fields change others. The two tones fill each other when
 * both were off. An empty transmit frequency clears the encode tone and Reverse. BusyLockout and
 * SpUnmute fall back when the decode tone or optional signal they need is removed. The fixture
 * sets a 400 - 480 MHz band and adds channel 1 before each test, so every Set call acts on a real
 * slot.
 */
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
        // This points into the channel list. It stays valid within each test, since no test here
        // adds or deletes list channels.
        channel = ChannelByNumber(state, 1);
        ASSERT_NE(channel, nullptr);
    }
    void Set(ChannelField item, std::string_view text) {
        SetChannelField(state, *channel, item, text);
    }
    // Return the raw four-character stored tone codes, compared against the code strings the tests
    // expect.
    std::string Rx() const { return channel->RxTone.str(); }
    std::string Tx() const { return channel->TxTone.str(); }

    ProgramState state;
    ChannelRecord* channel = nullptr;
};

TEST_F(ChannelFields, Frequencies) {
    Set(ChannelField::RxFreq, "446.00625");
    // 446.00625 MHz is stored as eight digits in 10 Hz units.
    EXPECT_EQ(channel->RxFreq.str(), "44600625");
    Set(ChannelField::TxFreq, "447.50000");
    EXPECT_EQ(channel->TxFreq.str(), "44750000");
    EXPECT_EQ(channel->TxFlag, 0);
}

TEST_F(ChannelFields, EmptyTransmitClearsEncodeAndReverse) {
    Set(ChannelField::TxTone, "D023N");
    Set(ChannelField::Reverse, "1");
    Set(ChannelField::TxFreq, "");
    // An empty transmit text stores all-F digits and sets TxFlag to 1. The encode tone becomes
    // FFFF and Reverse drops to 0.
    EXPECT_EQ(channel->TxFreq.str(), "FFFFFFFF");
    EXPECT_EQ(channel->TxFlag, 1);
    EXPECT_EQ(Tx(), "FFFF");
    EXPECT_EQ(channel->Reverse, 0);
}

TEST_F(ChannelFields, DecodeToneOnAToneFreeChannelSetsEncodeToo) {
    // Both tones start as FFFF, so setting the decode tone copies it into the encode tone.
    Set(ChannelField::RxTone, "D023N");
    EXPECT_EQ(Rx(), "0201");
    EXPECT_EQ(Tx(), "0201");
    // Once the decode tone is set, changing it leaves the encode tone alone.
    Set(ChannelField::RxTone, "67.0");
    EXPECT_EQ(Rx(), "0100");
    EXPECT_EQ(Tx(), "0201");
}

TEST_F(ChannelFields, DecodeToneKeepsAnEncodeToneAlreadySet) {
    Set(ChannelField::TxTone, "254.1");
    ASSERT_EQ(Rx(), "0131"); // encode on a tone-free channel sets decode too
    Set(ChannelField::RxTone, "None");
    // After None clears the decode tone, the encode tone still holds 254.1, so the new decode tone
    // leaves it alone.
    Set(ChannelField::RxTone, "D023I");
    EXPECT_EQ(Rx(), "0301");
    EXPECT_EQ(Tx(), "0131");
}

TEST_F(ChannelFields, EncodeToneSetsDecodeOnlyWhenBothWereOff) {
    Set(ChannelField::TxTone, "67.0");
    EXPECT_EQ(Rx(), "0100");
    EXPECT_EQ(Tx(), "0100");
    // The decode tone is already set, so a new encode tone does not change it.
    Set(ChannelField::TxTone, "D765I");
    EXPECT_EQ(Rx(), "0100");
    EXPECT_EQ(Tx(), "0373");
}

TEST_F(ChannelFields, ClearingTheDecodeToneTurnsRepeaterIntoCarrier) {
    Set(ChannelField::RxTone, "D023N");
    Set(ChannelField::BusyLockout, "Repeater");
    ASSERT_EQ(channel->BusyLockout, 2);
    // Repeater (2) needs a decode tone; clearing the tone drops BusyLockout to 1.
    Set(ChannelField::RxTone, "None");
    EXPECT_EQ(Rx(), "FFFF");
    EXPECT_EQ(channel->BusyLockout, 1);
}

TEST_F(ChannelFields, RepeaterWithoutDecodeToneBecomesCarrierOnOptSignal) {
    // Written directly, so the channel has Repeater with no decode tone; setting OptSignal then
    // drops it to 1.
    channel->BusyLockout = 2;
    Set(ChannelField::OptSignal, "DTMF");
    EXPECT_EQ(channel->OptSignal, 1);
    EXPECT_EQ(channel->BusyLockout, 1);
}

TEST_F(ChannelFields, OptSignalNoneDropsWhatDependsOnIt) {
    Set(ChannelField::RxTone, "D023N");
    Set(ChannelField::OptSignal, "FleetSync");
    Set(ChannelField::BusyLockout, "Option Signalling");
    Set(ChannelField::SpUnmute, "QT/DQT or Opt.Sig");
    ASSERT_EQ(channel->OptSignal, 2);
    ASSERT_EQ(channel->BusyLockout, 3);
    ASSERT_EQ(channel->SpUnmute, 2);
    // Option Signalling (3) and the QT/DQT or Opt.Sig unmute (2) both depend on an optional
    // signal, so choosing None resets both to 0.
    Set(ChannelField::OptSignal, "None");
    EXPECT_EQ(channel->OptSignal, 0);
    EXPECT_EQ(channel->BusyLockout, 0);
    EXPECT_EQ(channel->SpUnmute, 0);

    // Second case: Repeater on a channel with a decode tone does not depend on OptSignal.
    channel->BusyLockout = 2;
    channel->SpUnmute = 0;
    Set(ChannelField::OptSignal, "None");
    EXPECT_EQ(channel->BusyLockout, 2); // kept: the channel has a decode tone
}

TEST_F(ChannelFields, SpUnmuteUsesTheTextsOfTheDecodeVariant) {
    Set(ChannelField::SpUnmute, "Carrier + Opt.Sig.");
    EXPECT_EQ(channel->SpUnmute, 1);
    Set(ChannelField::SpUnmute, "QT/DQT or Opt.Sig"); // not a text of a channel without decode tone
    EXPECT_EQ(channel->SpUnmute, 1);
    // Once there is a decode tone, the decode-variant texts apply and the same text stores 2.
    Set(ChannelField::RxTone, "67.0");
    Set(ChannelField::SpUnmute, "QT/DQT or Opt.Sig");
    EXPECT_EQ(channel->SpUnmute, 2);
}

TEST_F(ChannelFields, SimpleChoicesAndNumbers) {
    const struct {
        ChannelField item;
        const char* text;
        // Member pointer to the record field each case checks, so one loop covers every case.
        int16_t ChannelRecord::*field;
        int expected;
    } cases[] = {
        {ChannelField::TxPower, "Low", &ChannelRecord::TxPower, 0},
        {ChannelField::TxPower, "High", &ChannelRecord::TxPower, 1},
        {ChannelField::ScanAdd, "Del", &ChannelRecord::ScanAdd, 0},
        {ChannelField::ScanAdd, "Add", &ChannelRecord::ScanAdd, 1},
        {ChannelField::PttId, "On", &ChannelRecord::PttId, 1},
        {ChannelField::PttId, "Off", &ChannelRecord::PttId, 0},
        {ChannelField::Spacing, "12.5K(Narrow)", &ChannelRecord::Spacing, 0},
        {ChannelField::Spacing, "25K(Wide)", &ChannelRecord::Spacing, 1},
        {ChannelField::BusyLockout, "Option Signalling", &ChannelRecord::BusyLockout, 3},
        {ChannelField::BusyLockout, "Off", &ChannelRecord::BusyLockout, 0},
        {ChannelField::AutodialIndex, "3", &ChannelRecord::AutodialIndex, 2},
        {ChannelField::Reserved2, "7", &ChannelRecord::Reserved2, 7},
        {ChannelField::Reserved3, "9", &ChannelRecord::Reserved3, 9},
        {ChannelField::ScanAddNumber, "0", &ChannelRecord::ScanAdd, 0},
        {ChannelField::ScanAddNumber, "1", &ChannelRecord::ScanAdd, 1},
        {ChannelField::Reverse, "1", &ChannelRecord::Reverse, 1},
        {ChannelField::TalkAround, "1", &ChannelRecord::TalkAround, 1},
    };
    // Cases run in order on the same channel, so each sees what earlier ones left. AutodialIndex
    // text 3 stores 2, and ScanAddNumber writes ScanAdd from a digit.
    for (const auto& c : cases) {
        Set(c.item, c.text);
        EXPECT_EQ(channel->*c.field, c.expected)
            << "item " << static_cast<int>(c.item) << " " << c.text;
    }
}

TEST_F(ChannelFields, TheVfoIsNeverScanned) {
    SetVfo(state, "440.00000");
    ChannelRecord& vfo = state.Side.VfoRecord;
    // The VFO stays out of scan: both the text and the digit form of ScanAdd leave it at 0.
    SetChannelField(state, vfo, ChannelField::ScanAdd, "Add");
    EXPECT_EQ(vfo.ScanAdd, 0);
    SetChannelField(state, vfo, ChannelField::ScanAddNumber, "1");
    EXPECT_EQ(vfo.ScanAdd, 0);
}

TEST_F(ChannelFields, ChineseTexts) {
    // Language 2 makes SetChannelField accept the Chinese list texts.
    state.LanguageIndex = 2;
    Set(ChannelField::TxPower, "低");
    EXPECT_EQ(channel->TxPower, 0);
    Set(ChannelField::Spacing, "12.5K(窄带)");
    EXPECT_EQ(channel->Spacing, 0);
    Set(ChannelField::ScanAdd, "删除");
    EXPECT_EQ(channel->ScanAdd, 0);
    Set(ChannelField::ScanAdd, "添加");
    EXPECT_EQ(channel->ScanAdd, 1);
    Set(ChannelField::RxTone, "D023N");
    Set(ChannelField::BusyLockout, "Repeater");
    EXPECT_EQ(channel->BusyLockout, 2);
    // 无 is the language-2 None; it clears the decode tone and turns Repeater into 1, as in
    // English.
    Set(ChannelField::RxTone, "无");
    EXPECT_EQ(Rx(), "FFFF");
    EXPECT_EQ(channel->BusyLockout, 1);
}

TEST(CellText, EnglishAndChinese) {
    ProgramState state;
    state.SetBand("446 - 447 MHz");
    AddChannel(state, 4, "446.00625");
    const ChannelRecord& channel = *ChannelByNumber(state, 4);
    const struct {
        ChannelField item;
        const char* english;
        const char* chinese;
    } cases[] = {
        {ChannelField::RxTone, "None", "无"},
        {ChannelField::TxPower, "High", "高"},
        {ChannelField::ScanAdd, "Add", "添加"},
        {ChannelField::OptSignal, "None", "无"},
        {ChannelField::PttId, "Off", "关"},
        {ChannelField::Spacing, "25K(Wide)", "25K(宽带)"},
        {ChannelField::SpUnmute, "Carrier", "BUSY"},
        {ChannelField::BusyLockout, "Off", "关"},
        {ChannelField::AutodialIndex, "1", "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CellText(channel, c.item, 1), c.english) << static_cast<int>(c.item);
        EXPECT_EQ(CellText(channel, c.item, 2), c.chinese) << static_cast<int>(c.item);
    }
}

TEST(CellText, DependsOnTheStoredValues) {
    // A bare record with no ProgramState, since CellText takes only the record, the field and the
    // language.
    ChannelRecord channel;
    channel.RxTone = "0201";
    channel.TxTone = "0373";
    channel.SpUnmute = 2;
    channel.BusyLockout = 3;
    channel.Spacing = 0;
    channel.TxPower = 0;
    // The stored codes 0201 and 0373 show as D023N and D765I, the same pairs SetChannelField
    // stored in the tests above.
    EXPECT_EQ(CellText(channel, ChannelField::RxTone, 1), "D023N");
    EXPECT_EQ(CellText(channel, ChannelField::TxTone, 1), "D765I");
    EXPECT_EQ(CellText(channel, ChannelField::SpUnmute, 1), "QT/DQT or Opt.Sig");
    EXPECT_EQ(CellText(channel, ChannelField::SpUnmute, 2), "QT/DQT或可选信令");
    EXPECT_EQ(CellText(channel, ChannelField::BusyLockout, 1), "Option Signalling");
    EXPECT_EQ(CellText(channel, ChannelField::BusyLockout, 2), "可选信令");
    EXPECT_EQ(CellText(channel, ChannelField::Spacing, 2), "12.5K(窄带)");
    EXPECT_EQ(CellText(channel, ChannelField::TxPower, 2), "低");
    channel.OptSignal = 5;
    // An OptSignal value with no list entry shows as an empty cell.
    EXPECT_EQ(CellText(channel, ChannelField::OptSignal, 1), "");
}

TEST(ChoiceTexts, ToneListStartsWithNone) {
    const auto tones = ChoiceTexts(ChannelField::RxTone, 2);
    // 283 entries: the language's None text first, then the tones starting at 67.0.
    ASSERT_EQ(tones.size(), 283u);
    EXPECT_EQ(tones[0], "无");
    EXPECT_EQ(tones[1], "67.0");
    // Number 0 shows as VFO; other numbers show as digits.
    EXPECT_EQ(ChannelNumberText(0), "VFO");
    EXPECT_EQ(ChannelNumberText(128), "128");
}

} // namespace
} // namespace r4mxt
