#pragma once
// One transfer from the command line: the serial line to the named port, an optional trace,
// the terminal dialogs and the radio operations, run until the transfer ends.
#include "cli/interrupt_guard.h"
#include "cli/terminal_dialogs.h"
#include "cli/trace_link.h"
#include "link/engine/radio_operations.h"
#include "link/serial/serial_link.h"

#include <QString>
#include <functional>
#include <memory>

namespace r4mxt::cli {

struct RadioOptions {
    QString port;     // "COMn" or a device path
    QString password; // as typed on the command line
    bool passwordGiven = false;
    int languageIndex = 1; // of the messages and of the password's code page
    QString traceFile;     // empty: no trace
    bool verify = false;   // a write reads the radio back and compares
};

class RadioSession {
  public:
    RadioSession(ProgramState& state, const RadioOptions& options);
    ~RadioSession();

    link::RadioOperations& operations() { return *operations_; }
    TerminalDialogs& dialogs() { return dialogs_; }
    const TerminalDialogs& dialogs() const { return dialogs_; }

    // Starts the transfer with `start` and runs until it ends; true when it ended well.
    // Ctrl+C, SIGTERM or SIGHUP meanwhile end it as a failure (see interruptedBy()).
    bool Run(const std::function<bool(link::RadioOperations&)>& start);
    // The signal that interrupted the transfer, 0 if none.
    int interruptedBy() const { return interruptedBy_; }
    // The history entry the transfer left, or a note on stderr why none was kept.
    void ReportHistory(int languageIndex) const;

  private:
    TerminalDialogs dialogs_;
    link::SerialLink serial_;
    std::FILE* trace_ = nullptr;
    std::unique_ptr<TraceLink> tracer_;
    std::unique_ptr<link::RadioOperations> operations_;
    int interruptedBy_ = 0;
};

} // namespace r4mxt::cli
