/*
 * Answers the transfer engine's questions and shows its messages on the terminal. Questions are
 * read from stdin and are only asked when both stdin and stderr are terminals; otherwise each
 * counts as Cancel, with a note on stderr. Messages and the progress bar go to stderr, except the
 * completion line on stdout. Each message first erases a drawn progress line. failureShown_
 * records whether a failure was printed, which the commands read before adding their own generic
 * line.
 */
#include "cli/terminal_dialogs.h"

#include "link/engine/link_messages.h"
#include "link/serial/typed_password.h"

#include <QString>

#include <cstdio>
#include <iostream>
#include <termios.h>
#include <unistd.h>

namespace r4mxt::cli {
namespace {

using link::LinkMessage;
using link::LinkMessageText;

// The messages use CR LF between lines, as the message boxes do.
std::string TerminalLines(std::string text) {
    // Only CR is dropped, so "a\r\nb" becomes "a\nb".
    std::string out;
    for (char c : text)
        if (c != '\r')
            out += c;
    return out;
}

std::string ReadLine(bool hideTyping) {
    termios saved{};
    // Echo is only turned off when asked and when stdin has terminal settings. With input from a
    // pipe, tcgetattr fails and the line is read with nothing changed.
    const bool hide = hideTyping && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (hide) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    // End of input or a read error gives an empty line, which askRetry takes as cancel and
    // askPassword as nothing typed.
    if (!std::getline(std::cin, line))
        line.clear();
    if (hide) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        // The Enter key was not echoed, so this newline moves later output off the prompt line.
        std::fputc('\n', stderr);
    }
    return line;
}

} // namespace

TerminalDialogs::TerminalDialogs(int languageIndex, bool passwordGiven)
    : language_(languageIndex), passwordGiven_(passwordGiven),
      interactive_(isatty(STDIN_FILENO) && isatty(STDERR_FILENO)),
      drawProgress_(isatty(STDERR_FILENO)) {}

bool TerminalDialogs::askRetry(const std::string& reason) {
    clearProgressLine();
    const std::string question =
        TerminalLines(LinkMessageText(LinkMessage::CheckConnection, language_));
    // The reason stands under the question, as in the message box.
    const std::string under = reason.empty() ? std::string() : "\n" + reason + "\n";
    if (!interactive_) {
        std::fprintf(stderr, "%s%s Cancel (no terminal to ask)\n", question.c_str(), under.c_str());
        failureShown_ = true;
        return false;
    }
    std::fprintf(stderr, "%s%s [r = retry, anything else = cancel] ", question.c_str(),
                 under.c_str());
    const std::string answer = ReadLine(false);
    const bool retry = answer == "r" || answer == "R";
    // A cancelled question has already put the failure on the terminal. A retry has not failed
    // yet.
    failureShown_ = !retry;
    return retry;
}

void TerminalDialogs::askPassword(std::string& enteredPassword) {
    clearProgressLine();
    // With --password given, a mismatch only prints a message and leaves enteredPassword as it is.
    if (passwordGiven_) {
        std::fprintf(stderr, "%s\n",
                     LinkMessageText(LinkMessage::GivenPasswordMismatch, language_).c_str());
        return;
    }
    if (!interactive_) {
        std::fprintf(stderr, "The radio has a programming password; give it with --password.\n");
        return;
    }
    std::fprintf(stderr, "Program PassWord: ");
    const std::string typed = ReadLine(true);
    // Nothing typed leaves enteredPassword unchanged. Typed bytes are decoded from the local 8-bit
    // encoding, then encoded for the chosen language.
    if (!typed.empty())
        enteredPassword =
            link::EncodeTypedPassword(QString::fromLocal8Bit(typed.c_str()), language_);
}

void TerminalDialogs::fail(const std::string& text) {
    clearProgressLine();
    std::fprintf(stderr, "%s\n", TerminalLines(text).c_str());
    failureShown_ = true;
}

void TerminalDialogs::showCannotOpenPort(const std::string& reason) {
    std::string text = LinkMessageText(LinkMessage::CannotOpenPort, language_);
    if (!reason.empty())
        text += " " + reason;
    fail(text);
}

void TerminalDialogs::showNoChannelToWrite() {
    fail(LinkMessageText(LinkMessage::NoChannelToWrite, language_));
}

void TerminalDialogs::showLinkFailure() {
    fail(LinkMessageText(LinkMessage::CheckConnection, language_));
}

void TerminalDialogs::showModelWrong(const std::string& pcModel, const std::string& radioModel) {
    fail(link::ModelWrongText(pcModel, radioModel, language_));
}

void TerminalDialogs::showBandDifferent() {
    fail(LinkMessageText(LinkMessage::BandDifferent, language_) +
         " (a radio of another band is never written)");
}

void TerminalDialogs::showPasswordFailure() {
    fail(LinkMessageText(LinkMessage::PasswordFailure, language_));
}

void TerminalDialogs::showCompleted(link::CommOperation operation) {
    clearProgressLine();
    const auto message = operation == link::CommOperation::Write ? LinkMessage::WriteCompleted
                                                                 : LinkMessage::ReadCompleted;
    std::printf("%s\n", LinkMessageText(message, language_).c_str());
    // Flushed so the completion line is not held back behind later stderr output when stdout is
    // not a terminal.
    std::fflush(stdout);
}

void TerminalDialogs::portLost(const std::string& reason) {
    std::string text = LinkMessageText(LinkMessage::ConnectionLost, language_);
    if (!reason.empty())
        text += " (" + reason + ")";
    fail(text);
}

void TerminalDialogs::openProgress(link::CommOperation) {
    showProgress(0);
}

void TerminalDialogs::showProgress(int percent) {
    if (!drawProgress_)
        return;
    constexpr int kWidth = 40;
    // Integer division rounds down: 55 percent fills 55 * 40 / 100 = 22 of the 40 cells.
    const int filled = percent * kWidth / 100;
    std::fprintf(stderr, "\r[%s%s] %3d%%", std::string(filled, '#').c_str(),
                 std::string(kWidth - filled, ' ').c_str(), percent);
    std::fflush(stderr);
    // Marks that a later message must first blank this line.
    progressShown_ = true;
}

void TerminalDialogs::closeProgress() {
    clearProgressLine();
}

void TerminalDialogs::clearProgressLine() {
    if (!progressShown_)
        return;
    // The bar line is at most 47 characters: two brackets, 40 cells, a space and "100%".
    // Forty-eight spaces cover it, and the second carriage return puts the cursor back at the
    // start.
    std::fprintf(stderr, "\r%*s\r", 48, "");
    progressShown_ = false;
}

} // namespace r4mxt::cli
