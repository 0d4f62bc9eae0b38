/*
 * Sets up, loads and saves the test block. InitTestData zeroes the block and turns on test mode
 * only when the first line of a marker file matches kTestDataMarker. The load and save functions
 * record the path they last used successfully in state.Test.TestDataPath.
 */
#include "testdata.h"

#include "file_io.h"
#include "trim.h"

#include <algorithm>
#include <filesystem>

namespace r4mxt {

namespace {

bool MarkerPresent(const std::string& programDir) {
    // The marker is one short line; a big file cannot start with it any better.
    const auto bytes = ReadFileHead(std::filesystem::path(programDir) / "TestData.ini", 4096);
    if (!bytes)
        return false;
    const std::string head(bytes->begin(), bytes->end());
    // Without a newline, the whole head counts as the line. " TestDataMode=1\r" passes, but
    // "TestDataMode = 1" fails, because blanks inside the line stay.
    return Trim(std::string_view(head).substr(0, head.find('\n')), kLineBlanks) == kTestDataMarker;
}

} // namespace

void InitTestData(ProgramState& state) {
    state.Test.FmRadioFlag = 0;
    state.Test.TestData.fill(0);
    state.Test.TestDataStage = state.Test.TestData;
    state.Test.TestDataMode = MarkerPresent(state.ProgramDir);
}

bool LoadTestDataFile(ProgramState& state, const std::string& path, TestBlock& buffer) {
    const auto bytes = ReadFileHead(path, buffer.size());
    // Exactly buffer.size() bytes must come back; otherwise the buffer and TestDataPath stay
    // unchanged.
    if (!bytes || bytes->size() != buffer.size())
        return false;
    std::copy(bytes->begin(), bytes->end(), buffer.begin());
    state.Test.TestDataPath = path;
    return true;
}

bool SaveTestDataFile(ProgramState& state, const std::string& path, const TestBlock& buffer) {
    if (!WriteFileAtomically(path, Bytes(buffer.begin(), buffer.end())))
        return false;
    state.Test.TestDataPath = path;
    return true;
}

std::string CompanionTestDataPath(const std::string& dataPath) {
    // "radio.dat" gives "radio.ted". The last 4 characters go whatever they are, so "data" gives
    // ".ted".
    if (dataPath.size() <= 3)
        return {};
    return dataPath.substr(0, dataPath.size() - 4) + ".ted";
}

} // namespace r4mxt
