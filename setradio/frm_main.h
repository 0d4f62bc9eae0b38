#pragma once
// FrmMain, the group tool's only window: the radio's information block in fields and check
// boxes, the port, Read, Write and MulWrite, and the production log. Closing it ends the tool.
#include "link/serial/serial_link.h"
#include "setradio/log/production_log.h"
#include "setradio/setradio_engine.h"
#include "setradio/setradio_prompts.h"

#include <QDate>
#include <QWidget>

#include <array>
#include <filesystem>
#include <optional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace r4mxt::setradio {

class FrmMain : public QWidget, private SetRadioView {
    Q_OBJECT

  public:
    struct Setup {
        int languageIndex = 1;
        std::filesystem::path programDir; // where "mysetup.ini" lives
        ToolPrompts* prompts = nullptr;   // message boxes; real ones when null
        ProductionLog* log = nullptr;     // none: nothing is logged
        QDate today = QDate::currentDate();
    };

    explicit FrmMain(const Setup& setup, QWidget* parent = nullptr);
    ~FrmMain() override;

    // ShowByData / GetDataByShow.
    void ShowByData(const InfoRecord& record);
    InfoRecord GetDataByShow() const;

    SetRadioEngine& engine() { return engine_; }
    // The parts the tests and the screenshots reach, by their names in the tool.
    QComboBox* Combo2() const { return combo2_; }
    QComboBox* Combo1(int index) const { return combo1_[static_cast<std::size_t>(index)]; }
    QLineEdit* Text1(int index) const { return text1_[static_cast<std::size_t>(index)]; }
    QLineEdit* Text2(int index) const { return text2_[static_cast<std::size_t>(index)]; }
    QCheckBox* Check(int index) const { return checks_[static_cast<std::size_t>(index)]; }
    QPushButton* Command1() const { return command1_; }
    QPushButton* Command2() const { return command2_; }
    QPushButton* Command3() const { return command3_; }
    QPushButton* Command4() const { return command4_; }
    QCheckBox* EveryFieldBox() const { return everyField_; }
    QPushButton* ExportButton() const { return export_; }
    QLabel* StatusLabel() const { return status_; }

    // "Export Log...": writes the log as CSV to `path` (asked for when empty).
    void exportLog(const QString& path = {});

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build();
    void buildFields(QGridLayout* grid);
    void label();
    void fillPortList(bool atStart);
    void choosePort(int index);
    bool portChosen();
    void read();
    void write();
    void mulWrite();
    void restoreButtons();
    QString text(std::string_view id) const;
    void say(QMessageBox::Icon icon, const QString& text);

    // SetRadioView
    InfoRecord windowRecord() override { return GetDataByShow(); }
    void showRecord(const InfoRecord& record) override { ShowByData(record); }
    bool askOverwrite() override;
    void showMessage(ToolMessage message, const std::string& detail) override;
    void showStatus(ToolStatus status) override;
    void showRadioNumber(int number) override;
    void groupEnded() override { restoreButtons(); }
    void radioFinished(const RadioOutcome& outcome) override;

    Setup setup_;
    BoxPrompts boxPrompts_;
    ToolPrompts& prompts_;
    link::SerialLink line_;
    SetRadioEngine engine_;
    int16_t comPortNumber_ = 0; // "comPort": the line opens the port of this number
    int group_ = 0;             // the log's number of the running group write
    QString versionText_;

    QComboBox* combo2_ = nullptr;
    std::array<QComboBox*, 2> combo1_{};
    std::array<QLineEdit*, kTextCount> text1_{};
    std::array<QLabel*, kTextCount> text1Labels_{};
    std::array<QLineEdit*, 2> text2_{};
    std::array<QCheckBox*, kFlagCount> checks_{};
    QLabel* comPortLabel_ = nullptr;
    std::array<QLabel*, 2> combo1Labels_{};
    std::array<QLabel*, 2> text2Labels_{};
    QGroupBox* dealerBox_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    QPushButton* command4_ = nullptr;
    QCheckBox* everyField_ = nullptr;
    QPushButton* export_ = nullptr;
    QLabel* status_ = nullptr;
    QTimer* reShowComPortTimer_ = nullptr;
};

} // namespace r4mxt::setradio
