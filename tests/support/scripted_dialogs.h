#pragma once
// The user, as a test plays them: answers to the transfer's questions given beforehand, and a
// log of everything the user would have been asked or told, in order.
#include "link/engine/transfer_dialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace r4mxt::testing {

class ScriptedDialogs : public link::TransferDialogs {
  public:
    bool confirmRead() override;
    bool confirmWrite() override;
    bool askRetry(const std::string& reason) override;
    void askPassword(std::string& enteredPassword) override;
    void showCannotOpenPort(const std::string& reason) override;
    void showNoChannelToWrite() override { log.push_back("noChannel"); }
    void showLinkFailure() override { log.push_back("linkFailure"); }
    void showModelWrong(const std::string& pcModel, const std::string& radioModel) override;
    void showBandDifferent() override { log.push_back("bandDifferent"); }
    void showPasswordFailure() override { log.push_back("passwordFailure"); }
    void showCompleted(link::CommOperation operation) override;
    void portLost(const std::string& reason) override { log.push_back("portLost:" + reason); }
    void openProgress(link::CommOperation operation) override;
    void showProgress(int percent) override { progress.push_back(percent); }
    void closeProgress() override { log.push_back("closeProgress"); }
    void showStage(link::TransferStage stage) override {
        log.push_back(stage == link::TransferStage::Verify ? "stage:verify" : "stage:write");
    }
    bool askWriteAgain(const std::string& difference) override {
        log.push_back("askWriteAgain");
        differences.push_back(difference);
        if (writeAgainAnswers.empty())
            return false;
        const bool answer = writeAgainAnswers.front();
        writeAgainAnswers.pop_front();
        return answer;
    }

    bool Saw(const std::string& entry) const;
    int CountOf(const std::string& entry) const;

    bool confirmAnswer = true;
    std::deque<bool> retryAnswers;            // Cancel once they run out
    std::optional<std::string> typedPassword; // nullopt: the user presses Cancel
    // Run while the question is up, e.g. the cable is pulled.
    std::function<void()> duringConfirm;
    std::function<void()> duringRetryQuestion;
    std::function<void()> duringPassword;
    std::vector<std::string> log;
    std::vector<int> progress;
    std::vector<std::string> retryReasons; // one per retry question, empty after silence
    std::deque<bool> writeAgainAnswers;    // No once they run out
    std::vector<std::string> differences;  // one per write-again question
};

} // namespace r4mxt::testing
