#include "file_io.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace r4mxt {

namespace {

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

bool WriteAll(int fd, const Bytes& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A name no other writer in this folder uses at the same time.
fs::path TemporaryBeside(const fs::path& target, int attempt) {
    static std::atomic<unsigned> counter{0};
    const std::string name = "." + target.filename().string() + "." + std::to_string(::getpid()) +
                             "." + std::to_string(counter++) + "." + std::to_string(attempt) +
                             ".tmp";
    return target.parent_path() / name;
}

// The rename is only durable once the folder entry itself reached the disk.
void SyncFolder(const fs::path& target) {
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::optional<Bytes> ReadFileBytes(const fs::path& path) {
    return ReadUpTo(path, static_cast<std::size_t>(-1));
}

std::optional<Bytes> ReadFileHead(const fs::path& path, std::size_t limit) {
    return ReadUpTo(path, limit);
}

bool WriteFileAtomically(const fs::path& path, const Bytes& bytes) {
    if (path.filename().empty())
        return false;
    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = TemporaryBeside(path, attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;

    // Replacing a file keeps the permissions it had.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);

    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(path);
    return true;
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
void Require(const Bytes& in, std::size_t pos, std::size_t length) {
    if (pos > in.size() || in.size() - pos < length)
        throw std::out_of_range("record read past the end of its buffer");
}
} // namespace

int16_t LittleEndianReader::i16() {
    Require(in_, pos_, 2);
    const auto u = static_cast<uint16_t>(in_[pos_] | (in_[pos_ + 1] << 8));
    pos_ += 2;
    return static_cast<int16_t>(u);
}

int32_t LittleEndianReader::i32() {
    Require(in_, pos_, 4);
    uint32_t u = 0;
    for (int i = 3; i >= 0; --i)
        u = (u << 8) | in_[pos_ + static_cast<std::size_t>(i)];
    pos_ += 4;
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
