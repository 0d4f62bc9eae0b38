/*
 * Applies a batch edit to a range of channels. ApplyBatchEdit orders the range and clamps it to
 * 1..kMaxChannels, optionally deletes the channels outside it, then hands each number and its
 * offset k from the first channel to a RangeEditor. RangeEditor writes every set field through
 * SetChannelField or AddChannel, so the document's own checks apply. Stepped frequencies go
 * through ClampFreq into the band, and tone positions come from ToneStepPosition, which relies on
 * RemainderOf so that an interval of any length cannot overflow.
 */
#include "batch_edit.h"

#include "channel_texts.h"
#include "fixed_text.h"
#include "freq_codec.h"
#include "numbers.h"
#include "tones.h"
#include "trim.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace r4mxt {
namespace {

// `text` mod `count` in 0..count − 1. Digits alone are reduced one at a time, so no length
// overflows; other numbers (a sign, a fraction) count by their whole part.
long long RemainderOf(std::string_view text, int count) {
    // Only blanks and tabs are trimmed before the all-digits test. Reducing one digit at a time
    // keeps the remainder below count, so "123" with count 10 goes 1, 2, 3 and gives 3. Count must
    // be above 0, which ToneStepPosition checks before calling.
    const std::string_view digits = Trim(text, kBlanksAndTabs);
    if (!digits.empty() &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        long long remainder = 0;
        for (const char digit : digits)
            remainder = (remainder * 10 + (digit - '0')) % count;
        return remainder;
    }
    // A signed or fractional text such as "-3" with count 10 gives fmod(-3, 10) = -3, which the
    // last line shifts to 7. A text that is not a number gives 0.
    const auto value = ParseNumber(text);
    if (!value)
        return 0;
    const double remainder = std::fmod(std::trunc(*value), count);
    return (static_cast<long long>(remainder) % count + count) % count;
}

// The step is converted from kHz to MHz. Start 145.0 with step 12.5 and k 4 gives a change of
// 0.05: 145.05 upward, 144.95 downward.
double Stepped(const FrequencySteps& steps, int k) {
    const double change = steps.stepKHz * k * 0.001;
    return steps.direction == StepDirection::Increase ? steps.startMHz + change
                                                      : steps.startMHz - change;
}

// MHz as the text a channel stores, brought into the field's band without a message.
std::string FrequencyText(const ProgramState& state, double mhz, ChannelField field) {
    return FormatMHz(ClampFreq(state, mhz, field));
}

// The tone texts are read once, in the current language, so every tone position indexes the same
// list. The references it holds must outlive the editor, which lives only inside ApplyBatchEdit.
class RangeEditor {
  public:
    RangeEditor(ProgramState& state, const BatchEdit& edit, const UnitRandom& random,
                PriorityCheck check)
        : state_(state), edit_(edit), random_(random), check_(check),
          tones_(ChoiceTexts(ChannelField::RxTone, state.LanguageIndex)) {}

    // Order matters. Receive comes first because only it can create a channel. Reverse is stored
    // before busy lockout, so the lockout check sees the reverse value set by this edit.
    void editChannel(int number, int k) {
        if (edit_.receive)
            storeReceive(number, k);
        // The lookup comes after storeReceive so that a channel AddChannel has just created is
        // edited as well.
        ChannelRecord* channel = ChannelByNumber(state_, number);
        if (!channel)
            return; // without a receive frequency a missing channel stays missing
        if (edit_.transmit)
            storeTransmit(*channel, k);
        storeTones(*channel, k);
        if (edit_.txPower)
            storeChoice(*channel, ChannelField::TxPower, *edit_.txPower);
        if (edit_.spacing)
            storeChoice(*channel, ChannelField::Spacing, *edit_.spacing);
        if (edit_.scanAdd)
            store(*channel, ChannelField::ScanAddNumber, *edit_.scanAdd ? "1" : "0");
        if (edit_.talkAround)
            store(*channel, ChannelField::TalkAround, *edit_.talkAround ? "1" : "0");
        if (edit_.reverse)
            store(*channel, ChannelField::Reverse, *edit_.reverse ? "1" : "0");
        if (edit_.busyLockout)
            storeBusyLockout(*channel, *edit_.busyLockout);
    }

  private:
    void store(ChannelRecord& channel, ChannelField field, std::string_view text) {
        SetChannelField(state_, channel, field, text);
    }

    // A position outside the choice list leaves the field as it is, without a message.
    void storeChoice(ChannelRecord& channel, ChannelField field, int position) {
        const auto texts = ChoiceTexts(field, state_.LanguageIndex);
        if (position >= 0 && position < static_cast<int>(texts.size()))
            store(channel, field, texts[static_cast<std::size_t>(position)]);
    }

    void storeReceive(int number, int k) {
        const std::string text =
            FrequencyText(state_, Stepped(*edit_.receive, k), ChannelField::RxFreq);
        if (ChannelRecord* channel = ChannelByNumber(state_, number))
            store(*channel, ChannelField::RxFreq, text);
        else
            AddChannel(state_, number, text, check_);
    }

