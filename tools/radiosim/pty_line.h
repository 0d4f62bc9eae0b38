#pragma once
// The radio's end of the serial line: the master side of a pseudo-terminal whose slave the
// programming software opens as its port.
#include <cstddef>
#include <cstdint>
#include <string>

namespace r4mxt::radiosim {

class PtyLine {
  public:
    // Throws std::runtime_error when no terminal can be had.
    PtyLine();
    ~PtyLine();
    PtyLine(const PtyLine&) = delete;
    PtyLine& operator=(const PtyLine&) = delete;

    const std::string& path() const { return slavePath_; }
    int fd() const { return master_; } // non-blocking
    // A symbolic link to the terminal, removed again on close(). Throws std::runtime_error.
    void link(const std::string& linkPath);

    // -1 with errno set when nothing could be read.
    long read(uint8_t* buffer, std::size_t size);
    // The number of bytes taken; fewer when the other side's queue is full.
    std::size_t write(const uint8_t* data, std::size_t size);
    // Whether bytes sent are still waiting to be read by the program on the other side.
    bool otherSideHasUnread() const;
    // Hangs up: the program on the other side sees its port go away.
    void close();

  private:
    int master_ = -1;
    // Held open so that the line survives the program closing and reopening its port; it is
    // never read.
    int slaveHold_ = -1;
    std::string slavePath_;
    std::string linkPath_;
};

} // namespace r4mxt::radiosim
