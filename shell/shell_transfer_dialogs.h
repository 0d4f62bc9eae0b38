/*
 * Declares the shell's implementation of link::TransferDialogs. The engine calls it for
 * confirmations, retries, password entry, messages and progress. It holds the main window as the
 * fallback parent and a guarded pointer to the current progress window.
 */
#pragma once
// The questions and messages of a transfer as message boxes, and its progress window.
#include "link/engine/transfer_dialogs.h"
#include "shell/frm_progress.h"

#include <QPointer>

class QWidget;

namespace r4mxt::ui {

class ShellTransferDialogs : public link::TransferDialogs {
  public:
    // The main window is not owned and must outlive this object.
    explicit ShellTransferDialogs(QWidget* mainWindow) : mainWindow_(mainWindow) {}

    bool confirmRead() override;
    bool confirmWrite() override;
    bool askRetry(const std::string& reason) override;
    void askPassword(std::string& enteredPassword) override;

    void showCannotOpenPort(const std::string& reason) override;
    void showNoChannelToWrite() override;
    void showLinkFailure() override;
    void showModelWrong(const std::string& pcModel, const std::string& radioModel) override;
    void showBandDifferent() override;
    void showPasswordFailure() override;
    void showCompleted(link::CommOperation operation) override;
    void portLost(const std::string& reason) override;

    void openProgress(link::CommOperation operation) override;
    void showProgress(int percent) override;
    void closeProgress() override;
    void showStage(link::TransferStage stage) override;
    bool askWriteAgain(const std::string& difference) override;

    // Null when no progress window is open, or after the window has deleted itself on close.
    FrmProgress* progressWindow() const { return progress_; }

  private:
    // Messages stand over the progress window while it is up.
    QWidget* parentWindow() const;

    QWidget* mainWindow_;
    // QPointer becomes null by itself once the window deletes itself through WA_DeleteOnClose.
    QPointer<FrmProgress> progress_;
};

} // namespace r4mxt::ui
