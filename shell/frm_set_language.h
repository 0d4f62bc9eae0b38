#pragma once
// The language dialog. It only changes the language index; the main window follows on its
// next activation.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace r4mxt::ui {

class FrmSetLanguage : public QDialog {
    Q_OBJECT
  public:
    explicit FrmSetLanguage(QWidget* parent = nullptr);

    QComboBox* languageList() const { return combo1_; }
    QPushButton* okButton() const { return command1_; }
    QPushButton* cancelButton() const { return command2_; }

  private:
    void applyChoice();

    QLabel* label1_;
    QComboBox* combo1_;
    QPushButton* command1_;
    QPushButton* command2_;
};

} // namespace r4mxt::ui
