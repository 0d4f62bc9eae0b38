#include "channel_texts.h"

#include "fixed_text.h"
#include "tones.h"

namespace r4mxt {

namespace {

using Texts = std::vector<std::string>;

bool IsChinese(int languageIndex) {
    return languageIndex == 2;
}

Texts SpUnmuteTexts(bool chinese, bool hasDecodeTone) {
    if (chinese) {
        return hasDecodeTone ? Texts{"REPEAT", "QT/DQT +可选信令", "QT/DQT或可选信令"}
                             : Texts{"BUSY", "载波+可选信令", "载波或可选信令"};
    }
    return hasDecodeTone ? Texts{"QT/DQT", "QT/DQT + Opt.Sig.", "QT/DQT or Opt.Sig"}
                         : Texts{"Carrier", "Carrier + Opt.Sig.", "Carrier or Opt.Sig"};
}

std::string TextByValue(const Texts& texts, int value) {
    if (value < 0 || value >= static_cast<int>(texts.size())) {
        return {};
    }
    return texts[static_cast<std::size_t>(value)];
}

} // namespace

std::string NoneText(int languageIndex) {
    return IsChinese(languageIndex) ? "无" : "None";
}

std::vector<std::string> ChoiceTexts(ChannelField field, int languageIndex, bool hasDecodeTone) {
    const bool chinese = IsChinese(languageIndex);
    switch (field) {
    case ChannelField::RxTone:
    case ChannelField::TxTone: {
        Texts tones(ToneList().begin(), ToneList().end());
        tones[0] = NoneText(languageIndex);
        return tones;
    }
    case ChannelField::TxPower:
        return chinese ? Texts{"低", "高"} : Texts{"Low", "High"};
    case ChannelField::ScanAdd:
        return chinese ? Texts{"删除", "添加"} : Texts{"Del", "Add"};
    case ChannelField::OptSignal:
        return Texts{NoneText(languageIndex), "DTMF", "FleetSync"};
    case ChannelField::PttId:
        return chinese ? Texts{"关", "开"} : Texts{"Off", "On"};
    case ChannelField::Spacing:
        return chinese ? Texts{"12.5K(窄带)", "25K(宽带)"} : Texts{"12.5K(Narrow)", "25K(Wide)"};
    case ChannelField::SpUnmute:
        return SpUnmuteTexts(chinese, hasDecodeTone);
    case ChannelField::BusyLockout:
        return chinese ? Texts{"关", "载波", "Repeater", "可选信令"}
                       : Texts{"Off", "Carrier", "Repeater", "Option Signalling"};
    case ChannelField::AutodialIndex:
        return Texts{"1"};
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
        const bool hasDecodeTone = TrimNul(channel.RxTone.str()) != kToneOff;
        return TextByValue(ChoiceTexts(field, languageIndex, hasDecodeTone), channel.SpUnmute);
    }
    case ChannelField::BusyLockout:
        return TextByValue(ChoiceTexts(field, languageIndex), channel.BusyLockout);
    case ChannelField::AutodialIndex:
        return std::to_string(channel.AutodialIndex + 1);
    default:
        return {};
    }
}

std::string ChannelNumberText(int number) {
    return number == 0 ? "VFO" : std::to_string(number);
}

} // namespace r4mxt
