#pragma once
// A radio on the other end of the cable, answering the programming frames from its own memory.
// It can be made to misbehave, one request at a time, to show that every failure ends cleanly.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace r4mxt::testing {

using Bytes = std::vector<uint8_t>;

class FakeRadio {
  public:
    FakeRadio();

    // What the radio answers to one frame from the PC (empty: it stays silent).
    Bytes Answer(const Bytes& request);

    // Radio side settings.
    std::array<uint8_t, 4096> memory{};
    std::string model = "R4MXT"; // identity bytes 1..5
    uint8_t band = 3;            // identity byte 6
    std::array<uint8_t, 7> identityTail = {0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37};
    bool answersEnd = true;
    bool powered = true;                      // false: answers nothing at all
    void SetPassword(const Bytes& fourBytes); // radio addresses 0x0ABC..0x0ABF

    // Replaces the normal answer to the n-th request (counted from 0 over the radio's life)
    // that `match` accepts; the replacement may be empty (silence).
    struct Tamper {
        std::function<bool(const Bytes& request)> match;
        int occurrence = 0;
        std::function<Bytes(const Bytes& request, const Bytes& normal)> replace;
    };
    std::vector<Tamper> tampers;

    // What it has been sent.
    std::vector<Bytes> received;
    int Count(uint8_t command) const;
    int HandshakeCount() const;
    std::vector<Bytes> BlockWrites() const;  // 'W' frames, in order
    std::vector<Bytes> ReadRequests() const; // 'R' frames, in order
    Bytes IdentityReply() const;

  private:
    Bytes NormalAnswer(const Bytes& request);
    std::vector<int> tamperCounts_;
};

// Matchers for Tamper::match.
bool IsHandshake(const Bytes& request);
std::function<bool(const Bytes&)> ReadRequestFor(int address);
std::function<bool(const Bytes&)> FirstByteIs(uint8_t command);

} // namespace r4mxt::testing
