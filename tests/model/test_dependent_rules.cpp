// Every rule by which storing one channel field changes others, in one table: the starting
// channel, the item and text stored, and the whole channel expected afterwards.
#include "model/channel_texts.h"
#include "model/channels.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace r4mxt {
namespace {

// The fields the rules read or write; everything else starts as AddChannel leaves it.
struct Start {
    // "FFFF" is the stored form of no tone; the rules below store "None" as "FFFF" too.
    const char* rxTone = "FFFF";
    const char* txTone = "FFFF";
    int16_t busyLockout = 0;
    int16_t optSignal = 0;
    int16_t spUnmute = 0;
    int16_t reverse = 0;
    // A channel starts with the transmit flag set; storing a transmit frequency clears it.
    int16_t txFlag = 1;
};

// `changes` edits a copy of the starting channel into the expected one, so a rule that changes
// nothing expects the channel as it started.
struct Rule {
    const char* rule;
    Start start;
    ChannelField item;
    const char* text;
    std::function<void(ChannelRecord&)> changes; // from the starting channel
};

// All fields by name, so a failure shows which one differs.
std::string Describe(const ChannelRecord& c) {
    // Comparing these strings is the test's only equality check, so a field left out of this list
    // would go unchecked.
    std::ostringstream out;
    out << "Number=" << c.Number << " InUse=" << c.InUse << " RxFreq=" << c.RxFreq.str()
        << " TxFreq=" << c.TxFreq.str() << " Reserved1=" << c.Reserved1 << " TxFlag=" << c.TxFlag
        << " RxTone=" << c.RxTone.str() << " TxTone=" << c.TxTone.str()
        << " OptSignal=" << c.OptSignal << " SpUnmute=" << c.SpUnmute << " TxPower=" << c.TxPower
        << " Spacing=" << c.Spacing << " BusyLockout=" << c.BusyLockout << " PttId=" << c.PttId
        << " AutodialIndex=" << c.AutodialIndex << " Reserved2=" << c.Reserved2
        << " ScanAdd=" << c.ScanAdd << " Reserved3=" << c.Reserved3 << " Reverse=" << c.Reverse
        << " TalkAround=" << c.TalkAround;
    return out.str();
}

// Each entry starts from a fresh channel; neighbouring entries differ in one starting field,
// showing which condition a rule hangs on.
const Rule kRules[] = {
    // Frequencies.
    {"receive frequency alone",
     {},
     ChannelField::RxFreq,
     "446.50000",
     [](ChannelRecord& c) { c.RxFreq = "44650000"; }},
    {"a transmit frequency clears the transmit flag",
     {},
     ChannelField::TxFreq,
     "446.90000",
     [](ChannelRecord& c) {
         // "446.90000" is stored without its dot as the eight digits "44690000", as "446.50000"
         // became "44650000" above, and the transmit flag drops from 1 to 0.
         c.TxFreq = "44690000";
         c.TxFlag = 0;
     }},
    {"no transmit frequency: no encode tone, no reverse, flag set",
     {.rxTone = "0201", .txTone = "0100", .reverse = 1, .txFlag = 0},
     ChannelField::TxFreq,
     "",
     [](ChannelRecord& c) {
         // An empty text stores all F's and sets the flag again; the encode tone and Reverse are
         // cleared too, while the decode tone "0201" stays.
         c.TxFreq = "FFFFFFFF";
         c.TxFlag = 1;
         c.TxTone = "FFFF";
         c.Reverse = 0;
     }},

    // Decode tone.
    {"decode tone on a tone-free channel is copied to encode",
     {},
     ChannelField::RxTone,
     "D023N",
     [](ChannelRecord& c) {
         // The copy needs both tones to be "FFFF" beforehand: with a decode tone already set and
         // encode empty, a changed decode tone is not copied.
         c.RxTone = "0201";
         c.TxTone = "0201";
     }},
    {"decode tone leaves an encode tone already set",
     {.txTone = "0131"},
     ChannelField::RxTone,
     "67.0",
     [](ChannelRecord& c) { c.RxTone = "0100"; }},
    {"changed decode tone is not copied to an empty encode",
     {.rxTone = "0100"},
     ChannelField::RxTone,
     "D765I",
     [](ChannelRecord& c) { c.RxTone = "0373"; }},
    {"decode tone cleared: repeater lock-out becomes carrier",
     {.rxTone = "0201", .txTone = "0201", .busyLockout = 2},
     ChannelField::RxTone,
     "None",
     [](ChannelRecord& c) {
         // Clearing the decode tone turns lock-out 2 into 1 and leaves 3 alone; 2 becomes 1 even
         // when the tone was already none.
         c.RxTone = "FFFF";
         c.BusyLockout = 1;
     }},
    {"decode tone cleared: option-signalling lock-out stays",
     {.rxTone = "0201", .txTone = "0201", .busyLockout = 3},
     ChannelField::RxTone,
     "None",
     [](ChannelRecord& c) { c.RxTone = "FFFF"; }},
    {"decode tone None on a tone-free repeater channel",
     {.busyLockout = 2},
     ChannelField::RxTone,
     "None",
     [](ChannelRecord& c) { c.BusyLockout = 1; }},
    {"decode tone set: repeater lock-out stays",
     {.busyLockout = 2},
     ChannelField::RxTone,
     "D023I",
     [](ChannelRecord& c) {
         // With a decode tone set, lock-out 2 stays.
         c.RxTone = "0301";
         c.TxTone = "0301";
     }},

    // Encode tone.
    {"encode tone on a tone-free channel is copied to decode",
     {.busyLockout = 2},
     ChannelField::TxTone,
     "254.1",
     [](ChannelRecord& c) {
         // The copy sets a decode tone, so lock-out 2 stays; storing "None" the same way ends with
         // 1, but clearing an encode tone without a copy leaves 2 although no decode tone is set.
         c.RxTone = "0131";
         c.TxTone = "0131";
     }},
    {"encode tone None on a tone-free repeater channel: the copy, then the lock-out rule",
     {.busyLockout = 2},
     ChannelField::TxTone,
     "None",
     [](ChannelRecord& c) { c.BusyLockout = 1; }},
    {"encode tone leaves a decode tone already set",
     {.rxTone = "0201", .busyLockout = 2},
     ChannelField::TxTone,
     "D023N",
     [](ChannelRecord& c) { c.TxTone = "0201"; }},
    {"encode tone cleared without a copy: lock-out untouched",
     {.txTone = "0100", .busyLockout = 2},
     ChannelField::TxTone,
     "None",
     [](ChannelRecord& c) { c.TxTone = "FFFF"; }},

    // Optional signalling.
    {"signalling None drops option-signalling lock-out and unmute 2",
     {.rxTone = "0201", .txTone = "0201", .busyLockout = 3, .optSignal = 2, .spUnmute = 2},
     ChannelField::OptSignal,
     "None",
     [](ChannelRecord& c) {
         // Signalling None drops lock-out 3 to 0 and unmute 2 or 1 to 0; lock-out 1 stays, and 2
         // becomes 1 only when there is no decode tone.
         c.OptSignal = 0;
         c.BusyLockout = 0;
         c.SpUnmute = 0;
     }},
    {"signalling None drops unmute 1",
     {.optSignal = 1, .spUnmute = 1},
     ChannelField::OptSignal,
     "None",
     [](ChannelRecord& c) {
         c.OptSignal = 0;
         c.SpUnmute = 0;
     }},
    {"signalling None keeps carrier lock-out",
     {.busyLockout = 1, .optSignal = 1},
     ChannelField::OptSignal,
     "None",
     [](ChannelRecord& c) { c.OptSignal = 0; }},
    {"signalling None without decode tone: repeater becomes carrier",
     {.busyLockout = 2, .optSignal = 1},
     ChannelField::OptSignal,
     "None",
     [](ChannelRecord& c) {
         c.OptSignal = 0;
         c.BusyLockout = 1;
     }},
    {"signalling None with decode tone: repeater stays",
     {.rxTone = "0201", .txTone = "0201", .busyLockout = 2, .optSignal = 1},
     ChannelField::OptSignal,
     "None",
     [](ChannelRecord& c) { c.OptSignal = 0; }},
    {"signalling DTMF without decode tone: repeater becomes carrier",
     {.busyLockout = 2, .spUnmute = 2},
     ChannelField::OptSignal,
     "DTMF",
     [](ChannelRecord& c) {
         // DTMF turns lock-out 2 into 1 without a decode tone, as None does, but keeps unmute 2;
         // FleetSync changes nothing else.
         c.OptSignal = 1;
         c.BusyLockout = 1;
     }},
    {"signalling FleetSync keeps what depends on signalling",
     {.busyLockout = 3, .optSignal = 1, .spUnmute = 1},
     ChannelField::OptSignal,
     "FleetSync",
     [](ChannelRecord& c) { c.OptSignal = 2; }},

    // Unmute texts follow the decode tone; lock-out is stored as chosen.
    {"unmute without decode tone reads the carrier texts",
     {},
     ChannelField::SpUnmute,
     "Carrier or Opt.Sig",
     [](ChannelRecord& c) { c.SpUnmute = 2; }},
    {"unmute with decode tone reads the QT/DQT texts",
     {.rxTone = "0100", .txTone = "0100"},
     ChannelField::SpUnmute,
     "QT/DQT + Opt.Sig.",
     [](ChannelRecord& c) { c.SpUnmute = 1; }},
    {"unmute text of the other variant changes nothing",
     {.spUnmute = 1},
     ChannelField::SpUnmute,
     "QT/DQT",
     [](ChannelRecord&) {}},
    {"repeater lock-out chosen directly is kept",
     {},
     ChannelField::BusyLockout,
     "Repeater",
     [](ChannelRecord& c) { c.BusyLockout = 2; }},
};

TEST(DependentFieldRules, EveryRuleInOneTable) {
    // Each rule gets its own state, band and channel 7 at 446.00000, so no rule sees another's
    // result.
    for (const Rule& r : kRules) {
        ProgramState state;
        state.SetBand("446 - 447 MHz");
        AddChannel(state, 7, "446.00000");
        ChannelRecord* channel = ChannelByNumber(state, 7);
        ASSERT_NE(channel, nullptr);
        // Start fields are written directly, not through SetChannelField, so no rule fires during
        // setup.
        channel->RxTone = r.start.rxTone;
        channel->TxTone = r.start.txTone;
        channel->BusyLockout = r.start.busyLockout;
        channel->OptSignal = r.start.optSignal;
        channel->SpUnmute = r.start.spUnmute;
        channel->Reverse = r.start.reverse;
        channel->TxFlag = r.start.txFlag;
        // The copy is taken after setup, so fields a rule leaves alone must keep AddChannel's
        // values.
        ChannelRecord expected = *channel;
        r.changes(expected);

        SetChannelField(state, *channel, r.item, r.text);
        EXPECT_EQ(Describe(*channel), Describe(expected)) << r.rule;
    }
}

} // namespace
} // namespace r4mxt
