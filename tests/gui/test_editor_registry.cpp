// The menus, the category tree and the toolbar come from one registry table: every editor
// window opens from its menu entry and from its tree node, and windows still to come are
// offered disabled everywhere.
#include "editors/channels/channel_edit.h"
#include "editors/channels/channel_grid.h"
#include "editors/channels/commit_cell.h"
#include "fresh_program.h"
#include "model/channels.h"
#include "shell/editor_registry.h"
#include "shell/main_window.h"
#include "shell/scripted_prompter.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>

using namespace r4mxt;
using namespace r4mxt::ui;

namespace {

QTreeWidgetItem* TreeNode(const frmMain& window, const char* key) {
    QTreeWidgetItem* root = window.categoryTree()->topLevelItem(0);
    for (int i = 0; root && i < root->childCount(); ++i)
        if (root->child(i)->data(0, Qt::UserRole).toString() == QLatin1String(key))
            return root->child(i);
    return nullptr;
}

// The open, visible child windows of the kind.
int OpenWindows(const frmMain& window, const QMetaObject& kind) {
    int count = 0;
    for (QMdiSubWindow* child : window.mdiArea()->subWindowList())
        if (!child->isHidden() && child->widget() && child->widget()->metaObject()->inherits(&kind))
            ++count;
    return count;
}

void ClickNode(frmMain& window, QTreeWidgetItem* node) {
    QTreeWidget* tree = window.categoryTree();
    const QRect rect = tree->visualItemRect(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

class TestEditorRegistry : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::TempHome> home_;

  private slots:
    void initTestCase() { UseTestSettings("test_editor_registry"); }
    void init() { home_ = StartFreshProgram("en_US"); }
    void cleanup() { home_.reset(); }

    // The grid's "More" button opens the channel edit dialog as a child window, once, on the
    // grid's row; the main window's commit and close reach it like any editor.
    void gridOpensTheChannelEditDialog() {
        ScriptedPrompter prompter;
        frmMain window;
        FrmCommChInfo* grid = window.channelGrid();
        QVERIFY(grid);
        grid->setCurrentCell(5, 1);
        QPushButton* more = nullptr;
        for (QPushButton* button : grid->findChildren<QPushButton*>())
            if (button->text() == QLatin1String("More"))
                more = button;
        QVERIFY(more);
        QTest::mouseClick(more, Qt::LeftButton);
        QTest::mouseClick(more, Qt::LeftButton);
        QCOMPARE(OpenWindows(window, FrmCHInfoEdit::staticMetaObject), 1);
        QCOMPARE(OpenWindows(window, FrmCommChInfo::staticMetaObject), 1);
        auto* dialog = qobject_cast<FrmCHInfoEdit*>(window.mdiArea()->activeSubWindow()->widget());
        QVERIFY(dialog);
        QCOMPARE(dialog->Caption(), QString("Channel Edit"));
        QCOMPARE(dialog->channelList()->currentText(), QString("4"));
        QVERIFY(ChannelWindows().IsChannelEditOpen());

        QLineEdit* receive = dialog->frequencyBox(ChannelField::RxFreq);
        receive->setFocus();
        receive->selectAll();
        QTest::keyClicks(receive, "446.5");
        window.CommitOpenEditors();
        const ChannelRecord* channel = ChannelByNumber(State(), 4);
        QVERIFY(channel);
        QCOMPARE(channel->RxFreq.str(), std::string("44650000"));
        QCOMPARE(grid->cellText(5, 1), QString("446.50000"));

        window.CloseCurAllWindows();
        QCOMPARE(OpenWindows(window, FrmCHInfoEdit::staticMetaObject), 0);
        QVERIFY(!ChannelWindows().IsChannelEditOpen());
    }

    void everyEntryOpensItsWindowFromMenuAndTree_data() {
        QTest::addColumn<bool>("testDataMode");
        QTest::newRow("usual") << false;
        QTest::newRow("test-data mode") << true;
    }
    void everyEntryOpensItsWindowFromMenuAndTree() {
        QFETCH(bool, testDataMode);
        State().Test.TestDataMode = testDataMode;
        ScriptedPrompter prompter;
        frmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int windows = 0;
        for (const RegistryEntry& entry : MainWindowRegistry()) {
            if (entry.kind != EntryKind::Window || !entry.window)
                continue;
            ++windows;
            const QMetaObject& kind = *entry.window->kind;
            QAction* action = window.registryAction(entry.id);
            QVERIFY2(action, entry.id);
            if (entry.shown == Shown::InTestDataMode && !testDataMode) {
                // Hidden, and so not to be run by its shortcut either.
                QVERIFY2(!action->isVisible() && !action->isEnabled(), entry.id);
                continue;
            }
            QVERIFY2(action->isEnabled(), entry.id);
            if (entry.window->modal) {
                // A modal window runs over the main window and is no child window.
                QStringList shown;
                prompter.onModal = [&shown](QDialog& dialog) {
                    shown << QString::fromLatin1(dialog.metaObject()->className());
                    return int(QDialog::Rejected);
                };
                window.CloseCurAllWindows();
                action->trigger();
                QCOMPARE(shown, QStringList{QString::fromLatin1(kind.className())});
                QVERIFY(window.mdiArea()->subWindowList().isEmpty());
                prompter.onModal = nullptr;
                continue;
            }

            window.CloseCurAllWindows();
            QCOMPARE(OpenWindows(window, kind), 0);
            action->trigger();
            QCOMPARE(OpenWindows(window, kind), 1);
            action->trigger(); // brought to the front, not opened twice
            QCOMPARE(OpenWindows(window, kind), 1);

            if (!entry.treeKey)
                continue;
            QTreeWidgetItem* node = TreeNode(window, entry.treeKey);
            QVERIFY2(node, entry.treeKey);
            QVERIFY(!node->isDisabled());
            QCOMPARE(node->text(0), action->text().remove(QLatin1Char('&')));
            window.CloseCurAllWindows();
            ClickNode(window, node);
            QCOMPARE(OpenWindows(window, kind), 1);
        }
        QVERIFY(windows > 0);
    }

    // Every window the menus and the tree name is built: no entry is left disabled for want
    // of its window.
    void everyWindowEntryHasItsWindow() {
        for (const RegistryEntry& entry : MainWindowRegistry())
            if (entry.kind == EntryKind::Window)
                QVERIFY2(entry.IsAvailable(), entry.id);
    }

    // Within one menu, and along the menu bar, no two entries share an accelerator key, in
    // either language: Alt and the letter must reach one entry.
    void acceleratorsAreUniqueWithinEachMenu_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 1;
        QTest::newRow("Chinese") << 2;
    }
    void acceleratorsAreUniqueWithinEachMenu() {
        QFETCH(int, language);
        ScriptedPrompter prompter;
        State().LanguageIndex = static_cast<int16_t>(language);
        frmMain window;
        window.Change_Language();
        const auto accelerator = [](const QString& text) {
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            return at < 0 || at + 1 >= text.size() ? QChar() : text.at(at + 1).toUpper();
        };
        const auto checkUnique = [&](const QList<QAction*>& actions, const QString& where) {
            QMap<QChar, QString> taken;
            for (QAction* action : actions) {
                const QChar key = accelerator(action->text());
                if (action->isSeparator() || !action->isVisible() || key.isNull())
                    continue;
                QVERIFY2(!taken.contains(key),
                         qPrintable(where + ": " + taken.value(key) + " and " + action->text()));
                taken.insert(key, action->text());
            }
        };
        checkUnique(window.menuBar()->actions(), QStringLiteral("menu bar"));
        for (QAction* top : window.menuBar()->actions())
            checkUnique(top->menu()->actions(), top->text());
        State().LanguageIndex = 1;
    }

    // Everything the menu bar offers is in the registry, in the registry's order.
    void menusFollowTheRegistry() {
        ScriptedPrompter prompter;
        frmMain window;
        QStringList built;
        for (QAction* top : window.menuBar()->actions()) {
            built << top->text();
            for (QAction* action : top->menu()->actions())
                if (!action->isSeparator())
                    built << action->text();
        }
        QStringList listed;
        for (const RegistryEntry& entry : MainWindowRegistry())
            if (entry.id)
                listed << window.registryAction(entry.id)->text();
        QCOMPARE(built, listed);
    }
};

QTEST_MAIN(TestEditorRegistry)
#include "test_editor_registry.moc"
