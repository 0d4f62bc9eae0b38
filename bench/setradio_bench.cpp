// The group tool writing a group of 10 simulated radios at real 9600-baud pace, the radios
// taking turns on the cable with a fixed swap time. Prints radios per minute, and the time the
// group took against the least it can take: the wire time of each radio's own frames plus the
// time the schedule keeps the cable busy or empty between radios.
#include "support/recording_link.h"
#include "support/sim_radio.h"
#include "support/temp_home.h"

#include "link/serial/serial_link.h"
#include "setradio/info_frames.h"
#include "setradio/setradio_engine.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <cstdio>

using namespace r4mxt;
using namespace r4mxt::testing;
using namespace r4mxt::setradio;

namespace {

constexpr int kRadios = 10;
constexpr int kLingerMs = 200; // the radio stays on the cable after it was written
constexpr int kSwapMs = 1500;  // then the cable is empty until the next
constexpr double kByteSeconds = 10.0 / 9600.0;

// Ends the event loop when the group is done; says nothing else.
class QuietView : public SetRadioView {
  public:
    explicit QuietView(QEventLoop& loop) : loop_(loop) {}
    InfoRecord windowRecord() override { return record; }
    void showRecord(const InfoRecord& shown) override { record = shown; }
    bool askOverwrite() override { return true; }
    void showMessage(ToolMessage message, const std::string&) override {
        completed = message == ToolMessage::MulWriteComplete;
        loop_.quit();
    }
    void showStatus(ToolStatus) override {}
    void showRadioNumber(int) override {}
    void groupEnded() override {}
    void radioFinished(const RadioOutcome&) override { ++radios; }
    InfoRecord record = DefaultInfoRecord({2026, 12, 13}, "2026-12-13");
    bool completed = false;
    int radios = 0;

  private:
    QEventLoop& loop_;
};

// The bytes on the wire for one radio: the handshake, the blocks read, written and read back
// (each with its answer), the end frame.
std::size_t RadioWireBytes(bool everyField) {
    const std::size_t handshake = HandshakeFrame().size() + 1;
    const std::size_t read = ReadFrame(0).size() + kDataFrameLength;
    const std::size_t write = kDataFrameLength + 1;
    const std::size_t end = EndFrame().size() + 3;
    const std::size_t blocks = everyField ? 18 : 1;
    const std::size_t reads = everyField ? 18 + 18 : 2;
    return handshake + reads * read + blocks * write + end;
}

bool Measure(bool everyField) {
    TempHome home(false);
    SimRadio sim(home.path(), ProgrammedRadioMemory(),
                 {"--group", QString::number(kRadios), "--linger", QString::number(kLingerMs),
                  "--swap", QString::number(kSwapMs)},
                 true);
    if (!sim.started()) {
        std::fprintf(stderr, "the simulated radio did not start\n");
        return false;
    }
    link::SerialLink serial;
    serial.setDevice(sim.device());
    RecordingLink recorder(serial);
    QEventLoop loop;
    QuietView view(loop);
    SetRadioEngine engine(recorder, view);
    engine.SetWriteEveryField(everyField);
    engine.SetRecord(view.record);
    serial.setEvents(&recorder);
    recorder.setEvents(&engine);

    const auto start = std::chrono::steady_clock::now();
    if (!engine.StartGroupWrite(kRadios))
        return false;
    loop.exec();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!view.completed) {
        std::fprintf(stderr, "the group write failed\n");
        return false;
    }
    const double radioWire = static_cast<double>(RadioWireBytes(everyField)) * kByteSeconds;
    const double least = kRadios * radioWire + (kRadios - 1) * (kLingerMs + kSwapMs) / 1000.0;
    std::printf("%-12s %d radios in %6.2f s: %5.1f radios/min; least %6.2f s (wire %.3f s a "
                "radio, swap %.1f s); ratio %.2f; %zu bytes sent, %d timeouts\n",
                everyField ? "every field" : "flag Radio", view.radios, seconds,
                view.radios * 60.0 / seconds, least, radioWire, (kLingerMs + kSwapMs) / 1000.0,
                seconds / least, recorder.bytesSent, recorder.timeouts);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return Measure(false) && Measure(true) ? 0 : 1;
}
