#include "cli/radio_session.h"

#include "cli/cli_support.h"
#include "link/serial/port_list.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

namespace r4mxt::cli {

RadioSession::RadioSession(ProgramState& state, const RadioOptions& options)
    : dialogs_(state.LanguageIndex) {
    const auto port = link::ResolvePortArgument(options.port.toStdString(), link::FillPortList());
    if (!port)
        throw CommandFailure("no such port: " + options.port.toStdString() +
                             " (r4mxt ports lists them)");
    serial_.setDevice(port->device);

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
    if (tracer_) {
        serial_.setEvents(tracer_.get());
        tracer_->setEvents(&operations_->Engine());
    } else {
        serial_.setEvents(&operations_->Engine());
    }
    if (options.passwordGiven)
        operations_->Engine().EnteredPassword() = options.password.toStdString();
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
    operations_->Engine().SetEnded([&](link::CommOperation, bool ok) {
        success = ok;
        ended = true;
        QCoreApplication::exit(0);
    });
    if (!start(*operations_))
        return false;
    if (!ended)
        QCoreApplication::exec();
    return success;
}

} // namespace r4mxt::cli
