#pragma once
// The differences between two documents as a user reads them: per channel (the VFO last), one
// line for each column of the channel-column table and each field only the edit dialog shows
// whose text differs, and per setting, one line for each
// row of the feature-field table whose text differs, with the texts the windows show.
#include "program_state.h"
#include "text_entry.h"

#include <span>
#include <string>
#include <vector>

namespace r4mxt {

struct Difference {
    int channel = 0;   // the channel number; 0 for a setting
    std::string where; // "Channel 5", or the caption of the setting's window
    std::string what;  // the column heading or the setting's caption; empty: the channel
    std::string left;  // the text on the first side
    std::string right; // the text on the second side
};

// Every difference, channels first (by number, the VFO last), then the settings in table order. The
// texts are in `languageIndex` (1 English, 2 Chinese). The radio information, which no write
// changes, is left out.
std::vector<Difference> DiffDocuments(const ProgramState& left, const ProgramState& right,
                                      int languageIndex);

// "Channel 5 / CTCSS/DCS Encode: 67.0 -> 88.5".
std::string DifferenceLine(const Difference& difference);

// The channel whose record is at `address` of the image, or whose present or scan bit is the
// lowest of `changedBits` in the bitmap byte at `address`; 0 for none.
int ImageChannelAt(int address, uint8_t changedBits = 0x01);

// What the verification after a write says when the radio gives back `readBack` for what was
// `written`: the first differing address, and the channel or setting that byte belongs to
// (drawn from the document the two images unpack to; `base` gives the start-up values).
std::string NotAsWrittenText(const ProgramState& base, const RadioImage& written,
                             const RadioImage& readBack, int address, int languageIndex);

// The texts of comparisons and verification ("compare.*").
std::span<const TextEntry> CompareTexts();
std::string CompareText(const char* id, int languageIndex);

} // namespace r4mxt
