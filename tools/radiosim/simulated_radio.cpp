/*
 * Collects the PC's bytes in pending_, cuts them into frames with ScanFrame and answers each
 * complete frame in handleFrame, which ignores everything but the handshake until programming mode
 * is entered. Each piece is first offered to the info-block protocol, which is told whether a
 * handshake is in effect or a frame is half received; a piece it claims does not reach the frame
 * scanning. Replies then pass through misbehave, whose counters, like the block counters, run for
 * the radio's whole life.
 */
#include "simulated_radio.h"

#include <algorithm>
#include <string_view>

namespace r4mxt::radiosim {

namespace {

constexpr uint8_t kAck = 0x06;
constexpr uint8_t kIdentityRequest = 0x02;
constexpr uint8_t kReadBlock = 'R';
constexpr uint8_t kWriteBlock = 'W';
constexpr uint8_t kEnd = 'E';
constexpr std::string_view kHandshake = "PROGRAM";

struct FrameScan {
    std::size_t length = 0; // 0: the frame is not complete yet
    bool junk = false;      // the first byte starts no frame
};

// pending must not be empty. A lone byte that can start no frame is junk, so the scan
// resynchronises one byte at a time.
FrameScan ScanFrame(const Bytes& pending) {
    switch (pending.front()) {
    case 'P': {
        const std::size_t seen = std::min(pending.size(), kHandshake.size());
        // "PRO" is a handshake still coming (length 0); "PRX" makes only the 'P' junk, and the
        // scan starts again at 'R'.
        if (!std::equal(pending.begin(), pending.begin() + static_cast<long>(seen),
                        kHandshake.begin()))
            return {1, true};
        return {seen == kHandshake.size() ? seen : 0, false};
    }
    case kIdentityRequest:
    case kAck:
    case kEnd:
        return {1, false};
    case kReadBlock:
        return {pending.size() >= 4 ? 4u : 0u, false};
    case kWriteBlock: {
        if (pending.size() < 4)
            return {0, false};
        // The fourth byte is the data count: a count of 16 makes a 20-byte frame.
        const std::size_t length = 4u + pending[3];
        return {pending.size() >= length ? length : 0u, false};
    }
    default:
        return {1, true};
    }
}

int AddressOf(const Bytes& frame) {
    // The address is big-endian: bytes 0x0A and 0x50 give 0x0A50.
    return frame[1] << 8 | frame[2];
}

} // namespace

void SetPassword(Memory& memory, const std::string& password) {
    for (std::size_t i = 0; i < 4; ++i)
        memory[kPasswordBytes + i] = i < password.size() ? static_cast<uint8_t>(password[i]) : 0xFF;
}

SimulatedRadio::SimulatedRadio(const RadioIdentity& identity, const Misbehaviour& misbehaviour,
                               const Memory& memory)
    : identity_(identity), misbehaviour_(misbehaviour), memory_(memory) {}

std::vector<RadioAction> SimulatedRadio::receive(const uint8_t* data, std::size_t length) {
    if (info_.claims(data, length, programming_ || !pending_.empty()))
        return misbehaviour_.silent ? std::vector<RadioAction>{}
                                    : info_.receive(data, length, memory_);
    std::vector<RadioAction> actions;
    // carried counts the bytes left over from earlier pieces. With 3 carried and a new piece
    // completing a 4-byte frame, consumed is 4 and requestEnd is 1, the byte of this piece that
    // ends the frame.
    const std::size_t carried = pending_.size();
    pending_.insert(pending_.end(), data, data + length);
    std::size_t consumed = 0;
    while (!pending_.empty()) {
        const FrameScan scan = ScanFrame(pending_);
        // An incomplete frame stays in pending_ for the next piece.
        if (scan.length == 0)
            break;
        const Bytes frame(pending_.begin(), pending_.begin() + static_cast<long>(scan.length));
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(scan.length));
        consumed += scan.length;
        if (scan.junk)
            continue;
        RadioAction action = handleFrame(frame);
        action.requestEnd = consumed > carried ? consumed - carried : 0;
        // Frames that need no answer, such as those before the handshake, give no action.
        if (!action.reply.empty() || action.hangUp || action.programmingEnded)
            actions.push_back(std::move(action));
    }
    return actions;
}

