/*
 * Lets the user pick a serial port and a handshaking mode, both starting from the program state. A
 * one-second timer calls ReShowComPort, which refills the port list through fillPorts and keeps
 * the port held in portId_. OK stores both choices in the state and the setup values. Because done
 * is overridden, the timer stops however the dialog ends.
 */
#include "shell/frm_com_set.h"

#include "editors/common/ok_cancel_row.h"
#include "model/startup.h"
#include "shell/app_state.h"
#include "shell/catalogue.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace r4mxt::ui {

// An empty lister falls back to link::FillPortList, so a caller can supply its own list of ports.
FrmComSet::FrmComSet(PortLister lister, QWidget* parent)
    : QDialog(parent), lister_(lister ? std::move(lister) : PortLister(&link::FillPortList)),
      label1_(new QLabel(this)), label2_(new QLabel(this)), combo1_(new QComboBox(this)),
      combo2_(new QComboBox(this)), buttons_(new OkCancelRow(this)),
      commandOk_(buttons_->okButton()), commandCancel_(buttons_->cancelButton()) {
    setWindowTitle(Text("com.Caption"));
    label1_->setText(Text("com.Port"));
    label2_->setText(Text("com.Handshaking"));
    combo1_->setMinimumContentsLength(24);

    fillPorts(State().ComPort);
    combo2_->addItems(TextList("com.HandshakingList"));
    const int handshaking = State().Handshaking;
    // A stored index outside the list, such as 5 with three entries, falls back to the first
    // entry.
    combo2_->setCurrentIndex(handshaking >= 0 && handshaking < combo2_->count() ? handshaking : 0);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label1_, 0, 0);
    layout->addWidget(combo1_, 0, 1);
    layout->addWidget(label2_, 1, 0);
    layout->addWidget(combo2_, 1, 1);
    layout->addWidget(buttons_, 2, 0, 1, 2);

    // QComboBox emits activated only for the user's picks. fillPorts sets portId_ itself when it
    // changes the shown port.
    connect(combo1_, &QComboBox::activated, this,
            [this](int index) { portId_ = index >= 0 ? combo1_->itemData(index).toInt() : 0; });
    connect(buttons_, &OkCancelRow::accepted, this, &FrmComSet::takeChoice);
    connect(buttons_, &OkCancelRow::rejected, this, &QDialog::reject);
    reShowComPortTimer_.setInterval(1000);
    connect(&reShowComPortTimer_, &QTimer::timeout, this, &FrmComSet::ReShowComPort);
    reShowComPortTimer_.start();
}

void FrmComSet::fillPorts(int wanted) {
    const link::PortList ports = lister_();
    // An unchanged list is left alone, so that an open drop-down stays open.
    bool unchanged = combo1_->count() == static_cast<int>(ports.ports.size());
    for (int i = 0; unchanged && i < combo1_->count(); ++i)
        unchanged = combo1_->itemData(i).toInt() == ports.ports[i].number &&
                    combo1_->itemText(i) == QString::fromStdString(ports.ports[i].DisplayText());
    if (unchanged && combo1_->currentData().toInt() == wanted)
        return;
    combo1_->clear();
    for (const link::PortEntry& entry : ports.ports)
        combo1_->addItem(QString::fromStdString(entry.DisplayText()), entry.number);
    // An empty list, or a firstPort below 1, shows no port and sets portId_ to 0.
    if (combo1_->count() == 0 || ports.firstPort < 1) {
        portId_ = 0;
        combo1_->setCurrentIndex(-1);
        return;
    }
    const int found = combo1_->findData(wanted);
    combo1_->setCurrentIndex(found >= 0 ? found : 0);
    portId_ = combo1_->currentData().toInt();
}

void FrmComSet::ReShowComPort() {
    fillPorts(portId_);
}

void FrmComSet::takeChoice() {
    ProgramState& state = State();
    // With no port shown, the state's port becomes 0 but the stored comPort setup value is not
    // rewritten. Handshaking is written either way.
    if (combo1_->currentIndex() < 0) {
        state.ComPort = 0;
    } else {
        state.ComPort = static_cast<int16_t>(combo1_->currentData().toInt());
        WriteSetupValue(state, "comPort", std::to_string(state.ComPort));
    }
    state.Handshaking = static_cast<int16_t>(std::max(0, combo2_->currentIndex()));
    WriteSetupValue(state, "Handshaking", std::to_string(state.Handshaking));
    accept();
}

void FrmComSet::done(int result) {
    // OK, Cancel and the window's close button all end in done, so the timer stops on each of
    // them.
    reShowComPortTimer_.stop();
    QDialog::done(result);
}

} // namespace r4mxt::ui
