#pragma once
// A trace of a transfer for a dealer chasing a bad cable: every byte both ways with the time
// it passed, and every reply timeout. Sits between the engine and the serial line. The four
// bytes of the radio's programming password are written as "**", never in the clear.
#include "link/engine/link_host.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace r4mxt::cli {

class TraceLink : public link::LinkHost, public link::LinkEvents {
  public:
    // `file` stays owned by the caller; the trace is flushed line by line.
    TraceLink(link::LinkHost& line, std::FILE* file);
    void setEvents(link::LinkEvents* events) { events_ = events; }

    bool openPort() override;
    std::string openError() const override { return line_.openError(); }
    void closePort() override;
    bool isPortOpen() const override { return line_.isPortOpen(); }
    void send(const link::Frame& frame) override;
    void startWaitTimer(int milliseconds) override { line_.startWaitTimer(milliseconds); }
    void stopWaitTimer() override { line_.stopWaitTimer(); }

    void onBytes(const uint8_t* data, std::size_t length) override;
    void onWaitTimeout() override;
    void onPortLost(const std::string& reason) override;

  private:
    void line(const char* direction, const std::string& text);

    link::LinkHost& line_;
    std::FILE* file_;
    link::LinkEvents* events_ = nullptr;
    std::chrono::steady_clock::time_point start_;
    int replyAddress_ = -1;       // first address of the block the reply carries
    std::size_t replyOffset_ = 0; // bytes of the current reply seen so far
};

} // namespace r4mxt::cli
