#pragma once
// The simulated radio as a process of its own on a pseudo-terminal, as a test or benchmark
// talks to it: started with its options, its terminal's path read from its first line, its
// memory saved to a file when it is stopped.
#include <QProcess>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace r4mxt::testing {

// The memory of a programmed radio: channels 1, 2 and 45 (45 with the decode tone D023N), a
// VFO, a message, a radio information block with a serial number, no password, and a pattern
// in every byte this program never writes, so that a stray write shows.
std::vector<uint8_t> ProgrammedRadioMemory();

class SimRadio {
  public:
    // `workDir` receives the start image and the saved memory. Unless `paced`, replies are
    // sent at once rather than at 9600 baud.
    SimRadio(const std::filesystem::path& workDir, const std::vector<uint8_t>& memory,
             const QStringList& options = {}, bool paced = false);
    ~SimRadio();
    SimRadio(const SimRadio&) = delete;
    SimRadio& operator=(const SimRadio&) = delete;

    bool started() const { return !device_.empty(); }
    const std::string& device() const { return device_; }

    // Stops the radio (as SIGTERM does) and returns the memory it saved; empty on failure.
    std::vector<uint8_t> stopAndReadMemory();

  private:
    QProcess process_;
    std::filesystem::path saved_;
    std::string device_;
};

} // namespace r4mxt::testing