    void storeTransmit(ChannelRecord& channel, int k) {
        const TransmitChoice& transmit = *edit_.transmit;
        // This reads the receive frequency the channel now stores, which already includes a
        // receive value set by this edit. A receive that does not parse falls back to the band's
        // low edge. For example, receive 145.6 with offset 0.6 and subtraction gives 145.0.
        const std::string receiveText = FreqDigitsToText(state_, channel.RxFreq.str());
        double mhz = ParseNumber(receiveText).value_or(state_.BandLowMHz);
        switch (transmit.mode) {
        case TransmitChoice::Mode::SameAsReceive:
            break;
        case TransmitChoice::Mode::Offset: {
            const double offset =
                transmit.subtractOffset ? -transmit.offsetMHz : transmit.offsetMHz;
            // Rounded to the stored 10 Hz before the band check, as a typed value would be.
            mhz = *ParseNumber(FormatMHz(mhz + offset));
            break;
        }
        case TransmitChoice::Mode::OwnSteps:
            mhz = Stepped(transmit.steps, k);
            break;
        }
        store(channel, ChannelField::TxFreq, FrequencyText(state_, mhz, ChannelField::TxFreq));
    }

    // Random scales [0, 1) to a list index. The clamp keeps a result of exactly 1.0 or below 0
    // inside the list.
    int tonePosition(const ToneChoice& choice, int k) const {
        const int count = static_cast<int>(tones_.size());
        if (choice.mode == ToneChoice::Mode::Random)
            return std::clamp(static_cast<int>(random_() * count), 0, count - 1);
        return ToneStepPosition(choice.startPosition, choice.interval, k, choice.direction, count);
    }

    // Decode is stored first, so a SameAsDecode encode reads the new RxTone. RxTone holds a tone
    // code, which is turned back into list text before it is stored.
    void storeTones(ChannelRecord& channel, int k) {
        std::optional<std::string> decodeText;
        if (edit_.decode) {
            decodeText = tones_[static_cast<std::size_t>(tonePosition(*edit_.decode, k))];
            store(channel, ChannelField::RxTone, *decodeText);
        }
        if (!edit_.encode)
            return;
        const std::string encodeText =
            edit_.encode->mode == ToneChoice::Mode::SameAsDecode
                ? ToneCodeToText(TrimNul(channel.RxTone.str()), state_.LanguageIndex)
                : tones_[static_cast<std::size_t>(tonePosition(*edit_.encode, k))];
        store(channel, ChannelField::TxTone, encodeText);
        // Storing an encode tone on a channel without any tone also gives it that decode tone;
        // a decode tone chosen here (even "None") stays what was chosen.
        if (decodeText &&
            TrimNul(channel.RxTone.str()) != ToneTextToCode(*decodeText, state_.LanguageIndex))
            store(channel, ChannelField::RxTone, *decodeText);
    }

    void storeBusyLockout(ChannelRecord& channel, int position) {
        storeChoice(channel, ChannelField::BusyLockout, position);
        // The repeater is told apart by the tone the channel receives with, which is the
        // encode tone while the channel works reversed.
        const FixedText<4>& receivedTone = channel.Reverse == 1 ? channel.TxTone : channel.RxTone;
        // When the lockout ends up as repeater (2) on a channel that receives with no tone, it is
        // stored as carrier (1) instead.
        if (channel.BusyLockout == 2 && TrimNul(receivedTone.str()) == kToneOff)
            storeChoice(channel, ChannelField::BusyLockout, 1);
    }

    ProgramState& state_;
    const BatchEdit& edit_;
    const UnitRandom& random_;
    PriorityCheck check_;
    std::vector<std::string> tones_;
};

} // namespace

// Both factors are reduced mod count before multiplying, so the product stays below count squared.
// Start 3, interval "2", k 3, count 10, decreasing: the step is 6, the position is −3, and the
// result is 7.
int ToneStepPosition(int start, std::string_view interval, int k, StepDirection direction,
                     int count) {
    if (count <= 0)
        return 0;
    const long long step = RemainderOf(interval, count) * (k % count) % count;
    const long long base = (start % count + count) % count;
    const long long position = direction == StepDirection::Increase ? base + step : base - step;
    return static_cast<int>((position % count + count) % count);
}

void ApplyBatchEdit(ProgramState& state, const BatchEdit& edit, const UnitRandom& random,
                    PriorityCheck check) {
    // A reversed range is swapped and both ends are clamped, so first 200 and last 0 becomes
    // 1..kMaxChannels. The deletions run before any editing, over the number list taken at that
    // moment.
    const int first = std::clamp(std::min(edit.first, edit.last), 1, kMaxChannels);
    const int last = std::clamp(std::max(edit.first, edit.last), 1, kMaxChannels);
    if (edit.deleteOutside)
        for (const int number : FillChannelNumberList(state))
            if (number < first || number > last)
                DeleteChannel(state, number, check);
    RangeEditor editor(state, edit, random, check);
    // k is 0 at the first channel of the range. The range is always walked upward, even when
    // edit.first was the larger number.
    for (int number = first; number <= last; ++number)
        editor.editChannel(number, number - first);
}

} // namespace r4mxt
