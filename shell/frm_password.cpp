#include "shell/frm_password.h"

#include "editors/common/ok_cancel_row.h"
#include "link/serial/typed_password.h"
#include "shell/app_state.h"
#include "shell/catalogue.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace r4mxt::ui {

FrmPassWord::FrmPassWord(std::string& enteredPassword, QWidget* parent)
    : QDialog(parent), enteredPassword_(enteredPassword), label1_(new QLabel(this)),
      text1_(new QLineEdit(this)), buttons_(new OkCancelRow(this)),
      commandOk_(buttons_->okButton()), commandCancel_(buttons_->cancelButton()) {
    setWindowTitle(Text("pwd.Caption"));
    label1_->setText(Text("pwd.Label"));
    // The password is shown to nobody looking over the shoulder.
    text1_->setEchoMode(QLineEdit::Password);
    text1_->setText(link::DecodeTypedPassword(enteredPassword_, State().LanguageIndex));
    label1_->setBuddy(text1_);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label1_, 0, 0, Qt::AlignRight);
    layout->addWidget(text1_, 0, 1);
    layout->setHorizontalSpacing(8);
    // The standard button box spaces and orders the buttons as this desktop does.
    layout->addWidget(buttons_, 1, 0, 1, 2);

    connect(buttons_, &OkCancelRow::accepted, this, &FrmPassWord::takePassword);
    connect(buttons_, &OkCancelRow::rejected, this, &QDialog::reject);
}

void FrmPassWord::takePassword() {
    // In the code page the radio's password was set in, blanks and what follows a NUL cut.
    enteredPassword_ = link::EncodeTypedPassword(text1_->text(), State().LanguageIndex);
    accept();
}

} // namespace r4mxt::ui
