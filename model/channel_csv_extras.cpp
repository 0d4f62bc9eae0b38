/*
 * Converts the extra CSV columns between channel fields and English texts. The two switches,
 * TalkAround and Reverse, use the first two PTT ID texts. Every other field is matched against
 * ChoiceTexts in language 1. Stores go through SetChannelField, so the rules that tie one field to
 * another apply as in the channel windows.
 */
#include "channel_csv_extras.h"

#include "channel_texts.h"
#include "channels.h"
#include "fixed_text.h"
#include "tones.h"

#include <algorithm>

namespace r4mxt {
namespace {

bool IsSwitch(ChannelField field) {
    return field == ChannelField::TalkAround || field == ChannelField::Reverse;
}

// The switches take the texts of the PTT ID list: "Off", "On".
std::vector<std::string> SwitchTexts() {
    return ChoiceTexts(ChannelField::PttId, 1);
}

int16_t SwitchValue(const ChannelRecord& channel, ChannelField field) {
    return field == ChannelField::TalkAround ? channel.TalkAround : channel.Reverse;
}

} // namespace

std::string ExtraCellText(const ChannelRecord& channel, ChannelField field) {
    if (IsSwitch(field))
        return SwitchTexts()[SwitchValue(channel, field) != 0 ? 1 : 0];
    return CellText(channel, field, 1);
}

bool StoreExtraCell(ProgramState& english, ChannelRecord& channel, ChannelField field,
                    std::string_view text) {
    if (IsSwitch(field)) {
        const auto texts = SwitchTexts();
        const auto at = std::find(texts.begin(), texts.end(), text);
        if (at == texts.end())
            return false;
        // The first switch text stores "0" and any other "1".
        SetChannelField(english, channel, field, at == texts.begin() ? "0" : "1");
        return true;
    }
    // The field's choice list can change with the decode tone, so it is built from the channel's
    // current RxTone.
    const bool hasDecodeTone = TrimNul(channel.RxTone.str()) != kToneOff;
    auto texts = ChoiceTexts(field, 1, hasDecodeTone);
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) {
        // The squelch unmute texts depend on the decode tone; a file may name the same
        // choice by the other list's text.
        if (field != ChannelField::SpUnmute)
            return false;
        const auto other = ChoiceTexts(field, 1, !hasDecodeTone);
        const auto at = std::find(other.begin(), other.end(), text);
        if (at == other.end())
            return false;
        // Maps by position: the text at index i of the other list becomes index i of this list.
        // The recursive call then finds it in `texts` and stores it without recursing again.
        text = texts[static_cast<std::size_t>(at - other.begin())];
        return StoreExtraCell(english, channel, field, std::string(text));
    }
    SetChannelField(english, channel, field, text);
    return true;
}

} // namespace r4mxt
