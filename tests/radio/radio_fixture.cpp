#include "radio_fixture.h"

#include "link/serial/serial_link.h"
#include "model/channels.h"
#include "model/image.h"
#include "model/initial_values.h"

#include <QEventLoop>
#include <QTimer>
#include <cstring>

namespace r4mxt::testing {
namespace {

void PutText(std::vector<uint8_t>& memory, int at, const char* text) {
    std::memcpy(memory.data() + at, text, std::strlen(text));
}

} // namespace

std::vector<uint8_t> ProgrammedRadioMemory() {
    ProgramState radio;
    radio.SetBand("446 - 447 MHz");
    SetInitialValues(radio);
    radio.Doc.ChannelCount = 0;
    AddChannel(radio, 1, "446.00625");
    AddChannel(radio, 2, "446.01875");
    AddChannel(radio, 45, "446.55000");
    SetChannelField(radio, *ChannelByNumber(radio, 45), kRxToneItem, "D023N");
    SetVfo(radio, "446.25000");
    radio.Doc.Messages.Line1 = WithNul("DEALER 42");
    ClearImage(radio.Image);
    PackImage(radio);

    std::vector<uint8_t> memory(radio.Image.begin(), radio.Image.end());
    for (int at = image::kWriteEnd; at < image::kSize; ++at)
        memory[at] = static_cast<uint8_t>(at * 7 + 3);
    std::fill(memory.begin() + image::kRadioInfo, memory.begin() + image::kRadioInfoEnd, 0xFF);
    memory[image::kRadioInfo] = 0x00;
    PutText(memory, 0xA81, "R4MXT");
    memory[0xA86] = 3;
    PutText(memory, 0xA90, "2026121200000042");
    PutText(memory, 0xB00, "Harbour Radio");
    return memory;
}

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
    serial.setDevice(radio->device());
    recorder_ = std::make_unique<RecordingLink>(serial);
    link::RadioOperations operations(state, *recorder_, dialogs);
    serial.setEvents(recorder_.get());
    recorder_->setEvents(&operations.Engine());
    operations.Engine().EnteredPassword() = enteredPassword_;

    QEventLoop loop;
    bool success = false;
    ended = false;
    operations.Engine().SetEnded([&](link::CommOperation, bool ok) {
        success = ok;
        ended = true;
        loop.quit();
    });
    if (!start(operations))
        return false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(30000);
    if (!ended)
        loop.exec();
    EXPECT_TRUE(ended) << "the transfer did not end within 30 s";
    enteredPassword_ = operations.Engine().EnteredPassword();
    serial.setEvents(nullptr);
    serial.closePort();
    return success;
}

} // namespace r4mxt::testing