RadioAction SimulatedRadio::handleFrame(const Bytes& frame) {
    RadioAction action;
    // A silent radio does not even enter programming mode.
    if (misbehaviour_.silent)
        return action;
    bool isBlock = false;
    // The handshake is accepted at any time, also during programming.
    if (frame.front() == 'P') {
        programming_ = true;
        action.reply = {kAck};
    } else if (!programming_) {
        return action; // a radio listens to nothing else until the handshake
    } else {
        switch (frame.front()) {
        case kIdentityRequest:
            action.reply = identityReply();
            break;
        case kAck:
            action.reply = {kAck};
            break;
        case kReadBlock:
            action.reply = readBlock(frame);
            isBlock = true;
            break;
        case kWriteBlock:
            action.reply = writeBlock(frame);
            isBlock = true;
            break;
        case kEnd:
            programming_ = false;
            action.programmingEnded = true;
            if (misbehaviour_.hangupAtEnd)
                action.hangUp = true;
            else if (!misbehaviour_.noEndAck)
                action.reply = {kAck};
            break;
        }
    }
    // Empty replies (out-of-range blocks, an unacknowledged or hung-up end) count neither as
    // replies nor as blocks, so the Nth misbehaviour means the Nth reply actually produced.
    if (action.reply.empty())
        return action;
    if (isBlock && misbehaviour_.hangupAfterBlocks > 0 &&
        ++blocks_ == misbehaviour_.hangupAfterBlocks)
        action.hangUp = true;
    misbehave(action);
    return action;
}

void SimulatedRadio::misbehave(RadioAction& action) {
    ++replies_;
    // A dropped reply gets no other misbehaviour; garbling and noise can hit the same reply, the
    // garbled byte being the reply's own first byte, since the noise is inserted afterwards.
    if (replies_ == misbehaviour_.dropReply) {
        action.reply.clear();
        return;
    }
    if (replies_ == misbehaviour_.garbleReply)
        action.reply.front() = static_cast<uint8_t>(~action.reply.front());
    if (replies_ == misbehaviour_.noiseBeforeReply)
        action.reply.insert(action.reply.begin(), kNoise.begin(), kNoise.end());
}

Bytes IdentityReply(const RadioIdentity& identity) {
    Bytes reply{'P'};
    // "AB" goes out as "AB" and three blanks, "R4MXT-2" as "R4MXT"; with 'P', the band and the
    // 7-byte tail the reply is 14 bytes.
    std::string model = identity.model.substr(0, 5);
    model.resize(5, ' ');
    reply.insert(reply.end(), model.begin(), model.end());
    reply.push_back(identity.band);
    reply.insert(reply.end(), kIdentityTail.begin(), kIdentityTail.end());
    return reply;
}

Bytes SimulatedRadio::identityReply() const {
    return IdentityReply(identity_);
}

Bytes SimulatedRadio::readBlock(const Bytes& frame) {
    const int length = frame[3];
    int address = AddressOf(frame);
    // A read past the end of memory, such as 32 bytes at 0x0FF0, is not answered.
    if (address + length > static_cast<int>(memory_.size()))
        return {}; // outside the memory: the radio keeps quiet
    // Only reads that get an answer count. The block after is sent when it fits in memory, else
    // the one before: 16 bytes at 0x0FE0 give 0x0FF0, 16 bytes at 0x0FF0 give 0x0FE0.
    if (++blockReads_ == misbehaviour_.wrongAddress)
        address = address + 2 * length <= static_cast<int>(memory_.size()) ? address + length
                                                                           : address - length;
    // The header carries the address the data actually came from.
    Bytes reply{kWriteBlock, static_cast<uint8_t>(address >> 8),
                static_cast<uint8_t>(address & 0xFF), static_cast<uint8_t>(length)};
    reply.insert(reply.end(), memory_.begin() + address, memory_.begin() + address + length);
    return reply;
}

Bytes SimulatedRadio::writeBlock(const Bytes& frame) {
    const int address = AddressOf(frame);
    const int length = frame[3];
    if (address + length > static_cast<int>(memory_.size()))
        return {};
    // ScanFrame made the frame exactly 4 plus length bytes, so this copies length bytes.
    std::copy(frame.begin() + 4, frame.end(), memory_.begin() + address);
    // The corruption is applied to the bytes just stored, so the ACK goes out as usual.
    CorruptWrittenByte(misbehaviour_.corrupt, address,
                       std::span(memory_).subspan(static_cast<std::size_t>(address),
                                                  static_cast<std::size_t>(length)));
    return {kAck};
}

} // namespace r4mxt::radiosim
