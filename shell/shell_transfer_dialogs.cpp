/*
 * Answers the transfer engine's questions and reports with message boxes through Prompts, and
 * keeps the progress window of the running transfer. Most texts come from the catalogue by
 * LinkMessage id. The model mismatch and the write difference arrive as ready text. Messages are
 * parented to the progress window while it is visible, otherwise to the main window. openProgress,
 * showProgress, showStage and closeProgress all work on the one window held in progress_.
 */
#include "shell/shell_transfer_dialogs.h"

#include "link/engine/link_messages.h"
#include "shell/app_state.h"
#include "shell/catalogue.h"
#include "shell/fit_title.h"
#include "shell/frm_password.h"
#include "shell/frm_progress.h"
#include "shell/prompts.h"

namespace r4mxt::ui {
namespace {

using link::LinkMessage;

// Maps the link message to its catalogue id, then to the text in the current language.
QString LinkText(LinkMessage message) {
    return Text(link::LinkMessageId(message));
}

} // namespace

QWidget* ShellTransferDialogs::parentWindow() const {
    if (progress_ && progress_->isVisible())
        return progress_;
    return mainWindow_;
}

// OK means true. Cancel, or closing the box, means false.
bool ShellTransferDialogs::confirmRead() {
    return Ask(parentWindow(), LinkText(LinkMessage::ConfirmRead), MsgButtons::OkCancel,
               MsgIcon::Question) == MsgAnswer::Ok;
}

bool ShellTransferDialogs::confirmWrite() {
    return Ask(parentWindow(), LinkText(LinkMessage::ConfirmWrite), MsgButtons::OkCancel,
               MsgIcon::Question) == MsgAnswer::Ok;
}

// The reason is shown as the paragraph beneath the check-connection question. OK asks for a retry.
bool ShellTransferDialogs::askRetry(const std::string& reason) {
    return Ask(parentWindow(), LinkText(LinkMessage::CheckConnection), MsgButtons::OkCancel,
               MsgIcon::Question, QString::fromStdString(reason)) == MsgAnswer::Ok;
}

// The dialog works directly on enteredPassword, and its result is not used.
void ShellTransferDialogs::askPassword(std::string& enteredPassword) {
    FrmPassWord dialog(enteredPassword, parentWindow());
    Prompts().runModal(dialog);
}

// Ask with Ok is used instead of Tell because Tell cannot carry the reason as details.
void ShellTransferDialogs::showCannotOpenPort(const std::string& reason) {
    Ask(parentWindow(), LinkText(LinkMessage::CannotOpenPort), MsgButtons::Ok, MsgIcon::Critical,
        QString::fromStdString(reason));
}

void ShellTransferDialogs::showNoChannelToWrite() {
    Tell(parentWindow(), LinkText(LinkMessage::NoChannelToWrite));
}

void ShellTransferDialogs::showLinkFailure() {
    Tell(parentWindow(), LinkText(LinkMessage::CheckConnection));
}

void ShellTransferDialogs::showModelWrong(const std::string& pcModel,
                                          const std::string& radioModel) {
    // This text is built by the link code for the language index, not taken from the catalogue.
    Tell(parentWindow(),
         QString::fromStdString(link::ModelWrongText(pcModel, radioModel, State().LanguageIndex)));
}

void ShellTransferDialogs::showBandDifferent() {
    Tell(parentWindow(), LinkText(LinkMessage::BandDifferent), MsgIcon::Warning);
}

void ShellTransferDialogs::showPasswordFailure() {
    Tell(parentWindow(), LinkText(LinkMessage::PasswordFailure));
}

// Only reads and writes have a completion message here. Any other operation shows nothing.
void ShellTransferDialogs::showCompleted(link::CommOperation operation) {
    if (operation == link::CommOperation::Read)
        Tell(parentWindow(), LinkText(LinkMessage::ReadCompleted));
    else if (operation == link::CommOperation::Write)
        Tell(parentWindow(), LinkText(LinkMessage::WriteCompleted));
}

void ShellTransferDialogs::portLost(const std::string& reason) {
    Ask(parentWindow(), LinkText(LinkMessage::ConnectionLost), MsgButtons::Ok, MsgIcon::Critical,
        QString::fromStdString(reason));
}

// Any earlier progress window is closed first, so at most one is open.
void ShellTransferDialogs::openProgress(link::CommOperation operation) {
    closeProgress();
    progress_ = new FrmProgress(static_cast<int>(operation), mainWindow_);
    // The window deletes itself when closed. progress_ is a QPointer, so it then reads as null.
    progress_->setAttribute(Qt::WA_DeleteOnClose);
    // Nothing else may be used while the radio is being read or written.
    progress_->setWindowModality(Qt::ApplicationModal);
    FitTitle(*progress_);
    progress_->show();
}

void ShellTransferDialogs::showProgress(int percent) {
    // Progress values that arrive while no window is visible are dropped.
    if (progress_ && progress_->isVisible())
        progress_->SetProgressValue(percent);
}

void ShellTransferDialogs::showStage(link::TransferStage stage) {
    if (!progress_)
        return;
    // Every stage other than Verify sets the write caption.
    if (stage == link::TransferStage::Verify)
        progress_->ShowVerifying();
    else
        progress_->setWindowTitle(Text("progress.Write"));
}

bool ShellTransferDialogs::askWriteAgain(const std::string& difference) {
    return Ask(parentWindow(), QString::fromStdString(difference), MsgButtons::OkCancel,
               MsgIcon::Warning) == MsgAnswer::Ok;
}

void ShellTransferDialogs::closeProgress() {
    // progress_ is cleared whatever finish does, so later progress calls no longer reach this
    // window.
    if (progress_)
        progress_->finish();
    progress_ = nullptr;
}

} // namespace r4mxt::ui
