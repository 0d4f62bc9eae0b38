#pragma once
// The batch channel editor (modal): a value page that says what the chosen fields of a range
// of channels become, and a selection page that says which fields take part. The selection
// is kept in "BatchFun.ini"; Apply stores through the batch edit of the data model and brings
// the grid and the channel edit dialog in line.
#include "editors/common/editor_window.h"
#include "model/batch_edit.h"

#include <QDialog>
#include <array>
#include <random>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace r4mxt::ui {

class FrmCHBatch : public QDialog, public EditorWindow {
    Q_OBJECT
  public:
    explicit FrmCHBatch(QWidget* parent = nullptr);

    // Takes every caption and list entry again from the current language file.
    void ChangShowByLanguage();

    // The editor window contract. The value boxes are the pending edit: they are normalised
    // as on leaving them (the document changes only on Apply).
    void Relabel() override { ChangShowByLanguage(); }
    void CommitPendingEdit() override;
    QString Caption() const override { return windowTitle(); }

    // The controls by the names the texts and rules refer to.
    struct Controls {
        std::array<QRadioButton*, 2> option1{}; // all channels / from channel
        std::array<QLineEdit*, 2> text1{};      // range
        QCheckBox* check4 = nullptr;            // delete outside the range
        QLabel* label1 = nullptr;
        QLabel* label2 = nullptr;
        std::array<QLineEdit*, 7> text2{};
        std::array<QComboBox*, 7> combo1{};  // 0, 1, 2, 5, 6 are used
        std::array<QCheckBox*, 5> check1{};  // 0 scan add, 3 talk around, 4 reverse
        std::array<QCheckBox*, 21> check2{}; // selection boxes; the used ones only
        std::array<QCheckBox*, 3> check3{};  // 0 decode random, 1 encode random, 2 same
        std::array<QLabel*, 10> label4{};
        std::array<QWidget*, 21> fieldBox{}; // the value controls of each selection box
        std::array<QRadioButton*, 2> option2{}, option4{}, option5{}, option9{}, option10{};
        std::array<QRadioButton*, 3> option3{};
        QLabel* label5 = nullptr;
        QStackedWidget* pages = nullptr; // 0 values (Frame1), 1 selection (Frame2)
        QPushButton* commandApply = nullptr;
        QPushButton* commandClose = nullptr;
        QPushButton* commandFun = nullptr;
        QPushButton* commandSelAll = nullptr;
        QPushButton* commandSelNone = nullptr;
    };
    const Controls& controls() const { return c_; }

    // Applies the value page to the document (CommandApply).
    void applyBatch();

  private:
    void buildValuePage(QWidget* page);
    void buildSelectionPage(QWidget* page);
    void setDefaults();
    void fillLists();
    void updateEnables();
    void showSelectedFields();
    void selectionChanged(int box, bool checked);
    void switchPage();
    void normaliseRangeBox(QLineEdit* box);
    void normaliseValueBox(int box);
    BatchEdit readEdit();

    Controls c_;
    std::mt19937 random_;
};

} // namespace r4mxt::ui
