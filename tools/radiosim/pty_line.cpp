#include "pty_line.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace r4mxt::radiosim {

namespace {

std::runtime_error SystemFailure(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

} // namespace

PtyLine::PtyLine() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0)
        throw SystemFailure("cannot open a pseudo-terminal");
    const char* name = nullptr;
    if (grantpt(master_) != 0 || unlockpt(master_) != 0 || !(name = ptsname(master_))) {
        const auto failure = SystemFailure("cannot prepare the pseudo-terminal");
        ::close(master_);
        throw failure;
    }
    slavePath_ = name;
    slaveHold_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slaveHold_ < 0) {
        const auto failure = SystemFailure("cannot open " + slavePath_);
        ::close(master_);
        throw failure;
    }
    // Raw from the start: the terminal's default line editing and echo would send the radio's
    // own replies back to it before the program has set up its port.
    termios settings{};
    tcgetattr(slaveHold_, &settings);
    cfmakeraw(&settings);
    cfsetspeed(&settings, B9600);
    tcsetattr(slaveHold_, TCSANOW, &settings);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtyLine::~PtyLine() {
    close();
}

void PtyLine::link(const std::string& linkPath) {
    struct stat existing {};
    if (lstat(linkPath.c_str(), &existing) == 0 && !S_ISLNK(existing.st_mode))
        throw std::runtime_error("--link " + linkPath + " exists and is not a symbolic link");
    // A stale link from an earlier run is replaced in one step.
    const std::string temporary = linkPath + ".new";
    ::unlink(temporary.c_str());
    if (::symlink(slavePath_.c_str(), temporary.c_str()) != 0 ||
        std::rename(temporary.c_str(), linkPath.c_str()) != 0)
        throw SystemFailure("cannot make the link " + linkPath);
    linkPath_ = linkPath;
}

long PtyLine::read(uint8_t* buffer, std::size_t size) {
    return ::read(master_, buffer, size);
}

std::size_t PtyLine::write(const uint8_t* data, std::size_t size) {
    const ssize_t written = ::write(master_, data, size);
    return written > 0 ? static_cast<std::size_t>(written) : 0;
}

bool PtyLine::otherSideHasUnread() const {
    // Polling the terminal first moves what is still in transit inside the kernel into its
    // input queue; a byte counter alone can miss bytes written a moment ago.
    pollfd waiting{slaveHold_, POLLIN, 0};
    return slaveHold_ >= 0 && poll(&waiting, 1, 0) > 0 && (waiting.revents & POLLIN);
}

void PtyLine::close() {
    if (!linkPath_.empty()) {
        char target[4096];
        const ssize_t length = readlink(linkPath_.c_str(), target, sizeof target);
        if (length > 0 && std::string(target, static_cast<std::size_t>(length)) == slavePath_)
            ::unlink(linkPath_.c_str());
        linkPath_.clear();
    }
    if (slaveHold_ >= 0)
        ::close(slaveHold_);
    if (master_ >= 0)
        ::close(master_);
    slaveHold_ = master_ = -1;
}

} // namespace r4mxt::radiosim
