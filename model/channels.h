#pragma once
// The channel list operations: every window stores channel fields through these.
#include "messages.h"
#include "program_state.h"

#include <optional>
#include <string_view>
#include <vector>

namespace r4mxt {

// Stores a display text into a field of a channel with every dependent-field rule.
void SetChannelField(ProgramState& state, ChannelRecord& channel, int item, std::string_view text);

// `number` if a slot 1..ChannelCount holds it, else -1.
int FindChannel(const ProgramState& state, int number);
// The record of channel `number` (0 = the VFO when present), or nullptr.
ChannelRecord* ChannelByNumber(ProgramState& state, int number);
const ChannelRecord* ChannelByNumber(const ProgramState& state, int number);

// Appends channel n with the receive text and defaults; the transmit frequency is the
// receive frequency clamped to the transmit limits.
void AddChannel(ProgramState& state, int number, std::string_view rxText);
// Replaces the VFO record the same way.
void SetVfo(ProgramState& state, std::string_view rxText);
// 0 empties the VFO; otherwise removes the slot and moves later slots up.
void DeleteChannel(ProgramState& state, int number);

void CopyChannel(ProgramState& state, int number);
void CutChannel(ProgramState& state, int number);
void PasteChannel(ProgramState& state, int number);

// The channel numbers of the list in ascending order.
std::vector<int> FillChannelNumberList(const ProgramState& state);
// Clamps every numeric transmit frequency again (after the band extension changed).
void ReclampTxFrequencies(ProgramState& state);
// After a channel is added or deleted: the priority channel becomes 255 unless it still
// exists (an open scan window does this check itself).
void CheckPriorityChannel(ProgramState& state);

// Loads "dec.tbl" from the program directory; ReadDecTblError when it cannot be read.
std::optional<Msg> LoadDcsTable(ProgramState& state);

} // namespace r4mxt
