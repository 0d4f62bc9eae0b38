#pragma once
// Whole-file reads and writes. A write replaces its target whole or not at all (see
// file_commit.h for how, and for writing several files as one change).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace r4mxt {

using Bytes = std::vector<uint8_t>;

// The bytes of a file, or nullopt when it cannot be read.
std::optional<Bytes> ReadFileBytes(const std::filesystem::path& path);
// At most `limit` bytes from the start of a file.
std::optional<Bytes> ReadFileHead(const std::filesystem::path& path, std::size_t limit);
// False when the file could not be written; the old file is then untouched. A symbolic link
// is written through; a target that is not a regular file or is read-only is refused.
bool WriteFileAtomically(const std::filesystem::path& path, const Bytes& bytes);

// Little-endian cursors over a byte buffer, for the data file layouts. Reading past the end
// of the buffer throws std::out_of_range.
class LittleEndianWriter {
  public:
    explicit LittleEndianWriter(Bytes& out) : out_(out) {}
    void i16(int16_t v);
    void i32(int32_t v);
    void text(const std::string& fixed); // the bytes as they are
  private:
    Bytes& out_;
};

class LittleEndianReader {
  public:
    LittleEndianReader(const Bytes& in, std::size_t offset = 0) : in_(in), pos_(offset) {}
    int16_t i16();
    int32_t i32();
    std::string text(std::size_t length);
    std::size_t position() const { return pos_; }

  private:
    const Bytes& in_;
    std::size_t pos_;
};

} // namespace r4mxt
