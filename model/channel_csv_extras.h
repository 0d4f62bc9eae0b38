#pragma once
// The columns of our own that follow the standard ones in the channel CSV: the channel fields
// the interchange layout has no place for, written with the English texts the channel
// windows show.
#include "channel_field.h"
#include "program_state.h"

#include <string>
#include <string_view>

namespace r4mxt {

struct CsvExtraColumn {
    const char* header;
    ChannelField field;
};

// In the order written. Optional signalling comes last because storing it clears the
// squelch and lock-out choices that need it when a channel has none.
inline constexpr CsvExtraColumn kCsvExtraColumns[] = {
    {"BusyLockout", ChannelField::BusyLockout},
    {"SpUnmute", ChannelField::SpUnmute},
    {"PttId", ChannelField::PttId},
    {"TalkAround", ChannelField::TalkAround},
    {"Reverse", ChannelField::Reverse},
    {"AutodialIndex", ChannelField::AutodialIndex},
    {"OptSignal", ChannelField::OptSignal},
};

// The English text of the field for a channel ("Off" / "On" for the two switches).
std::string ExtraCellText(const ChannelRecord& channel, ChannelField field);

// Stores a cell's text with the dependent-field rules of the channel windows; false (and the
// channel unchanged) when the text is none of the field's values. `english` is a state whose
// language is English (only its language is read).
bool StoreExtraCell(ProgramState& english, ChannelRecord& channel, ChannelField field,
                    std::string_view text);

} // namespace r4mxt
