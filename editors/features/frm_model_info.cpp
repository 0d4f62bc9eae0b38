#include "editors/features/frm_model_info.h"

#include "editors/common/ok_cancel_row.h"
#include "shell/app_state.h"
#include "shell/catalogue.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

namespace r4mxt::ui {

FrmModelInfo::FrmModelInfo(QWidget* parent)
    : QDialog(parent), combo1_(new QComboBox(this)), combo2_(new QComboBox(this)),
      buttons_(new OkCancelRow(this)) {
    setWindowTitle(Text("modelinfo.Caption"));
    combo1_->addItem(QString::fromStdString(State().ModelName));
    // The four bands of the radio information, in band-number order.
    combo2_->addItems(TextList("feature.list.Band"));
    combo2_->setCurrentText(QString::fromStdString(State().BandText));
    // Both are shown only: the model and band belong to the program, not to the document.
    combo1_->setEnabled(false);
    combo2_->setEnabled(false);

    auto* layout = new QFormLayout(this);
    layout->addRow(Text("modelinfo.Model"), combo1_);
    layout->addRow(Text("modelinfo.Frequency"), combo2_);
    layout->addRow(buttons_);

    connect(buttons_, &OkCancelRow::accepted, this, &QDialog::accept);
    connect(buttons_, &OkCancelRow::rejected, this, &QDialog::reject);
}

QPushButton* FrmModelInfo::command1() const {
    return buttons_->okButton();
}

QPushButton* FrmModelInfo::command2() const {
    return buttons_->cancelButton();
}

} // namespace r4mxt::ui
