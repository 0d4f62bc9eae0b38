#pragma once
// A fresh start of the programming application for a window test: its own program directory
// (R4MXT_HOME), per-user settings in the test folder and emptied, a new program state, and
// the start-up run in the locale given.
#include "shell/app_startup.h"
#include "shell/app_state.h"
#include "support/temp_home.h"

#include <QCoreApplication>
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

} // namespace r4mxt::ui
