#pragma once
// The data file (7965 bytes) and its side file (70 bytes): one fixed record each, little-endian,
// no header. The data file travels with its side file and, in test-data mode, a ".ted" file.
#include "messages.h"
#include "program_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace r4mxt {

inline constexpr std::size_t kDataFileSize = 7965;
inline constexpr std::size_t kSideFileSize = 70;
inline constexpr std::size_t kChannelSlotSize = 56;

// Where each member of the two records starts.
namespace datafile_offset {
inline constexpr std::size_t ChannelCount = 0;
inline constexpr std::size_t ChannelSlots = 2; // 128 slots of 56 bytes
inline constexpr std::size_t ModelText = 7170;
inline constexpr std::size_t BandIndex = 7175;
inline constexpr std::size_t OptFeatures = 7177; // 74 bytes
inline constexpr std::size_t KeyAssignment = 7251;
inline constexpr std::size_t ScanSettings = 7259;
inline constexpr std::size_t DtmfSettings = 7273;      // 44 bytes
inline constexpr std::size_t FleetSyncSettings = 7317; // 18 bytes
inline constexpr std::size_t AutodialCount = 7335;
inline constexpr std::size_t AutodialEntries = 7337; // 8 of 18 bytes
inline constexpr std::size_t ReservedCount = 7481;
inline constexpr std::size_t ReservedEntries = 7483; // 16 of 22 bytes
inline constexpr std::size_t MessageLine1 = 7835;
inline constexpr std::size_t MessageLine2 = 7867;
inline constexpr std::size_t FleetSyncListCount = 7899;
inline constexpr std::size_t FleetSyncListEntries = 7901; // 8 of 8 bytes
} // namespace datafile_offset

namespace sidefile_offset {
inline constexpr std::size_t Locks = 0;     // AlertLock, FunctionLock, VfoStep, VfoLock
inline constexpr std::size_t VfoRecord = 8; // a channel slot
inline constexpr std::size_t Tail = 64;     // BandExtension, ResetAllowed, SteType
} // namespace sidefile_offset

// The data file path without its last 3 characters, followed by "NVD".
std::string SideFilePath(const std::string& dataPath);

// The document record as the 7965 bytes of the file, and back. Decoding brings the list
// counts of a damaged file into their ranges (channels 0..128, entries 0..8 or 0..16).
std::vector<uint8_t> EncodeDocument(const Document& doc);
Document DecodeDocument(const std::vector<uint8_t>& bytes); // at least 7965 bytes
std::vector<uint8_t> EncodeSideSettings(const SideSettings& side);
SideSettings DecodeSideSettings(const std::vector<uint8_t>& bytes); // at least 70 bytes
// The offset of every field of the two records, in file order: where a damaged or cut file
// changes meaning.
std::vector<std::size_t> DataFileFieldStarts();
std::vector<std::size_t> SideFileFieldStarts();

// Writes the document to DocumentPath with its side file (and test data file in test-data
// mode), all of them or none. On failure returns FileError with its cause and leaves the
// files, the snapshot and DocumentIsUntitled alone.
std::optional<Failure> SaveDataFile(ProgramState& state);
// What opening a data file did.
struct OpenResult {
    // FileVersionError for 7964 bytes or less, FileError when unreadable; the document is
    // then unchanged.
    std::optional<Msg> error;
    // Damaged list slots the open did not take into the channel list (LeftOutSlotsText).
    int leftOutSlots = 0;
};
// Reads DocumentPath into the document; in test-data mode its test data file becomes the
// document's test data.
OpenResult OpenDataFile(ProgramState& state);
// Slots 1..ChannelCount whose number is outside 1..128 or repeats the number of an earlier
// slot leave the list: they move to just above the new count (kept, as unused slots are),
// the others keep their order. Returns how many left.
int LeaveOutDamagedSlots(Document& doc);
// The band template (or the fallback template without its channels) onto a new document.
// FileVersionError for a template of the wrong size; an unreadable template is silent.
std::optional<Msg> LoadTemplate(ProgramState& state);
// The document against the snapshot of the last load or save.
bool IsDocumentModified(const ProgramState& state);

bool SaveSideFile(const std::string& path, const SideSettings& side);
// The side file when it exists and is exactly 70 bytes, else the initial side settings.
SideSettings LoadSideFile(const ProgramState& state, const std::string& path);

} // namespace r4mxt
