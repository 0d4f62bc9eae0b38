/*
 * Plays the user for transfer tests: each dialog call appends a fixed label to shown, so a test
 * can check what was shown, in what order and how often. The two questions take their answers from
 * queues that the test fills beforehand. An empty retry queue answers false. An empty password
 * queue leaves the entered password as it was. Both stand for Cancel. Read and write confirmations
 * always answer yes.
 */
#include "scripted_dialogs.h"

#include <algorithm>

namespace r4mxt::testing {

bool ScriptedDialogs::confirmRead() {
    shown.push_back("confirm read");
    return true;
}
bool ScriptedDialogs::confirmWrite() {
    shown.push_back("confirm write");
    return true;
}
bool ScriptedDialogs::askRetry() {
    shown.push_back("retry?");
    if (retryAnswers.empty())
        return false;
    const bool answer = retryAnswers.front();
    retryAnswers.pop_front();
    return answer;
}
void ScriptedDialogs::askPassword(std::string& enteredPassword) {
    shown.push_back("password?");
    if (passwordAnswers.empty())
        return;
    enteredPassword = passwordAnswers.front();
    passwordAnswers.pop_front();
}
void ScriptedDialogs::showCannotOpenPort(const std::string&) {
    shown.push_back("cannot open");
}
void ScriptedDialogs::showNoChannelToWrite() {
    shown.push_back("no channel");
}
void ScriptedDialogs::showLinkFailure() {
    shown.push_back("link failure");
}
void ScriptedDialogs::showModelWrong(const std::string& pc, const std::string& radio) {
    shown.push_back("model wrong: " + pc + "/" + radio);
}
void ScriptedDialogs::showBandDifferent() {
    shown.push_back("band different");
}
void ScriptedDialogs::showPasswordFailure() {
    shown.push_back("password failure");
}
void ScriptedDialogs::showCompleted(link::CommOperation operation) {
    // Any operation other than Write is recorded as a read completion.
    shown.push_back(operation == link::CommOperation::Write ? "write completed" : "read completed");
}
void ScriptedDialogs::portLost(const std::string&) {
    shown.push_back("port lost");
}

// std::count compares whole strings, so a model-wrong label counts only when both model names are
// given exactly.
int ScriptedDialogs::count(const std::string& what) const {
    return static_cast<int>(std::count(shown.begin(), shown.end(), what));
}

} // namespace r4mxt::testing
