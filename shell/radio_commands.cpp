/*
 * Connects the main window's radio commands to the transfer engine. The constructor sets up the
 * link: a serial link that is given pointers to the port and language settings, unless a host is
 * passed in. It then builds the RadioOperations over that link and hooks up the completion
 * callbacks. Each command prepares the engine and starts one operation. The callbacks bring the
 * window up to date after a read or a radio information read ends.
 */
#include "shell/radio_commands.h"

#include "editors/channels/channel_history.h"
#include "editors/features/frm_emg.h"
#include "link/serial/history_folder.h"
#include "link/serial/serial_link.h"
#include "model/image.h"
#include "model/messages.h"
#include "shell/app_state.h"
#include "shell/catalogue.h"
#include "shell/main_window.h"
#include "shell/prompts.h"

#include <QSettings>
#include <QTimer>

namespace r4mxt::ui {

namespace {
// Key of the verify flag in QSettings. When the key is absent the flag counts as false.
const QString kVerifySetting = QStringLiteral("Settings/VerifyAfterWrite");
} // namespace

RadioCommands::RadioCommands(frmMain& mainWindow, std::unique_ptr<link::LinkHost> host)
    : mainWindow_(mainWindow), dialogs_(&mainWindow), host_(std::move(host)) {
    if (!host_) {
        auto serial = std::make_unique<link::SerialLink>();
        // The link is handed pointers to the State fields, not their current values.
        serial->followPortNumber(&State().ComPort);
        serial->followLanguage(&State().LanguageIndex);
        // serial_ is a non-owning view; host_ owns the link.
        serial_ = serial.get();
        host_ = std::move(serial);
    }
    operations_ = std::make_unique<link::RadioOperations>(State(), *host_, dialogs_);
    // Only a serial link made here is told to send its events to the engine. A host passed in is
    // left as it is.
    if (serial_)
        serial_->setEvents(&operations_->Engine());
    operations_->SetReadCompleted([this] { ReadCompleted(); });
    operations_->SetRadioInfoCompleted([this] { RadioInfoCompleted(); });
    operations_->SetHistoryFolder(link::RadioHistoryFolder());
    // After the completion message: a read or write whose history entry could not be kept.
    operations_->Engine().SetEnded([this](link::CommOperation operation, bool success) {
        if (success && link::IsProgramming(operation))
            TellHistoryFault();
    });
}

// operations_ is destroyed before host_, so the serial link outlives the engine. Detaching events
// here keeps the link from pointing at a destroyed engine.
RadioCommands::~RadioCommands() {
    if (serial_)
        serial_->setEvents(nullptr);
}

bool RadioCommands::IsBusy() const {
    return operations_->Engine().IsBusy();
}

void RadioCommands::Read() {
    // The editors are closed before the read starts, so none of them keeps data that the read
    // replaces.
    mainWindow_.CloseCurAllWindows();
    operations_->StartRead();
}

void RadioCommands::Write() {
    // The setting is read at each write, so a change applies to the next write without restarting.
    operations_->Engine().SetVerifyAfterWrite(VerifyAfterWrite());
    operations_->StartWrite();
}

void RadioCommands::ReadRadioInfo() {
    operations_->StartRadioInfoRead();
}

void RadioCommands::RadioInfoCompleted() {
    // Shown once the line has handed over, not from inside the reply that ended the read.
    QTimer::singleShot(0, &mainWindow_, [this] {
        // The radio information window is shown modal and its result is not used.
        FrmEMG window(&mainWindow_);
        Prompts().runModal(window);
    });
}

void RadioCommands::CompareWithRadio(std::function<void(const RadioImage&)> compare) {
    operations_->StartCompareRead(std::move(compare));
}

void RadioCommands::Restore(const RadioImage& image) {
    operations_->Engine().SetVerifyAfterWrite(VerifyAfterWrite());
    operations_->StartRestore(image);
}

void RadioCommands::OpenImage(const RadioImage& image) {
    // The image is copied into the state, unpacked and marked untitled, then handled the same way
    // as a finished read.
    State().Image = image;
    UnpackImage(State());
    State().DocumentPath = kUntitledPath;
    State().DocumentIsUntitled = true;
    ReadCompleted();
}

bool RadioCommands::VerifyAfterWrite() {
    return QSettings().value(kVerifySetting, false).toBool();
}

void RadioCommands::SetVerifyAfterWrite(bool verify) {
    QSettings().setValue(kVerifySetting, verify);
}

void RadioCommands::TellHistoryFault() {
    const auto fault = operations_->HistoryFault();
    if (!fault)
        return;
    // When there is no cause, the headline's text is used instead, and it fills %1 of the warning.
    const Failure failure = WriteFailure(*fault);
    const QString cause = Text(MessageId(failure.cause.value_or(failure.headline)));
    Tell(&mainWindow_, Text("compare.HistoryFailed").replace(QStringLiteral("%1"), cause),
         MsgIcon::Warning);
}

// The order matters: the channel history is cleared, the editors are closed, then the caption,
// labels and tree are refreshed, and the channel grid is shown last.
void RadioCommands::ReadCompleted() {
    // The document has been rebuilt from the image and is untitled now.
    ChannelHistory().clear();
    mainWindow_.CloseCurAllWindows();
    mainWindow_.SetCaption();
    mainWindow_.Change_Language();
    mainWindow_.ShowChannelGrid();
}

} // namespace r4mxt::ui
