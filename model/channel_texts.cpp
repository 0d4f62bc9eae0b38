/*
 * Holds the value lists of the channel fields as newline-separated texts in two languages and
 * turns stored values into display texts. ChoiceTexts is the shared lookup. CellText indexes it by
 * a stored value, and channel_fields.cpp searches it for a text, so an entry's position in its
 * list is the value stored. The tone fields reuse the tone list with only its first entry replaced
 * by the translated "None".
 */
#include "channel_texts.h"

#include "fixed_text.h"
#include "tones.h"

namespace r4mxt {

namespace {

using Texts = std::vector<std::string>;

// The value lists of the channel fields, entries separated by '\n'; the tone lists start with
// "channel.None" and go on with the tone texts.
constexpr TextEntry kChannelValueTexts[] = {
    {"channel.None", "None", "无"},
    {"channel.list.TxPower", "Low\nHigh", "低\n高"},
    {"channel.list.ScanAdd", "Del\nAdd", "删除\n添加"},
    {"channel.list.OptSignal", "None\nDTMF\nFleetSync", "无\nDTMF\nFleetSync"},
    {"channel.list.PttId", "Off\nOn", "关\n开"},
    {"channel.list.Spacing", "12.5K(Narrow)\n25K(Wide)", "12.5K(窄带)\n25K(宽带)"},
    // Squelch unmute: with a decode tone, and on a channel without one.
    {"channel.list.SpUnmute.Tone", "QT/DQT\nQT/DQT + Opt.Sig.\nQT/DQT or Opt.Sig",
     "REPEAT\nQT/DQT +可选信令\nQT/DQT或可选信令"},
    {"channel.list.SpUnmute.Carrier", "Carrier\nCarrier + Opt.Sig.\nCarrier or Opt.Sig",
     "BUSY\n载波+可选信令\n载波或可选信令"},
    {"channel.list.BusyLockout", "Off\nCarrier\nRepeater\nOption Signalling",
     "关\n载波\nRepeater\n可选信令"},
    {"channel.list.AutodialIndex", "1", "1"},
};

// Splits the entry of id in the chosen language into its list.
Texts ListOf(std::string_view id, int languageIndex) {
    return SplitChoices(TextFrom(kChannelValueTexts, id, languageIndex));
}

std::string TextByValue(const Texts& texts, int value) {
    // Out-of-range values give an empty text instead of throwing: a TxPower of 5 shows "".
    if (value < 0 || value >= static_cast<int>(texts.size())) {
        return {};
    }
    return texts[static_cast<std::size_t>(value)];
}

} // namespace

std::span<const TextEntry> ChannelValueTexts() {
    return kChannelValueTexts;
}

std::string NoneText(int languageIndex) {
    return TextFrom(kChannelValueTexts, "channel.None", languageIndex);
}

std::vector<std::string> ChoiceTexts(ChannelField field, int languageIndex, bool hasDecodeTone) {
    switch (field) {
    case ChannelField::RxTone:
    case ChannelField::TxTone: {
        // Only entry 0 is translated; the other tone texts are the same in both languages.
        Texts tones(ToneList().begin(), ToneList().end());
        tones[0] = NoneText(languageIndex);
        return tones;
    }
    case ChannelField::TxPower:
        return ListOf("channel.list.TxPower", languageIndex);
    case ChannelField::ScanAdd:
        return ListOf("channel.list.ScanAdd", languageIndex);
    case ChannelField::OptSignal:
        return ListOf("channel.list.OptSignal", languageIndex);
    case ChannelField::PttId:
        return ListOf("channel.list.PttId", languageIndex);
    case ChannelField::Spacing:
        return ListOf("channel.list.Spacing", languageIndex);
    // The same stored value reads differently by decode tone: SpUnmute 0 is "QT/DQT" with one and
    // "Carrier" without.
    case ChannelField::SpUnmute:
        return ListOf(hasDecodeTone ? "channel.list.SpUnmute.Tone"
                                    : "channel.list.SpUnmute.Carrier",
                      languageIndex);
    case ChannelField::BusyLockout:
        return ListOf("channel.list.BusyLockout", languageIndex);
    // This list holds only "1"; CellText does not use it for display.
    case ChannelField::AutodialIndex:
        return ListOf("channel.list.AutodialIndex", languageIndex);
    default:
        return {};
    }
}

std::string CellText(const ChannelRecord& channel, ChannelField field, int languageIndex) {
    switch (field) {
    case ChannelField::RxTone:
        return ToneCodeToText(TrimNul(channel.RxTone.str()), languageIndex);
    case ChannelField::TxTone:
        return ToneCodeToText(TrimNul(channel.TxTone.str()), languageIndex);
    case ChannelField::TxPower:
        return TextByValue(ChoiceTexts(field, languageIndex), channel.TxPower);
    case ChannelField::ScanAdd:
        return TextByValue(ChoiceTexts(field, languageIndex), channel.ScanAdd);
    case ChannelField::OptSignal:
        return TextByValue(ChoiceTexts(field, languageIndex), channel.OptSignal);
    case ChannelField::PttId:
        return TextByValue(ChoiceTexts(field, languageIndex), channel.PttId);
    case ChannelField::Spacing:
        return TextByValue(ChoiceTexts(field, languageIndex), channel.Spacing);
    case ChannelField::SpUnmute: {
        // A decode tone exists when the trimmed RxTone differs from kToneOff.
        const bool hasDecodeTone = TrimNul(channel.RxTone.str()) != kToneOff;
        return TextByValue(ChoiceTexts(field, languageIndex, hasDecodeTone), channel.SpUnmute);
    }
    case ChannelField::BusyLockout:
        return TextByValue(ChoiceTexts(field, languageIndex), channel.BusyLockout);
    case ChannelField::AutodialIndex:
        // Shown 1-based: a stored 0 reads "1".
        return std::to_string(channel.AutodialIndex + 1);
    default:
        return {};
    }
}

std::string ChannelNumberText(int number) {
    return number == 0 ? "VFO" : std::to_string(number);
}

} // namespace r4mxt
