#include "channel_texts.h"
#include "channels.h"
#include "fixed_text.h"
#include "freq_codec.h"
#include "numbers.h"
#include "tones.h"

#include <cmath>
#include <optional>

namespace r4mxt {

namespace {

bool IsToneOff(const FixedText<4>& tone) {
    return TrimNul(tone.str()) == kToneOff;
}

// Repeater lock-out needs a decode tone to tell the repeater from other users.
void ApplyBusyLockoutRule(ChannelRecord& channel) {
    if (IsToneOff(channel.RxTone) && channel.BusyLockout == 2) {
        channel.BusyLockout = 1;
    }
}

// Position of `text` in the value texts of an item, -1 when it is none of them.
int ValueOfText(int item, int languageIndex, std::string_view text, bool hasDecodeTone = false) {
    const auto texts = ChoiceTexts(item, languageIndex, hasDecodeTone);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i] == text) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The whole number a text holds, when it holds one that fits a 16-bit field.
std::optional<int16_t> WholeNumber(std::string_view text) {
    const auto value = ParseNumber(text);
    if (!value || std::fabs(*value) > 32767) {
        return std::nullopt;
    }
    return static_cast<int16_t>(std::trunc(*value));
}

// A text without a number leaves the field as it is.
void StoreNumber(int16_t& field, std::string_view text) {
    if (const auto value = WholeNumber(text)) {
        field = *value;
    }
}

void SetRxTone(ChannelRecord& channel, std::string_view text, int languageIndex) {
    const bool wasOff = IsToneOff(channel.RxTone);
    channel.RxTone = ToneTextToCode(text, languageIndex);
    ApplyBusyLockoutRule(channel);
    // A channel that had no tones at all gets the same tone both ways.
    if (IsToneOff(channel.TxTone) && wasOff) {
        channel.TxTone = channel.RxTone;
    }
}

void SetTxTone(ChannelRecord& channel, std::string_view text, int languageIndex) {
    const bool wasOff = IsToneOff(channel.TxTone);
    channel.TxTone = ToneTextToCode(text, languageIndex);
    if (IsToneOff(channel.RxTone) && wasOff) {
        channel.RxTone = channel.TxTone;
        ApplyBusyLockoutRule(channel);
    }
}

void SetOptSignal(ChannelRecord& channel, std::string_view text, int languageIndex) {
    const int value = ValueOfText(kOptSignalItem, languageIndex, text);
    if (value == 0) {
        channel.OptSignal = 0;
        // Without optional signalling nothing can depend on it.
        if (channel.BusyLockout == 3) {
            channel.BusyLockout = 0;
        }
        if (channel.SpUnmute == 1 || channel.SpUnmute == 2) {
            channel.SpUnmute = 0;
        }
    } else if (value > 0) {
        channel.OptSignal = static_cast<int16_t>(value);
    }
    ApplyBusyLockoutRule(channel);
}

void StoreChoice(int16_t& field, int item, int languageIndex, std::string_view text,
                 bool hasDecodeTone = false) {
    const int value = ValueOfText(item, languageIndex, text, hasDecodeTone);
    if (value >= 0) {
        field = static_cast<int16_t>(value);
    }
}

} // namespace

void SetChannelField(ProgramState& state, ChannelRecord& channel, int item, std::string_view text) {
    const int language = state.LanguageIndex;
    const bool isVfo = channel.Number == 0;
    switch (item) {
    case kRxFreqItem:
        channel.RxFreq = FreqTextToDigits(state, text);
        break;
    case kTxFreqItem:
        if (text.empty()) {
            channel.TxFreq = kNoTxFreq;
            channel.TxFlag = 1;
            channel.TxTone = kToneOff;
            channel.Reverse = 0;
        } else {
            channel.TxFreq = FreqTextToDigits(state, text);
            channel.TxFlag = 0;
        }
        break;
    case kRxToneItem:
        // An empty text names no tone; storing it would leave a code the radio cannot take.
        if (!text.empty()) {
            SetRxTone(channel, text, language);
        }
        break;
    case kTxToneItem:
        if (!text.empty()) {
            SetTxTone(channel, text, language);
        }
        break;
    case kTxPowerItem:
        channel.TxPower = text == ChoiceTexts(kTxPowerItem, language)[0] ? 0 : 1;
        break;
    case kScanAddItem:
        channel.ScanAdd = !isVfo && text == ChoiceTexts(kScanAddItem, language)[1] ? 1 : 0;
        break;
    case kOptSignalItem:
        SetOptSignal(channel, text, language);
        break;
    case kPttIdItem:
        channel.PttId = text == ChoiceTexts(kPttIdItem, language)[0] ? 0 : 1;
        break;
    case kSpacingItem:
        channel.Spacing = text == ChoiceTexts(kSpacingItem, language)[0] ? 0 : 1;
        break;
    case kSpUnmuteItem:
        StoreChoice(channel.SpUnmute, kSpUnmuteItem, language, text, !IsToneOff(channel.RxTone));
        break;
    case kBusyLockoutItem:
        StoreChoice(channel.BusyLockout, kBusyLockoutItem, language, text);
        break;
    case kAutodialItem:
        if (const auto value = WholeNumber(text)) {
            channel.AutodialIndex = static_cast<int16_t>(*value - 1);
        }
        break;
    case kReserved2Item:
        StoreNumber(channel.Reserved2, text);
        break;
    case kReserved3Item:
        StoreNumber(channel.Reserved3, text);
        break;
    case kScanAddNumberItem:
        if (isVfo) {
            channel.ScanAdd = 0;
        } else {
            StoreNumber(channel.ScanAdd, text);
        }
        break;
    case kReverseItem:
        StoreNumber(channel.Reverse, text);
        break;
    case kTalkAroundItem:
        StoreNumber(channel.TalkAround, text);
        break;
    default:
        break;
    }
}

} // namespace r4mxt
