#pragma once
// A pseudo-terminal made by the test: the test plays the radio on the master side and the code
// under test opens the slave path as its serial port.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace r4mxt::testing {

using ByteVector = std::vector<uint8_t>;

class TestPty {
  public:
    TestPty();
    ~TestPty();
    TestPty(const TestPty&) = delete;
    TestPty& operator=(const TestPty&) = delete;

    const std::string& slavePath() const { return slavePath_; }
    void write(const ByteVector& bytes);
    // Reads until `count` bytes came or the time is up.
    ByteVector read(std::size_t count,
                    std::chrono::milliseconds limit = std::chrono::milliseconds(3000));
    // The radio end goes away, as when the cable is pulled.
    void closeMaster();

  private:
    int master_ = -1;
    std::string slavePath_;
};

} // namespace r4mxt::testing
