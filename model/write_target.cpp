/*
 * Checks a write before it starts. ResolveWriteTarget follows symbolic links to the real name,
 * CheckWriteTarget judges that name, and CheckWritable adds whether its folder can take a new
 * file. Each failed system call becomes a WriteFault through WriteFaultFromErrno.
 */
#include "write_target.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace r4mxt {

namespace {

// Linux gives up after 40 links as well.
constexpr int kMaxLinkHops = 40;

fs::path FolderOf(const fs::path& target) {
    // A bare name such as "file.txt" has an empty parent, which stands for the current folder.
    return target.parent_path().empty() ? fs::path(".") : target.parent_path();
}

} // namespace

WriteFault WriteFaultFromErrno(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // a size limit set on this process stops the file as a full disk would
        return WriteFault::DiskFull;
    case EROFS:
        return WriteFault::ReadOnlyFileSystem;
    case EACCES:
    case EPERM:
        return WriteFault::FolderNotWritable;
    case ENOENT:
    case ENOTDIR:
        return WriteFault::FolderMissing;
    case EISDIR:
        return WriteFault::NotARegularFile;
    default:
        return WriteFault::DiskWriteError;
    }
}

std::optional<fs::path> ResolveWriteTarget(const fs::path& path, int& error) {
    fs::path current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat entry {};
        // Any lstat failure, a missing name included, ends the walk with the name as it stands, so
        // a link to a file not yet made resolves to that file.
        if (::lstat(current.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode))
            return current;
        std::error_code failure;
        const fs::path next = fs::read_symlink(current, failure);
        if (failure) {
            error = failure.value();
            return std::nullopt;
        }
        // A relative link is read from the link's own folder: "dir/l" pointing to "x" continues at
        // "dir/x".
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    error = ELOOP;
    return std::nullopt;
}

std::optional<WriteFault> CheckWriteTarget(const fs::path& target) {
    // A name that ends in a separator, such as "out/", has no file name.
    if (target.filename().empty())
        return WriteFault::NotARegularFile;
    struct stat entry {};
    if (::stat(target.c_str(), &entry) != 0) {
        // Only a missing file is tested further; any other stat error is reported as it is.
        if (errno != ENOENT)
            return WriteFaultFromErrno(errno);
        struct stat folder {};
        if (::stat(FolderOf(target).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode))
            return WriteFault::FolderMissing;
        return std::nullopt;
    }
    if (!S_ISREG(entry.st_mode))
        return WriteFault::NotARegularFile;
    // Checked before access, so that root, whom access lets write anything, still gets
    // ReadOnlyFile.
    if ((entry.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return WriteFault::ReadOnlyFile;
    if (::access(target.c_str(), W_OK) != 0)
        return errno == EROFS ? WriteFault::ReadOnlyFileSystem : WriteFault::ReadOnlyFile;
    return std::nullopt;
}

bool IsWritableExistingFile(const fs::path& target) {
    std::error_code ignored;
    return fs::exists(target, ignored) && !CheckWriteTarget(target);
}

std::optional<WriteFault> CheckWritable(const fs::path& path) {
    int error = 0;
    const auto target = ResolveWriteTarget(path, error);
    if (!target)
        return WriteFaultFromErrno(error);
    if (const auto fault = CheckWriteTarget(*target))
        return fault;
    if (::access(FolderOf(*target).c_str(), W_OK) == 0)
        return std::nullopt;
    // Saved now, because the checks below may overwrite errno.
    const int folderError = errno;
    // Without room for a new file beside it, an existing file is written in its place.
    if ((folderError == EACCES || folderError == EPERM) && IsWritableExistingFile(*target))
        return std::nullopt;
    return WriteFaultFromErrno(folderError);
}

} // namespace r4mxt
