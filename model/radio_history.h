#pragma once
// The radio history: every completed read keeps the radio's whole image, every completed write
// the image it wrote, one file an entry in a history folder of the user's. Files are written
// whole or not at all and never removed by the program.
#include "program_state.h"
#include "write_target.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace r4mxt {

enum class HistoryOperation { Read, Write };

struct HistoryEntry {
    std::string id;       // the file name without its extension: "20261213-051500-read"
    std::time_t time = 0; // when the transfer completed
    HistoryOperation operation = HistoryOperation::Read;
    std::string model;                  // the model word the radio answered with
    int band = 0;                       // the band byte the radio answered with
    std::array<uint8_t, 14> identity{}; // the radio's whole identity reply
    RadioImage image{}; // read: all 4096 bytes; write: as sent (0x0000-0x0A5F written)
};

inline constexpr const char* kHistoryExtension = ".r4h";

// Writes the entry as a new file in `folder` (made when missing) and returns its id; the id is
// made from the entry's time and operation, with "-2", "-3", ... when taken.
std::variant<std::string, WriteFault> KeepHistoryEntry(const std::filesystem::path& folder,
                                                       HistoryEntry entry);

// Every readable entry of the folder, oldest first; files that are no entries are passed over.
std::vector<HistoryEntry> ListHistory(const std::filesystem::path& folder);
std::optional<HistoryEntry> LoadHistoryEntry(const std::filesystem::path& folder,
                                             const std::string& id);

// The channels a read of the image gives: present bits over records with a receive frequency.
int ImageChannelCount(const RadioImage& image);

// "2026-12-13 05:15:00", in local time.
std::string HistoryTimeText(std::time_t time);

// A program state holding the document an image unpacks to, with the start-up values of
// `base` (band tables, language); its band is the image's.
ProgramState StateFromImage(const ProgramState& base, const RadioImage& image);

} // namespace r4mxt
