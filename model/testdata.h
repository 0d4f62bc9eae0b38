#pragma once
// Test data: the hidden alignment block and its ".ted" files.
#include "program_state.h"

#include <string>

namespace r4mxt {

// The marker text that "TestData.ini" must hold (its first line, blanks trimmed).
inline constexpr const char* kTestDataMarker = "TestDataMode=1";

// FmRadioFlag 0, TestData zero, stage = TestData, mode from the marker file in ProgramDir.
void InitTestData(ProgramState& state);
// 16 bytes into the buffer when the file holds them (a shorter or unreadable file leaves the
// buffer as it was); sets TestDataPath and returns true on success.
bool LoadTestDataFile(ProgramState& state, const std::string& path, TestBlock& buffer);
// The 16 bytes, written whole or not at all; sets TestDataPath. False when the write failed
// (the test data window ignores it). A data file save writes its ".ted" with its other files.
bool SaveTestDataFile(ProgramState& state, const std::string& path, const TestBlock& buffer);
// The data file path with its last 4 characters replaced by ".ted" ("" for 3 characters or less).
std::string CompanionTestDataPath(const std::string& dataPath);

} // namespace r4mxt
