#pragma once
// A transfer on the bench: the engine's operations, a fake port and clock that carry frames to
// the fake radio, and dialogs that answer from a script and log what the user would have seen.
#include "fake_radio.h"
#include "link/engine/radio_operations.h"
#include "support/scripted_dialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace r4mxt::testing {

class FakeHost : public link::LinkHost {
  public:
    bool openPort() override;
    std::string openError() const override { return "port is busy"; }
    void closePort() override { open = false; }
    bool isPortOpen() const override { return open; }
    void send(const link::Frame& frame) override;
    void startWaitTimer(int milliseconds) override;
    void stopWaitTimer() override { timerRunning = false; }

    bool open = false;
    bool openFails = false;
    int opened = 0;
    bool timerRunning = false;
    int timerMilliseconds = 0;
    std::deque<link::Frame> outbox;
    std::vector<link::Frame> sent;
};

struct Bench {
    Bench();

    // Delivers frames and replies, firing the reply timer whenever the line is quiet, until
    // the engine is idle again.
    void Run();
    void SetTestDataMode(bool on) { state.Test.TestDataMode = on; }
    // A document with one channel, so that a write may start.
    void GiveDocumentOneChannel();
    // The document as it was before the transfer, for the "left untouched" checks.
    void RememberDocument();
    bool DocumentUntouched() const;

    ProgramState state;
    FakeRadio radio;
    FakeHost host;
    ScriptedDialogs dialogs;
    link::RadioOperations operations{state, host, dialogs};
    link::TransferEngine& engine = operations.Engine();

    std::size_t chunkSize = 0; // 0: each reply in one piece
    bool glueCopy = false;     // each reply arrives twice in the same piece
    int timeouts = 0;
    std::vector<std::pair<link::CommOperation, bool>> ended;
    int readCompleted = 0;
    int radioInfoCompleted = 0;

  private:
    Document savedDoc_;
    std::string savedPath_;
    bool savedUntitled_ = false;
};

} // namespace r4mxt::testing
