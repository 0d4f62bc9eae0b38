/*
 * Makes a pseudo-terminal pair for tests. The constructor opens and unlocks the master and
 * remembers the slave's path, write and read act only on the master, and closeMaster lets a test
 * hang up while the code under test still holds the slave.
 */
#include "test_pty.h"

#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace r4mxt::testing {

TestPty::TestPty() {
    // O_NOCTTY keeps the pty from becoming the test process's controlling terminal, and O_CLOEXEC
    // keeps it out of child processes.
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    const char* name = nullptr;
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0 ||
        !(name = ptsname(master_)))
        throw std::runtime_error("cannot make a pseudo-terminal");
    // Copies the name at once, since ptsname returns a buffer that later calls overwrite.
    slavePath_ = name;
}

TestPty::~TestPty() {
    closeMaster();
}

void TestPty::write(const ByteVector& bytes) {
    // A write that sends fewer bytes than asked counts as a failure.
    if (::write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("cannot write to the pseudo-terminal");
}

ByteVector TestPty::read(std::size_t count, std::chrono::milliseconds limit) {
    ByteVector bytes;
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (bytes.size() < count) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            giveUp - std::chrono::steady_clock::now());
        pollfd readable{master_, POLLIN, 0};
        // Returns what has come so far once the deadline passes or poll sees no input within the
        // remaining time.
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0)
            break;
        uint8_t buffer[256];
        // Asks for at most the bytes still wanted, so it never takes bytes meant for a later read.
        const ssize_t got = ::read(master_, buffer, std::min(sizeof buffer, count - bytes.size()));
        if (got <= 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return bytes;
}

void TestPty::closeMaster() {
    if (master_ >= 0)
        ::close(master_);
    // Setting -1 makes a second call, and the destructor, do nothing.
    master_ = -1;
}

} // namespace r4mxt::testing
