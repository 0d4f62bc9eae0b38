/*
 * Implements prompts with Qt's message boxes and file dialogs, and picks which prompter answers
 * them. Prompts returns the prompter set through SetPrompter; while g_prompter is null it returns
 * a function-local WidgetPrompter. WidgetPrompter labels its buttons from the catalogue, maps the
 * clicked button back to a MsgAnswer, and fits window titles before showing a message or dialog.
 */
#include "shell/prompts.h"

#include "shell/catalogue.h"
#include "shell/fit_title.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace r4mxt::ui {
namespace {

// Not owned here. Whoever calls SetPrompter must keep the prompter alive while it is installed.
Prompter* g_prompter = nullptr;

// MsgIcon::None, and any value not listed in the switch, gives a box with no icon.
QMessageBox::Icon BoxIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MsgAnswer WidgetPrompter::message(QWidget* parent, const QString& text, MsgButtons buttons,
                                  MsgIcon icon, const QString& details) {
    QMessageBox box(BoxIcon(icon), QStringLiteral("ZEB_R4MXT"), text, QMessageBox::NoButton,
                    parent);
    if (!details.isEmpty())
        box.setInformativeText(details);
    QPushButton* ok = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* cancel = nullptr;
    // YesNoCancel gets Yes and No buttons, while Ok and OkCancel get an OK button. Every kind
    // except Ok also gets Cancel.
    if (buttons == MsgButtons::YesNoCancel) {
        yes = box.addButton(Text("btn.Yes"), QMessageBox::YesRole);
        no = box.addButton(Text("btn.No"), QMessageBox::NoRole);
    } else {
        ok = box.addButton(Text("btn.OK"), QMessageBox::AcceptRole);
    }
    if (buttons != MsgButtons::Ok)
        cancel = box.addButton(Text("btn.Cancel"), QMessageBox::RejectRole);
    // Enter presses OK, or Yes when there is no OK. Escape presses Cancel, or OK when there is no
    // Cancel.
    box.setDefaultButton(ok ? ok : yes);
    box.setEscapeButton(cancel ? cancel : ok);
    FitTitle(box);
    box.exec();
    const auto* clicked = box.clickedButton();
    if (clicked && clicked == yes)
        return MsgAnswer::Yes;
    if (clicked && clicked == no)
        return MsgAnswer::No;
    if (clicked && clicked == ok)
        return MsgAnswer::Ok;
    // Reached when Cancel was clicked or no button matched. An Ok box answers Ok and every other
    // kind answers Cancel; for example, Cancel in a YesNoCancel box gives Cancel.
    return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
}

QString WidgetPrompter::openFileName(QWidget* parent, const QString& filter) {
    // Uses no caption and no start folder. Qt returns an empty string when the dialog is
    // cancelled.
    return QFileDialog::getOpenFileName(parent, {}, {}, filter);
}

QString WidgetPrompter::saveFileName(QWidget* parent, const QString& proposed,
                                     const QString& filter) {
    return QFileDialog::getSaveFileName(parent, {}, proposed, filter);
}

int WidgetPrompter::runModal(QDialog& dialog) {
    FitTitle(dialog);
    return dialog.exec();
}

Prompter& Prompts() {
    static WidgetPrompter platform;
    return g_prompter ? *g_prompter : platform;
}

void SetPrompter(Prompter* prompter) {
    g_prompter = prompter;
}

} // namespace r4mxt::ui
