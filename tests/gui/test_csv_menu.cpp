// The File menu's CSV import and export: the summary before anything changes, the change as
// one step of the channel history, and the exported file.
#include "editors/channels/channel_history.h"
#include "fresh_program.h"
#include "model/channel_csv.h"
#include "model/channels.h"
#include "model/file_io.h"
#include "model/fixed_text.h"
#include "shell/app_state.h"
#include "shell/frm_csv_import.h"
#include "shell/main_window.h"
#include "shell/scripted_prompter.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QTest>
#include <memory>

using namespace r4mxt;
using namespace r4mxt::ui;

namespace {

// Joins a file name to the fixture directory that the build passes in as R4MXT_TEST_FIXTURES.
QString Fixture(const char* name) {
    return QStringLiteral(R4MXT_TEST_FIXTURES "/") + QLatin1String(name);
}

// Gives "absent" for a missing channel so a comparison fails on text instead of dereferencing
// null. The stored string is trimmed of NUL padding before it is compared.
std::string RxOf(int number) {
    const ChannelRecord* channel = ChannelByNumber(State(), number);
    return channel ? TrimNul(channel->RxFreq.str()) : std::string("absent");
}

} // namespace

// Each test starts its own fresh program in the locale it names. cleanup drops that program's
// temporary home.
class TestCsvMenu : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::TempHome> home_;

  private slots:
    void initTestCase() { UseTestSettings("test_csv_menu"); }
    void cleanup() { home_.reset(); }

    void entriesAreInTheFileMenuInBothLanguages() {
        // For each locale a fresh program is started, and reassigning home_ drops the previous
        // one. Both entries are found by registry id, carry the captions of that language, and
        // import is enabled.
        const std::pair<const char*, QStringList> languages[] = {
            {"en_US", {"&Import CSV...", "&Export CSV..."}},
            {"zh_CN", {"导入 CSV(&I)...", "导出 CSV(&E)..."}},
        };
        for (const auto& [locale, captions] : languages) {
            home_ = StartFreshProgram(locale);
            frmMain window;
            QAction* import = window.registryAction("mnuFileImportCsv");
            QAction* exportCsv = window.registryAction("mnuFileExportCsv");
            QVERIFY(import && exportCsv);
            QCOMPARE(import->text(), captions[0]);
            QCOMPARE(exportCsv->text(), captions[1]);
            QVERIFY(import->isEnabled());
        }
    }

    void importShowsRefusedRowsAndChangesNothingUntilAccepted() {
        home_ = StartFreshProgram("en_US");
        // openNames queues the file names that the open dialog hands back, in order. onModal runs
        // in place of each modal dialog, and modalWindows counts them.
        ScriptedPrompter prompter;
        frmMain window;
        const Document before = State().Doc;
        const int steps = ChannelHistory().count();

        QStringList shownRows;
        bool unchangedWhileShown = false;
        prompter.openNames << Fixture("channels_refused.csv");
        // Reads the refused rows while the summary is up and checks the document has not changed
        // yet. Returning Rejected acts as Cancel.
        prompter.onModal = [&](QDialog& dialog) {
            auto& summary = dynamic_cast<FrmCsvImport&>(dialog);
            for (int i = 0; i < summary.refusedList()->count(); ++i)
                shownRows << summary.refusedList()->item(i)->text();
            unchangedWhileShown = State().Doc == before;
            return int(QDialog::Rejected);
        };
        window.registryAction("mnuFileImportCsv")->trigger();
        QCOMPARE(prompter.modalWindows, 1);
        QVERIFY(unchangedWhileShown);
        QCOMPARE(shownRows.size(), 6);
        QVERIFY2(shownRows[0].startsWith("line 4: receive frequency 145.500000 MHz"),
                 qPrintable(shownRows[0]));
        QVERIFY(shownRows[3].startsWith("line 7: tone mode TSQL-R"));
        QVERIFY2(State().Doc == before, "Cancel changes nothing");
        // A cancelled import adds no history step.
        QCOMPARE(ChannelHistory().count(), steps);

        // Accepted, with the whole list replaced: one step, taken back by Undo.
        prompter.openNames << Fixture("channels_refused.csv");
        // This time "replace all" is ticked and the summary is accepted, so the result passed back
        // is Accepted.
        prompter.onModal = [](QDialog& dialog) {
            auto& summary = dynamic_cast<FrmCsvImport&>(dialog);
            summary.replaceAllBox()->setChecked(true);
            summary.accept();
            return summary.result();
        };
        window.registryAction("mnuFileImportCsv")->trigger();
        // Replacing the whole list leaves the two imported channels. Channel 8 is present and
        // channel 2 of the fresh list is gone.
        QCOMPARE(State().Doc.ChannelCount, int16_t(2));
        QCOMPARE(RxOf(8), std::string("44660000"));
        QCOMPARE(RxOf(2), std::string("absent"));
        QCOMPARE(ChannelHistory().count(), steps + 1);
        // The import is a single history step, so one Undo restores the whole document and one
        // Redo brings back both imported channels.
        window.registryAction("mnuUndo")->trigger();
        QVERIFY2(State().Doc == before, "Undo gives back the channel list");
        window.registryAction("mnuRedo")->trigger();
        QCOMPARE(State().Doc.ChannelCount, int16_t(2));
    }

    void fileThatIsNoChannelListIsToldAndChangesNothing() {
        home_ = StartFreshProgram("zh_CN");
        ScriptedPrompter prompter;
        frmMain window;
        const Document before = State().Doc;
        // The first file holds just "x" and a newline. The second name points at a file that is
        // never written, so the two triggers below fail in different ways.
        const QString bad = QString::fromStdString((*home_ / "bad.csv").string());
        QVERIFY(WriteFileAtomically(bad.toStdString(), Bytes{'x', '\n'}));
        prompter.openNames << bad << QString::fromStdString((*home_ / "missing.csv").string());
        window.registryAction("mnuFileImportCsv")->trigger();
        window.registryAction("mnuFileImportCsv")->trigger();
        // Neither failure reaches the summary window. Each gives one message: the Chinese one
        // about the Location and Frequency columns, then one naming the missing file.
        QCOMPARE(prompter.modalWindows, 0);
        QCOMPARE(prompter.messages.size(), size_t(2));
        QVERIFY(prompter.messages[0].text.contains("Location 和 Frequency"));
        QVERIFY(prompter.messages[1].text.contains("missing.csv"));
        QVERIFY(State().Doc == before);
    }

    void exportWritesTheChannelList() {
        home_ = StartFreshProgram("en_US");
        ScriptedPrompter prompter;
        frmMain window;
        // The chosen name has no extension, and the export writes to that name with ".csv" added.
        const std::string path = (*home_ / "plan").string();
        prompter.saveNames << QString::fromStdString(path);
        window.registryAction("mnuFileExportCsv")->trigger();
        // The save dialog was offered "new.csv" as its default name.
        QCOMPARE(prompter.proposedSaveNames.value(0), QStringLiteral("new.csv"));
        const auto written = ReadFileBytes(path + ".csv");
        QVERIFY2(written.has_value(), "the name gets .csv");
        const std::string text(written->begin(), written->end());
        // The file matches WriteChannelCsv for the current state byte for byte. It includes
        // channel 16's row with an empty second column and 446.193750.
        QCOMPARE(text, WriteChannelCsv(State()));
        QVERIFY(text.find("\n16,,446.193750,") != std::string::npos);
    }
};

QTEST_MAIN(TestCsvMenu)
#include "test_csv_menu.moc"
