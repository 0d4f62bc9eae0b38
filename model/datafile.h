#pragma once
// The data file (7965 bytes) and its side file (70 bytes).
#include "messages.h"
#include "program_state.h"

#include <optional>
#include <string>

namespace r4mxt {

inline constexpr std::size_t kDataFileSize = 7965;
inline constexpr std::size_t kSideFileSize = 70;
inline constexpr std::size_t kChannelSlotSize = 56;

// The data file path without its last 3 characters, followed by "NVD".
std::string SideFilePath(const std::string& dataPath);

// The document record as the 7965 bytes of the file, and back.
std::vector<uint8_t> EncodeDocument(const Document& doc);
Document DecodeDocument(const std::vector<uint8_t>& bytes); // at least 7965 bytes
std::vector<uint8_t> EncodeSideSettings(const SideSettings& side);
SideSettings DecodeSideSettings(const std::vector<uint8_t>& bytes); // at least 70 bytes

// Writes the document to DocumentPath with its side file (and test data file in test-data
// mode). Returns the message to show on failure.
std::optional<Msg> SaveDataFile(ProgramState& state);
// Reads DocumentPath into the document; on failure the document is unchanged.
std::optional<Msg> OpenDataFile(ProgramState& state);
// The band template (or the fallback template without its channels) onto a new document.
std::optional<Msg> LoadTemplate(ProgramState& state);
bool IsDocumentModified(const ProgramState& state);

bool SaveSideFile(const std::string& path, const SideSettings& side);
// The side file when it exists and is exactly 70 bytes, else the initial side settings.
SideSettings LoadSideFile(const ProgramState& state, const std::string& path);

} // namespace r4mxt
