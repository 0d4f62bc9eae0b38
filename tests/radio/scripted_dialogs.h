#pragma once
// The user, as a test plays it: answers to the questions given beforehand, every message
// recorded in order.
#include "link/engine/transfer_dialogs.h"

#include <deque>
#include <string>
#include <vector>

namespace r4mxt::testing {

class ScriptedDialogs : public link::TransferDialogs {
  public:
    std::deque<bool> retryAnswers;           // answers to "Check Connection..." (then Cancel)
    std::deque<std::string> passwordAnswers; // typed at the password prompt (then Cancel)
    std::vector<std::string> shown;          // what the user was told or asked, in order

    bool confirmRead() override;
    bool confirmWrite() override;
    bool askRetry() override;
    void askPassword(std::string& enteredPassword) override;
    void showCannotOpenPort(const std::string& reason) override;
    void showNoChannelToWrite() override;
    void showLinkFailure() override;
    void showModelWrong(const std::string& pcModel, const std::string& radioModel) override;
    void showBandDifferent() override;
    void showPasswordFailure() override;
    void showCompleted(link::CommOperation operation) override;
    void portLost(const std::string& reason) override;
    void openProgress(link::CommOperation) override {}
    void showProgress(int percent) override { lastPercent = percent; }
    void closeProgress() override {}

    int count(const std::string& what) const;
    int lastPercent = 0;
};

} // namespace r4mxt::testing
