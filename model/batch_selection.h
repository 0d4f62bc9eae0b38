#pragma once
// Which fields the batch channel editor changes: one byte a field in the 20-byte record of
// "BatchFun.ini" in the program directory (1 selected, 0 not). Bytes this program does not use
// are kept as they were read.
#include "channel_field.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace r4mxt {

inline constexpr std::size_t kBatchFunSize = 20;
using BatchFunRecord = std::array<uint8_t, kBatchFunSize>;

// A field the batch editor can change: its channel field, the position of its selection box
// (whose caption is text 29010 + position) and its byte in the record.
struct BatchField {
    ChannelField field;
    int selectionBox;
    std::size_t recordByte;
};

// The ten fields, in the order of the selection page.
inline constexpr std::array<BatchField, 10> kBatchFields = {{
    {ChannelField::RxFreq, 0, 0},
    {ChannelField::TxFreq, 1, 1},
    {ChannelField::RxTone, 2, 2},
    {ChannelField::TxTone, 3, 3},
    {ChannelField::TxPower, 6, 4},
    {ChannelField::Spacing, 9, 7},
    {ChannelField::BusyLockout, 10, 8},
    {ChannelField::ScanAdd, 14, 13},
    {ChannelField::TalkAround, 17, 16},
    {ChannelField::Reverse, 18, 17},
}};

// Every field selected, the unused bytes 0.
BatchFunRecord DefaultBatchFun();
// The record of "BatchFun.ini"; when the file is missing, the defaults, written to a new file.
// A file that cannot be read whole gives the defaults and is left as it is.
BatchFunRecord LoadBatchFun(const std::string& programDir);
// Writes the whole record; false when the file could not be written (the old one then stays).
bool SaveBatchFun(const std::string& programDir, const BatchFunRecord& record);

bool IsBatchFieldSelected(const BatchFunRecord& record, ChannelField field);
void SelectBatchField(BatchFunRecord& record, ChannelField field, bool selected);

} // namespace r4mxt
