#include "cli/trace_link.h"

#include "model/image.h"

namespace r4mxt::cli {
namespace {

// The radio password: data bytes 12..15 of the password block, frame bytes 16..19.
constexpr std::size_t kPasswordFirst = 16;
constexpr std::size_t kPasswordEnd = 20;

bool IsPasswordRequest(const link::Frame& frame) {
    return frame.size() == 4 && frame[0] == 'R' && frame[1] == (image::kPasswordBlock >> 8) &&
           frame[2] == (image::kPasswordBlock & 0xFF);
}

std::string Hex(const uint8_t* data, std::size_t length, std::size_t offset, bool mask) {
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        const std::size_t at = offset + i;
        if (!text.empty())
            text += ' ';
        if (mask && at >= kPasswordFirst && at < kPasswordEnd) {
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
    replyIsPasswordBlock_ = IsPasswordRequest(frame);
    replyOffset_ = 0;
    line("PC>", Hex(frame.data(), frame.size(), 0, false));
    line_.send(frame);
}

void TraceLink::onBytes(const uint8_t* data, std::size_t length) {
    line("RADIO>", Hex(data, length, replyOffset_, replyIsPasswordBlock_));
    replyOffset_ += length;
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
