#pragma once
// The channel list operations: every window stores channel fields through these.
#include "channel_texts.h"
#include "messages.h"
#include "program_state.h"

#include <optional>
#include <string_view>
#include <vector>

namespace r4mxt {

// Stores a display text (in the language of state.LanguageIndex) into a field of a channel
// with every dependent-field rule. A text that is none of the field's value texts, or no
// number where one is needed, and an empty tone text leave the field as it is.
void SetChannelField(ProgramState& state, ChannelRecord& channel, ChannelField field,
                     std::string_view text);

// `number` if a slot 1..ChannelCount holds it, else -1.
int FindChannel(const ProgramState& state, int number);
// The record of channel `number` (0 = the VFO when present), or nullptr.
ChannelRecord* ChannelByNumber(ProgramState& state, int number);
const ChannelRecord* ChannelByNumber(const ProgramState& state, int number);

// Who checks the scan's priority channel after a channel is added or deleted: the list
// operation itself, or an open scan window, which re-validates it in its own list.
enum class PriorityCheck { ByListOperation, ByScanWindow };

// A channel record of number n with the receive text and the initial values of every other
// field, as a new channel gets them.
ChannelRecord NewChannelRecord(const ProgramState& state, int number, std::string_view rxText);
// Appends channel n with the receive text and defaults; the transmit frequency is the
// receive frequency clamped to the transmit limits. Nothing happens when n is outside 1..128,
// already in the list, or the list is full.
void AddChannel(ProgramState& state, int number, std::string_view rxText,
                PriorityCheck check = PriorityCheck::ByListOperation);
// Replaces the VFO record the same way.
void SetVfo(ProgramState& state, std::string_view rxText);
// 0 empties the VFO; otherwise removes the slot and moves later slots up.
void DeleteChannel(ProgramState& state, int number,
                   PriorityCheck check = PriorityCheck::ByListOperation);

// The clipboard takes channel `number`, or becomes empty (InUse 0) when there is none; the
// VFO (0) is never copied.
void CopyChannel(ProgramState& state, int number);
// Copy, then delete what was copied.
void CutChannel(ProgramState& state, int number,
                PriorityCheck check = PriorityCheck::ByListOperation);
// A full clipboard overwrites channel `number` (keeping the number) or appends it as
// `number`; on 0 it becomes the VFO, out of scan. An empty clipboard deletes the channel.
void PasteChannel(ProgramState& state, int number,
                  PriorityCheck check = PriorityCheck::ByListOperation);

// The channel numbers of the list in ascending order.
std::vector<int> FillChannelNumberList(const ProgramState& state);
// Clamps every numeric transmit frequency again (after the band extension changed).
void ReclampTxFrequencies(ProgramState& state);
// After a channel is added or deleted: the priority channel becomes 255 unless it still
// exists. Nothing happens when an open scan window does this check itself.
void CheckPriorityChannel(ProgramState& state,
                          PriorityCheck check = PriorityCheck::ByListOperation);

// Loads "dec.tbl" from the program directory; ReadDecTblError when it cannot be read.
std::optional<Msg> LoadDcsTable(ProgramState& state);

} // namespace r4mxt
