/*
 * Holds the English and Chinese labels of the channel edit dialog and produces the dialog's text
 * for the fields the grid has no column for. Reverse and TalkAround are shown as check-box texts
 * taken from the feature windows' list. Every other field goes to CellText, so the dialog and the
 * grid show the same text.
 */
#include "channel_labels.h"

#include "channel_texts.h"
#include "feature_texts.h"

namespace r4mxt {
namespace {

// Ids follow "chedit.label.<field name>" so that kDialogOnlyFields can name them.
constexpr std::array kChannelEditTexts = {
    TextEntry{"chedit.caption", "Channel Edit", "信道编辑"},
    TextEntry{"chedit.label.Number", "Channel", "信道"},
    TextEntry{"chedit.label.RxFreq", "RX Frequency", "接收频率"},
    TextEntry{"chedit.label.TxFreq", "TX Frequency", "发射频率"},
    TextEntry{"chedit.label.RxTone", "CTCSS/DCS Decode", "CTCSS/DCS 解码"},
    TextEntry{"chedit.label.TxTone", "CTCSS/DCS Encode", "CTCSS/DCS 编码"},
    TextEntry{"chedit.label.OptSignal", "Option Signaling", "可选信令"},
    TextEntry{"chedit.label.SpUnmute", "SP Unmute", "SP不静音"},
    TextEntry{"chedit.label.TxPower", "TX Power", "发射功率"},
    TextEntry{"chedit.label.Spacing", "Channel Spacing", "宽/窄带"},
    TextEntry{"chedit.label.BusyLockout", "Busy Channel Lock-out", "遇忙锁定"},
    TextEntry{"chedit.label.PttId", "PTT ID", "PTT ID"},
    TextEntry{"chedit.label.AutodialIndex", "Autodial Memory", "自动拨号存储器"},
    TextEntry{"chedit.label.ScanAddNumber", "Scan Add", "扫描添加"},
    TextEntry{"chedit.label.Reverse", "Reverse", "倒频"},
    TextEntry{"chedit.label.TalkAround", "Talk Around", "脱网"},
};

} // namespace

std::span<const TextEntry> ChannelEditTexts() {
    return kChannelEditTexts;
}

std::string DialogFieldText(const ChannelRecord& channel, ChannelField field, int languageIndex) {
    // Any positive value reads as entry 1 ("On"), zero or below as entry 0 ("Off"); at throws when
    // the split list has fewer than two entries.
    const auto checked = [&](int value) {
        // The check box texts of the feature windows: "Off" and "On".
        return SplitChoices(TextFrom(FeatureTexts(), "feature.list.CheckBox", languageIndex))
            .at(value > 0 ? 1 : 0);
    };
    switch (field) {
    case ChannelField::Reverse:
        return checked(channel.Reverse);
    case ChannelField::TalkAround:
        return checked(channel.TalkAround);
    default:
        // Same text as the grid for all other fields.
        return CellText(channel, field, languageIndex);
    }
}

} // namespace r4mxt
