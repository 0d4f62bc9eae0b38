/*
 * Stores radio images as history files and reads them back. Encode writes a header of key=value
 * lines after a magic line, then a blank line, then the raw image. Decode accepts a file only when
 * the magic line, the blank line and the exact image size all agree. KeepHistoryEntry names each
 * file from the local time and the operation, adding a counter until the name is free, and writes
 * it through CommitFiles. ListHistory and LoadHistoryEntry read files back, while
 * ImageChannelCount and StateFromImage interpret an image the way a read does.
 */
#include "radio_history.h"

#include "file_commit.h"
#include "file_io.h"
#include "image.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace r4mxt {
namespace {

// A short text header, a blank line, then the 4096 image bytes: a user can tell with any
// viewer what an entry holds, and the image stays byte for byte as it was.
constexpr std::string_view kMagic = "R4MXT radio history 1\n";

const char* OperationWord(HistoryOperation operation) {
    return operation == HistoryOperation::Write ? "write" : "read";
}

// Two uppercase hexadecimal digits per byte, so the 14 identity bytes give 28 characters.
std::string Hex(const std::array<uint8_t, 14>& bytes) {
    std::string text;
    char two[3];
    for (uint8_t b : bytes) {
        std::snprintf(two, sizeof two, "%02X", b);
        text += two;
    }
    return text;
}

bool FromHex(const std::string& text, std::array<uint8_t, 14>& bytes) {
    // Only a text of exactly twice the byte count, 28 characters, is read.
    if (text.size() != bytes.size() * 2)
        return false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        unsigned value = 0;
        if (std::sscanf(text.c_str() + 2 * i, "%2X", &value) != 1)
            return false;
        bytes[i] = static_cast<uint8_t>(value);
    }
    return true;
}

Bytes Encode(const HistoryEntry& entry) {
    std::ostringstream header;
    header << kMagic << "time=" << static_cast<long long>(entry.time) << "\n"
           << "operation=" << OperationWord(entry.operation) << "\n"
           << "model=" << entry.model << "\n"
           << "band=" << entry.band << "\n"
           << "identity=" << Hex(entry.identity) << "\n\n";
    const std::string text = header.str();
    Bytes bytes(text.begin(), text.end());
    bytes.insert(bytes.end(), entry.image.begin(), entry.image.end());
    return bytes;
}

std::optional<HistoryEntry> Decode(const Bytes& bytes, const std::string& id) {
    const std::string all(bytes.begin(), bytes.end());
    // The first "\n\n" ends the header. The size test then requires exactly image::kSize bytes
    // after those two newlines, and nothing more.
    const auto headerEnd = all.find("\n\n");
    if (all.rfind(kMagic, 0) != 0 || headerEnd == std::string::npos ||
        bytes.size() != headerEnd + 2 + image::kSize)
        return std::nullopt;
    HistoryEntry entry;
    entry.id = id;
    // The header lines between the magic line and the blank line.
    std::istringstream lines(all.substr(kMagic.size(), headerEnd - kMagic.size()));
    std::string line;
    int seen = 0;
    while (std::getline(lines, line)) {
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            return std::nullopt;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        // stoll and stoi throw on text that is not a number or that overflows; any throw rejects
        // the whole file.
        try {
            if (key == "time")
                entry.time = static_cast<std::time_t>(std::stoll(value));
            else if (key == "operation")
                entry.operation =
                    value == "write" ? HistoryOperation::Write : HistoryOperation::Read;
            else if (key == "model")
                entry.model = value;
            else if (key == "band")
                entry.band = std::stoi(value);
            else if (key == "identity" && !FromHex(value, entry.identity))
                return std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
        ++seen;
    }
    // Encode writes five header lines; a header with fewer is rejected.
    if (seen < 5)
        return std::nullopt;
    // The image is the final image::kSize bytes of the file, the ones right after the blank line.
    std::copy(bytes.end() - image::kSize, bytes.end(), entry.image.begin());
    return entry;
}

// The stamp has a resolution of one second, so two transfers of the same kind within one second
// get the same base id; KeepHistoryEntry then adds a counter.
std::string IdFor(const HistoryEntry& entry) {
    std::tm local{};
    localtime_r(&entry.time, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string(stamp) + "-" + OperationWord(entry.operation);
}

} // namespace

std::variant<std::string, WriteFault> KeepHistoryEntry(const fs::path& folder, HistoryEntry entry) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return WriteFaultFromErrno(error.value());
    const std::string base = IdFor(entry);
    entry.id = base;
    // Tries the base id, then "-2", "-3" and so on. An error from exists returns false, so it ends
    // the loop as a free name would.
    for (int n = 2; fs::exists(folder / (entry.id + kHistoryExtension), error); ++n)
        entry.id = base + "-" + std::to_string(n);
    // CommitFiles returns a fault only on failure; otherwise the id actually used is returned.
    if (auto fault = CommitFiles({{folder / (entry.id + kHistoryExtension), Encode(entry)}}))
        return *fault;
    return entry.id;
}

std::vector<HistoryEntry> ListHistory(const fs::path& folder) {
    std::vector<HistoryEntry> entries;
    std::error_code error;
    // A missing or unreadable folder sets the error and leaves the loop empty, so the result is an
    // empty list.
    for (const auto& file : fs::directory_iterator(folder, error)) {
        if (file.path().extension() != kHistoryExtension || !file.is_regular_file(error))
            continue;
        if (const auto bytes = ReadFileBytes(file.path()))
            if (auto entry = Decode(*bytes, file.path().stem().string()))
                entries.push_back(std::move(*entry));
    }
    // Entries with the same time are ordered by id, so "...-read" comes before "...-read-2".
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.time != b.time ? a.time < b.time : a.id < b.id;
    });
    return entries;
}

std::optional<HistoryEntry> LoadHistoryEntry(const fs::path& folder, const std::string& id) {
    // An empty id, or one holding '/' or "..", is refused before any path is built from it.
    if (id.empty() || id.find('/') != std::string::npos || id.find("..") != std::string::npos)
        return std::nullopt;
    const auto bytes = ReadFileBytes(folder / (id + kHistoryExtension));
    return bytes ? Decode(*bytes, id) : std::nullopt;
}

int ImageChannelCount(const RadioImage& image) {
    // As a read unpacks it: a present bit over a record with a receive frequency.
    int count = 0;
    for (int number = 1; number <= kMaxChannels; ++number) {
        const int at = ChannelImageOffset(number);
        const bool present =
            (image[image::kPresentBitmap + (number - 1) / 8] >> ((number - 1) % 8)) & 1;
        const bool hasFreq = !std::all_of(image.begin() + at, image.begin() + at + 4,
                                          [](uint8_t b) { return b == 0xFF; });
        count += present && hasFreq ? 1 : 0;
    }
    return count;
}

std::string HistoryTimeText(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

ProgramState StateFromImage(const ProgramState& base, const RadioImage& image) {
    // The whole of base is copied first, so its start-up values come along; UnpackImage then
    // replaces what the image holds.
    ProgramState state = base;
    state.Image = image;
    UnpackImage(state);
    return state;
}

} // namespace r4mxt
