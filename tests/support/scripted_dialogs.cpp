/*
 * Plays the user for the transfer's questions. Each question is first appended to log under its
 * name, then the test's hook for it runs, then the scripted answer is returned, so a hook already
 * sees the question logged. Retry answers are used front first, and an empty queue answers false.
 * Notices are logged as a name with their argument, operations by their integer value.
 */
#include "support/scripted_dialogs.h"

#include <algorithm>

namespace r4mxt::testing {

bool ScriptedDialogs::confirmRead() {
    log.push_back("confirmRead");
    if (duringConfirm)
        duringConfirm();
    return confirmAnswer;
}

bool ScriptedDialogs::confirmWrite() {
    log.push_back("confirmWrite");
    if (duringConfirm)
        duringConfirm();
    return confirmAnswer;
}

bool ScriptedDialogs::askRetry(const std::string& reason) {
    log.push_back("askRetry");
    retryReasons.push_back(reason);
    if (duringRetryQuestion)
        duringRetryQuestion();
    // Running out of scripted answers counts as Cancel.
    if (retryAnswers.empty())
        return false;
    const bool answer = retryAnswers.front();
    retryAnswers.pop_front();
    return answer;
}

void ScriptedDialogs::askPassword(std::string& enteredPassword) {
    log.push_back("askPassword");
    if (duringPassword)
        duringPassword();
    // With no typed password, enteredPassword keeps whatever it held.
    if (typedPassword)
        enteredPassword = *typedPassword;
}

void ScriptedDialogs::showCannotOpenPort(const std::string& reason) {
    log.push_back("cannotOpen:" + reason);
}

void ScriptedDialogs::showModelWrong(const std::string& pcModel, const std::string& radioModel) {
    log.push_back("modelWrong:" + pcModel + "/" + radioModel);
}

void ScriptedDialogs::showCompleted(link::CommOperation operation) {
    log.push_back("completed:" + std::to_string(static_cast<int>(operation)));
}

void ScriptedDialogs::openProgress(link::CommOperation operation) {
    log.push_back("openProgress:" + std::to_string(static_cast<int>(operation)));
}

bool ScriptedDialogs::Saw(const std::string& entry) const {
    return CountOf(entry) > 0;
}

int ScriptedDialogs::CountOf(const std::string& entry) const {
    // Counts entries that equal the text exactly; a prefix such as "completed" alone matches
    // nothing.
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

} // namespace r4mxt::testing
