// The main window's document commands, category tree, status bar and exit sequence.
#include "editors/channels/channel_grid.h"
#include "fresh_program.h"
#include "model/channels.h"
#include "model/datafile.h"
#include "model/file_io.h"
#include "shell/app_startup.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/scripted_prompter.h"
#include "shell/twips.h"
#include "support/temp_home.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <memory>

// Registers MsgAnswer with Qt's metatype system so the data-driven rows below can carry it through
// QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(r4mxt::ui::MsgAnswer)

using namespace r4mxt;
using namespace r4mxt::ui;

namespace {

// The exact prompt the window shows before it drops a modified document; the tests compare it
// verbatim, so any change to the window's wording must be copied here.
const QString kSaveFirst = QStringLiteral("File has been modify,save it now?");

// Counts the recorded prompts whose text matches exactly, so a test can check that a prompt
// appeared once or never, whatever else was shown around it.
int CountText(const ScriptedPrompter& prompter, const QString& text) {
    return static_cast<int>(prompter.texts().count(text));
}

// Returns the whole file, or an empty array if it cannot be opened, so comparing it with an
// earlier snapshot fails rather than throwing.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Deleting and re-adding channel 100 is only a way to make IsDocumentModified true; the tests
// never check the channel's frequency.
void ModifyDocument() {
    DeleteChannel(State(), 100);
    AddChannel(State(), 100, "446.50000");
}

} // namespace

