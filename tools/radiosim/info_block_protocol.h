#pragma once
// The radio end of the information-block protocol of the group tool: "QUOBLEX" answered with
// ACK, 16-byte blocks read (22-byte frames with checksum and ACK trailer) and written (checked
// by their checksum; a bad one is answered 0x0A), "END" answered with "QX" and ACK.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace r4mxt::radiosim {

struct RadioAction;
using Memory = std::array<uint8_t, 4096>;
using Bytes = std::vector<uint8_t>;

class InfoBlockProtocol {
  public:
    // notAcceptedReply: the Nth reply of this protocol is a lone 0x0A instead, and its frame is
    // not acted on (0: never).
    explicit InfoBlockProtocol(int notAcceptedReply = 0) : notAcceptedReply_(notAcceptedReply) {}

    // Whether these bytes belong to this protocol: a session is open or a frame begun, or they
    // start its handshake while the programming protocol is idle.
    bool claims(const uint8_t* data, std::size_t length, bool otherProtocolBusy) const;
    std::vector<RadioAction> receive(const uint8_t* data, std::size_t length, Memory& memory);
    bool inSession() const { return inSession_; }

  private:
    Bytes handleFrame(const Bytes& frame, Memory& memory, bool& ended);

    Bytes pending_;
    bool inSession_ = false;
    int replies_ = 0;
    int notAcceptedReply_ = 0;
};

} // namespace r4mxt::radiosim
