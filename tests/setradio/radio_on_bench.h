#pragma once
// The group tool's engine on a test bench: simulated radios (in this process, on a clock of the
// test's own) behind a fake line, and a scripted user at the window. Replies are delivered in
// order; when none is waiting, the reply timer runs out and the clock moves on by its period;
// every byte on the line moves it on by its wire time.
#include "setradio/setradio_engine.h"
#include "tools/radiosim/radio_group.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace r4mxt::testing {

using setradio::Bytes;

class ScriptedToolView : public setradio::SetRadioView {
  public:
    setradio::InfoRecord window; // what the window holds
    bool answerOverwrite = true;
    int questions = 0;
    std::vector<setradio::ToolMessage> messages;
    std::vector<setradio::ToolStatus> statuses;
    int radioNumberShown = -1;
    int groupEnds = 0;
    std::vector<setradio::RadioOutcome> outcomes;

    setradio::InfoRecord windowRecord() override { return window; }
    void showRecord(const setradio::InfoRecord& record) override { window = record; }
    bool askOverwrite() override {
        ++questions;
        return answerOverwrite;
    }
    void showMessage(setradio::ToolMessage message, const std::string&) override {
        messages.push_back(message);
    }
    void showStatus(setradio::ToolStatus status) override { statuses.push_back(status); }
    void showRadioNumber(int number) override { radioNumberShown = number; }
    void groupEnded() override {
        ++groupEnds;
        radioNumberShown = 0;
    }
    void radioFinished(const setradio::RadioOutcome& outcome) override {
        outcomes.push_back(outcome);
    }
};

class BenchLine : public link::LinkHost {
  public:
    explicit BenchLine(radiosim::RadioEnd& radio) : radio_(radio) {}

    bool openPort() override {
        open_ = openable;
        return open_;
    }
    std::string openError() const override { return "no such port"; }
    void closePort() override { open_ = false; }
    bool isPortOpen() const override { return open_; }
    void send(const Bytes& frame) override;
    void startWaitTimer(int milliseconds) override {
        timerMs_ = milliseconds;
        timerRunning_ = true;
    }
    void stopWaitTimer() override { timerRunning_ = false; }

    // Runs the engine until it is idle with its port closed, or `events` events have passed.
    void run(setradio::SetRadioEngine& engine, int events = 100000);
    // Delivers one event (a reply waiting, else the timer); false when there is none.
    bool step(setradio::SetRadioEngine& engine);

    bool openable = true;
    std::vector<Bytes> sent;
    // The bench's clock: each byte on the line takes its 9600-baud time, each timeout its period.
    std::chrono::microseconds elapsed{0};
    radiosim::Clock::time_point now() const { return radiosim::Clock::time_point{} + elapsed; }

  private:
    radiosim::RadioEnd& radio_;
    std::deque<Bytes> replies_;
    bool open_ = false;
    bool timerRunning_ = false;
    int timerMs_ = 0;
};

} // namespace r4mxt::testing
