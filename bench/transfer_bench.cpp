// A read, a write, and a write with verification against the simulated radio at real 9600-baud
// pace. Prints the time each took, the time the bytes exchanged need on the wire (10 bits a
// byte; for the verified write: the write plus the second opening and the read-back of
// 0x0000-0x0A5F), and their ratio: what the program adds on top of the wire itself.
#include "support/recording_link.h"
#include "support/sim_radio.h"
#include "support/temp_home.h"

#include "link/engine/radio_operations.h"
#include "link/serial/serial_link.h"
#include "model/image.h"
#include "model/initial_values.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <cstdio>

using namespace r4mxt;
using namespace r4mxt::testing;

namespace {

// A user who answers every question with OK.
struct AgreeingUser : link::TransferDialogs {
    bool confirmRead() override { return true; }
    bool confirmWrite() override { return true; }
    bool askRetry(const std::string&) override { return false; }
    void askPassword(std::string&) override {}
    void showCannotOpenPort(const std::string& reason) override {
        std::fprintf(stderr, "cannot open the port: %s\n", reason.c_str());
    }
    void showNoChannelToWrite() override {}
    void showLinkFailure() override {}
    void showModelWrong(const std::string&, const std::string&) override {}
    void showBandDifferent() override {}
    void showPasswordFailure() override {}
    void showCompleted(link::CommOperation) override {}
    void portLost(const std::string&) override {}
    void openProgress(link::CommOperation) override {}
    void showProgress(int) override {}
    void closeProgress() override {}
};

constexpr double kBaud = 9600.0;
constexpr double kBitsPerByte = 10.0; // start bit, 8 data bits, stop bit

bool Measure(const char* name, ProgramState& state, const std::string& device,
             const std::function<bool(link::RadioOperations&)>& start) {
    link::SerialLink serial;
    serial.setDevice(device);
    RecordingLink recorder(serial);
    AgreeingUser user;
    link::RadioOperations operations(state, recorder, user);
    serial.setEvents(&recorder);
    recorder.setEvents(&operations.Engine());

    QEventLoop loop;
    bool success = false;
    operations.Engine().SetEnded([&](link::CommOperation, bool ok) {
        success = ok;
        loop.quit();
    });
    const auto began = std::chrono::steady_clock::now();
    if (!start(operations))
        return false;
    loop.exec();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const std::size_t bytes = recorder.bytesSent + recorder.bytesReceived;
    const double wire = static_cast<double>(bytes) * kBitsPerByte / kBaud;
    std::printf("%-13s %s  measured %.3f s  wire %.3f s (%zu bytes)  ratio %.4f\n", name,
                success ? "ok    " : "FAILED", seconds, wire, bytes, seconds / wire);
    return success;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TempHome home;
    ProgramState state;
    state.ProgramDir = home.str();
    NewDocument(state);
    ClearImage(state.Image);
    PackImage(state);
    const std::vector<uint8_t> memory(state.Image.begin(), state.Image.end());

    SimRadio radio(home.path(), memory, {}, /*paced=*/true);
    if (!radio.started()) {
        std::fprintf(stderr, "the simulated radio did not start\n");
        return 1;
    }
    const bool read = Measure("read", state, radio.device(),
                              [](link::RadioOperations& o) { return o.StartRead(); });
    const bool written = Measure("write", state, radio.device(),
                                 [](link::RadioOperations& o) { return o.StartWrite(); });
    const bool verified =
        Measure("write+verify", state, radio.device(), [](link::RadioOperations& o) {
            o.Engine().SetVerifyAfterWrite(true);
            return o.StartWrite();
        });
    return read && written && verified ? 0 : 1;
}
