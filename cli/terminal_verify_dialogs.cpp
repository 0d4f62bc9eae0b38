// The verification after a write on the terminal: a line when the read-back starts, and the
// question whether to write again when the radio is not as written.
#include "cli/terminal_dialogs.h"

#include "model/document_diff.h"

#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace r4mxt::cli {

void TerminalDialogs::showStage(link::TransferStage stage) {
    clearProgressLine();
    if (stage == link::TransferStage::Verify)
        std::fprintf(stderr, "%s\n", CompareText("compare.Verifying", language_).c_str());
}

bool TerminalDialogs::askWriteAgain(const std::string& difference) {
    clearProgressLine();
    if (!interactive_) {
        std::fprintf(stderr, "%s No (no terminal to ask)\n", difference.c_str());
        failureShown_ = true;
        return false;
    }
    std::fprintf(stderr, "%s [y = write again, anything else = stop] ", difference.c_str());
    std::string answer;
    if (!std::getline(std::cin, answer))
        answer.clear();
    const bool again = answer == "y" || answer == "Y";
    failureShown_ = !again;
    return again;
}

} // namespace r4mxt::cli
