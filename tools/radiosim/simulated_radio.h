#pragma once
// The radio end of the programming protocol: takes the bytes the PC sends, in any pieces, and
// gives the replies a radio of the model sends, with optional misbehaviour for tests.
#include "corrupt_write.h"
#include "info_block_protocol.h"
#include "radio_end.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace r4mxt::radiosim {

using Memory = std::array<uint8_t, 4096>;
using Bytes = std::vector<uint8_t>;

inline constexpr uint16_t kPasswordBlock = 0x0AB0;
inline constexpr uint16_t kPasswordBytes = 0x0ABC; // four bytes, unused ones 0xFF
// Identity bytes 7-13: the radio's firmware mark.
inline constexpr std::array<uint8_t, 7> kIdentityTail{'V', '1', '.', '0', '0', 0x00, 0x00};
// Sent ahead of a reply on --noise-before-reply; none of them starts a valid reply.
inline constexpr std::array<uint8_t, 3> kNoise{0x3F, 0xA5, 0x00};

struct Misbehaviour {
    bool silent = false;       // never answers
    int dropReply = 0;         // the Nth reply is not sent (0: none)
    int garbleReply = 0;       // the Nth reply goes out with its first byte inverted
    int noiseBeforeReply = 0;  // the Nth reply is preceded by garbage bytes
    int wrongAddress = 0;      // the answer to the Nth block read is for the next block
    bool noEndAck = false;     // the end frame is not acknowledged
    int hangupAfterBlocks = 0; // the line is closed after N blocks were read or written
    bool hangupAtEnd = false;  // the line is closed in place of the end frame's ACK
    WriteCorruption corrupt;   // one byte of a write is stored wrong (corrupt_write.h)
};

struct RadioIdentity {
    std::string model = "R4MXT"; // five characters on the wire, blank-padded
    uint8_t band = 3;
};

// What the radio does about one frame of the PC.
struct RadioAction {
    Bytes reply;                   // may be empty
    std::size_t requestEnd = 0;    // bytes of the fed piece up to the end of the frame
    bool hangUp = false;           // close the line once the reply is out
    bool programmingEnded = false; // the end frame was received
};

// Sets the programming password (up to 4 characters) into the password block of a memory.
void SetPassword(Memory& memory, const std::string& password);

// The 14 bytes the radio answers an identity request with: 'P', the model, the band, the
// firmware mark.
Bytes IdentityReply(const RadioIdentity& identity);

class SimulatedRadio : public RadioEnd {
  public:
    SimulatedRadio(const RadioIdentity& identity, const Misbehaviour& misbehaviour,
                   const Memory& memory);

    std::vector<RadioAction> receive(const uint8_t* data, std::size_t length) override;
    std::vector<RadioAction> receive(const Bytes& bytes) {
        return receive(bytes.data(), bytes.size());
    }

    const Memory& memory() const { return memory_; }
    bool inProgrammingMode() const { return programming_; }
    // The group tool's protocol (replaced to make it misbehave).
    void setInfoProtocol(const InfoBlockProtocol& protocol) { info_ = protocol; }

  private:
    RadioAction handleFrame(const Bytes& frame);
    Bytes identityReply() const;
    Bytes readBlock(const Bytes& frame);
    Bytes writeBlock(const Bytes& frame);
    void misbehave(RadioAction& action);

    RadioIdentity identity_;
    Misbehaviour misbehaviour_;
    Memory memory_;
    Bytes pending_;
    InfoBlockProtocol info_;
    bool programming_ = false;
    int replies_ = 0;
    int blockReads_ = 0;
    int blocks_ = 0;
};

} // namespace r4mxt::radiosim
