/*
 * Builds the tool's window, wires its buttons to the engine, and takes the engine's calls back
 * through the SetRadioView methods. The constructor creates the widgets and then names them in the
 * chosen language. It fills the port list, shows a default record, and starts a one-second timer
 * that lists the ports again. Read, Write and MulWrite first check the port, then hand off to
 * engine_, which reports back through showMessage, showStatus, showRadioNumber, radioFinished and
 * groupEnded. The serial line is given the addresses of comPortNumber_ and setup_.languageIndex,
 * so those two fields are state the window and the line share.
 */
#include "setradio/frm_main.h"

#include "setradio/outcome_record.h"
#include "setradio/setradio_settings.h"
#include "setradio/setradio_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSysInfo>
#include <QTimer>
#include <QVBoxLayout>

namespace r4mxt::setradio {

FrmMain::FrmMain(const Setup& setup, QWidget* parent)
    : QWidget(parent), setup_(setup), prompts_(setup.prompts ? *setup.prompts : boxPrompts_),
      engine_(line_, *this) {
    // The line delivers its events to the engine; the destructor clears this link again.
    line_.setEvents(&engine_);
    // The line gets the addresses of these fields, not their values, so a later change by
    // choosePort or fillPortList needs no further call.
    line_.followPortNumber(&comPortNumber_);
    line_.followLanguage(&setup_.languageIndex);
    // build must run first: label, fillPortList and ShowByData all reach widgets that only build
    // creates.
    build();
    label();
    fillPortList(true);
    const std::string shortDate =
        QLocale::system().toString(setup_.today, QLocale::ShortFormat).toStdString();
    // The default serial number and dates come from setup_.today, so a test can fix the day
    // through Setup.
    InfoRecord defaults = DefaultInfoRecord(
        {setup_.today.year(), setup_.today.month(), setup_.today.day()}, shortDate);
    // The engine and the window start from the same record, so the first Write without a Read
    // sends what is shown.
    engine_.SetRecord(defaults);
    ShowByData(defaults);
    // The timer is parented to the window, so it is deleted with it. Every tick lists the ports
    // again with atStart false, so a port plugged in later shows up without a restart.
    reShowComPortTimer_ = new QTimer(this);
    reShowComPortTimer_->setInterval(1000);
    connect(reShowComPortTimer_, &QTimer::timeout, this, [this] { fillPortList(false); });
    reShowComPortTimer_->start();
}

FrmMain::~FrmMain() {
    // engine_ is destroyed before line_, so the line is detached here to keep it from calling a
    // destroyed engine.
    line_.setEvents(nullptr);
}

QString FrmMain::text(std::string_view id) const {
    return ToolText(id, setup_.languageIndex);
}

void FrmMain::build() {
    auto* top = new QVBoxLayout(this);
    auto* portRow = new QHBoxLayout;
    comPortLabel_ = new QLabel;
    combo2_ = new QComboBox;
    combo2_->setObjectName("Combo2");
    combo2_->setMinimumContentsLength(24);
    portRow->addWidget(comPortLabel_);
    portRow->addWidget(combo2_, 1);
    top->addLayout(portRow);
    // activated fires only on a choice by the user, so refilling the list in code does not save a
    // port.
    connect(combo2_, &QComboBox::activated, this, &FrmMain::choosePort);

    auto* grid = new QGridLayout;
    buildFields(grid);
    top->addLayout(grid);

    auto* groupRow = new QHBoxLayout;
    for (std::size_t i = 0; i < 2; ++i) {
        text2Labels_[i] = new QLabel;
        text2_[i] = new QLineEdit;
        text2_[i]->setObjectName(QString("Text2_%1").arg(i));
        text2_[i]->setMaximumWidth(80);
        groupRow->addWidget(text2Labels_[i]);
        groupRow->addWidget(text2_[i]);
    }
    // The group count starts at 10 and only takes whole numbers from 1 to 99999; the second box is
    // only filled by showRadioNumber.
    text2_[0]->setText("10");
    text2_[0]->setValidator(new QIntValidator(1, 99999, text2_[0]));
    text2_[1]->setReadOnly(true);
    everyField_ = new QCheckBox;
    everyField_->setObjectName("EveryField");
    // This switches the engine's write-every-field mode; mulWrite disables the box for the length
    // of a group write.
    connect(everyField_, &QCheckBox::toggled, this,
            [this](bool on) { engine_.SetWriteEveryField(on); });
    groupRow->addWidget(everyField_);
    groupRow->addStretch(1);
    top->addLayout(groupRow);

    auto* buttons = new QHBoxLayout;
    command1_ = new QPushButton;
    command2_ = new QPushButton;
    command4_ = new QPushButton;
    export_ = new QPushButton;
    command3_ = new QPushButton;
    for (QPushButton* button : {command1_, command2_, command4_, export_, command3_})
        buttons->addWidget(button);
    top->addLayout(buttons);
    connect(command1_, &QPushButton::clicked, this, &FrmMain::read);
    connect(command2_, &QPushButton::clicked, this, &FrmMain::write);
    connect(command4_, &QPushButton::clicked, this, &FrmMain::mulWrite);
    connect(export_, &QPushButton::clicked, this, [this] { exportLog(); });
    connect(command3_, &QPushButton::clicked, this, &QWidget::close);
    // Export can only work with a log, so the button is off when Setup has none.
    export_->setEnabled(setup_.log != nullptr);

    status_ = new QLabel;
    status_->setObjectName("Status");
    status_->setFrameShape(QFrame::StyledPanel);
    top->addWidget(status_);
}

void FrmMain::label() {
    setWindowTitle(text("title"));
    comPortLabel_->setText(text("com_port"));
    combo1Labels_[0]->setText(text("radio_type"));
    combo1Labels_[1]->setText(text("frequency"));
    for (int i = 0; i < kTextCount; ++i)
        text1Labels_[static_cast<std::size_t>(i)]->setText(text("text." + std::to_string(i)));
    for (int i = 0; i < kFlagCount; ++i)
        checks_[static_cast<std::size_t>(i)]->setText(text("flag." + std::to_string(i)));
    dealerBox_->setTitle(text("dealer_info"));
    text2Labels_[0]->setText(text("radio_count"));
    text2Labels_[1]->setText(text("radio_no"));
    everyField_->setText(text("every_field"));
    everyField_->setToolTip(text("every_field.tip"));
    command1_->setText(text("read"));
    command2_->setText(text("write"));
    command4_->setText(text("mulwrite"));
    command3_->setText(text("close"));
    export_->setText(text("export_log"));
}

void FrmMain::say(QMessageBox::Icon icon, const QString& message) {
    prompts_.message(this, icon, message);
}

bool FrmMain::portChosen() {
    // Both are needed: an item may be selected while the number is 0, or the reverse. On failure
    // the list is refreshed before the warning, so a port plugged in since then is offered, and
    // the user must press again.
    if (combo2_->currentIndex() >= 0 && comPortNumber_ > 0)
        return true;
    fillPortList(false);
    say(QMessageBox::Warning, text("msg.no_port") + "\n" + text("msg.no_port.hint"));
    return false;
}

void FrmMain::read() {
    if (portChosen())
        engine_.StartRead();
}

void FrmMain::write() {
    if (portChosen())
        engine_.StartWrite();
}

void FrmMain::mulWrite() {
    // The same button starts and stops a group write; while one runs, a press only stops it.
    if (engine_.State() == ToolState::GroupWrite) {
        engine_.StopGroupWrite();
        return;
    }
    if (!portChosen())
        return;
    bool numeric = false;
    // An empty or non-numeric count fails toInt; a count of "0" fails the range check.
    const int total = text2_[0]->text().toInt(&numeric);
    if (!numeric || total < 1) {
        say(QMessageBox::Warning, text("msg.bad_count"));
        return;
    }
    // Read, Write and EveryField stay off until the engine calls groupEnded, which runs
    // restoreButtons.
    command1_->setEnabled(false);
    command2_->setEnabled(false);
    everyField_->setEnabled(false);
    command4_->setText(text("stop_mulwrite"));
    // group_ is set before StartGroupWrite because radioFinished stamps each radio's log record
    // with it. It stays 0 when there is no log or newGroup gives no number.
    group_ = 0;
    if (setup_.log) {
        const auto group = setup_.log->newGroup();
        group_ = group.value_or(0);
    }
    engine_.StartGroupWrite(total);
}

void FrmMain::restoreButtons() {
    command1_->setEnabled(true);
    command2_->setEnabled(true);
    everyField_->setEnabled(true);
    command4_->setText(text("mulwrite"));
    // Clears the radio number that showRadioNumber left from the group.
    text2_[1]->clear();
}

bool FrmMain::askOverwrite() {
    // The engine's question before overwriting; true only when the user chooses OK.
    return prompts_.askOkCancel(this, text("msg.overwrite"));
}

void FrmMain::showMessage(ToolMessage message, const std::string& detail) {
    QString shown;
    QMessageBox::Icon icon = QMessageBox::Information;
    // Each message maps to its text and icon; a message not given an icon here keeps Information.
    switch (message) {
    case ToolMessage::NoComPort:
        shown = text("msg.no_port") + "\n" + text("msg.no_port.hint");
        icon = QMessageBox::Warning;
        break;
    case ToolMessage::CannotOpenPort:
        shown = text("msg.cannot_open");
        icon = QMessageBox::Critical;
        break;
    case ToolMessage::CommunicationError:
        shown = text("msg.comm_error") + "\n" + text("msg.comm_error.hint");
        icon = QMessageBox::Critical;
        break;
    case ToolMessage::ReadComplete:
        shown = text("msg.read_done");
        break;
    case ToolMessage::WriteComplete:
        shown = text("msg.write_done");
        break;
    case ToolMessage::MulWriteComplete:
        shown = text("msg.mulwrite_done");
        break;
    case ToolMessage::WriteCheckFailed:
        shown = text("msg.check_failed") + "\n" + text("msg.check_failed.hint");
        icon = QMessageBox::Critical;
        break;
    }
    // A detail from the engine goes on its own line under the message.
    if (!detail.empty())
        shown += "\n" + QString::fromStdString(detail);
    say(icon, shown);
}

void FrmMain::showStatus(ToolStatus status) {
    switch (status) {
    case ToolStatus::None:
        status_->clear();
        break;
    case ToolStatus::Writing:
        status_->setText(text("status.writing"));
        break;
    case ToolStatus::WaitingNext:
        status_->setText(text("status.waiting"));
        break;
    case ToolStatus::SameRadioStill:
        status_->setText(text("status.same_radio"));
        break;
    }
}

void FrmMain::showRadioNumber(int number) {
    // A number of 0 or less clears the box instead of showing it.
    text2_[1]->setText(number > 0 ? QString::number(number) : QString());
}

void FrmMain::radioFinished(const RadioOutcome& outcome) {
    if (!setup_.log)
        return;
    // One log record per finished radio, stamped with the group's number, this machine's host name
    // and the current UTC time in ISO form.
    const ProductionRecord record =
        RecordOfOutcome(outcome, group_, QSysInfo::machineHostName().toStdString(),
                        QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString());
    // A failed add only warns the user; nothing here stops the engine or the group.
    if (!setup_.log->add(record))
        say(QMessageBox::Warning,
            text("msg.log_failed").arg(QString::fromStdString(setup_.log->lastError())) + "\n" +
                text("msg.log_failed.hint"));
}

void FrmMain::exportLog(const QString& chosen) {
    if (!setup_.log)
        return;
    QString path = chosen;
    // A path given by the caller skips the dialog; a cancelled dialog gives an empty path and ends
    // the export.
    if (path.isEmpty())
        path = QFileDialog::getSaveFileName(this, text("export_log"), "production-log.csv",
                                            text("export_filter"));
    if (path.isEmpty())
        return;
    const auto records = setup_.log->records();
    // records() gives no value when the log cannot be read, and the log's lastError is shown
    // instead.
    if (!records) {
        say(QMessageBox::Critical,
            text("msg.log_unreadable").arg(QString::fromStdString(setup_.log->lastError())));
        return;
    }
    const std::string csv = ProductionLogCsv(*records);
    QSaveFile file(path); // the old file stays whole when the new one cannot be written
    // Every byte must be written and then committed; any shorter write counts as a failure, and
    // nothing replaces the target file.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(csv.data(), static_cast<qint64>(csv.size())) !=
            static_cast<qint64>(csv.size()) ||
        !file.commit()) {
        say(QMessageBox::Critical, text("msg.export_failed").arg(path));
        return;
    }
    // The message reports the number of records written and the path.
    say(QMessageBox::Information, text("msg.export_done").arg(records->size()).arg(path));
}

} // namespace r4mxt::setradio
