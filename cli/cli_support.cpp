/*
 * Helpers shared by the commands. Each turns a model-layer failure into a CommandFailure carrying
 * one readable line, so a command stops before or instead of writing. MakeState builds the state a
 * command starts from. OpenDocument and SaveDocument set the state's DocumentPath before calling
 * the data file functions, which take only the state. RequireWritableTarget lets callers check an
 * output path before any work begins.
 */
#include "cli/cli_support.h"

#include "model/band.h"
#include "model/channels.h"
#include "model/datafile.h"
#include "model/file_commit.h"
#include "model/file_io.h"
#include "model/startup.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace r4mxt::cli {

// The band is set before the two setup calls that follow, since they take only the state. Language
// 1 is English, as LanguageFromOption maps it.
ProgramState MakeState(int bandIndex) {
    ProgramState state;
    state.ProgramDir = DefaultProgramDir();
    state.LanguageIndex = 1;
    state.SetBand(BandTextFromIndex(bandIndex));
    InitBandLimits(state);
    BuildTestFreqDefaults(state);
    return state;
}

std::string FailureLine(const std::string& path, const Failure& failure, int languageIndex) {
    // Gives "PATH: headline", then adds the cause after one space when the failure has one. With
    // no cause, the line ends at the headline.
    std::string line = path + ": " + MessageText(failure.headline, languageIndex);
    if (failure.cause)
        line += " " + MessageText(*failure.cause, languageIndex);
    return line;
}

void RequireWritableTarget(const std::string& path, int languageIndex) {
    // CheckWritable returns a fault only when the path cannot be written; an empty result lets the
    // caller go on.
    if (const auto fault = CheckWritable(path))
        throw CommandFailure(FailureLine(path, WriteFailure(*fault), languageIndex));
}

void WriteOutputFile(const std::string& path, const std::vector<uint8_t>& bytes,
                     int languageIndex) {
    // CommitFiles gets a one-entry list; any fault it returns becomes the same one-line failure
    // RequireWritableTarget gives.
    if (const auto fault = CommitFiles({FileWrite{path, bytes}}))
        throw CommandFailure(FailureLine(path, WriteFailure(*fault), languageIndex));
}

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
    std::error_code error;
    // The error_code overloads do not throw. On an error, exists and is_directory both report
    // false, so such a path gets "no such file" rather than an exception.
    if (!fs::exists(path, error))
        throw CommandFailure("no such file: " + path);
    if (fs::is_directory(path, error))
        throw CommandFailure(path + " is a folder, not a file");
    auto bytes = ReadFileBytes(path);
    if (!bytes)
        throw CommandFailure("cannot read " + path);
    return *bytes;
}

void OpenDocument(ProgramState& state, const std::string& path) {
    std::error_code error;
    if (!fs::exists(path, error))
        throw CommandFailure("no such file: " + path);
    if (fs::is_directory(path, error))
        throw CommandFailure(path + " is a folder, not a file");
    state.DocumentPath = path;
    const OpenResult opened = OpenDataFile(state);
    if (opened.error)
        throw CommandFailure(path + ": " + MessageText(*opened.error, state.LanguageIndex));
    // A file that opened with damaged slots left out still counts as opened; the note goes to
    // stderr and the command goes on.
    if (opened.leftOutSlots > 0)
        std::fprintf(stderr, "r4mxt: note: %s: %s\n", path.c_str(),
                     LeftOutSlotsText(opened.leftOutSlots, state.LanguageIndex).c_str());
}

void SaveDocument(ProgramState& state, const std::string& path) {
    // The document and its side file are both checked before DocumentPath changes or SaveDataFile
    // runs, so a save that cannot finish throws before writing.
    RequireWritableTarget(path, state.LanguageIndex);
    RequireWritableTarget(SideFilePath(path), state.LanguageIndex);
    state.DocumentPath = path;
    if (auto failure = SaveDataFile(state))
        throw CommandFailure(FailureLine(path, *failure, state.LanguageIndex));
}

// The comparison is exact: any other value, including an empty one or "EN", is refused.
int LanguageFromOption(const QString& value) {
    if (value == "en")
        return 1;
    if (value == "zh")
        return 2;
    throw CommandFailure("--lang takes en or zh, not \"" + value.toStdString() + "\"");
}

int BandFromOption(const QString& value) {
    bool ok = false;
    // toInt leaves ok false for text that is not a number; the range check then keeps only 0, 1, 2
    // and 3.
    const int band = value.toInt(&ok);
    if (!ok || band < 0 || band > 3)
        throw CommandFailure("--band takes 0, 1, 2 or 3, not \"" + value.toStdString() + "\"");
    return band;
}

} // namespace r4mxt::cli
