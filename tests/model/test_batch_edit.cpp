/*
 * Tests of applying a BatchEdit to a ProgramState. The fixture adds channels with one receive
 * frequency, applies an edit with a fixed value for its random choices, and reads channels back by
 * number. The tests cover frequency stepping clamped at 446 and 447 MHz, reversed ranges, deleting
 * channels outside the range, transmit modes, tone stepping that wraps through "None", random
 * tones, the busy lockout rule and plain list and flag fields. Each test checks the stored texts
 * and numbers, not the strings shown to the user.
 */
#include "model/batch_edit.h"
#include "model/channel_texts.h"
#include "model/channels.h"
#include "model/tones.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace r4mxt {
namespace {

class BatchEditTest : public ::testing::Test {
  protected:
    // Each test starts with the priority channel at 255, the value it takes once its channel is
    // deleted (see DeleteOutsideTheRangeThenFill), so no channel starts as the priority one.
    void SetUp() override { state.Doc.Scan.PriorityChannel = 255; }

    void Add(std::initializer_list<int> numbers, const char* rx = "446.50000") {
        for (const int n : numbers)
            AddChannel(state, n, rx);
    }
    // The random source always returns randomValue, so random tone choices repeat from run to run:
    // 0 gives the first list position and a value just below 1 gives the last.
    void Apply(const BatchEdit& edit, double randomValue = 0) {
        ApplyBatchEdit(state, edit, [randomValue] { return randomValue; });
    }
    // A missing channel records a test failure but returns a shared default record, so callers can
    // keep reading fields without a null check.
    const ChannelRecord& Channel(int number) {
        const ChannelRecord* channel = ChannelByNumber(state, number);
        EXPECT_NE(channel, nullptr) << "channel " << number;
        static const ChannelRecord none;
        return channel ? *channel : none;
    }
    // TrimNul strips the NUL padding of the stored tone field so it compares equal to a tone code.
    std::string RxTone(int number) { return TrimNul(Channel(number).RxTone.str()); }
    std::string TxTone(int number) { return TrimNul(Channel(number).TxTone.str()); }
    // Turns a position in the receive-tone choice list of language 1 into its stored code;
    // position 0 is "None".
    static std::string ToneCodeAt(int position) {
        return ToneTextToCode(ChoiceTexts(ChannelField::RxTone, 1)[position], 1);
    }

