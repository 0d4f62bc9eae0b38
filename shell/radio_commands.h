#pragma once
// The radio commands of the main window: the line to the radio, the transfer engine and
// the steps each command adds around a transfer.
#include "link/engine/radio_operations.h"
#include "shell/shell_transfer_dialogs.h"

#include <functional>
#include <memory>
#include <string>

namespace r4mxt::link {
class SerialLink;
} // namespace r4mxt::link

namespace r4mxt::ui {

class frmMain;

class RadioCommands {
  public:
    // host: nullptr opens the serial port numbered by the port setting.
    RadioCommands(frmMain& mainWindow, std::unique_ptr<link::LinkHost> host);
    ~RadioCommands();
    RadioCommands(const RadioCommands&) = delete;
    RadioCommands& operator=(const RadioCommands&) = delete;

    // Closes the editor windows, then reads the whole radio.
    void Read();
    // The deferred part of the write command (the pending edit is committed by then).
    void Write();
    // Reads the radio information block; the radio information window shows it afterwards.
    void ReadRadioInfo();
    // Reads the radio into the history and hands the image to `compare`; the document stays.
    void CompareWithRadio(std::function<void(const RadioImage&)> compare);
    // Writes an image from the history back to the radio as it was.
    void Restore(const RadioImage& image);
    // Rebuilds the document from an image from the history, as a read does.
    void OpenImage(const RadioImage& image);

    // The "Verify after writing" setting, kept in the user's settings.
    static bool VerifyAfterWrite();
    static void SetVerifyAfterWrite(bool verify);

    bool IsBusy() const;
    std::string& EnteredPassword() { return operations_->Engine().EnteredPassword(); }
    link::TransferEngine& Engine() { return operations_->Engine(); }
    ShellTransferDialogs& Dialogs() { return dialogs_; }

  private:
    void ReadCompleted();
    void RadioInfoCompleted();
    // A completed transfer whose history entry could not be kept says so.
    void TellHistoryFault();

    frmMain& mainWindow_;
    ShellTransferDialogs dialogs_;
    std::unique_ptr<link::LinkHost> host_;
    link::SerialLink* serial_ = nullptr;
    std::unique_ptr<link::RadioOperations> operations_;
};

} // namespace r4mxt::ui
