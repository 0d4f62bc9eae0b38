/*
 * Reports what a parsed CSV file would import before anything changes. It shows a count line, then
 * each refused row as text in the program's language, then a replace-all box. The dialog stores
 * nothing itself; the caller reads replaceAll() once the dialog is accepted.
 */
#include "shell/frm_csv_import.h"

#include "editors/common/ok_cancel_row.h"
#include "shell/app_state.h"
#include "shell/catalogue.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace r4mxt::ui {

FrmCsvImport::FrmCsvImport(const CsvImport& found, const QString& fileName, QWidget* parent)
    : QDialog(parent) {
    const int language = State().LanguageIndex;
    setWindowTitle(Text("csv.summary.Caption"));
    auto* layout = new QVBoxLayout(this);

    // The first arg fills %1 with the channel count and the second fills %2 with the file name.
    offered_ = new QLabel(Text("csv.summary.Offered").arg(found.channels.size()).arg(fileName));
    offered_->setWordWrap(true);
    layout->addWidget(offered_);

    // The refused rows show only when there are some.
    auto* refusedCaption = new QLabel(Text("csv.summary.Refused").arg(found.refused.size()));
    refusedCaption->setWordWrap(true);
    refused_ = new QListWidget;
    for (const RefusedRow& row : found.refused)
        refused_->addItem(QString::fromStdString(RefusedRowText(row, language)));
    refusedCaption->setVisible(!found.refused.empty());
    refused_->setVisible(!found.refused.empty());
    layout->addWidget(refusedCaption);
    layout->addWidget(refused_, 1);

    replaceAll_ = new QCheckBox(Text("csv.summary.ReplaceAll"));
    layout->addWidget(replaceAll_);

    buttons_ = new OkCancelRow;
    // With no channel to store there is nothing to accept.
    buttons_->okButton()->setEnabled(!found.channels.empty());
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons_);
    // The taller size leaves room for the refused list, which is hidden when no row was refused.
    resize(560, found.refused.empty() ? 160 : 360);
}

bool FrmCsvImport::replaceAll() const {
    return replaceAll_->isChecked();
}

} // namespace r4mxt::ui
