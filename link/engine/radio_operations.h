#pragma once
// The read, write and radio information commands without windows: the steps around a transfer
// that open the port, ask, prepare the image and take the result into the document.
#include "link/engine/transfer_engine.h"

#include <functional>

namespace r4mxt::link {

class RadioOperations {
  public:
    RadioOperations(ProgramState& state, LinkHost& host, TransferDialogs& dialogs);
    RadioOperations(const RadioOperations&) = delete;
    RadioOperations& operator=(const RadioOperations&) = delete;

    // The serial layer feeds its events here.
    TransferEngine& Engine() { return engine_; }

    // After a read has rebuilt the document (the windows reopen the channel grid), and after
    // a radio information read has filled the radio information (they show it).
    void SetReadCompleted(std::function<void()> handler) { readCompleted_ = std::move(handler); }
    void SetRadioInfoCompleted(std::function<void()> handler) {
        radioInfoCompleted_ = std::move(handler);
    }

    // Each returns true when the transfer has started; its end is reported through
    // TransferEngine::SetEnded. False when nothing started (port, question, no channel, busy).
    bool StartRead();
    bool StartWrite();
    bool StartRadioInfoRead();

  private:
    bool OpenAndConfirm(CommOperation operation);
    void TakeOver(CommOperation operation);

    ProgramState& state_;
    TransferDialogs& dialogs_;
    TransferEngine engine_;
    std::function<void()> readCompleted_;
    std::function<void()> radioInfoCompleted_;
};

} // namespace r4mxt::link
