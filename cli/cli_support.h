#pragma once
// Shared pieces of the command-line tool: failures that end a command with one line on
// stderr, and the program state a command starts from.
#include "model/messages.h"
#include "model/program_state.h"

#include <QStringList>
#include <stdexcept>
#include <string>

namespace r4mxt::cli {

// A command that cannot go on: the message is printed as one line and the tool exits 1.
struct CommandFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A program state for the program directory (R4MXT_HOME or the tool's folder), with the
// band of `bandIndex` and no document loaded.
ProgramState MakeState(int bandIndex = 3);

// Fails unless `path` can be written (a new file made beside it, or the existing file
// written in its place), so that no command starts writing where it cannot finish. The
// failure names the cause: a read-only file or disk, a missing folder, a name that is a
// folder or a device, no permission.
void RequireWritableTarget(const std::string& path, int languageIndex = 1);

// Writes one output file whole or not at all; fails with "file error." and its cause.
void WriteOutputFile(const std::string& path, const std::vector<uint8_t>& bytes,
                     int languageIndex = 1);

// "PATH: file error. <cause and what to do>" on one line.
std::string FailureLine(const std::string& path, const Failure& failure, int languageIndex);

// Reads the whole file; fails with a message naming it when it is missing or unreadable.
std::vector<uint8_t> ReadWholeFile(const std::string& path);

// Opens a data file into the state; fails with the data file message when it cannot. Damaged
// channel slots left out of the list are told as a note on stderr.
void OpenDocument(ProgramState& state, const std::string& path);
// Saves the state's document as `path` with its side file.
void SaveDocument(ProgramState& state, const std::string& path);

// 1 English, 2 Chinese from "en" / "zh".
int LanguageFromOption(const QString& value);
int BandFromOption(const QString& value);

} // namespace r4mxt::cli
