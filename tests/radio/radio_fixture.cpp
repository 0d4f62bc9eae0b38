/*
 * Builds a program state with a new document for the 446–447 MHz band in a temporary home, and
 * starts a simulated radio on request. Run connects the real serial link through a recording link
 * to a fresh RadioOperations engine, starts one operation and runs a Qt event loop until the
 * engine reports the end or 30 s pass. The entered password is carried from one run to the next.
 */
#include "radio_fixture.h"

#include "link/serial/serial_link.h"
#include "model/initial_values.h"

#include <QEventLoop>
#include <QTimer>

namespace r4mxt::testing {
RadioFixture::RadioFixture() {
    state.ProgramDir = home.str();
    state.SetBand("446 - 447 MHz");
    NewDocument(state);
}

void RadioFixture::StartRadio(const QStringList& options) {
    radio = std::make_unique<SimRadio>(home.path(), memory, options);
    ASSERT_TRUE(radio->started()) << "the simulated radio did not start";
}

bool RadioFixture::Run(const std::function<bool(link::RadioOperations&)>& start) {
    link::SerialLink serial;
    // devicePath, when set, replaces the simulated radio's terminal.
    serial.setDevice(devicePath.empty() ? radio->device() : devicePath);
    recorder_ = std::make_unique<RecordingLink>(serial);
    link::RadioOperations operations(state, *recorder_, dialogs);
    // Serial events go to the recorder, which passes them on to the engine, so every frame is
    // recorded on its way through.
    serial.setEvents(recorder_.get());
    recorder_->setEvents(&operations.Engine());
    // A password entered in an earlier run is handed to this engine, and read back after the run.
    operations.Engine().EnteredPassword() = enteredPassword_;

    QEventLoop loop;
    bool success = false;
    ended = false;
    // The callback records the result and stops the loop; it may fire before exec is reached.
    operations.Engine().SetEnded([&](link::CommOperation, bool ok) {
        success = ok;
        ended = true;
        loop.quit();
    });
    // A start that fails returns at once, without waiting for an end.
    if (!start(operations))
        return false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(30000);
    // The loop is entered only if the operation has not already ended during start.
    if (!ended)
        loop.exec();
    EXPECT_TRUE(ended) << "the transfer did not end within 30 s";
    enteredPassword_ = operations.Engine().EnteredPassword();
    // Events are detached before the port closes, because the recorder and engine are about to be
    // destroyed.
    serial.setEvents(nullptr);
    serial.closePort();
    return success;
}

} // namespace r4mxt::testing
