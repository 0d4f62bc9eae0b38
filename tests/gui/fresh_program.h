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
#include <QSettings>
#include <QStandardPaths>
#include <memory>

namespace r4mxt::ui {

// Once per test program: its settings never touch the user's.
inline void UseTestSettings(const char* testName) {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("r4mxt-tests"));
    QCoreApplication::setApplicationName(QString::fromLatin1(testName));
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
