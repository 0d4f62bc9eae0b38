/*
 * Builds the frames the PC sends over the programming line and classifies what comes back: a
 * one-byte acknowledgement, the identity reply, or a block frame. Block frames in both directions
 * share one 4-byte header. WriteBlockFrame builds that header, and ParseBlockFrame checks it and
 * leaves the data as a view into the reply.
 */
#include "link/engine/frames.h"

#include <algorithm>

namespace r4mxt::link {

namespace {
// Only the low 16 bits of address go out, high byte first: 0x0AB0 becomes 0x0A, 0xB0.
void AppendAddress(Frame& frame, int address) {
    frame.push_back(static_cast<uint8_t>((address >> 8) & 0xFF));
    frame.push_back(static_cast<uint8_t>(address & 0xFF));
}
} // namespace

Frame HandshakeFrame() {
    return {'P', 'R', 'O', 'G', 'R', 'A', 'M'};
}

Frame ReadRequestFrame(int address, int length) {
    Frame frame{kReadCommand};
    AppendAddress(frame, address);
    // Only the low 8 bits of length are sent, so a length must lie in 0..255.
    frame.push_back(static_cast<uint8_t>(length));
    return frame;
}

Frame WriteBlockFrame(int address, std::span<const uint8_t> data) {
    Frame frame(kBlockHeaderLength + data.size());
    frame[0] = kBlockCommand;
    frame[1] = static_cast<uint8_t>((address >> 8) & 0xFF);
    frame[2] = static_cast<uint8_t>(address & 0xFF);
    frame[3] = static_cast<uint8_t>(data.size());
    std::copy(data.begin(), data.end(), frame.begin() + kBlockHeaderLength);
    return frame;
}

bool IsAck(const Frame& reply) {
    return reply.size() == 1 && reply[0] == kAck;
}

bool IsIdentityReply(const Frame& reply) {
    return reply.size() == kIdentityReplyLength && reply[0] == kIdentityMarker;
}

std::optional<BlockFrame> ParseBlockFrame(const Frame& reply) {
    if (reply.size() < kBlockHeaderLength || reply[0] != kBlockCommand)
        return std::nullopt;
    BlockFrame block;
    // For example, bytes 0x0A, 0xB0 give 10 * 256 + 176 = 2736, that is 0x0AB0.
    block.address = reply[1] * 256 + reply[2];
    block.length = reply[3];
    // Any size other than header plus stated length is refused, so both a short frame and one with
    // a trailing byte fail.
    if (reply.size() != kBlockHeaderLength + static_cast<std::size_t>(block.length))
        return std::nullopt;
    // The data span points into reply, so the BlockFrame is usable only while that reply lives.
    block.data = std::span<const uint8_t>(reply).subspan(kBlockHeaderLength);
    return block;
}

} // namespace r4mxt::link
