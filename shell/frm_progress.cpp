/*
 * Shows the percentage of a read or write and refuses to close until finish() is called. Both
 * closeEvent and reject check finishing_, which only finish sets. Until then, Escape and close
 * requests from the window manager have no effect, and the close button is removed. finish then
 * ends the dialog as accepted.
 */
#include "shell/frm_progress.h"

#include "shell/catalogue.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

namespace r4mxt::ui {

FrmProgress::FrmProgress(int operation, QWidget* parent)
    : QDialog(parent), label1_(new QLabel(this)), progressBar1_(new QProgressBar(this)),
      label2_(new QLabel(this)) {
    // Any operation value other than 2 gets the read caption.
    setWindowTitle(Text(operation == 2 ? "progress.Write" : "progress.Read"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    label1_->setText(Text("progress.Label"));
    progressBar1_->setRange(0, 100);
    progressBar1_->setTextVisible(false);
    progressBar1_->setMinimumWidth(300);
    SetProgressValue(0);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label1_, 0, 0, Qt::AlignRight);
    layout->addWidget(label2_, 0, 1, Qt::AlignLeft);
    layout->addWidget(progressBar1_, 1, 0, 1, 2);
    layout->setColumnStretch(1, 1);
}

void FrmProgress::SetProgressValue(int percent) {
    // Only the bar is clamped to 0..100; the label shows the raw number, so 120 fills the bar yet
    // reads "120%".
    progressBar1_->setValue(std::clamp(percent, 0, 100));
    label2_->setText(QString::number(percent) + QLatin1Char('%'));
}

void FrmProgress::ShowVerifying() {
    setWindowTitle(Text("compare.Verifying"));
    SetProgressValue(0);
}

int FrmProgress::progressValue() const {
    return progressBar1_->value();
}

QString FrmProgress::percentText() const {
    return label2_->text();
}

void FrmProgress::finish() {
    finishing_ = true;
    done(QDialog::Accepted);
}

void FrmProgress::closeEvent(QCloseEvent* event) {
    if (finishing_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void FrmProgress::reject() {
    if (finishing_)
        QDialog::reject();
}

} // namespace r4mxt::ui
