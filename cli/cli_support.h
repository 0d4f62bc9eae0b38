#pragma once
// Shared pieces of the command-line tool: failures that end a command with one line on
// stderr, and the program state a command starts from.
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

// Fails unless a file can be created in the folder of `path`, so that no command starts
// writing where it cannot finish.
void RequireWritableFolder(const std::string& path);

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
