#pragma once
// The questions and messages of a transfer on the terminal. Without a terminal (scripts, CI)
// the recovery question and the password prompt count as Cancel, so nothing waits forever.
#include "link/engine/transfer_dialogs.h"

#include <string>

namespace r4mxt::cli {

class TerminalDialogs : public link::TransferDialogs {
  public:
    // passwordGiven: the password came with the command; a mismatch is then not asked about.
    explicit TerminalDialogs(int languageIndex = 1, bool passwordGiven = false);

    // The command itself asked for the transfer, so there is nothing to confirm.
    bool confirmRead() override { return true; }
    bool confirmWrite() override { return true; }
    bool askRetry(const std::string& reason) override;
    void askPassword(std::string& enteredPassword) override;

    void showCannotOpenPort(const std::string& reason) override;
    void showNoChannelToWrite() override;
    void showLinkFailure() override;
    void showModelWrong(const std::string& pcModel, const std::string& radioModel) override;
    void showBandDifferent() override;
    void showPasswordFailure() override;
    void showCompleted(link::CommOperation operation) override;
    void portLost(const std::string& reason) override;

    void openProgress(link::CommOperation operation) override;
    void showProgress(int percent) override;
    void closeProgress() override;
    // Verification after writing (terminal_verify_dialogs.cpp).
    void showStage(link::TransferStage stage) override;
    bool askWriteAgain(const std::string& difference) override;

    // Whether a message about the failure has been printed already.
    bool failureShown() const { return failureShown_; }

  private:
    void fail(const std::string& text);
    void clearProgressLine();

    int language_;
    bool passwordGiven_;
    bool interactive_;  // a person can answer on this terminal
    bool drawProgress_; // stderr is a terminal
    bool progressShown_ = false;
    bool failureShown_ = false;
};

} // namespace r4mxt::cli
