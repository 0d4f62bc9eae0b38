#pragma once
// The channel list as CSV in the interchange layout that radio programming tools share:
// one row per channel under a header of named columns, with columns of our own after the
// standard ones for the fields the layout has no place for.
#include "program_state.h"
#include "records.h"
#include "text_entry.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace r4mxt {

// The standard columns in the order they are written.
inline constexpr const char* kCsvStandardColumns[] = {
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE"};

// The whole file for the channels of the document (not the VFO), in channel number order.
std::string WriteChannelCsv(const ProgramState& state);

// A row the import leaves out: its line in the file, and why (a text id of ChannelCsvTexts
// with the values for its marks).
struct RefusedRow {
    int line = 0;
    const char* reasonId = nullptr;
    std::vector<std::string> values;
};

struct CsvImport {
    std::vector<ChannelRecord> channels; // the rows offered, in file order
    std::vector<RefusedRow> refused;
    // Set when the file as a whole cannot be taken (no header with the columns needed).
    const char* fileProblemId = nullptr;
};

// Reads every row of a CSV text against the band limits of `state` and the radio's tone
// lists; nothing in `state` changes.
CsvImport ReadChannelCsv(const ProgramState& state, std::string_view text);

// Stores the offered channels: each replaces the channel of its number or joins the list;
// with `replaceAll` the list holds only them afterwards.
void ApplyChannelCsv(ProgramState& state, std::span<const ChannelRecord> channels, bool replaceAll);

// The refusal reasons and file problems in English and Chinese.
std::span<const TextEntry> ChannelCsvTexts();
// "line 7: <reason>" in a language (1 English, 2 Chinese).
std::string RefusedRowText(const RefusedRow& row, int languageIndex);

} // namespace r4mxt
