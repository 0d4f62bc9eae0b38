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

std::vector<std::string> ChoiceTexts(int item, int languageIndex, bool hasDecodeTone) {
    const bool chinese = IsChinese(languageIndex);
    switch (item) {
    case kRxToneItem:
    case kTxToneItem: {
        Texts tones(ToneList().begin(), ToneList().end());
        tones[0] = NoneText(languageIndex);
        return tones;
    }
    case kTxPowerItem:
        return chinese ? Texts{"低", "高"} : Texts{"Low", "High"};
    case kScanAddItem:
        return chinese ? Texts{"删除", "添加"} : Texts{"Del", "Add"};
    case kOptSignalItem:
        return Texts{NoneText(languageIndex), "DTMF", "FleetSync"};
    case kPttIdItem:
        return chinese ? Texts{"关", "开"} : Texts{"Off", "On"};
    case kSpacingItem:
        return chinese ? Texts{"12.5K(窄带)", "25K(宽带)"} : Texts{"12.5K(Narrow)", "25K(Wide)"};
    case kSpUnmuteItem:
        return SpUnmuteTexts(chinese, hasDecodeTone);
    case kBusyLockoutItem:
        return chinese ? Texts{"关", "载波", "Repeater", "可选信令"}
                       : Texts{"Off", "Carrier", "Repeater", "Option Signalling"};
    case kAutodialItem:
        return Texts{"1"};
    default:
        return {};
    }
}

std::string CellText(const ChannelRecord& channel, int item, int languageIndex) {
    switch (item) {
    case kRxToneItem:
        return ToneCodeToText(TrimNul(channel.RxTone.str()), languageIndex);
    case kTxToneItem:
        return ToneCodeToText(TrimNul(channel.TxTone.str()), languageIndex);
    case kTxPowerItem:
        return TextByValue(ChoiceTexts(item, languageIndex), channel.TxPower);
    case kScanAddItem:
        return TextByValue(ChoiceTexts(item, languageIndex), channel.ScanAdd);
    case kOptSignalItem:
        return TextByValue(ChoiceTexts(item, languageIndex), channel.OptSignal);
    case kPttIdItem:
        return TextByValue(ChoiceTexts(item, languageIndex), channel.PttId);
    case kSpacingItem:
        return TextByValue(ChoiceTexts(item, languageIndex), channel.Spacing);
    case kSpUnmuteItem: {
        const bool hasDecodeTone = TrimNul(channel.RxTone.str()) != kToneOff;
        return TextByValue(ChoiceTexts(item, languageIndex, hasDecodeTone), channel.SpUnmute);
    }
    case kBusyLockoutItem:
        return TextByValue(ChoiceTexts(item, languageIndex), channel.BusyLockout);
    case kAutodialItem:
        return std::to_string(channel.AutodialIndex + 1);
    default:
        return {};
    }
}

std::string ChannelNumberText(int number) {
    return number == 0 ? "VFO" : std::to_string(number);
}

} // namespace r4mxt
