#pragma once
// The programming application started afresh on a simulated radio: the radio on a
// pseudo-terminal joins the port list as COM901 and is the stored port, as a dealer would have
// chosen it. A window test derives from it, calls startOnRadio (in init or in a test) and
// stopProgram in cleanup.
#include "fresh_program.h"
#include "shell/scripted_prompter.h"
#include "support/sim_radio.h"

#include <functional>
#include <memory>
#include <vector>

namespace r4mxt::ui {

class ProgramOnRadio {
  protected:
    std::unique_ptr<testing::TempHome> home_;
    std::unique_ptr<testing::SimRadio> radio_;
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<frmMain> window_;

    // `prepare` runs on the program folder before start-up (a marker file, say). A failure
    // here is the test's failure: callers in a test check QTest::currentTestFailed().
    void startOnRadio(const std::vector<uint8_t>& memory,
                      const std::function<void(const testing::TempHome&)>& prepare = {}) {
        home_ = std::make_unique<testing::TempHome>();
        radio_ = std::make_unique<testing::SimRadio>(home_->path(), memory);
        QVERIFY(radio_->started());
        qputenv("R4MXT_EXTRA_PORTS", radio_->device().c_str());
        qputenv("R4MXT_HOME", home_->str().c_str());
        QFile setup(QString::fromStdString((*home_ / "language/mysetup.ini").string()));
        QVERIFY(setup.open(QIODevice::WriteOnly));
        setup.write("[language]\ncomPort=901\n");
        setup.close();
        if (prepare)
            prepare(*home_);
        QSettings().clear();
        State() = ProgramState{};
        Shell() = ShellState{};
        RunStartup(QString::fromStdString(home_->str()), QStringLiteral("en_US"));
        QCOMPARE(State().ComPort, int16_t(901));
        prompter_ = std::make_unique<ScriptedPrompter>();
        window_ = std::make_unique<frmMain>();
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    void stopProgram() {
        window_.reset();
        prompter_.reset();
        radio_.reset();
        home_.reset();
        qunsetenv("R4MXT_EXTRA_PORTS");
    }
};

} // namespace r4mxt::ui
