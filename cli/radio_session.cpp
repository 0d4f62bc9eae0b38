/*
 * Sets up one command-line transfer and runs it in the Qt event loop. The constructor resolves the
 * port and opens the optional trace. It chains the links so the engine sends through the tracer,
 * or straight to the serial link, and the serial link's events come back the same way. Run
 * installs the end callback and the interrupt guard, starts the operation, and waits in exec()
 * until the engine ends or a signal arrives. The destructor detaches the events and closes the
 * port.
 */
#include "cli/radio_session.h"

#include "cli/cli_support.h"
#include "link/serial/history_folder.h"
#include "link/serial/port_list.h"
#include "link/serial/typed_password.h"
#include "model/document_diff.h"
#include "model/messages.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace r4mxt::cli {

RadioSession::RadioSession(ProgramState& state, const RadioOptions& options)
    : dialogs_(options.languageIndex, options.passwordGiven) {
    state.LanguageIndex = options.languageIndex;
    const std::string argument = options.port.trimmed().toStdString();
    // A name in the port list is used as its device. An unknown argument containing a slash is
    // still tried as a device path. Any other unknown name, such as a COM name no port has, fails
    // at once.
    const auto port = link::ResolvePortArgument(argument, link::FillPortList());
    if (port)
        serial_.setDevice(port->device);
    else if (argument.find('/') != std::string::npos)
        serial_.setDevice(argument); // opening it tells the user why it cannot be used
    else
        throw CommandFailure("no such port: " + argument + " (r4mxt ports lists them)");
    serial_.followLanguage(&state.LanguageIndex);

    link::LinkHost* host = &serial_;
    if (!options.traceFile.isEmpty()) {
        trace_ = std::fopen(options.traceFile.toLocal8Bit().constData(), "w");
        if (!trace_)
            throw CommandFailure("cannot write the trace " + options.traceFile.toStdString() +
                                 ": " + std::strerror(errno));
        tracer_ = std::make_unique<TraceLink>(serial_, trace_);
        host = tracer_.get();
    }
    operations_ = std::make_unique<link::RadioOperations>(state, *host, dialogs_);
    // With a trace, port events pass through the tracer before reaching the engine, so the trace
    // sees incoming data as well as outgoing.
    if (tracer_) {
        serial_.setEvents(tracer_.get());
        tracer_->setEvents(&operations_->Engine());
    } else {
        serial_.setEvents(&operations_->Engine());
    }
    operations_->Engine().SetVerifyAfterWrite(options.verify);
    operations_->SetHistoryFolder(link::RadioHistoryFolder());
    if (options.passwordGiven)
        operations_->Engine().EnteredPassword() =
            link::EncodeTypedPassword(options.password, options.languageIndex);
}

RadioSession::~RadioSession() {
    serial_.setEvents(nullptr);
    serial_.closePort();
    if (trace_)
        std::fclose(trace_);
}

bool RadioSession::Run(const std::function<bool(link::RadioOperations&)>& start) {
    bool success = false;
    bool ended = false;
    // The callback can run inside start() itself, before any loop. In that case ended keeps exec()
    // from being entered and then waiting for an exit that already happened.
    operations_->Engine().SetEnded([&](link::CommOperation, bool ok) {
        success = ok;
        ended = true;
        QCoreApplication::exit(0);
    });
    InterruptGuard guard([this] { operations_->Engine().Abort(); });
    const bool started = start(*operations_);
    // A signal caught during start() also skips the loop, since the guard's callback has already
    // aborted the engine.
    if (started && !ended && !guard.caughtSignal())
        QCoreApplication::exec();
    // A signal that came while a question waited on the terminal ended the question only.
    operations_->Engine().Abort();
    // Taken after the final Abort so that a signal turns an otherwise successful result into a
    // failure.
    interruptedBy_ = guard.caughtSignal();
    return started && success && !interruptedBy_;
}

void RadioSession::ReportHistory(int languageIndex) const {
    const auto fault = operations_->HistoryFault();
    // No fault means the history entry was kept and nothing is printed.
    if (!fault)
        return;
    const Failure failure = WriteFailure(*fault);
    // The failure's cause is preferred, and its headline is used when it has none.
    const std::string cause = MessageText(failure.cause.value_or(failure.headline), languageIndex);
    std::fprintf(stderr, "%s\n",
                 FillIn(CompareText("compare.HistoryFailed", languageIndex), {cause}).c_str());
}

} // namespace r4mxt::cli
