#pragma once
// What a file write may run into before it changes anything: where a name really leads
// (symbolic links followed), whether that is a plain file one may write, and the cause of a
// failed system call in the words a user needs.
#include <filesystem>
#include <optional>

namespace r4mxt {

enum class WriteFault {
    ReadOnlyFile,       // the file exists without write permission
    ReadOnlyFileSystem, // the disk is write-protected or mounted read-only
    DiskFull,           // no space left (or the quota used up)
    FolderNotWritable,  // no new file may be made in the folder
    NotARegularFile,    // the name is a folder, a device node, a pipe or a socket
    FolderMissing,      // the folder of the name does not exist
    DiskWriteError,     // any other failure the system reports
};

// The cause of a failed system call.
WriteFault WriteFaultFromErrno(int error);

// The file a name leads to: symbolic links are followed to their end, relative ones from the
// folder of the link. The last one may name a file that does not exist yet. Nullopt (with
// `error` set) for a loop or a link that cannot be read.
std::optional<std::filesystem::path> ResolveWriteTarget(const std::filesystem::path& path,
                                                        int& error);

// Whether a resolved target may be replaced, without writing: a missing file is fine when its
// folder exists; an existing one must be a regular file with write permission. Permission
// bits are checked as such, so that a read-only file is refused for every user, root too.
std::optional<WriteFault> CheckWriteTarget(const std::filesystem::path& target);

// True when the resolved target exists and CheckWriteTarget accepts it.
bool IsWritableExistingFile(const std::filesystem::path& target);

// The checks a write makes before it starts, for a caller that wants to fail early: the target
// and whether a new file can be made beside it (or the existing file written in its place).
std::optional<WriteFault> CheckWritable(const std::filesystem::path& path);

} // namespace r4mxt
