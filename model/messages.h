#pragma once
// Messages that the data model raises. The model never shows them; the caller does.
#include "text_entry.h"
#include "write_target.h"

#include <optional>
#include <string>
#include <vector>

namespace r4mxt {

enum class Msg {
    NotIsNumeric,        // a stored frequency that is not a number
    FrequencyOutOfRange, // a typed frequency corrected to the band
    FileError,           // reading or writing a data file failed
    FileVersionError,    // a data file or template of the wrong size
    ReadDecTblError,     // the DCS table file could not be read
    // Why a file could not be written, shown beneath "file error." with what to do.
    FileIsReadOnly,
    DiskIsReadOnly,
    DiskFull,
    FolderNotWritable,
    NotARegularFile,
    FolderMissing,
    DiskWriteError,
};

// The texts of the messages, one entry a message ("msg.FileError" for Msg::FileError).
std::span<const TextEntry> MessageTexts();

// The id of a message's entry, and its text in the interface language (1 English, 2 Chinese).
const char* MessageId(Msg message);
std::string MessageText(Msg message, int languageIndex);
// What an open says when it left damaged channel slots out of the list (count above 0).
std::string LeftOutSlotsText(int count, int languageIndex);

// A message with, where known, its cause as a second message beneath it.
struct Failure {
    Failure(Msg headline, std::optional<Msg> cause = std::nullopt)
        : headline(headline), cause(cause) {}
    Msg headline;
    std::optional<Msg> cause;
    bool operator==(const Failure&) const = default;
};

// "file error." with the cause of a failed write beneath it.
Failure WriteFailure(WriteFault fault);

// Collects the messages an operation raised, in order, for the caller to show.
struct Notices {
    std::vector<Msg> raised;
    void raise(Msg message) { raised.push_back(message); }
    bool empty() const { return raised.empty(); }
};

} // namespace r4mxt
