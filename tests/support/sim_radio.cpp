/*
 * Builds a programmed radio's memory and runs the simulator program as a child process. The
 * constructor writes that memory to sim-start.img and starts r4mxt-radiosim from the built-program
 * folder with --image and --save. It takes the first line it prints as the device path; when any
 * step fails, device_ stays empty and started() is false. stopAndReadMemory ends the process and
 * reads back the file it saved, and the destructor kills a process still running.
 */
#include "support/sim_radio.h"

#include "model/channels.h"
#include "model/file_io.h"
#include "model/image.h"
#include "model/initial_values.h"
#include "support/temp_home.h"

#include <QDeadlineTimer>
#include <cstring>

namespace r4mxt::testing {
namespace {

constexpr int kPatienceMs = 10000;

void PutText(std::vector<uint8_t>& memory, int at, const char* text) {
    std::memcpy(memory.data() + at, text, std::strlen(text));
}

} // namespace

std::vector<uint8_t> ProgrammedRadioMemory() {
    ProgramState radio;
    radio.SetBand("446 - 447 MHz");
    SetInitialValues(radio);
    // Starting with no channels leaves only the three added below.
    radio.Doc.ChannelCount = 0;
    AddChannel(radio, 1, "446.00625");
    AddChannel(radio, 2, "446.01875");
    AddChannel(radio, 45, "446.55000");
    SetChannelField(radio, *ChannelByNumber(radio, 45), ChannelField::RxTone, "D023N");
    SetVfo(radio, "446.25000");
    radio.Doc.Messages.Line1 = WithNul("DEALER 42");
    ClearImage(radio.Image);
    PackImage(radio);

    std::vector<uint8_t> memory(radio.Image.begin(), radio.Image.end());
    // Each byte from kWriteEnd on is its offset times 7 plus 3, kept to the low 8 bits, so
    // neighbouring bytes differ and a stray write shows.
    for (int at = image::kWriteEnd; at < image::kSize; ++at)
        memory[at] = static_cast<uint8_t>(at * 7 + 3);
    // The information area is filled with 0xFF and its first byte set to 0, so its low bit starts
    // clear.
    std::fill(memory.begin() + image::kRadioInfo, memory.begin() + image::kRadioInfoEnd, 0xFF);
    memory[image::kRadioInfo] = 0x00;
    // memcpy copies the text without a terminator; the 0xFF bytes after it stay.
    PutText(memory, 0xA81, "R4MXT");
    memory[0xA86] = 3;
    PutText(memory, 0xA90, "2026121200000042");
    PutText(memory, 0xB00, "Harbour Radio");
    return memory;
}

SimRadio::SimRadio(const std::filesystem::path& workDir, const std::vector<uint8_t>& memory,
                   const QStringList& options, bool paced)
    : saved_(workDir / "sim-saved.img") {
    const auto start = workDir / "sim-start.img";
    // When the start image cannot be written, no process starts and device_ stays empty.
    if (!WriteFileAtomically(start, memory))
        return;
    QStringList arguments = {"--image", QString::fromStdString(start.string()), "--save",
                             QString::fromStdString(saved_.string())};
    if (!paced)
        arguments << "--no-pacing";
    arguments << options;
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QString::fromStdString((BuiltProgramDir() / "r4mxt-radiosim").string()),
                   arguments);
    if (!process_.waitForStarted(kPatienceMs))
        return;
    QDeadlineTimer deadline(kPatienceMs);
    // Polls in 100 ms steps until a whole line has arrived or 10 s have passed.
    while (!process_.canReadLine() && !deadline.hasExpired())
        process_.waitForReadyRead(100);
    if (process_.canReadLine())
        device_ = process_.readLine().trimmed().toStdString();
}

SimRadio::~SimRadio() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(kPatienceMs);
    }
}

std::vector<uint8_t> SimRadio::stopAndReadMemory() {
    if (process_.state() != QProcess::NotRunning) {
        // terminate gives the process the chance to save its memory; a process still running after
        // 10 s gives an empty result.
        process_.terminate();
        if (!process_.waitForFinished(kPatienceMs))
            return {};
    }
    // A missing or unreadable saved file also gives an empty vector.
    return ReadFileBytes(saved_).value_or(std::vector<uint8_t>{});
}

} // namespace r4mxt::testing