    ProgramState state;
};

// 10 Hz units of 446 MHz + 12.5 kHz × k, no higher than the band edge.
std::string SteppedDigits(int k) {
    // Worked values: k=0 gives 44600000 and k=8 gives 44610000. From k=80, where 1250×80 is
    // 100000, every result is clamped to 44700000, so channels 81 to 128 all hold that value.
    return std::to_string(std::min(44600000 + 1250 * k, 44700000));
}

// The default range covers all 128 channels, so the missing ones are created. Channel 3's 446.9 is
// overwritten by the step value. The default TransmitChoice copies the receive frequency.
TEST_F(BatchEditTest, AllChannelsSteppedFromTheStartClampAtTheBandEdge) {
    Add({3}, "446.90000");
    BatchEdit edit;
    edit.receive = FrequencySteps{446.0, 12.5, StepDirection::Increase};
    edit.transmit = TransmitChoice{};
    Apply(edit);

    ASSERT_EQ(state.Doc.ChannelCount, 128);
    for (int n = 1; n <= 128; ++n) {
        EXPECT_EQ(Channel(n).RxFreq.str(), SteppedDigits(n - 1)) << n;
        EXPECT_EQ(Channel(n).TxFreq.str(), SteppedDigits(n - 1)) << n;
        EXPECT_EQ(Channel(n).TxFlag, 0) << n;
    }
}

// Stepping down from 446.02 MHz gives 44602000, then 44600750; the next step, 44599500, falls
// below 446 MHz and is clamped to 44600000.
TEST_F(BatchEditTest, DecreasingStepsStopAtTheLowEdge) {
    BatchEdit edit;
    edit.first = 1;
    edit.last = 3;
    edit.receive = FrequencySteps{446.02, 12.5, StepDirection::Decrease};
    Apply(edit);
    EXPECT_EQ(Channel(1).RxFreq.str(), "44602000");
    EXPECT_EQ(Channel(2).RxFreq.str(), "44600750");
    EXPECT_EQ(Channel(3).RxFreq.str(), "44600000");
}

// A first greater than last must give the same document and the same channel order as the forward
// range. The reset repeats what SetUp does, so the two documents can be compared.
TEST_F(BatchEditTest, AReversedRangeWorksAsTheForwardOne) {
    BatchEdit edit;
    edit.receive = FrequencySteps{446.1, 25, StepDirection::Increase};
    edit.first = 10;
    edit.last = 5;
    Apply(edit);
    const Document reversed = state.Doc;

    state.Doc = Document{};
    state.Doc.Scan.PriorityChannel = 255;
    edit.first = 5;
    edit.last = 10;
    Apply(edit);
    EXPECT_EQ(state.Doc, reversed);
    EXPECT_EQ(FillChannelNumberList(state), (std::vector<int>{5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(Channel(5).RxFreq.str(), "44610000");
}

// Without a receive setting, only the existing channels in 5 to 10 survive. A receive step of 0
// also fills 6, 8, 9 and 10 at 446.0 MHz. Priority channel 12 is outside the range, so it is
// deleted and the priority reverts to 255.
TEST_F(BatchEditTest, DeleteOutsideTheRangeThenFill) {
    struct Case {
        const char* name;
        bool receive;
        std::vector<int> remaining;
    };
    const Case cases[] = {
        {"fields only", false, {5, 7}},
        {"with receive", true, {5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        state.Doc = Document{};
        state.Doc.Scan.PriorityChannel = 12;
        Add({1, 3, 5, 7, 12, 20});
        BatchEdit edit;
        edit.first = 5;
        edit.last = 10;
        edit.deleteOutside = true;
        edit.txPower = 0;
        if (c.receive)
            edit.receive = FrequencySteps{446.0, 0, StepDirection::Increase};
        Apply(edit);
        EXPECT_EQ(FillChannelNumberList(state), c.remaining) << c.name;
        for (const int n : c.remaining)
            EXPECT_EQ(Channel(n).TxPower, 0) << c.name << " " << n;
        // The priority channel went with its channel.
        EXPECT_EQ(state.Doc.Scan.PriorityChannel, 255) << c.name;
    }
}

// Field edits reach only the channels that exist; their receive frequency is left at 446.5 MHz.
TEST_F(BatchEditTest, WithoutReceiveMissingChannelsStayMissing) {
    Add({2, 4});
    BatchEdit edit;
    edit.first = 1;
    edit.last = 5;
    edit.spacing = 0;
    edit.scanAdd = false;
    Apply(edit);
    EXPECT_EQ(FillChannelNumberList(state), (std::vector<int>{2, 4}));
    EXPECT_EQ(Channel(2).Spacing, 0);
    EXPECT_EQ(Channel(4).ScanAdd, 0);
    EXPECT_EQ(Channel(4).RxFreq.str(), "44650000");
}

// Offsets are in MHz: 0.0125 adds 1250 ten-hertz units (44651250), 0.1 subtracted gives 44640000,
// and 5 is clamped at 44700000. Own steps of 6.25 kHz from 446.2 MHz give 44620000 and then
// 44620625.
TEST_F(BatchEditTest, TransmitModes) {
    struct Case {
        const char* name;
        TransmitChoice choice;
        std::vector<std::string> tx; // channels 1 and 2
    };
    const Case cases[] = {
        {"same", {}, {"44650000", "44650000"}},
        {"offset added",
         {TransmitChoice::Mode::Offset, 0.0125, false, {}},
         {"44651250", "44651250"}},
        {"offset subtracted",
         {TransmitChoice::Mode::Offset, 0.1, true, {}},
         {"44640000", "44640000"}},
        {"offset past the edge",
         {TransmitChoice::Mode::Offset, 5, false, {}},
         {"44700000", "44700000"}},
        {"own steps",
         {TransmitChoice::Mode::OwnSteps, 0, false, {446.2, 6.25, StepDirection::Increase}},
         {"44620000", "44620625"}},
    };
    for (const Case& c : cases) {
        state.Doc = Document{};
        Add({1, 2});
        BatchEdit edit;
        edit.first = 1;
        edit.last = 2;
        edit.transmit = c.choice;
        Apply(edit);
        EXPECT_EQ(Channel(1).TxFreq.str(), c.tx[0]) << c.name;
        EXPECT_EQ(Channel(2).TxFreq.str(), c.tx[1]) << c.name;
    }
}

// Increasing from the last position by 1: channel 1 gets the last tone, channel 2 wraps to
// position 0 ("None") and channel 3 gets position 1. Decreasing from 1 gives the same walk
// backwards.
TEST_F(BatchEditTest, DecodeSteppingWrapsRoundTheListThroughNone) {
    Add({1, 2, 3});
    const int last = kToneCount - 1;
    BatchEdit edit;
    edit.first = 1;
    edit.last = 3;
    edit.decode = ToneChoice{ToneChoice::Mode::Step, last, "1", StepDirection::Increase};
    edit.encode = ToneChoice{ToneChoice::Mode::SameAsDecode};
    Apply(edit);
    EXPECT_EQ(RxTone(1), ToneCodeAt(last));
    EXPECT_EQ(RxTone(2), kToneOff);
    EXPECT_EQ(RxTone(3), ToneCodeAt(1));
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(TxTone(n), RxTone(n)) << n;

    edit.decode = ToneChoice{ToneChoice::Mode::Step, 1, "1", StepDirection::Decrease};
    Apply(edit);
    EXPECT_EQ(RxTone(1), ToneCodeAt(1));
    EXPECT_EQ(RxTone(2), kToneOff);
    EXPECT_EQ(RxTone(3), ToneCodeAt(last));
}

// An interval of "0" keeps every channel at the start position, and a chosen "None" decode stays
// even beside an encode tone.
TEST_F(BatchEditTest, ChosenDecodeNoneStaysBesideAnEncodeTone) {
    Add({1});
    BatchEdit edit;
    edit.first = edit.last = 1;
    edit.decode = ToneChoice{ToneChoice::Mode::Step, 0, "0", StepDirection::Increase};
    edit.encode = ToneChoice{ToneChoice::Mode::Step, 5, "0", StepDirection::Increase};
    Apply(edit);
    EXPECT_EQ(RxTone(1), kToneOff);
    EXPECT_EQ(TxTone(1), ToneCodeAt(5));
}

TEST_F(BatchEditTest, RandomTonesCoverTheWholeList) {
    Add({1});
    BatchEdit edit;
    edit.first = edit.last = 1;
    edit.decode = ToneChoice{ToneChoice::Mode::Random};
    edit.encode = ToneChoice{ToneChoice::Mode::Random};
    Apply(edit, 0.0);
    EXPECT_EQ(RxTone(1), kToneOff);
    EXPECT_EQ(TxTone(1), kToneOff);
    Apply(edit, 0.9999999);
    EXPECT_EQ(RxTone(1), ToneCodeAt(kToneCount - 1));
    EXPECT_EQ(TxTone(1), ToneCodeAt(kToneCount - 1));
}

// ToneStepPosition takes the interval as text and must give (start ± k × interval) mod count as if
// the integers had no bound. Text that is not a number, such as "abc", leaves the start unchanged.
TEST(ToneStepPosition, LargeProductsWrapAsUnboundedIntegersWould) {
    const int count = kToneCount;
    const std::string multiple = [] {
        std::string text;
        for (int i = 0; i < 12; ++i)
            text += "283"; // 283 × 1001001…: a multiple of the list length
        return text;
    }();
    struct Case {
        int start;
        std::string interval;
        int k;
        StepDirection direction;
        long long unbounded; // start ± k × interval before wrapping
    };
    const Case cases[] = {
        {7, "32767", 32767, StepDirection::Increase, 7 + 32767LL * 32767},
        {7, "32767", 127, StepDirection::Decrease, 7 - 32767LL * 127},
        {0, "4000000000", 127, StepDirection::Increase, 4000000000LL * 127},
        {10, "abc", 5, StepDirection::Increase, 10},
    };
    for (const Case& c : cases) {
        // The C++ % keeps the dividend's sign, so count is added and % applied again to bring
        // negative results into 0 to count-1.
        const long long expected = (c.unbounded % count + count) % count;
        EXPECT_EQ(ToneStepPosition(c.start, c.interval, c.k, c.direction, count), expected)
            << c.interval << " k " << c.k;
    }
    // Longer than any integer type: a multiple of the length does not move; one more steps by k.
    EXPECT_EQ(ToneStepPosition(9, multiple, 127, StepDirection::Increase, count), 9);
    // Appending "1" multiplies the interval by 10 and adds 1. The multiple of the length stays a
    // multiple, so the step is 1 × 3 backwards from 9.
    EXPECT_EQ(ToneStepPosition(9, multiple + "1", 3, StepDirection::Decrease, count),
              (9 - 3 + count) % count);
}

// A chosen busy lockout of 2 is stored as 2 only when the channel has a tone to receive with,
// otherwise as 1. With reverse set, the encode tone is the one the channel receives with, so it
// decides.
TEST_F(BatchEditTest, BusyLockoutRepeaterNeedsTheToneTheChannelReceivesWith) {
    struct Case {
        const char* name;
        bool reverse;
        int decode; // tone list positions, 0 "None"
        int encode;
        int stored;
    };
    const Case cases[] = {
        {"decode tone", false, 3, 0, 2},
        {"no decode tone", false, 0, 3, 1},
        {"reversed, encode tone", true, 0, 3, 2},
        {"reversed, no encode tone", true, 3, 0, 1},
    };
    for (const Case& c : cases) {
        state.Doc = Document{};
        Add({1});
        BatchEdit edit;
        edit.first = edit.last = 1;
        edit.decode = ToneChoice{ToneChoice::Mode::Step, c.decode, "0", StepDirection::Increase};
        edit.encode = ToneChoice{ToneChoice::Mode::Step, c.encode, "0", StepDirection::Increase};
        edit.reverse = c.reverse;
        edit.talkAround = false;
        edit.busyLockout = 2;
        Apply(edit);
        EXPECT_EQ(Channel(1).BusyLockout, c.stored) << c.name;
        EXPECT_EQ(Channel(1).Reverse, c.reverse ? 1 : 0) << c.name;
    }
}

TEST_F(BatchEditTest, ListAndFlagFieldsStoreTheirPositions) {
    Add({1, 2});
    BatchEdit edit;
    edit.first = 1;
    edit.last = 2;
    edit.txPower = 0;
    edit.spacing = 0;
    edit.busyLockout = 1;
    edit.scanAdd = false;
    edit.talkAround = true;
    Apply(edit);
    for (int n = 1; n <= 2; ++n) {
        EXPECT_EQ(Channel(n).TxPower, 0);
        EXPECT_EQ(Channel(n).Spacing, 0);
        EXPECT_EQ(Channel(n).BusyLockout, 1);
        EXPECT_EQ(Channel(n).ScanAdd, 0);
        EXPECT_EQ(Channel(n).TalkAround, 1);
    }
    // A default BatchEdit still reaches channel 2. Only the fields it sets change, so TalkAround
    // keeps the 1 from the first apply.
    edit = BatchEdit{};
    edit.txPower = 1;
    edit.spacing = 1;
    edit.scanAdd = true;
    Apply(edit);
    EXPECT_EQ(Channel(2).TxPower, 1);
    EXPECT_EQ(Channel(2).Spacing, 1);
    EXPECT_EQ(Channel(2).ScanAdd, 1);
    EXPECT_EQ(Channel(2).TalkAround, 1); // not chosen: left as it was
}

// With language index 2 the codes still compare equal to ToneCodeAt, which uses the language 1
// texts. The busy lockout again drops to 1 because there is no decode tone.
TEST_F(BatchEditTest, ChineseTextsStoreTheSameValues) {
    state.LanguageIndex = 2;
    Add({1});
    BatchEdit edit;
    edit.first = edit.last = 1;
    edit.decode = ToneChoice{ToneChoice::Mode::Step, 0, "0", StepDirection::Increase};
    edit.encode = ToneChoice{ToneChoice::Mode::Step, 60, "0", StepDirection::Increase};
    edit.txPower = 0;
    edit.spacing = 0;
    edit.busyLockout = 2;
    Apply(edit);
    EXPECT_EQ(RxTone(1), kToneOff);
    EXPECT_EQ(TxTone(1), ToneCodeAt(60));
    EXPECT_EQ(Channel(1).TxPower, 0);
    EXPECT_EQ(Channel(1).Spacing, 0);
    EXPECT_EQ(Channel(1).BusyLockout, 1);
}

} // namespace
} // namespace r4mxt
