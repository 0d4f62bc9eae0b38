/*
 * Builds the byte frames the tool sends: the handshake, a block read, a block write and the end.
 * It also sorts the radio's replies into the kinds the engine acts on. A write frame carries a
 * checksum that FrameChecksum computes over its address, length and data bytes. ClassifyReply
 * checks the bytes gathered since the last send before the current event, so a "QX" and ACK reply
 * is recognized even when the line splits it.
 */
#include "setradio/info_frames.h"

#include "setradio/info_block.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace r4mxt::setradio {

namespace {

Bytes Ascii(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

} // namespace

Bytes HandshakeFrame() {
    return Ascii("QUOBLEX");
}

Bytes ReadFrame(int address) {
    // For example, address 0x0A80 gives the bytes 52 0A 80 10.
    return {kReadCommand, static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address & 0xFF),
            kBlockLength};
}

Bytes WriteFrame(int address, const uint8_t* data) {
    Bytes frame(kDataFrameLength);
    frame[0] = kDataCommand;
    frame[1] = static_cast<uint8_t>(address >> 8);
    frame[2] = static_cast<uint8_t>(address & 0xFF);
    frame[3] = kBlockLength;
    std::copy(data, data + kBlockLength, frame.begin() + 4);
    // The checksum covers bytes 1 to 19. For example, address 0x0A80 with 16 bytes of 0xFF gives
    // 0x0A + 0x80 + 0x10 + 16 × 0xFF = 4234, which is 0x8A modulo 256.
    frame[20] = FrameChecksum(frame);
    frame[21] = kAck;
    return frame;
}

Bytes EndFrame() {
    return Ascii("END");
}

uint8_t FrameChecksum(const Bytes& frame) {
    // The sum stops at the last data byte, index 19, even for longer frames; a shorter frame sums
    // what it has, and a frame of one byte or none gives 0.
    const std::size_t end = std::min<std::size_t>(frame.size(), 4 + kBlockLength);
    if (end <= 1)
        return 0;
    return static_cast<uint8_t>(std::accumulate(frame.begin() + 1, frame.begin() + end, 0u));
}

Reply ClassifyReply(const Bytes& event, const Bytes& gathered) {
    Reply reply;
    const std::size_t n = gathered.size();
    if (n >= 3 && gathered[n - 3] == 'Q' && gathered[n - 2] == 'X' && gathered[n - 1] == kAck) {
        reply.kind = ReplyKind::Accepted;
        return reply;
    }
    if (event.size() == 1 && event[0] == kAck) {
        reply.kind = ReplyKind::Accepted;
        return reply;
    }
    if (event.size() == 1 && event[0] == kNotAccepted) {
        reply.kind = ReplyKind::NotAccepted;
        return reply;
    }
    // The length byte must fit the event's size: 16 + 6 = 22, which is the command, two address
    // bytes, the length, 16 data bytes, the checksum and the ACK.
    if (event.size() >= kDataFrameLength && event[0] == kDataCommand &&
        event.size() == static_cast<std::size_t>(event[3]) + 6 && event.back() == kAck) {
        reply.kind = ReplyKind::DataFrame;
        reply.address = event[1] << 8 | event[2];
        reply.data.assign(event.begin() + 4, event.begin() + 4 + kBlockLength);
    }
    return reply;
}

} // namespace r4mxt::setradio
