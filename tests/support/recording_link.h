#pragma once
// Sits between the transfer engine and the serial line and records what passes: every frame
// the PC sends with its time, and the number of bytes each way. Used by the end-to-end tests
// and the transfer benchmark.
#include "link/engine/link_host.h"

#include <chrono>
#include <vector>

namespace r4mxt::testing {

class RecordingLink : public link::LinkHost, public link::LinkEvents {
  public:
    using Clock = std::chrono::steady_clock;
    struct Sent {
        link::Frame frame;
        Clock::time_point at;
    };

    explicit RecordingLink(link::LinkHost& line) : line_(line) {}
    void setEvents(link::LinkEvents* events) { events_ = events; }

    bool openPort() override { return line_.openPort(); }
    std::string openError() const override { return line_.openError(); }
    void closePort() override { line_.closePort(); }
    bool isPortOpen() const override { return line_.isPortOpen(); }
    void send(const link::Frame& frame) override {
        sent.push_back({frame, Clock::now()});
        bytesSent += frame.size();
        line_.send(frame);
    }
    void startWaitTimer(int milliseconds) override { line_.startWaitTimer(milliseconds); }
    void stopWaitTimer() override { line_.stopWaitTimer(); }

    void onBytes(const uint8_t* data, std::size_t length) override {
        bytesReceived += length;
        if (events_)
            events_->onBytes(data, length);
    }
    void onWaitTimeout() override {
        ++timeouts;
        if (events_)
            events_->onWaitTimeout();
    }
    void onPortLost(const std::string& reason) override {
        ++losses;
        if (events_)
            events_->onPortLost(reason);
    }

    // The frames sent that start with `first` (e.g. 'W' for write blocks).
    std::vector<Sent> framesStartingWith(uint8_t first) const {
        std::vector<Sent> found;
        for (const auto& s : sent)
            if (!s.frame.empty() && s.frame.front() == first)
                found.push_back(s);
        return found;
    }

    std::vector<Sent> sent;
    std::size_t bytesSent = 0;
    std::size_t bytesReceived = 0;
    int timeouts = 0;
    int losses = 0;

  private:
    link::LinkHost& line_;
    link::LinkEvents* events_ = nullptr;
};

} // namespace r4mxt::testing
