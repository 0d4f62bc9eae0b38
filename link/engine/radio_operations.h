#pragma once
// The read, write and radio information commands without windows: the steps around a transfer
// that open the port, ask, prepare the image and take the result into the document.
#include "link/engine/transfer_engine.h"
#include "model/radio_history.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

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
    // A read that leaves the document as it is: the image goes to the handler (and into the
    // history) instead, e.g. to compare it with the document.
    bool StartCompareRead(std::function<void(const RadioImage&)> imageRead);
    // Writes an earlier image back as it is (its bytes 0x0000-0x0A5F, not packed from the
    // document), with the checks of a write against the image's own band.
    bool StartRestore(const RadioImage& image);

    // Where completed reads and writes are kept (see radio_history.h); empty: nowhere.
    void SetHistoryFolder(std::filesystem::path folder) { historyFolder_ = std::move(folder); }
    // The entry the last completed transfer left, or why it could not be kept.
    const std::string& LastHistoryId() const { return lastHistoryId_; }
    std::optional<WriteFault> HistoryFault() const { return historyFault_; }

  private:
    bool OpenAndConfirm(CommOperation operation);
    void TakeOver(CommOperation operation);
    void KeepHistory(HistoryOperation operation);
    bool BeginWrite();

    ProgramState& state_;
    TransferDialogs& dialogs_;
    TransferEngine engine_;
    std::function<void()> readCompleted_;
    std::function<void()> radioInfoCompleted_;
    std::function<void(const RadioImage&)> imageRead_; // set while a compare read runs
    std::filesystem::path historyFolder_;
    std::string lastHistoryId_;
    std::optional<WriteFault> historyFault_;
};

} // namespace r4mxt::link
