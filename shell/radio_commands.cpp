#include "shell/radio_commands.h"

#include "editors/channels/channel_history.h"
#include "editors/features/frm_emg.h"
#include "link/serial/serial_link.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/prompts.h"

#include <QTimer>

namespace r4mxt::ui {

RadioCommands::RadioCommands(frmMain& mainWindow, std::unique_ptr<link::LinkHost> host)
    : mainWindow_(mainWindow), dialogs_(&mainWindow), host_(std::move(host)) {
    if (!host_) {
        auto serial = std::make_unique<link::SerialLink>();
        serial->followPortNumber(&State().ComPort);
        serial->followLanguage(&State().LanguageIndex);
        serial_ = serial.get();
        host_ = std::move(serial);
    }
    operations_ = std::make_unique<link::RadioOperations>(State(), *host_, dialogs_);
    if (serial_)
        serial_->setEvents(&operations_->Engine());
    operations_->SetReadCompleted([this] { ReadCompleted(); });
    operations_->SetRadioInfoCompleted([this] { RadioInfoCompleted(); });
}

RadioCommands::~RadioCommands() {
    if (serial_)
        serial_->setEvents(nullptr);
}

bool RadioCommands::IsBusy() const {
    return operations_->Engine().IsBusy();
}

void RadioCommands::Read() {
    mainWindow_.CloseCurAllWindows();
    operations_->StartRead();
}

void RadioCommands::Write() {
    operations_->StartWrite();
}

void RadioCommands::ReadRadioInfo() {
    operations_->StartRadioInfoRead();
}

void RadioCommands::RadioInfoCompleted() {
    // Shown once the line has handed over, not from inside the reply that ended the read.
    QTimer::singleShot(0, &mainWindow_, [this] {
        FrmEMG window(&mainWindow_);
        Prompts().runModal(window);
    });
}

void RadioCommands::ReadCompleted() {
    // The document has been rebuilt from the image and is untitled now.
    ChannelHistory().clear();
    mainWindow_.CloseCurAllWindows();
    mainWindow_.SetCaption();
    mainWindow_.Change_Language();
    mainWindow_.ShowChannelGrid();
}

} // namespace r4mxt::ui
