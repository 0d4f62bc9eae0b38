#include "file_commit.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace r4mxt {

namespace {

constexpr const char* kTemporaryMark = ".r4mxt-save-";
constexpr const char* kTemporaryEnd = ".tmp";
constexpr int kNameAttempts = 16;

WriteStepHook& Hook() {
    static WriteStepHook hook;
    return hook;
}

// The errno a test asks this step to fail with, 0 to run it.
int Injected(WriteStep step, const fs::path& target) {
    const WriteStepHook& hook = Hook();
    return hook ? hook(step, target) : 0;
}

fs::path FolderOf(const fs::path& target) {
    return target.parent_path().empty() ? fs::path(".") : target.parent_path();
}

std::string TemporaryPrefix(const fs::path& target) {
    return "." + target.filename().string() + kTemporaryMark;
}

// A temporary file is locked for as long as its writer lives; one that can be locked was
// left by a process that was killed before it renamed or removed it.
void RemoveLeftovers(const fs::path& target) {
    const std::string prefix = TemporaryPrefix(target);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(FolderOf(target), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(kTemporaryEnd))
            continue;
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(entry.path().c_str());
        ::close(fd);
    }
}

bool WriteAll(int fd, const Bytes& bytes, off_t offset) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                   offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// One target on its way: its new content sits either in a temporary file, or (in a folder
// that takes no new file) waits to be written into the open target itself.
struct Pending {
    fs::path target;
    const Bytes* bytes = nullptr;
    fs::path temporary; // until it is renamed over the target
    int fd = -1;        // the temporary file, or the target when written in place
    bool inPlace = false;
};

class Commit {
  public:
    explicit Commit(const std::vector<FileWrite>& files) : files_(files) {}
    ~Commit() { discard(); }
    Commit(const Commit&) = delete;
    Commit& operator=(const Commit&) = delete;

    std::optional<WriteFault> run() {
        for (const FileWrite& file : files_) {
            int error = 0;
            const auto target = ResolveWriteTarget(file.path, error);
            if (!target)
                return WriteFaultFromErrno(error);
            if (const auto fault = CheckWriteTarget(*target))
                return fault;
            Pending item;
            item.target = *target;
            item.bytes = &file.bytes;
            pending_.push_back(std::move(item));
        }
        for (Pending& item : pending_) {
            if (const auto fault = prepare(item))
                return fault;
        }
        return replaceAll();
    }

  private:
    std::optional<WriteFault> prepare(Pending& item) {
        RemoveLeftovers(item.target);
        int error = 0;
        if (!createTemporary(item, error)) {
            if ((error == EACCES || error == EPERM) && IsWritableExistingFile(item.target))
                return openInPlace(item);
            return WriteFaultFromErrno(error);
        }
        KeepOwnerAndMode(item.fd, item.target);
        if ((error = Injected(WriteStep::WriteTemporary, item.target)) != 0)
            return WriteFaultFromErrno(error);
        if (!WriteAll(item.fd, *item.bytes, 0))
            return WriteFaultFromErrno(errno);
        if ((error = Injected(WriteStep::SyncTemporary, item.target)) != 0)
            return WriteFaultFromErrno(error);
        if (::fsync(item.fd) != 0)
            return WriteFaultFromErrno(errno);
        return std::nullopt;
    }

    // The temporary file stays open, and so locked, until the commit ends.
    bool createTemporary(Pending& item, int& error) {
        static std::atomic<unsigned> counter{0};
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            const fs::path name =
                FolderOf(item.target) / (TemporaryPrefix(item.target) + std::to_string(::getpid()) +
                                         "-" + std::to_string(counter++) + kTemporaryEnd);
            if ((error = Injected(WriteStep::OpenTemporary, item.target)) != 0)
                return false;
            const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0) {
                error = errno;
                if (error == EEXIST)
                    continue;
                return false;
            }
            // Locked against the clean-up of a concurrent save; the lock goes with the process.
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
                ::close(fd);
                continue;
            }
            item.temporary = name;
            item.fd = fd;
            return true;
        }
        error = EEXIST;
        return false;
    }

    // The replaced file keeps its permissions and, where allowed, its owner.
    static void KeepOwnerAndMode(int fd, const fs::path& target) {
        struct stat old {};
        if (::stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode))
            return;
        ::fchmod(fd, old.st_mode & 07777);
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Only root may give a file away; the saving user then owns the new file.
        }
    }

    std::optional<WriteFault> openInPlace(Pending& item) {
        item.inPlace = true;
        item.fd = ::open(item.target.c_str(), O_WRONLY | O_CLOEXEC);
        if (item.fd < 0)
            return WriteFaultFromErrno(errno);
        const auto size = static_cast<off_t>(item.bytes->size());
        if (size > 0 && ::fallocate(item.fd, 0, 0, size) != 0 && errno != EOPNOTSUPP &&
            errno != ENOSYS)
            return WriteFaultFromErrno(errno);
        return std::nullopt;
    }

    std::optional<WriteFault> replaceAll() {
        std::set<fs::path> folders;
        // Writing in place is the step that can still fail halfway; the renames come after it.
        for (const bool inPlace : {true, false}) {
            for (Pending& item : pending_) {
                if (item.inPlace != inPlace)
                    continue;
                int error = Injected(WriteStep::Replace, item.target);
                if (error == 0 && !replace(item))
                    error = errno;
                if (error != 0)
                    return WriteFaultFromErrno(error);
                folders.insert(FolderOf(item.target));
            }
        }
        // A rename lasts only once the folder entry itself reached the disk.
        for (const fs::path& folder : folders) {
            const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd >= 0) {
                ::fsync(fd);
                ::close(fd);
            }
        }
        return std::nullopt;
    }

    bool replace(Pending& item) {
        if (!item.inPlace) {
            if (::rename(item.temporary.c_str(), item.target.c_str()) != 0)
                return false;
            item.temporary.clear();
            return true;
        }
        const auto size = static_cast<off_t>(item.bytes->size());
        return WriteAll(item.fd, *item.bytes, 0) && ::ftruncate(item.fd, size) == 0 &&
               ::fsync(item.fd) == 0;
    }

    void discard() {
        for (Pending& item : pending_) {
            if (!item.temporary.empty())
                ::unlink(item.temporary.c_str());
            if (item.fd >= 0)
                ::close(item.fd);
        }
    }

    const std::vector<FileWrite>& files_;
    std::vector<Pending> pending_;
};

} // namespace

std::optional<WriteFault> CommitFiles(const std::vector<FileWrite>& files) {
    Commit commit(files);
    return commit.run();
}

void SetWriteStepHook(WriteStepHook hook) {
    Hook() = std::move(hook);
}

} // namespace r4mxt