// Each slot builds its own prompter and window on a temporary home created in init, so documents,
// files and settings from one test never carry into the next.
class TestMainWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::TempHome> home_;

    // Gives an absolute path inside the temporary home; it is valid only between init and cleanup,
    // while home_ is set.
    QString inHome(const char* name) const {
        return QString::fromStdString((*home_ / name).string());
    }

  private slots:
    // Points QSettings at this program's own test store once, before any slot runs.
    void initTestCase() { UseTestSettings("test_main_window"); }

    // Starts every test from a fresh program state in US English, which the English captions and
    // prompt texts compared below depend on.
    void init() { home_ = StartFreshProgram("en_US"); }

    // Releases the temporary home after each test, so the next init starts empty.
    void cleanup() { home_.reset(); }

    void menuNewAsksButToolbarNewDoesNot() {
        ScriptedPrompter prompter;
        frmMain window;
        ModifyDocument();
        QVERIFY(IsDocumentModified(State()));

        // Cancel on the warning must leave the document exactly as it was, still marked modified.
        prompter.answers = {MsgAnswer::Cancel};
        window.menuNewAction()->trigger();
        QCOMPARE(prompter.messages.back().text, QStringLiteral("All data will be cleared."));
        QCOMPARE(prompter.messages.back().buttons, MsgButtons::OkCancel);
        QCOMPARE(prompter.messages.back().icon, MsgIcon::Warning);
        QVERIFY(IsDocumentModified(State()));

        // Ok clears the document, which then counts as unmodified.
        prompter.answers = {MsgAnswer::Ok};
        window.menuNewAction()->trigger();
        QVERIFY(!IsDocumentModified(State()));

        // The toolbar New path clears the data without any prompt, and a channel grid is still
        // open afterwards.
        ModifyDocument();
        prompter.messages.clear();
        window.toolbarNewButton()->trigger();
        QCOMPARE(CountText(prompter, QStringLiteral("All data will be cleared.")), 0);
        QVERIFY(!IsDocumentModified(State()));
        QVERIFY(window.channelGrid());
    }

    void saveOfNewDocumentGoesToSaveAsThenAsksToOverwrite() {
        ScriptedPrompter prompter;
        frmMain window;
        prompter.messages.clear();
        QVERIFY(State().DocumentIsUntitled);

        // The scripted save dialog answers radio.dat; the window must have proposed new.dat, and
        // no message may appear because nothing exists at the target yet.
        prompter.saveNames = {inHome("radio.dat")};
        window.SaveCommand();
        QCOMPARE(prompter.proposedSaveNames, QStringList{QStringLiteral("new.dat")});
        QVERIFY(prompter.messages.empty());
        QVERIFY(QFile::exists(inHome("radio.dat")));
        QVERIFY(!State().DocumentIsUntitled);
        QVERIFY(window.windowTitle().endsWith(QStringLiteral("[File Name:radio.dat]")));

        // Once the document has a file, Save writes to that file and asks before overwriting it;
        // Cancel keeps the document modified and opens no second save dialog, so the proposed-name
        // count stays at one.
        ModifyDocument();
        prompter.answers = {MsgAnswer::Cancel};
        window.SaveCommand();
        QCOMPARE(prompter.messages.size(), std::size_t(1));
        QCOMPARE(prompter.messages[0].text,
                 QStringLiteral("\"radio.dat\"file will be Overwrite,Continue?"));
        QCOMPARE(prompter.messages[0].buttons, MsgButtons::OkCancel);
        QCOMPARE(prompter.messages[0].icon, MsgIcon::Question);
        QVERIFY(IsDocumentModified(State()));
        QCOMPARE(prompter.proposedSaveNames.size(), 1);

        prompter.answers = {MsgAnswer::Ok};
        window.SaveCommand();
        QVERIFY(!IsDocumentModified(State()));
    }

    // A name typed without extension would lose its last letters to the side file's "NVD".
    void saveAsGivesAnUnsuffixedNameTheDataExtension() {
        // The dialog returns a bare name: both the data file and its NVD side file must be created
        // beside each other, and the document path must end in .dat.
        ScriptedPrompter prompter;
        frmMain window;
        prompter.saveNames = {inHome("fleet")};
        window.SaveAsCommand();
        QVERIFY(QFile::exists(inHome("fleet.dat")));
        QVERIFY(QFile::exists(inHome("fleet.NVD")));
        QCOMPARE(QString::fromStdString(State().DocumentPath), inHome("fleet.dat"));
    }

    // A refused save says "file error." with its cause beneath and keeps the document modified.
    void saveOverAReadOnlyFileNamesTheCause() {
        // The first Save As creates the file; its bytes are kept as a snapshot before the file is
        // made read-only for owner and group.
        ScriptedPrompter prompter;
        frmMain window;
        prompter.saveNames = {inHome("radio.dat")};
        window.SaveAsCommand();
        const QByteArray saved = ReadAll(inHome("radio.dat"));
        QFile::setPermissions(inHome("radio.dat"), QFile::ReadOwner | QFile::ReadGroup);

        ModifyDocument();
        prompter.messages.clear();
        // The first Ok confirms the overwrite prompt in messages[0]; the second acknowledges the
        // error in messages[1]. The file's bytes must still match the snapshot taken before.
        prompter.answers = {MsgAnswer::Ok, MsgAnswer::Ok};
        window.SaveCommand();
        QCOMPARE(prompter.messages.size(), std::size_t(2));
        QCOMPARE(prompter.messages[1].text, QStringLiteral("file error."));
        QVERIFY2(prompter.messages[1].details.startsWith(QStringLiteral("The file is read-only.")),
                 qPrintable(prompter.messages[1].details));
        QVERIFY(IsDocumentModified(State()));
        QCOMPARE(ReadAll(inHome("radio.dat")), saved);
    }

    // Each row gives the answer to the save-first prompt, whether the open then goes ahead, and
    // whether the current document is saved to kept.dat first.
    void openOfModifiedDocumentAsksFirst_data() {
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("savesFirst");
        QTest::newRow("cancel keeps everything") << MsgAnswer::Cancel << false << false;
        QTest::newRow("no opens without saving") << MsgAnswer::No << true << false;
        // The new document has no file: it gets a name instead of a silent "new.dat".
        QTest::newRow("yes saves under a chosen name") << MsgAnswer::Yes << true << true;
    }

    void openOfModifiedDocumentAsksFirst() {
        QFETCH(MsgAnswer, answer);
        QFETCH(bool, opens);
        QFETCH(bool, savesFirst);
        ScriptedPrompter prompter;
        frmMain window;
        // Channel 77 is put into the document saved as other.dat, then deleted again from the new
        // untitled one, so finding channel 77 later proves that other.dat was loaded.
        DeleteChannel(State(), 77);
        AddChannel(State(), 77, "446.77500");
        prompter.saveNames = {inHome("other.dat")};
        window.SaveAsCommand();
        window.toolbarNewButton()->trigger();
        QVERIFY(State().DocumentIsUntitled);
        DeleteChannel(State(), 77);
        ModifyDocument();
        prompter.messages.clear();

        // Every row scripts all three replies; the save name matters only when the answer is Yes,
        // the open name only when the open goes ahead.
        prompter.answers = {answer};
        prompter.saveNames = {inHome("kept.dat")};
        prompter.openNames = {inHome("other.dat")};
        window.OpenCommand();

        QCOMPARE(prompter.messages.at(0).text, kSaveFirst);
        QCOMPARE(prompter.messages.at(0).buttons, MsgButtons::YesNoCancel);
        QCOMPARE(prompter.messages.at(0).icon, MsgIcon::Warning);
        // openDialogs counts shown open dialogs: Cancel must stop before the dialog, while No and
        // Yes both reach it.
        QCOMPARE(prompter.openDialogs, opens ? 1 : 0);
        QCOMPARE(QFile::exists(inHome("kept.dat")), savesFirst);
        QCOMPARE(ChannelByNumber(State(), 77) != nullptr, opens);
        // A freshly opened file counts as unmodified; after Cancel the old document is still
        // modified.
        QCOMPARE(IsDocumentModified(State()), !opens);
        if (opens)
            QVERIFY(window.windowTitle().endsWith(QStringLiteral("[File Name:other.dat]")));
    }

    void openOfUnmodifiedDocumentAsksNothing() {
        ScriptedPrompter prompter;
        frmMain window;
        // The document has not been edited since the window was built, so the open dialog must
        // come up straight away with no save-first prompt.
        prompter.messages.clear();
        window.OpenCommand();
        QCOMPARE(CountText(prompter, kSaveFirst), 0);
        QCOMPARE(prompter.openDialogs, 1);
    }

    void openOfDamagedListTellsWhatWasLeftOut() {
        ScriptedPrompter prompter;
        frmMain window;
        // Slot 0 and a repeated number: neither may reach the grid.
        Document damaged = State().Doc;
        // Channel 0 in the first slot and a copy of the second slot's number in the third; with,
        // say, 16 channels the grid must list 14.
        damaged.ChannelList[0].Number = 0;
        damaged.ChannelList[2].Number = damaged.ChannelList[1].Number;
        const int listed = damaged.ChannelCount - 2;
        // Written with the program's own encoder, so the two channel numbers are the only flaws in
        // the file.
        QVERIFY(WriteFileAtomically((*home_ / "damaged.dat"), EncodeDocument(damaged)));
        prompter.messages.clear();
        prompter.openNames = {inHome("damaged.dat")};
        window.OpenCommand();
        QCOMPARE(State().Doc.ChannelCount, listed);
        // The left-out message must appear exactly once, and the file must still open under its
        // own name.
        QCOMPARE(CountText(prompter, QString::fromStdString(LeftOutSlotsText(2, 1))), 1);
        QVERIFY(window.windowTitle().endsWith(QStringLiteral("[File Name:damaged.dat]")));
    }

    void categoryTree_data() {
        QTest::addColumn<bool>("testDataMode");
        QTest::addColumn<QStringList>("children");
        const QStringList usual = {"Channel Information", "Function Setup",   "Key Setting",
                                   "Scan Information",    "Embedded Message", "Local Message"};
        QStringList withTestData = usual;
        // Test Data Information goes in before Local Message, making seven children; with the root
        // that is eight nodes, against seven for the usual six children.
        withTestData.insert(5, QStringLiteral("Test Data Information"));
        QTest::newRow("seven nodes") << false << usual;
        QTest::newRow("eight in test-data mode") << true << withTestData;
    }

    void categoryTree() {
        QFETCH(bool, testDataMode);
        QFETCH(QStringList, children);
        // The mode is set before the window exists, so this checks the tree as the window builds
        // it.
        State().Test.TestDataMode = testDataMode;
        ScriptedPrompter prompter;
        frmMain window;
        QTreeWidget* tree = window.categoryTree();
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* root = tree->topLevelItem(0);
        QCOMPARE(root->text(0), QStringLiteral("R4MXT"));
        QVERIFY(root->isExpanded());
        QStringList shown;
        for (int i = 0; i < root->childCount(); ++i)
            shown << root->child(i)->text(0);
        QCOMPARE(shown, children);
    }

    void captionAndStatusBar() {
        // Port 4 must show in the status bar as COM4; the caption joins program name, model band
        // and the untitled name new.dat.
        State().ComPort = 4;
        ScriptedPrompter prompter;
        frmMain window;
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("ZEB_R4MXT[R4MXT:446 - 447 MHz][File Name:new.dat]"));
        QCOMPARE(window.modelPanel()->text(), QStringLiteral("R4MXT[446 - 447 MHz]"));
        QCOMPARE(window.portPanel()->text(), QStringLiteral("COM4"));
    }

    void channelEditCommandsFollowTheGrid() {
        ScriptedPrompter prompter;
        frmMain window;
        FrmCommChInfo* grid = window.channelGrid();
        QVERIFY(grid);
        // Counts visible toolbar actions whose id starts with MnuCH; four appear when the grid
        // offers channel commands and none when it withdraws them.
        auto channelButtonsVisible = [&] {
            int visible = 0;
            for (const auto& [action, id] : window.toolbarTips())
                if (QByteArray(id).startsWith("MnuCH") && action->isVisible())
                    ++visible;
            return visible;
        };
        emit grid->channelCommandsAvailable(true);
        QVERIFY(window.channelEditMenu()->menuAction()->isVisible());
        QCOMPARE(channelButtonsVisible(), 4);
        emit grid->channelCommandsAvailable(false);
        QVERIFY(!window.channelEditMenu()->menuAction()->isVisible());
        QCOMPARE(channelButtonsVisible(), 0);
    }

    void exitStoresGeometryAndFeatureFlags() {
        {
            // Scoped so this QSettings object is destroyed and its values stored before the window
            // reads them.
            QSettings settings;
            settings.setValue(QStringLiteral("Settings/MainLeft"), 1440);
            settings.setValue(QStringLiteral("Settings/MainTop"), 720);
            settings.setValue(QStringLiteral("Settings/MainWidth"), 12000);
            settings.setValue(QStringLiteral("Settings/MainHeight"), 9000);
        }
        ScriptedPrompter prompter;
        frmMain window;
        // Stored geometry is in twips and the window converts it to pixels on construction.
        QCOMPARE(window.pos(), QPoint(TwipsToPixels(1440), TwipsToPixels(720)));
        QCOMPARE(window.size(), QSize(TwipsToPixels(12000), TwipsToPixels(9000)));

        window.show();
        window.resize(TwipsToPixels(13000), TwipsToPixels(9500));
        // Flags are written at exit to Setting.ini in the home folder, checked byte for byte
        // below.
        State().Flags = {1, -2, 3, 4, 5};
        QVERIFY(window.close());
        QSettings settings;
        // Twips go to pixels and back on the round trip, so the stored size may differ by up to
        // one pixel's worth of twips, plus one for rounding.
        const int onePixel = PixelsToTwips(1) + 1;
        QVERIFY(std::abs(settings.value("Settings/MainWidth").toInt() - 13000) <= onePixel);
        QVERIFY(std::abs(settings.value("Settings/MainHeight").toInt() - 9500) <= onePixel);
        QFile flags(inHome("Setting.ini"));
        QVERIFY(flags.open(QIODevice::ReadOnly));
        QCOMPARE(flags.readAll(), QByteArray::fromHex("0100feff030004000500"));
    }

    void gridShowsEveryColumnAtTheDefaultSize_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "en_US";
        QTest::newRow("Chinese") << "zh_CN";
    }
    // Run in both locales: the grid needs no horizontal scrolling and its subwindow lies wholly
    // inside the MDI viewport.
    void gridShowsEveryColumnAtTheDefaultSize() {
        QFETCH(QString, locale);
        // Replaces the English home set up by init with one in the row's locale; the old one is
        // released by the assignment.
        home_ = StartFreshProgram(qPrintable(locale));
        ScriptedPrompter prompter;
        frmMain window;
        window.show();
        // Waits for the window to be exposed and drains pending events so layout has finished
        // before sizes are measured.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        FrmCommChInfo* grid = window.channelGrid();
        QVERIFY(grid);
        QCOMPARE(grid->table()->horizontalScrollBar()->maximum(), 0);
        const QRect area = window.mdiArea()->viewport()->rect();
        const QWidget* gridWindow = grid->parentWidget();
        QVERIFY(area.contains(gridWindow->geometry()));
    }

    void geometryDefaultsWithoutSettings() {
        ScriptedPrompter prompter;
        frmMain window;
        // With nothing stored, the window opens at 100 by 100 twips with a size of 14500 by 10500
        // twips.
        QCOMPARE(window.pos(), QPoint(TwipsToPixels(100), TwipsToPixels(100)));
        QCOMPARE(window.size(), QSize(TwipsToPixels(14500), TwipsToPixels(10500)));
    }

    // Closing used to drop a modified document without a word.
    void closingAModifiedDocumentAsksToSaveIt() {
        ScriptedPrompter prompter;
        frmMain window;
        window.show();
        ModifyDocument();
        prompter.messages.clear();
        // Cancel must refuse the close: the window stays visible and no geometry is written to
        // settings.
        prompter.answers = {MsgAnswer::Cancel};
        QVERIFY(!window.close());
        QCOMPARE(prompter.texts(), QStringList{kSaveFirst});
        QVERIFY(window.isVisible());
        QVERIFY(!QSettings().contains(QStringLiteral("Settings/MainWidth")));

        // No discards the changes, so the close goes through and the geometry is stored.
        prompter.answers = {MsgAnswer::No};
        QVERIFY(window.close());
        QVERIFY(QSettings().contains(QStringLiteral("Settings/MainWidth")));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
