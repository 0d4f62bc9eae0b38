#pragma once
// The port settings dialog: the serial port and the handshaking choice. The list follows
// ports plugged in or removed while it is open, keeping the chosen port while it exists.
#include "link/serial/port_list.h"

#include <QDialog>
#include <QTimer>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace r4mxt::ui {

class OkCancelRow;

class FrmComSet : public QDialog {
    Q_OBJECT
  public:
    using PortLister = std::function<link::PortList()>;
    // lister: the ports of the computer; empty uses the system's list.
    explicit FrmComSet(PortLister lister = {}, QWidget* parent = nullptr);

    // One tick of the re-scan timer.
    void ReShowComPort();
    // The number of the port shown (0 when none).
    int portId() const { return portId_; }

    QComboBox* portList() const { return combo1_; }
    QComboBox* handshakingList() const { return combo2_; }
    QPushButton* okButton() const { return commandOk_; }
    QPushButton* cancelButton() const { return commandCancel_; }
    bool isRescanning() const { return reShowComPortTimer_.isActive(); }

    void done(int result) override;

  private:
    // Refills the list and shows the port `wanted` or, when it is gone, the first one.
    void fillPorts(int wanted);
    void takeChoice();

    PortLister lister_;
    int portId_ = 0;
    QLabel* label1_;
    QLabel* label2_;
    QComboBox* combo1_;
    QComboBox* combo2_;
    OkCancelRow* buttons_;
    QPushButton* commandOk_;
    QPushButton* commandCancel_;
    QTimer reShowComPortTimer_;
};

} // namespace r4mxt::ui
