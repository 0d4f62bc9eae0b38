#include "support/sim_radio.h"

#include "model/file_io.h"
#include "support/temp_home.h"

#include <QDeadlineTimer>

namespace r4mxt::testing {
namespace {
constexpr int kPatienceMs = 10000;
}

SimRadio::SimRadio(const std::filesystem::path& workDir, const std::vector<uint8_t>& memory,
                   const QStringList& options, bool paced)
    : saved_(workDir / "sim-saved.img") {
    const auto start = workDir / "sim-start.img";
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
        process_.terminate();
        if (!process_.waitForFinished(kPatienceMs))
            return {};
    }
    return ReadFileBytes(saved_).value_or(std::vector<uint8_t>{});
}

} // namespace r4mxt::testing
