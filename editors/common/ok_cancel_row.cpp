/*
 * Builds a button box holding OK and Cancel, labels both from the text catalogue and makes OK the
 * default button, so Enter in the dialog presses it; each button is fetched by its standard role.
 */
#include "editors/common/ok_cancel_row.h"

#include "shell/catalogue.h"

#include <QPushButton>

namespace r4mxt::ui {

OkCancelRow::OkCancelRow(QWidget* parent)
    : QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, parent) {
    okButton()->setText(Text("btn.OK"));
    cancelButton()->setText(Text("btn.Cancel"));
    okButton()->setDefault(true);
}

QPushButton* OkCancelRow::okButton() const {
    return button(QDialogButtonBox::Ok);
}

QPushButton* OkCancelRow::cancelButton() const {
    return button(QDialogButtonBox::Cancel);
}

} // namespace r4mxt::ui
