#pragma once
// The labels of the channel edit dialog in English and Chinese, and the fields it shows that
// the grid has no column for. The dialog, the print listing and comparison read them; the
// value lists are the channel texts (channel_texts.h).
#include "channel_field.h"
#include "program_state.h"
#include "text_entry.h"

#include <array>
#include <span>
#include <string>

namespace r4mxt {

// Ids: "chedit.caption" and "chedit.label.<ChannelField name>" for the label or check box of
// every field the dialog shows.
std::span<const TextEntry> ChannelEditTexts();

struct DialogOnlyField {
    ChannelField field;
    const char* labelId; // in ChannelEditTexts()
};

// The fields of a channel that only the edit dialog shows, in the dialog's order.
inline constexpr std::array kDialogOnlyFields = {
    DialogOnlyField{ChannelField::SpUnmute, "chedit.label.SpUnmute"},
    DialogOnlyField{ChannelField::BusyLockout, "chedit.label.BusyLockout"},
    DialogOnlyField{ChannelField::AutodialIndex, "chedit.label.AutodialIndex"},
    DialogOnlyField{ChannelField::Reverse, "chedit.label.Reverse"},
    DialogOnlyField{ChannelField::TalkAround, "chedit.label.TalkAround"},
};

// The text the edit dialog shows for one of those fields: its list entry, or the state of its
// check box ("On" / "Off").
std::string DialogFieldText(const ChannelRecord& channel, ChannelField field, int languageIndex);

} // namespace r4mxt
