#pragma once
// Start-up state that is not a window: program directory, language, band, settings files.
#include "messages.h"
#include "program_state.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace r4mxt {

// R4MXT_HOME when set and not empty, else the folder of the shipped files of the running
// executable (ShippedFilesDir of its folder).
std::string DefaultProgramDir();
// Where a program in `programFolder` finds its shipped files: that folder when it holds
// "dec.tbl" (a build), else the data folder of the installation prefix when that holds it,
// else the folder itself.
std::filesystem::path ShippedFilesDir(const std::filesystem::path& programFolder);
// 2 (Chinese) for a zh_CN locale name (the counterpart of identifier 0x804), else 1.
int LanguageFromLocale(std::string_view localeName);
// The band rows from which the default test frequencies are made.
void InitBandLimits(ProgramState& state);
void BuildTestFreqDefaults(ProgramState& state);

// Section "language" of "language/mysetup.ini" below the program directory. Reading gives the
// trimmed value, "" when the key or the file is missing.
std::string ReadSetupValue(const ProgramState& state, const std::string& key);
// Rewrites the file whole, keeping its other sections and keys.
bool WriteSetupValue(const ProgramState& state, const std::string& key, const std::string& value);
// Reads "IsFirstRun", "comPort", "Handshaking", "StopBit" (empty or non-numeric: 0 / false).
void ReadSetupFile(ProgramState& state);
// Stores ComPort as "comPort". The serial layer calls it once it has checked the port after
// StartupState (and whenever the user picks another port).
bool WriteComPortSetting(const ProgramState& state);

// The 10-byte "Setting.ini" record; missing or short leaves all five flags 0.
FeatureFlags ReadFeatureFlags(const std::string& programDir);
bool WriteFeatureFlags(const std::string& programDir, const FeatureFlags& flags);

// Steps of start-up that need no window or port, in order: language, identity, dec.tbl,
// band rows, mysetup.ini ("IsFirstRun" reset to "0"), test data, a new document, Setting.ini,
// BatchFun.ini.
// Returns the messages raised. The port check and storing "comPort" are left to the caller.
Notices StartupState(ProgramState& state, const std::string& programDir, std::string_view locale);

} // namespace r4mxt
