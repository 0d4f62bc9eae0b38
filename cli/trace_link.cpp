/*
 * Wraps a LinkHost so that every call from the engine and every event from the line writes one
 * timed line to `file` before it is passed on, to the real line or to the sink given to setEvents.
 * A read request records the address its reply starts at, and a running offset places each reply
 * byte, however the reply is split, so that the password addresses print as "**".
 */
#include "cli/trace_link.h"

#include "model/image.h"

namespace r4mxt::cli {
namespace {

// The radio keeps its programming password at these addresses; any block read that covers
// them (the password block, or the ordinary block at 0x0A80) carries it.
constexpr int kPasswordFirst = image::kPasswordBlock + 12;
constexpr int kPasswordEnd = kPasswordFirst + 4;
constexpr std::size_t kFrameHeader = 4; // 'W', address high, address low, length

// The address of the first data byte of the reply to a read request, -1 for other frames.
int ReplyAddress(const link::Frame& frame) {
    // Only a four-byte frame starting with 'R' counts as a read request; its second and third
    // bytes give the address, high byte first: 'R', 0x0A, 0x80 gives 0x0A80.
    if (frame.size() != 4 || frame[0] != 'R')
        return -1;
    return frame[1] << 8 | frame[2];
}

bool IsPasswordByte(int replyAddress, std::size_t offset) {
    // Offsets count from the first byte of the reply, so the four header bytes are never masked
    // and data byte n has address replyAddress + n - 4.
    if (replyAddress < 0 || offset < kFrameHeader)
        return false;
    const int address = replyAddress + static_cast<int>(offset - kFrameHeader);
    return address >= kPasswordFirst && address < kPasswordEnd;
}

// `offset` is where data[0] sits in the whole reply, so a reply that arrives in several pieces is
// still masked at the right bytes.
std::string Hex(const uint8_t* data, std::size_t length, std::size_t offset, int replyAddress) {
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        if (!text.empty())
            text += ' ';
        if (IsPasswordByte(replyAddress, offset + i)) {
            text += "**";
            continue;
        }
        text += digits[data[i] >> 4];
        text += digits[data[i] & 0xF];
    }
    return text;
}

} // namespace

TraceLink::TraceLink(link::LinkHost& line, std::FILE* file)
    : line_(line), file_(file), start_(std::chrono::steady_clock::now()) {}

void TraceLink::line(const char* direction, const std::string& text) {
    // Microseconds since construction, printed as milliseconds: 1234567 becomes 1234.567.
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
                             std::chrono::steady_clock::now() - start_)
                             .count();
    std::fprintf(file_, "%10.3f ms  %-7s %s\n", static_cast<double>(elapsed) / 1000.0, direction,
                 text.c_str());
    std::fflush(file_);
}

bool TraceLink::openPort() {
    const bool opened = line_.openPort();
    line("OPEN", opened ? "port opened" : "failed: " + line_.openError());
    return opened;
}

void TraceLink::closePort() {
    line("CLOSE", "");
    line_.closePort();
}

void TraceLink::send(const link::Frame& frame) {
    // Reset before the frame goes out, so every byte received afterwards counts against this
    // request; any other frame turns masking off.
    replyAddress_ = ReplyAddress(frame);
    replyOffset_ = 0;
    line("PC>", Hex(frame.data(), frame.size(), 0, -1));
    line_.send(frame);
}

void TraceLink::onBytes(const uint8_t* data, std::size_t length) {
    line("RADIO>", Hex(data, length, replyOffset_, replyAddress_));
    replyOffset_ += length;
    // Until setEvents is called, the bytes are only traced.
    if (events_)
        events_->onBytes(data, length);
}

void TraceLink::onWaitTimeout() {
    line("TIMEOUT", "no complete reply within the wait time");
    if (events_)
        events_->onWaitTimeout();
}

void TraceLink::onPortLost(const std::string& reason) {
    line("LOST", reason);
    if (events_)
        events_->onPortLost(reason);
}

} // namespace r4mxt::cli
