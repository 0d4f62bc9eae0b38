#pragma once
// The radio information window (modal): the identification and service record of the radio
// information block, as the last radio information read brought it in. It only shows.
#include <QDialog>
#include <vector>

class QComboBox;
class QLabel;
class QWidget;

namespace r4mxt {
struct FeatureField;
}

namespace r4mxt::ui {

class FrmEMG : public QDialog {
    Q_OBJECT
  public:
    explicit FrmEMG(QWidget* parent = nullptr);

    // Fills the controls from the radio information.
    void ShowByData();

    // The text a control shows for a row of the radio information ("" for none).
    QString shownText(const FeatureField& field) const;
    QComboBox* bandList() const;

  private:
    struct Row {
        const FeatureField* field;
        QLabel* label;
        QWidget* value;
    };
    std::vector<Row> rows_;
};

} // namespace r4mxt::ui
