#pragma once
// Display texts of the channel fields in both languages.
#include "channel_field.h"
#include "records.h"
#include "text_entry.h"

#include <span>
#include <string>
#include <vector>

namespace r4mxt {

// The value lists of the channel fields as texts (the catalogue joins them).
std::span<const TextEntry> ChannelValueTexts();

// "None" in the language ("None" / "无").
std::string NoneText(int languageIndex);

// The text lists by value of the list fields (TxPower to BusyLockout, AutodialIndex) in a
// language. SpUnmute depends on whether the channel has a decode tone; the tone fields give
// the tone list with entry 0 replaced by "None".
std::vector<std::string> ChoiceTexts(ChannelField field, int languageIndex,
                                     bool hasDecodeTone = false);

// The display text of a field of a channel (RxTone to AutodialIndex; empty for the others).
std::string CellText(const ChannelRecord& channel, ChannelField field, int languageIndex);

// "VFO" for 0, else the decimal number.
std::string ChannelNumberText(int number);

} // namespace r4mxt
