/*
 * Offers English, plus Chinese unless the program started in English, and on OK changes the
 * state's language index. Each list entry carries its index as item data, 1 for English and 2 for
 * Chinese. applyChoice saves the old index into ShownLanguageIndex before replacing it, and
 * touches neither when the choice is unchanged.
 */
#include "shell/frm_set_language.h"

#include "shell/app_state.h"
#include "shell/catalogue.h"
#include "shell/enter_moves_focus.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace r4mxt::ui {

FrmSetLanguage::FrmSetLanguage(QWidget* parent)
    : QDialog(parent), label1_(new QLabel(this)), combo1_(new QComboBox(this)),
      command1_(new QPushButton(this)), command2_(new QPushButton(this)) {
    setWindowTitle(Text("lang.Caption"));
    label1_->setText(Text("lang.Label"));
    command1_->setText(Text("btn.OK"));
    command2_->setText(Text("btn.Cancel"));
    // Neither button turns default when it gets focus, so Enter is left to the focus handling set
    // on the list.
    command1_->setAutoDefault(false);
    command2_->setAutoDefault(false);

    // A program started in English offers English only.
    combo1_->addItem(Text("lang.English"), 1);
    if (Shell().StartLanguageIndex != 1)
        combo1_->addItem(Text("lang.Chinese"), 2);
    // An index that is not in the list, such as 2 after an English start, gives -1 and falls back
    // to the first entry.
    combo1_->setCurrentIndex(std::max(0, combo1_->findData(State().LanguageIndex)));
    EnterMovesFocus::On(combo1_);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label1_, 0, 0);
    layout->addWidget(combo1_, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(command1_);
    buttons->addWidget(command2_);
    layout->addLayout(buttons, 1, 0, 1, 2);

    connect(command1_, &QPushButton::clicked, this, &FrmSetLanguage::applyChoice);
    connect(command2_, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmSetLanguage::applyChoice() {
    const int chosen = combo1_->currentData().toInt();
    ProgramState& state = State();
    if ((chosen == 1 || chosen == 2) && chosen != state.LanguageIndex) {
        Shell().ShownLanguageIndex = state.LanguageIndex;
        state.LanguageIndex = chosen;
    }
    accept();
}

} // namespace r4mxt::ui
