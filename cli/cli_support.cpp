#include "cli/cli_support.h"

#include "model/band.h"
#include "model/channels.h"
#include "model/datafile.h"
#include "model/file_io.h"
#include "model/startup.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace r4mxt::cli {

ProgramState MakeState(int bandIndex) {
    ProgramState state;
    state.ProgramDir = DefaultProgramDir();
    state.LanguageIndex = 1;
    state.SetBand(BandTextFromIndex(bandIndex));
    InitBandLimits(state);
    BuildTestFreqDefaults(state);
    return state;
}

void RequireWritableFolder(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw CommandFailure("the folder " + folder.string() + " does not exist");
    if (access(folder.c_str(), W_OK) != 0)
        throw CommandFailure("cannot write into the folder " + folder.string() +
                             ": permission denied");
    if (fs::is_directory(path, error))
        throw CommandFailure(path + " is a folder, not a file");
}

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
    std::error_code error;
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
    if (opened.leftOutSlots > 0)
        std::fprintf(stderr, "r4mxt: note: %s: %s\n", path.c_str(),
                     LeftOutSlotsText(opened.leftOutSlots, state.LanguageIndex).c_str());
}

void SaveDocument(ProgramState& state, const std::string& path) {
    RequireWritableFolder(path);
    RequireWritableFolder(SideFilePath(path));
    state.DocumentPath = path;
    if (auto message = SaveDataFile(state))
        throw CommandFailure(path + ": " + MessageText(*message, state.LanguageIndex));
}

int LanguageFromOption(const QString& value) {
    if (value == "en")
        return 1;
    if (value == "zh")
        return 2;
    throw CommandFailure("--lang takes en or zh, not \"" + value.toStdString() + "\"");
}

int BandFromOption(const QString& value) {
    bool ok = false;
    const int band = value.toInt(&ok);
    if (!ok || band < 0 || band > 3)
        throw CommandFailure("--band takes 0, 1, 2 or 3, not \"" + value.toStdString() + "\"");
    return band;
}

} // namespace r4mxt::cli
