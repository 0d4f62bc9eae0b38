// The child windows of the main window, the language switch and the small dialogs.
#include "editors/channels/channel_grid.h"
#include "shell/app_state.h"
#include "shell/editor_registry.h"
#include "shell/frm_about.h"
#include "shell/frm_com_set.h"
#include "shell/frm_password.h"
#include "shell/frm_set_language.h"
#include "shell/main_window.h"
#include "shell/prompts.h"
#include "shell/qt_translations.h"
#include "shell/radio_commands.h"

#include <QAction>
#include <QDialog>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <memory>

namespace r4mxt::ui {

QMdiSubWindow* frmMain::openChildWindow(const QMetaObject& kind) const {
    for (QMdiSubWindow* window : mdiArea_->subWindowList())
        if (!window->isHidden() && window->widget() &&
            window->widget()->metaObject()->inherits(&kind))
            return window;
    return nullptr;
}

QMdiSubWindow* frmMain::ShowChildWindow(const QMetaObject& kind,
                                        const std::function<QWidget*()>& create) {
    if (QMdiSubWindow* open = openChildWindow(kind)) {
        mdiArea_->setActiveSubWindow(open);
        return open;
    }
    QWidget* child = create();
    // The window opens at the size it gave itself, with the frame around it.
    const QSize wanted = child->size();
    QMdiSubWindow* window = mdiArea_->addSubWindow(child);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The child window's own menu closes it with Ctrl+W on this platform, which would make
    // Ctrl+W (write to radio) ambiguous and do nothing; Ctrl+F4 still closes the child.
    if (QMenu* menu = window->systemMenu())
        for (QAction* action : menu->actions())
            if (action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
                action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    const QMargins frame = window->contentsMargins();
    window->resize(
        wanted.grownBy(QMargins(0, 0, frame.left() + frame.right(), frame.top() + frame.bottom())));
    window->show();
    cascade();
    return window;
}

FrmCommChInfo* frmMain::channelGrid() const {
    QMdiSubWindow* window = openChildWindow(FrmCommChInfo::staticMetaObject);
    return window ? qobject_cast<FrmCommChInfo*>(window->widget()) : nullptr;
}

QWidget* frmMain::OpenEditor(const EditorWindowKind& window) {
    if (window.modal) {
        const std::unique_ptr<QWidget> editor(window.create(*this));
        if (auto* dialog = qobject_cast<QDialog*>(editor.get()))
            Prompts().runModal(*dialog);
        return nullptr;
    }
    return ShowChildWindow(*window.kind, [this, &window] { return window.create(*this); })
        ->widget();
}

FrmCommChInfo* frmMain::ShowChannelGrid() {
    return qobject_cast<FrmCommChInfo*>(OpenEditor(ChannelGridWindow()));
}

void frmMain::CommitOpenEditors() {
    for (QMdiSubWindow* window : mdiArea_->subWindowList())
        if (EditorWindow* editor = AsEditorWindow(window->widget()))
            editor->CommitPendingEdit();
}

void frmMain::CloseCurAllWindows() {
    for (QMdiSubWindow* window : mdiArea_->subWindowList())
        window->close();
    ShowCHInfo(false);
}

void frmMain::ShowCHInfo(bool show) {
    MnuCHEdit_->menuAction()->setVisible(show);
    for (QAction* button : channelButtons_)
        button->setVisible(show);
}

void frmMain::channelEdit(char command) {
    if (FrmCommChInfo* grid = channelGrid())
        grid->SetCHEdit(command);
}

bool frmMain::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate &&
        State().LanguageIndex != Shell().ShownLanguageIndex)
        followLanguageChange();
    return QMainWindow::event(event);
}

void frmMain::followLanguageChange() {
    Shell().ShownLanguageIndex = State().LanguageIndex;
    UseQtTranslations(State().LanguageIndex);
    Change_Language();
    // Editor windows take their texts when they open, so they follow by reopening.
    CloseCurAllWindows();
    ShowChannelGrid();
    cascade();
}

void frmMain::PortSettingsCommand() {
    FrmComSet dialog({}, this);
    if (Prompts().runModal(dialog) == QDialog::Accepted)
        updateStatusPanels();
}

void frmMain::LanguageCommand() {
    FrmSetLanguage dialog(this);
    Prompts().runModal(dialog);
}

void frmMain::PasswordCommand() {
    FrmPassWord dialog(radio_->EnteredPassword(), this);
    Prompts().runModal(dialog);
}

void frmMain::AboutCommand() {
    if (State().LanguageIndex == 1) {
        FrmAbout2 about(this);
        Prompts().runModal(about);
    } else {
        frmAbout about(this);
        Prompts().runModal(about);
    }
}

void frmMain::ReadCommand() {
    radio_->Read();
}

void frmMain::WriteCommand() {
    if (radio_->IsBusy())
        return;
    CommitOpenEditors();
    // The rest waits for the event loop, so that whatever the editors still had to store
    // has been stored before the image is packed.
    waitSaveDataTimer_.start();
}

void frmMain::startPendingWrite() {
    waitSaveDataTimer_.stop();
    radio_->Write();
}

void frmMain::LocalMessageCommand() {
    radio_->ReadRadioInfo();
}

bool frmMain::isTransferRunning() const {
    return radio_->IsBusy();
}

link::LinkEvents& frmMain::linkEvents() {
    return radio_->Engine();
}

} // namespace r4mxt::ui
