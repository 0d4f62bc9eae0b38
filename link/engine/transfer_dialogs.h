#pragma once
// What a transfer asks the user and tells the user. The windows answer with message boxes and
// the progress window, the command-line tool on the terminal. Texts: link_messages.h.
#include "link/engine/transfer_state.h"

#include <string>

namespace r4mxt::link {

// The transfer in progress.
enum class CommOperation : int { None = 0, Read = 1, Write = 2, RadioInfo = 3 };

// Reads and writes of the programming data, as against the radio information read.
inline bool IsProgramming(CommOperation operation) {
    return operation == CommOperation::Read || operation == CommOperation::Write;
}

class TransferDialogs {
  public:
    virtual ~TransferDialogs() = default;

    // Questions: each returns when the user has answered; true for OK.
    virtual bool confirmRead() = 0;  // LinkMessage::ConfirmRead, OK/Cancel
    virtual bool confirmWrite() = 0; // LinkMessage::ConfirmWrite, OK/Cancel
    // LinkMessage::CheckConnection, OK/Cancel; reason: empty when the radio did not answer,
    // else why the port went away, in the user's language, shown under the question.
    virtual bool askRetry(const std::string& reason) = 0;
    // The password dialog, showing enteredPassword; OK replaces it with the text typed,
    // Cancel leaves it as it was. The password is never shown elsewhere nor logged.
    virtual void askPassword(std::string& enteredPassword) = 0;

    // Messages with an OK button; each returns when closed.
    virtual void showCannotOpenPort(const std::string& reason) = 0;
    virtual void showNoChannelToWrite() = 0;
    virtual void showLinkFailure() = 0; // LinkMessage::CheckConnection, OK only
    virtual void showModelWrong(const std::string& pcModel, const std::string& radioModel) = 0;
    virtual void showBandDifferent() = 0;
    virtual void showPasswordFailure() = 0;
    virtual void showCompleted(CommOperation operation) = 0; // read or write only
    virtual void portLost(const std::string& reason) = 0;    // LinkMessage::ConnectionLost

    // The progress window of a read or write; these return at once.
    virtual void openProgress(CommOperation operation) = 0; // shows 0%
    virtual void showProgress(int percent) = 0;
    virtual void closeProgress() = 0;

    // The verification after a write. The progress window shows the stage the write is in,
    // its percentage starting again from 0.
    virtual void showStage(TransferStage stage) { (void)stage; }
    // The radio gave back other bytes than were written; `difference` says where. True to
    // write again; false ends the write as failed.
    virtual bool askWriteAgain(const std::string& difference) {
        (void)difference;
        return false;
    }
};

} // namespace r4mxt::link
