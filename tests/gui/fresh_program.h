#pragma once
// A fresh start of the programming application for a window test: its own program directory
// (R4MXT_HOME), per-user settings in the test folder and emptied, a new program state, and
// the start-up run in the locale given.
#include "shell/app_startup.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "support/temp_home.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace r4mxt::ui {

// Once per test program, before anything reads a setting: the program's home and
// configuration folders are a temporary folder, removed when the program ends, so no test
// ever reads or writes the user's settings.
inline void UseTestSettings(const char* testName) {
    static QTemporaryDir home;
    QVERIFY2(home.isValid(), "no temporary home folder");
    const QByteArray path = QFile::encodeName(home.path());
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("r4mxt-tests"));
    QCoreApplication::setApplicationName(QString::fromLatin1(testName));
    QVERIFY2(QSettings().fileName().startsWith(home.path()),
             qPrintable(QStringLiteral("settings outside the temporary home: ") +
                        QSettings().fileName()));
    QVERIFY2(
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).startsWith(home.path()),
        "configuration folder outside the temporary home");
}

inline std::unique_ptr<testing::TempHome> StartFreshProgram(const char* localeName) {
    auto home = std::make_unique<testing::TempHome>();
    qputenv("R4MXT_HOME", home->str().c_str());
    QSettings().clear();
    State() = ProgramState{};
    Shell() = ShellState{};
    RunStartup(QString::fromStdString(home->str()), QString::fromLatin1(localeName));
    return home;
}

// A program state without start-up or document, in the band given: for tests of one window
// over hand-made channels.
inline std::unique_ptr<testing::TempHome> StartBareProgram(const char* bandText) {
    auto home = std::make_unique<testing::TempHome>();
    qputenv("R4MXT_HOME", home->str().c_str());
    State() = ProgramState{};
    State().ProgramDir = home->str();
    State().SetBand(bandText);
    return home;
}

// Lets the window run until its transfer has ended (at most 20 s); false if it had not.
inline bool WaitForTransferEnd(const frmMain& window) {
    QDeadlineTimer deadline(20000);
    while (window.isTransferRunning() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return !window.isTransferRunning();
}

} // namespace r4mxt::ui
