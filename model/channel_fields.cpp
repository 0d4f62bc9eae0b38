/*
 * Turns display texts into stored channel fields. SetChannelField dispatches on the field: list
 * fields are matched against ChoiceTexts in the current language, numbers are parsed into 16-bit
 * fields, and the tone and signalling setters also adjust dependent fields. A BusyLockout of 2
 * falls back to 1 when there is no decode tone. Turning optional signalling off clears BusyLockout
 * 3 and SpUnmute 1 or 2. Setting one tone on a channel that had neither tone copies it to the
 * other direction.
 */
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

// TrimNul drops the padding of the four-character field before the comparison.
bool IsToneOff(const FixedText<4>& tone) {
    return TrimNul(tone.str()) == kToneOff;
}

// Repeater lock-out needs a decode tone to tell the repeater from other users.
void ApplyBusyLockoutRule(ChannelRecord& channel) {
    // Value 2 is the "Repeater" entry of the BusyLockout list; without a decode tone it becomes 1,
    // "Carrier".
    if (IsToneOff(channel.RxTone) && channel.BusyLockout == 2) {
        channel.BusyLockout = 1;
    }
}

// Position of `text` in the value texts of a field, -1 when it is none of them.
int ValueOfText(ChannelField field, int languageIndex, std::string_view text,
                bool hasDecodeTone = false) {
    // Only SpUnmute has a list that depends on hasDecodeTone; the match is exact and gives the
    // first matching position.
    const auto texts = ChoiceTexts(field, languageIndex, hasDecodeTone);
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
    // Magnitudes above 32767 are refused even where truncation would fit, e.g. "32767.5";
    // fractions are cut toward zero, so "12.9" gives 12 and "-3.7" gives -3.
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
    // Read before the overwrite, since the copy to the transmit tone depends on the decode state
    // before this change.
    const bool wasOff = IsToneOff(channel.RxTone);
    channel.RxTone = ToneTextToCode(text, languageIndex);
    ApplyBusyLockoutRule(channel);
    // A channel that had no tones at all gets the same tone both ways.
    if (IsToneOff(channel.TxTone) && wasOff) {
        channel.TxTone = channel.RxTone;
    }
}

void SetTxTone(ChannelRecord& channel, std::string_view text, int languageIndex) {
    // Mirror of SetRxTone; the lock-out rule runs again only when the decode tone is changed by
    // the copy.
    const bool wasOff = IsToneOff(channel.TxTone);
    channel.TxTone = ToneTextToCode(text, languageIndex);
    if (IsToneOff(channel.RxTone) && wasOff) {
        channel.RxTone = channel.TxTone;
        ApplyBusyLockoutRule(channel);
    }
}

void SetOptSignal(ChannelRecord& channel, std::string_view text, int languageIndex) {
    // Positions follow the OptSignal list: 0 "None", 1 "DTMF", 2 "FleetSync"; -1 for an unknown
    // text leaves OptSignal as it is.
    const int value = ValueOfText(ChannelField::OptSignal, languageIndex, text);
    if (value == 0) {
        channel.OptSignal = 0;
        // Without optional signalling nothing can depend on it.
        if (channel.BusyLockout == 3) {
            channel.BusyLockout = 0;
        }
        // 1 and 2 are the "+ Opt.Sig." and "or Opt.Sig" entries of both SpUnmute lists.
        if (channel.SpUnmute == 1 || channel.SpUnmute == 2) {
            channel.SpUnmute = 0;
        }
    } else if (value > 0) {
        channel.OptSignal = static_cast<int16_t>(value);
    }
    // Runs even when the text matched nothing.
    ApplyBusyLockoutRule(channel);
}

// hasDecodeTone chooses which list the text is matched against; an unmatched text stores nothing.
void StoreChoice(int16_t& stored, ChannelField field, int languageIndex, std::string_view text,
                 bool hasDecodeTone = false) {
    const int value = ValueOfText(field, languageIndex, text, hasDecodeTone);
    if (value >= 0) {
        stored = static_cast<int16_t>(value);
    }
}

} // namespace

void SetChannelField(ProgramState& state, ChannelRecord& channel, ChannelField field,
                     std::string_view text) {
    const int language = state.LanguageIndex;
    const bool isVfo = channel.Number == 0;
    switch (field) {
    case ChannelField::RxFreq:
        channel.RxFreq = FreqTextToDigits(state, text);
        break;
    case ChannelField::TxFreq:
        // An empty transmit text means no transmit: the marker frequency, TxFlag 1, the encode
        // tone off and reverse cleared.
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
    case ChannelField::RxTone:
        // An empty text names no tone; storing it would leave a code the radio cannot take.
        if (!text.empty()) {
            SetRxTone(channel, text, language);
        }
        break;
    case ChannelField::TxTone:
        if (!text.empty()) {
            SetTxTone(channel, text, language);
        }
        break;
    case ChannelField::TxPower:
        // Only an exact match of entry 0 ("Low") stores 0; every other text, unknown ones
        // included, stores 1, so this field is never left unchanged. PttId and Spacing below work
        // the same way.
        channel.TxPower = text == ChoiceTexts(ChannelField::TxPower, language)[0] ? 0 : 1;
        break;
    case ChannelField::ScanAdd:
        // The VFO always gets 0; other channels get 1 only for entry 1 ("Add") and 0 for any other
        // text.
        channel.ScanAdd = !isVfo && text == ChoiceTexts(ChannelField::ScanAdd, language)[1] ? 1 : 0;
        break;
    case ChannelField::OptSignal:
        SetOptSignal(channel, text, language);
        break;
    case ChannelField::PttId:
        channel.PttId = text == ChoiceTexts(ChannelField::PttId, language)[0] ? 0 : 1;
        break;
    case ChannelField::Spacing:
        channel.Spacing = text == ChoiceTexts(ChannelField::Spacing, language)[0] ? 0 : 1;
        break;
    case ChannelField::SpUnmute:
        StoreChoice(channel.SpUnmute, ChannelField::SpUnmute, language, text,
                    !IsToneOff(channel.RxTone));
        break;
    case ChannelField::BusyLockout:
        StoreChoice(channel.BusyLockout, ChannelField::BusyLockout, language, text);
        break;
    case ChannelField::AutodialIndex:
        if (const auto value = WholeNumber(text)) {
            // Shown 1-based and stored 0-based: the text "1" stores 0.
            channel.AutodialIndex = static_cast<int16_t>(*value - 1);
        }
        break;
    case ChannelField::Reserved2:
        StoreNumber(channel.Reserved2, text);
        break;
    case ChannelField::Reserved3:
        StoreNumber(channel.Reserved3, text);
        break;
    case ChannelField::ScanAddNumber:
        // The VFO stays out of scan whatever the text.
        if (isVfo) {
            channel.ScanAdd = 0;
        } else {
            StoreNumber(channel.ScanAdd, text);
        }
        break;
    case ChannelField::Reverse:
        StoreNumber(channel.Reverse, text);
        break;
    case ChannelField::TalkAround:
        StoreNumber(channel.TalkAround, text);
        break;
    // None and Number have nothing to store.
    default:
        break;
    }
}

} // namespace r4mxt
