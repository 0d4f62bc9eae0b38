// The language switch: the dialog changes the language, the main window follows when it is
// activated again and reopens only the channel grid.
#include "editors/channels/channel_grid.h"
#include "fresh_program.h"
#include "shell/app_startup.h"
#include "shell/app_state.h"
#include "shell/catalogue.h"
#include "shell/frm_set_language.h"
#include "shell/main_window.h"
#include "shell/scripted_prompter.h"
#include "support/temp_home.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>
#include <memory>

using namespace r4mxt;
using namespace r4mxt::ui;

namespace {

// Answers the language dialog with the entry of that name.
std::function<int(QDialog&)> ChooseLanguage(const QString& name) {
    // Clicks OK after choosing the named entry and returns the dialog's result; an unknown name
    // returns Rejected without touching the dialog.
    return [name](QDialog& dialog) {
        auto& languages = dynamic_cast<FrmSetLanguage&>(dialog);
        const int index = languages.languageList()->findText(name);
        if (index < 0)
            return int(QDialog::Rejected);
        languages.languageList()->setCurrentIndex(index);
        languages.okButton()->click();
        return languages.result();
    };
}

// The Cancel button of Qt's own dialogs (file dialogs, standard button boxes).
QString StandardCancelText() {
    // A throwaway button box reveals which translation of Qt's own texts is loaded; the mnemonic
    // ampersand is stripped before comparing.
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
}

// Delivers WindowActivate synchronously, without waiting for the window system to give focus,
// because the window takes up a new language only on activation.
void Activate(QWidget& window) {
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activation);
}

// Hidden subwindows stay in subWindowList, so only the visible ones are counted as open.
QList<QMdiSubWindow*> OpenWindows(const frmMain& window) {
    QList<QMdiSubWindow*> open;
    for (QMdiSubWindow* child : window.mdiArea()->subWindowList())
        if (!child->isHidden())
            open << child;
    return open;
}

} // namespace

class TestMainWindowLanguage : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::TempHome> home_;

  private slots:
    void initTestCase() { UseTestSettings("test_main_window_language"); }

    // Every test here starts in Simplified Chinese, so the switch to English can be seen.
    void init() { home_ = StartFreshProgram("zh_CN"); }

    void cleanup() { home_.reset(); }

    void chineseToEnglishFollowsOnNextActivation() {
        ScriptedPrompter prompter;
        frmMain window;
        window.show();
        // A plain extra subwindow beside the grid: the switch must close it and leave a new
        // channel grid as the only open window.
        QMdiSubWindow* featureWindow = window.mdiArea()->addSubWindow(new QWidget);
        featureWindow->show();
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("ZEB_R4MXT[R4MXT:446 - 447 MHz][文件名:new.dat]"));
        QCOMPARE(window.portPanel()->text().left(3), QStringLiteral("通信口"));
        QCOMPARE(StandardCancelText(), QStringLiteral("取消"));

        prompter.onModal = ChooseLanguage(QStringLiteral("英语"));
        window.LanguageCommand();
        // Choosing English stores language index 1 at once, while the caption keeps its Chinese
        // text until activation.
        QCOMPARE(State().LanguageIndex, 1);
        // Nothing on screen changes before the window is activated again.
        QVERIFY(window.windowTitle().contains(QStringLiteral("文件名")));
        QCOMPARE(OpenWindows(window).size(), 2);

        Activate(window);
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("ZEB_R4MXT[R4MXT:446 - 447 MHz][File Name:new.dat]"));
        QVERIFY(window.portPanel()->text().startsWith(QStringLiteral("COM")));
        QCOMPARE(StandardCancelText(), QStringLiteral("Cancel"));
        // Every captioned action and toolbar tip must use its language-1 text, with the ampersand
        // removed from tooltips.
        for (const auto& [action, id] : window.captionedActions())
            QCOMPARE(action->text(), TextIn(id, 1));
        for (const auto& [action, id] : window.toolbarTips())
            QCOMPARE(action->toolTip(), TextIn(id, 1).remove(QLatin1Char('&')));
        QTreeWidgetItem* root = window.categoryTree()->topLevelItem(0);
        QCOMPARE(root->child(0)->text(0), QStringLiteral("Channel Information"));

        const auto open = OpenWindows(window);
        QCOMPARE(open.size(), 1);
        QVERIFY(qobject_cast<FrmCommChInfo*>(open.front()->widget()));
        // The grid shown is a new subwindow, not the extra one reused.
        QVERIFY(open.front() != featureWindow);
    }

    void choosingTheActiveLanguageChangesNothing() {
        ScriptedPrompter prompter;
        frmMain window;
        window.show();
        QMdiSubWindow* featureWindow = window.mdiArea()->addSubWindow(new QWidget);
        featureWindow->show();
        const QString caption = window.windowTitle();

        // Chinese is already active (index 2), so after activation the caption and both open
        // subwindows must stay as they were.
        prompter.onModal = ChooseLanguage(QStringLiteral("中文"));
        window.LanguageCommand();
        Activate(window);
        QCOMPARE(State().LanguageIndex, 2);
        QCOMPARE(window.windowTitle(), caption);
        QVERIFY(!featureWindow->isHidden());
        QCOMPARE(OpenWindows(window).size(), 2);
    }
};

QTEST_MAIN(TestMainWindowLanguage)
#include "test_main_window_language.moc"
