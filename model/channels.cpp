/*
 * Manages the channel list in state.Doc, where ChannelList holds ChannelCount records packed at
 * the front in insertion order. AppendChannel admits each number at most once. The VFO is kept
 * apart in state.Side.VfoRecord and addressed as number 0. Lookups go through SlotOf's linear
 * search, and delete keeps the list packed by shifting later slots up. Adding and deleting then
 * recheck the scan's priority channel unless an open scan window does it. The clipboard is a
 * record whose InUse tells full from empty.
 */
#include "channels.h"

#include "fixed_text.h"
#include "freq_codec.h"
#include "numbers.h"
#include "tones.h"

#include <algorithm>

namespace r4mxt {

namespace {

// Linear search over the filled slots only; -1 when the number is absent.
int SlotOf(const ProgramState& state, int number) {
    for (int slot = 0; slot < state.Doc.ChannelCount; ++slot) {
        if (state.Doc.ChannelList[static_cast<std::size_t>(slot)].Number == number) {
            return slot;
        }
    }
    return -1;
}

bool AppendChannel(ProgramState& state, const ChannelRecord& channel) {
    // Refuses a full list, numbers outside 1..kMaxChannels and duplicates, so each number keeps a
    // single slot.
    if (state.Doc.ChannelCount >= kMaxChannels || channel.Number < 1 ||
        channel.Number > kMaxChannels || SlotOf(state, channel.Number) >= 0) {
        return false;
    }
    state.Doc.ChannelList[static_cast<std::size_t>(state.Doc.ChannelCount)] = channel;
    ++state.Doc.ChannelCount;
    return true;
}

} // namespace

ChannelRecord NewChannelRecord(const ProgramState& state, int number, std::string_view rxText) {
    ChannelRecord channel; // every field not named below is 0
    channel.Number = static_cast<int16_t>(number);
    channel.InUse = 1;
    channel.RxFreq = FreqTextToDigits(state, rxText);
    // The transmit text is derived from the receive text through the TxFreq formatting before
    // conversion to digits.
    channel.TxFreq = FreqTextToDigits(state, FormatFreqInput(state, rxText, ChannelField::TxFreq));
    channel.TxFlag = 1;
    channel.RxTone = kToneOff;
    channel.TxTone = kToneOff;
    // By the value lists these are "High" power, "Add" to scan and 25K wide spacing.
    channel.TxPower = 1;
    channel.ScanAdd = 1;
    channel.Spacing = 1;
    return channel;
}

int FindChannel(const ProgramState& state, int number) {
    // Returns the number rather than the slot, so callers only test for a negative result.
    return SlotOf(state, number) >= 0 ? number : -1;
}

ChannelRecord* ChannelByNumber(ProgramState& state, int number) {
    if (number == 0) {
        // The VFO counts as present only while InUse is 1.
        return state.Side.VfoRecord.InUse == 1 ? &state.Side.VfoRecord : nullptr;
    }
    const int slot = SlotOf(state, number);
    return slot < 0 ? nullptr : &state.Doc.ChannelList[static_cast<std::size_t>(slot)];
}

const ChannelRecord* ChannelByNumber(const ProgramState& state, int number) {
    // Shares the lookup of the non-const overload, which only returns a pointer and writes
    // nothing.
    return ChannelByNumber(const_cast<ProgramState&>(state), number);
}

void AddChannel(ProgramState& state, int number, std::string_view rxText, PriorityCheck check) {
    // A full list or a number already in it would break the one-slot-per-channel rule.
    if (AppendChannel(state, NewChannelRecord(state, number, rxText))) {
        CheckPriorityChannel(state, check);
    }
}

void SetVfo(ProgramState& state, std::string_view rxText) {
    ChannelRecord vfo = NewChannelRecord(state, 0, rxText);
    // The VFO is never scanned.
    vfo.ScanAdd = 0;
    state.Side.VfoRecord = vfo;
}

void DeleteChannel(ProgramState& state, int number, PriorityCheck check) {
    if (number == 0) {
        // Only the flag is cleared; no priority check follows for the VFO.
        state.Side.VfoRecord.InUse = 0;
        return;
    }
    const int slot = SlotOf(state, number);
    if (slot < 0) {
        return;
    }
    auto& list = state.Doc.ChannelList;
    // Later slots move up one place: with 5 channels, deleting slot 1 moves slots 2..4 to 1..3 and
    // the count becomes 4.
    std::copy(list.begin() + slot + 1, list.begin() + state.Doc.ChannelCount, list.begin() + slot);
    --state.Doc.ChannelCount;
    CheckPriorityChannel(state, check);
}

void CopyChannel(ProgramState& state, int number) {
    const int slot = SlotOf(state, number);
    if (slot >= 0 && state.Doc.ChannelList[static_cast<std::size_t>(slot)].InUse == 1) {
        state.Clipboard = state.Doc.ChannelList[static_cast<std::size_t>(slot)];
    } else {
        // Only InUse is cleared; the earlier record's other fields stay in the clipboard.
        state.Clipboard.InUse = 0;
    }
}

void CutChannel(ProgramState& state, int number, PriorityCheck check) {
    CopyChannel(state, number);
    // Only what reached the clipboard is removed: cutting the VFO row must not lose the VFO.
    if (state.Clipboard.InUse == 1) {
        DeleteChannel(state, number, check);
    }
}

void PasteChannel(ProgramState& state, int number, PriorityCheck check) {
    if (state.Clipboard.InUse != 1) {
        // An empty clipboard removes the target channel, but the VFO is kept.
        if (number != 0) {
            DeleteChannel(state, number, check);
        }
        return;
    }
    ChannelRecord pasted = state.Clipboard;
    // The pasted record takes the target's number, not the one it was copied from.
    pasted.Number = static_cast<int16_t>(number);
    if (number == 0) {
        pasted.ScanAdd = 0; // the VFO is never scanned
        state.Side.VfoRecord = pasted;
        return;
    }
    // An existing target is overwritten in place; otherwise the record is appended, which does
    // nothing when the list is full or the number is outside 1..kMaxChannels.
    if (ChannelRecord* target = ChannelByNumber(state, number)) {
        *target = pasted;
    } else {
        AppendChannel(state, pasted);
    }
}

std::vector<int> FillChannelNumberList(const ProgramState& state) {
    std::vector<int> numbers;
    for (int slot = 0; slot < state.Doc.ChannelCount; ++slot) {
        numbers.push_back(state.Doc.ChannelList[static_cast<std::size_t>(slot)].Number);
    }
    // Sorted, so the order does not depend on slot order.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

void ReclampTxFrequencies(ProgramState& state) {
    const auto reclamp = [&state](ChannelRecord& channel) {
        const std::string digits = TrimNul(channel.TxFreq.str());
        // Empty texts, the no-transmit marker and anything with a non-digit are left alone.
        if (digits.empty() || digits == kNoTxFreq ||
            digits.find_first_not_of("0123456789") != std::string::npos) {
            return;
        }
        // Digits become MHz text, are clamped to the current transmit limits, then go back to
        // digits.
        const auto mhz = ParseNumber(FreqDigitsToText(state, digits));
        if (mhz) {
            const double clamped = ClampFreq(state, *mhz, ChannelField::TxFreq);
            channel.TxFreq = FreqTextToDigits(state, FormatMHz(clamped));
        }
    };
    // An unused VFO is not touched.
    if (state.Side.VfoRecord.InUse == 1) {
        reclamp(state.Side.VfoRecord);
    }
    for (int slot = 0; slot < state.Doc.ChannelCount; ++slot) {
        reclamp(state.Doc.ChannelList[static_cast<std::size_t>(slot)]);
    }
}

void CheckPriorityChannel(ProgramState& state, PriorityCheck check) {
    // An open scan window checks the priority channel in its own list.
    if (check == PriorityCheck::ByScanWindow) {
        return;
    }
    if (FindChannel(state, state.Doc.Scan.PriorityChannel) < 0) {
        // FindChannel searches the list only, so a priority of 0 (the VFO) is replaced as well.
        state.Doc.Scan.PriorityChannel = 255;
    }
}

} // namespace r4mxt
