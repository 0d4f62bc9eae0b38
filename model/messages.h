#pragma once
// Messages that the data model raises. The model never shows them; the caller does.
#include <string>
#include <vector>

namespace r4mxt {

enum class Msg {
    NotIsNumeric,        // a stored frequency that is not a number
    FrequencyOutOfRange, // a typed frequency corrected to the band
    FileError,           // reading or writing a data file failed
    FileVersionError,    // a data file or template of the wrong size
    ReadDecTblError,     // the DCS table file could not be read
};

// The text of a message in the interface language (1 English, 2 Chinese).
std::string MessageText(Msg message, int languageIndex);
// What an open says when it left damaged channel slots out of the list (count above 0).
std::string LeftOutSlotsText(int count, int languageIndex);

// Collects the messages an operation raised, in order, for the caller to show.
struct Notices {
    std::vector<Msg> raised;
    void raise(Msg message) { raised.push_back(message); }
    bool empty() const { return raised.empty(); }
};

} // namespace r4mxt
