#pragma once
// The model information window (modal): the model and the frequency band of the document,
// both shown in disabled lists; OK and Cancel only close it.
#include <QDialog>

class QComboBox;
class QPushButton;

namespace r4mxt::ui {

class OkCancelRow;

class FrmModelInfo : public QDialog {
    Q_OBJECT
  public:
    explicit FrmModelInfo(QWidget* parent = nullptr);

    QComboBox* combo1() const { return combo1_; } // the model
    QComboBox* combo2() const { return combo2_; } // the band
    QPushButton* command1() const;                // OK
    QPushButton* command2() const;                // Cancel

  private:
    QComboBox* combo1_ = nullptr;
    QComboBox* combo2_ = nullptr;
    OkCancelRow* buttons_ = nullptr;
};

} // namespace r4mxt::ui
