/*
 * Cuts the group tool's protocol bytes into whole frames, keeping them in a buffer across calls,
 * and answers each frame against the radio memory. receive appends new bytes to pending_, removes
 * every complete frame and hands it to handleFrame. A frame is skipped if it is junk, or if it is
 * not a handshake and arrives outside a session. A trailing partial frame waits for the next call.
 * The handshake opens the session, while END closes it and reports that programming ended. One
 * reply counter covers all frames, so the configured Nth frame is answered 0x0A.
 */
#include "info_block_protocol.h"

#include "simulated_radio.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace r4mxt::radiosim {

namespace {

constexpr std::string_view kHandshake = "QUOBLEX";
constexpr std::string_view kEnd = "END";
constexpr uint8_t kAck = 0x06;
constexpr uint8_t kNotAccepted = 0x0A;
constexpr uint8_t kRead = 0x52;
constexpr uint8_t kWrite = 0x57;
constexpr std::size_t kReadLength = 4;
constexpr std::size_t kWriteLength = 22;
constexpr int kBlock = 16;

// 0: incomplete; else the frame's length. `junk` when the first byte starts no frame.
std::size_t FrameLength(const Bytes& pending, bool& junk) {
    junk = false;
    const auto text = [&](std::string_view word) -> std::size_t {
        const std::size_t seen = std::min(pending.size(), word.size());
        if (!std::equal(pending.begin(), pending.begin() + static_cast<long>(seen), word.begin())) {
            junk = true;
            return 1;
        }
        return seen == word.size() ? seen : 0;
    };
    switch (pending.front()) {
    case 'Q':
        return text(kHandshake);
    case 'E':
        return text(kEnd);
    case kRead:
        return pending.size() >= kReadLength ? kReadLength : 0;
    case kWrite:
        return pending.size() >= kWriteLength ? kWriteLength : 0;
    default:
        junk = true;
        return 1;
    }
}

uint8_t Checksum(const Bytes& frame) {
    // Sums bytes 1 to 19, which are the address, the length and the 16 data bytes, skipping the
    // command byte, and keeps the low 8 bits. The same function builds read replies and checks
    // byte 20 of incoming write frames.
    return static_cast<uint8_t>(std::accumulate(frame.begin() + 1, frame.begin() + 4 + kBlock, 0u));
}

} // namespace

bool InfoBlockProtocol::claims(const uint8_t* data, std::size_t length,
                               bool otherProtocolBusy) const {
    // Once a session is open or a frame is partly received, all bytes come here whatever the other
    // protocol is doing, so a frame is never split between the two.
    if (inSession_ || !pending_.empty())
        return true;
    return !otherProtocolBusy && length > 0 && data[0] == 'Q';
}

std::vector<RadioAction> InfoBlockProtocol::receive(const uint8_t* data, std::size_t length,
                                                    Memory& memory) {
    std::vector<RadioAction> actions;
    // carried counts the bytes left over from earlier calls. requestEnd is then the position
    // within this call's data just past the frame's last byte. For example, 3 carried bytes and a
    // 4-byte read frame give 1, and a frame lying entirely in carried bytes gives 0.
    const std::size_t carried = pending_.size();
    pending_.insert(pending_.end(), data, data + length);
    std::size_t consumed = 0;
    while (!pending_.empty()) {
        bool junk = false;
        const std::size_t frameLength = FrameLength(pending_, junk);
        if (frameLength == 0)
            break;
        const Bytes frame(pending_.begin(), pending_.begin() + static_cast<long>(frameLength));
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(frameLength));
        consumed += frameLength;
        if (junk || (!inSession_ && frame.front() != 'Q'))
            continue;
        RadioAction action;
        action.reply = handleFrame(frame, memory, action.programmingEnded);
        action.requestEnd = consumed > carried ? consumed - carried : 0;
        // Requests the radio ignores, such as a read of the wrong length, produce no action.
        if (!action.reply.empty() || action.programmingEnded)
            actions.push_back(std::move(action));
    }
    return actions;
}

Bytes InfoBlockProtocol::handleFrame(const Bytes& frame, Memory& memory, bool& ended) {
    // The counter rises before the frame is examined, so the Nth frame is refused even if it is a
    // handshake or END. Its effect, such as opening or closing the session or storing the block,
    // does not happen.
    if (++replies_ == notAcceptedReply_)
        return {kNotAccepted};
    // The address is big-endian in bytes 1 and 2, and only read and write frames use it.
    const int address = frame.size() > 2 ? frame[1] << 8 | frame[2] : 0;
    switch (frame.front()) {
    case 'Q':
        inSession_ = true;
        return {kAck};
    case 'E':
        inSession_ = false;
        ended = true;
        return {'Q', 'X', kAck};
    case kRead: {
        // Only 16-byte blocks lying fully inside the 4096-byte memory are served. For example,
        // address 0x0FF8 fails because 0x0FF8 + 16 exceeds 4096.
        if (frame[3] != kBlock || address + kBlock > static_cast<int>(memory.size()))
            return {}; // the radio keeps quiet
        // The reply is laid out like a 22-byte write frame: the request's address bytes, the 16
        // data bytes, the checksum and then ACK.
        Bytes reply{kWrite, frame[1], frame[2], kBlock};
        reply.insert(reply.end(), memory.begin() + address, memory.begin() + address + kBlock);
        reply.push_back(Checksum(reply));
        reply.push_back(kAck);
        return reply;
    }
    case kWrite:
        if (frame[3] != kBlock || address + kBlock > static_cast<int>(memory.size()))
            return {};
        if (frame[20] != Checksum(frame) || frame[21] != kAck)
            return {kNotAccepted}; // damaged on the way: the tool sends it again
        std::copy(frame.begin() + 4, frame.begin() + 4 + kBlock, memory.begin() + address);
        return {kAck};
    default:
        return {};
    }
}

} // namespace r4mxt::radiosim
