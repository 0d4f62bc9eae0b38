#pragma once
// The test data window (modal): the first eight bytes of the radio's test block as numbers
// 0..255 and the "FM Radio" flag. It works on a copy of the test block, which it loads from
// and saves to ".ted" files, and stores back only on OK.
#include "model/program_state.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace r4mxt::ui {

class OkCancelRow;

class FrmTestData : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kShownBytes = 8;

    explicit FrmTestData(QWidget* parent = nullptr);

    // The controls by the names the rules refer to.
    QLineEdit* text1(int i) const { return text1_.at(static_cast<std::size_t>(i)); }
    QCheckBox* check1() const { return check1_; }
    QPushButton* commandLoad() const { return commandLoad_; }
    QPushButton* commandSave() const { return commandSave_; }
    QPushButton* commandOk() const;
    QPushButton* commandCancel() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowBuffer();
    void TakeBoxes();
    void LoadFile();
    void SaveFile();
    void StoreAndClose();

    TestBlock buffer_{};
    std::array<QLineEdit*, kShownBytes> text1_{};
    QCheckBox* check1_ = nullptr;
    QPushButton* commandLoad_ = nullptr;
    QPushButton* commandSave_ = nullptr;
    OkCancelRow* buttons_ = nullptr;
};

// What a test data box shows for the text typed into it: "0" for no number, "255" above
// 255, otherwise the number without leading zeros.
QString NormalisedTestByte(const QString& typed);

} // namespace r4mxt::ui
