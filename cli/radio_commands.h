#pragma once
// Commands that talk to a radio over a serial port: ports, read, write, info.
#include <QStringList>
#include <string>

namespace r4mxt::cli {

int RunPorts(const QStringList& arguments);
int RunRead(const QStringList& arguments);
int RunWrite(const QStringList& arguments);
int RunInfo(const QStringList& arguments);

// Shared with the history commands (history_commands.cpp).
class RadioSession;
// Prints what a failed transfer means ("consequence") and gives the exit code.
int Failed(const RadioSession& session, const std::string& consequence);
// How far a write that did not end well got, or that the radio is not as written.
std::string WriteOutcome(RadioSession& session, int languageIndex);

} // namespace r4mxt::cli
