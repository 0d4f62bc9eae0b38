/*
 * Start-up builds ProgramState without any window or port. It sets the program folder and the
 * language, fills the band rows and the default test frequencies made from them, reads the small
 * settings files, and asks the document code for a fresh document. Settings come from an INI file
 * that is read and rewritten one key at a time, and from a binary record of 16-bit flags.
 * StartupState fixes the order of these steps.
 */
#include "startup.h"

#include "channels.h"
#include "file_io.h"
#include "ini_text.h"
#include "initial_values.h"
#include "numbers.h"
#include "testdata.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>

namespace fs = std::filesystem;

namespace r4mxt {

namespace {

// Every key this file reads or writes sits in this one INI section.
constexpr const char* kSetupSection = "language";

fs::path SetupFilePath(const ProgramState& state) {
    return fs::path(state.ProgramDir) / "language" / "mysetup.ini";
}

fs::path FeatureFlagsPath(const std::string& programDir) {
    return fs::path(programDir) / "Setting.ini";
}

// Missing or non-numeric text gives 0, and so does a value that rounds outside int16_t: "40000"
// gives 0 and "3.5" gives 4.
int16_t SetupNumber(const std::string& text) {
    const auto value = ParseNumber(text);
    if (!value)
        return 0;
    const double rounded = std::nearbyint(*value); // halves to even, as the profile values were
    if (rounded < std::numeric_limits<int16_t>::min() ||
        rounded > std::numeric_limits<int16_t>::max())
        return 0;
    return static_cast<int16_t>(rounded);
}

// "true" in any letter case is accepted, and so is any number that parses to non-zero ("2",
// "0.5"). Everything else, the empty string included, gives false.
bool SetupBoolean(const std::string& text) {
    std::string lower;
    for (const char c : text)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (lower == "true")
        return true;
    const auto value = ParseNumber(text);
    return value && *value != 0;
}

} // namespace

std::string DefaultProgramDir() {
    if (const char* home = std::getenv("R4MXT_HOME"); home && *home)
        return home;
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    // When the executable's link cannot be read, the current folder is used; if that fails too,
    // current_path returns an empty path and the result is "".
    if (error)
        return fs::current_path(error).string();
    return ShippedFilesDir(exe.parent_path()).string();
}

fs::path ShippedFilesDir(const fs::path& programFolder) {
    // Built programs find their files beside them; installed ones in the data folder of the
    // prefix they were installed to, wherever that prefix is now.
    std::error_code error;
    // The first match wins, so a folder that holds its own dec.tbl is never redirected; an error
    // from exists counts as absent.
    if (fs::exists(programFolder / "dec.tbl", error))
        return programFolder;
    // lexically_normal folds any "." and ".." parts of the joined path without touching the disk.
    const fs::path installed = (programFolder / R4MXT_INSTALLED_DATA_FROM_BIN).lexically_normal();
    if (fs::exists(installed / "dec.tbl", error))
        return installed;
    return programFolder;
}

int LanguageFromLocale(std::string_view localeName) {
    constexpr std::string_view china = "zh_CN";
    if (localeName.substr(0, china.size()) != china)
        return 1;
    const std::string_view rest = localeName.substr(china.size());
    // Only names that start with "zh_CN" can give 2: "zh_CN", "zh_CN.UTF-8" and "zh_CN@x" do,
    // while "zh_CNX" and "zh_TW" give 1.
    return rest.empty() || rest.front() == '.' || rest.front() == '@' ? 2 : 1;
}

void InitBandLimits(ProgramState& state) {
    // Six rows of low and high limits. BuildTestFreqDefaults reads them, so this must run first.
    state.BandLimits = {{{136, 174}, {255, 256}, {350, 390}, {400, 480}, {470, 512}, {450, 520}}};
}

void BuildTestFreqDefaults(ProgramState& state) {
    for (std::size_t row = 0; row < state.BandLimits.size(); ++row) {
        const double low = state.BandLimits[row][0];
        const double high = state.BandLimits[row][1];
        const double mid = (low + high) / 2;
        // For the row {136, 174} the middle is 155, so receive runs 155.05, 136.05, 173.95, 155,
        // 155.2, 155.4 and transmit runs 155.1, 136.1, 173.9, 155, 155.2, 155.4.
        const double receive[] = {mid + 0.05, low + 0.05, high - 0.05, mid, mid + 0.2, mid + 0.4};
        const double transmit[] = {mid + 0.1, low + 0.1, high - 0.1, mid, mid + 0.2, mid + 0.4};
        auto& entries = state.TestFreqDefaults[row];
        // Indices 1..16 hold receive texts and 17..32 hold transmit texts; index 0 is never
        // written. Slots 7..16 and 23..32 get a one-character string holding a NUL byte, not an
        // empty string.
        for (std::size_t j = 1; j <= 16; ++j) {
            const bool used = j <= 6;
            entries[j] = used ? ShortestDecimal(receive[j - 1]) : std::string(1, '\0');
            entries[j + 16] = used ? ShortestDecimal(transmit[j - 1]) : std::string(1, '\0');
        }
    }
}

std::string ReadSetupValue(const ProgramState& state, const std::string& key) {
    // The whole file is read again on each call, so ReadSetupFile reads it four times. A missing
    // or unreadable file gives "".
    const auto bytes = ReadFileBytes(SetupFilePath(state));
    if (!bytes)
        return {};
    const std::string content(bytes->begin(), bytes->end());
    return IniValue(content, kSetupSection, key).value_or("");
}

bool WriteSetupValue(const ProgramState& state, const std::string& key, const std::string& value) {
    const fs::path path = SetupFilePath(state);
    std::error_code error;
    // The error is ignored here, which leaves any failure to the write below.
    fs::create_directories(path.parent_path(), error);
    const auto bytes = ReadFileBytes(path);
    // A missing file is treated as empty text.
    const std::string content = bytes ? std::string(bytes->begin(), bytes->end()) : "";
    const std::string updated = WithIniValue(content, kSetupSection, key, value);
    return WriteFileAtomically(path, Bytes(updated.begin(), updated.end()));
}

void ReadSetupFile(ProgramState& state) {
    state.IsFirstRun = SetupBoolean(ReadSetupValue(state, "IsFirstRun"));
    state.ComPort = SetupNumber(ReadSetupValue(state, "comPort"));
    state.Handshaking = SetupNumber(ReadSetupValue(state, "Handshaking"));
    state.StopBit = SetupNumber(ReadSetupValue(state, "StopBit"));
}

bool WriteComPortSetting(const ProgramState& state) {
    return WriteSetupValue(state, "comPort", std::to_string(state.ComPort));
}

FeatureFlags ReadFeatureFlags(const std::string& programDir) {
    FeatureFlags flags{};
    // Only the head of the file is read, 2 bytes per flag, so any bytes beyond it are ignored.
    const auto bytes = ReadFileHead(FeatureFlagsPath(programDir), 2 * flags.size());
    if (!bytes || bytes->size() < 2 * flags.size())
        return flags;
    LittleEndianReader reader(*bytes);
    // Little-endian 16-bit values in array order, the same order that WriteFeatureFlags writes.
    for (int16_t& flag : flags)
        flag = reader.i16();
    return flags;
}

bool WriteFeatureFlags(const std::string& programDir, const FeatureFlags& flags) {
    Bytes bytes;
    LittleEndianWriter writer(bytes);
    for (const int16_t flag : flags)
        writer.i16(flag);
    return WriteFileAtomically(FeatureFlagsPath(programDir), bytes);
}

Notices StartupState(ProgramState& state, const std::string& programDir, std::string_view locale) {
    Notices notices;
    // Set before anything else, because ReadSetupFile and InitTestData find their files through
    // state.ProgramDir.
    state.ProgramDir = programDir;
    state.LanguageIndex = LanguageFromLocale(locale);
    state.ModelName = kModelWord;
    state.SetBand("446 - 447 MHz");
    if (const auto message = LoadDcsTable(state))
        notices.raise(*message);
    InitBandLimits(state);
    BuildTestFreqDefaults(state);
    ReadSetupFile(state);
    // state.IsFirstRun stays true for the rest of this run; only the file is reset, and the result
    // of the write is ignored.
    if (state.IsFirstRun)
        WriteSetupValue(state, "IsFirstRun", "0");
    InitTestData(state);
    if (const auto message = NewDocument(state))
        notices.raise(*message);
    // These two take the programDir argument directly, which is the same folder stored in
    // state.ProgramDir above.
    state.Flags = ReadFeatureFlags(programDir);
    state.BatchFun = LoadBatchFun(programDir);
    return notices;
}

} // namespace r4mxt
