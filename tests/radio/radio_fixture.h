#pragma once
// A program state, a simulated radio on its own pseudo-terminal, and a transfer between them
// through the real serial layer and engine.
#include "support/recording_link.h"
#include "support/scripted_dialogs.h"
#include "support/sim_radio.h"
#include "support/temp_home.h"

#include "link/engine/radio_operations.h"
#include "model/program_state.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace r4mxt::testing {

class RadioFixture : public ::testing::Test {
  protected:
    RadioFixture();

    // Starts the simulated radio on `memory` with extra options.
    void StartRadio(const QStringList& options = {});
    // Runs one operation until the transfer ends; false when it did not start or ended badly.
    bool Run(const std::function<bool(link::RadioOperations&)>& start);
    bool Read() {
        return Run([](link::RadioOperations& o) { return o.StartRead(); });
    }
    bool Write() {
        return Run([](link::RadioOperations& o) { return o.StartWrite(); });
    }

    // The frames of the last run that start with `first`.
    // The last percentage the progress window showed (0 when it showed none).
    int LastPercent() const { return dialogs.progress.empty() ? 0 : dialogs.progress.back(); }
    std::vector<RecordingLink::Sent> Frames(uint8_t first) const {
        return recorder_ ? recorder_->framesStartingWith(first)
                         : std::vector<RecordingLink::Sent>{};
    }
    std::string EnteredPassword() const { return enteredPassword_; }

    TempHome home;
    ProgramState state;
    ScriptedDialogs dialogs;
    std::vector<uint8_t> memory = ProgrammedRadioMemory();
    std::unique_ptr<SimRadio> radio;
    std::string enteredPassword_;
    std::string devicePath; // opened instead of the radio's terminal when set (its --link)
    bool ended = false;

  private:
    std::unique_ptr<RecordingLink> recorder_;
};

} // namespace r4mxt::testing
