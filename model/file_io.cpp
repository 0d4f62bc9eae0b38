/*
 * Reads whole files or their first bytes through one chunked reader, sends a single-file write
 * through CommitFiles as a one-file change, and implements the little-endian cursors. The writer
 * only appends to a buffer its caller owns. The reader moves its position only after Require has
 * passed, so a read past the end throws std::out_of_range and leaves the position where it was.
 */
#include "file_io.h"

#include "file_commit.h"

#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace r4mxt {

namespace {

// Reads in 8192-byte chunks until `limit` bytes are held or the stream ends. A short last read
// still appends its gcount bytes before the loop breaks. A bad stream gives nullopt, dropping the
// bytes already read.
std::optional<Bytes> ReadUpTo(const fs::path& path, std::size_t limit) {
    std::error_code error;
    // A folder opens like a file on this platform but reads as nothing.
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    Bytes bytes;
    char chunk[8192];
    while (bytes.size() < limit) {
        // A chunk never goes past the limit: with a limit of 10000, the reads ask for 8192 and
        // then 1808 bytes.
        const std::size_t want = std::min(sizeof chunk, limit - bytes.size());
        in.read(chunk, static_cast<std::streamsize>(want));
        bytes.insert(bytes.end(), chunk, chunk + in.gcount());
        if (in.bad())
            return std::nullopt;
        if (!in)
            break;
    }
    return bytes;
}

} // namespace

std::optional<Bytes> ReadFileBytes(const fs::path& path) {
    // The largest size_t, so only the end of the file stops the read.
    return ReadUpTo(path, static_cast<std::size_t>(-1));
}

std::optional<Bytes> ReadFileHead(const fs::path& path, std::size_t limit) {
    return ReadUpTo(path, limit);
}

bool WriteFileAtomically(const fs::path& path, const Bytes& bytes) {
    // CommitFiles gives nullopt on success, so this is true only then.
    return !CommitFiles({FileWrite{path, bytes}});
}

void LittleEndianWriter::i16(int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    out_.push_back(static_cast<uint8_t>(u & 0xFF));
    out_.push_back(static_cast<uint8_t>(u >> 8));
}

void LittleEndianWriter::i32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8)
        out_.push_back(static_cast<uint8_t>((u >> shift) & 0xFF));
}

void LittleEndianWriter::text(const std::string& fixed) {
    out_.insert(out_.end(), fixed.begin(), fixed.end());
}

namespace {
// Testing pos > size first keeps size - pos from wrapping. With size 3, pos 2 and length 2, only 1
// byte is left, so this throws.
void Require(const Bytes& in, std::size_t pos, std::size_t length) {
    if (pos > in.size() || in.size() - pos < length)
        throw std::out_of_range("record read past the end of its buffer");
}
} // namespace

int16_t LittleEndianReader::i16() {
    Require(in_, pos_, 2);
    // With bytes 34 12, the result is 0x1234.
    const auto u = static_cast<uint16_t>(in_[pos_] | (in_[pos_ + 1] << 8));
    pos_ += 2;
    return static_cast<int16_t>(u);
}

int32_t LittleEndianReader::i32() {
    Require(in_, pos_, 4);
    uint32_t u = 0;
    // Starts from the highest-addressed byte, so byte pos_ ends in the low 8 bits.
    for (int i = 3; i >= 0; --i)
        u = (u << 8) | in_[pos_ + static_cast<std::size_t>(i)];
    pos_ += 4;
    // Under two's complement, FF FF FF FF reads as -1.
    return static_cast<int32_t>(u);
}

std::string LittleEndianReader::text(std::size_t length) {
    Require(in_, pos_, length);
    std::string s(in_.begin() + static_cast<std::ptrdiff_t>(pos_),
                  in_.begin() + static_cast<std::ptrdiff_t>(pos_ + length));
    pos_ += length;
    return s;
}

} // namespace r4mxt
