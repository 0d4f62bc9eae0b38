#pragma once
// The radio password entry. OK takes the typed text (blanks and anything after a NUL cut
// off) as the password for every later transfer; Cancel keeps the old one.
#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace r4mxt::ui {

class OkCancelRow;

class FrmPassWord : public QDialog {
    Q_OBJECT
  public:
    FrmPassWord(std::string& enteredPassword, QWidget* parent = nullptr);

    QLineEdit* entry() const { return text1_; }
    QPushButton* okButton() const { return commandOk_; }
    QPushButton* cancelButton() const { return commandCancel_; }

  private:
    void takePassword();

    std::string& enteredPassword_;
    QLabel* label1_;
    QLineEdit* text1_;
    OkCancelRow* buttons_;
    QPushButton* commandOk_;
    QPushButton* commandCancel_;
};

} // namespace r4mxt::ui
