#pragma once
// The frames of the information-block protocol and what the tool makes of the radio's replies.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace r4mxt::setradio {

using Bytes = std::vector<uint8_t>;

inline constexpr uint8_t kAck = 0x06;
inline constexpr uint8_t kNotAccepted = 0x0A; // the radio asks for the last step again
inline constexpr uint8_t kReadCommand = 0x52; // 'R'
inline constexpr uint8_t kDataCommand = 0x57; // 'W': a block written, or a block read back
inline constexpr std::size_t kDataFrameLength = 22;
// The most reply bytes gathered between two frames sent; more are not kept.
inline constexpr std::size_t kReplyBufferSize = 101;

Bytes HandshakeFrame(); // "QUOBLEX"
Bytes ReadFrame(int address);
// 0x57, address, 0x10, 16 data bytes, checksum, 0x06.
Bytes WriteFrame(int address, const uint8_t* data);
Bytes EndFrame(); // "END"
// The sum of the bytes from the address high byte up to the last data byte, modulo 256.
uint8_t FrameChecksum(const Bytes& frame);

enum class ReplyKind {
    Nothing,     // wait for more bytes or the timer
    Accepted,    // ACK, or "QX" and ACK
    NotAccepted, // a lone 0x0A
    DataFrame,   // a block read: address, 16 data bytes
};

struct Reply {
    ReplyKind kind = ReplyKind::Nothing;
    int address = 0; // DataFrame
    Bytes data;      // DataFrame: the 16 bytes
};

// `event`: the bytes of this receive event; `gathered`: every byte since the last send (the
// tool looks at every byte since the last send as one event, so that a reply split by the line
// into pieces counts the same as one delivered whole).
Reply ClassifyReply(const Bytes& event, const Bytes& gathered);

} // namespace r4mxt::setradio
