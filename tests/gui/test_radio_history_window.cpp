// The Program menu's radio history, verification and comparison against the simulated radio:
// the "Verify after writing" check item, the "Radio History" window (open an entry, write it
// back), "Compare with Radio" and "Compare with File".
#include "fresh_program.h"
#include "link/serial/history_folder.h"
#include "model/channels.h"
#include "model/datafile.h"
#include "model/image.h"
#include "model/radio_history.h"
#include "program_on_radio.h"
#include "shell/app_startup.h"
#include "shell/app_state.h"
#include "shell/frm_compare.h"
#include "shell/frm_radio_history.h"
#include "shell/main_window.h"
#include "shell/radio_commands.h"
#include "shell/scripted_prompter.h"
#include "support/sim_radio.h"
#include "support/temp_home.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <memory>

using namespace r4mxt;
using namespace r4mxt::ui;

// ProgramOnRadio supplies the window, prompter, simulated radio and home used below. `memory_` is
// the radio's starting memory, kept to compare the radio against after a restore.
class TestRadioHistoryWindow : public QObject, ProgramOnRadio {
    Q_OBJECT
    std::vector<uint8_t> memory_ = testing::ProgrammedRadioMemory();

    // Fails with the entry's name if the action is missing or disabled. The 200 ms wait covers the
    // window's 100 ms start timer before waiting for the transfer to end.
    void run(const char* entry) {
        QAction* action = window_->registryAction(entry);
        QVERIFY2(action && action->isEnabled(), entry);
        action->trigger();
        QTest::qWait(200); // a write starts on the main window's 100 ms timer
        QVERIFY(WaitForTransferEnd(*window_));
    }
    // The texts of a table, row by row, cells joined by " | ".
    static QStringList Rows(const QTableWidget& table) {
        QStringList rows;
        for (int r = 0; r < table.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table.columnCount(); ++c)
                cells << (table.item(r, c) ? table.item(r, c)->text() : QString());
            rows << cells.join(QStringLiteral(" | "));
        }
        return rows;
    }

  private slots:
    void initTestCase() { UseTestSettings("test_radio_history_window"); }

    // The callback removes the radio history folder, so each test starts with no history entries.
    void init() {
        startOnRadio(memory_, [](const testing::TempHome&) {
            std::filesystem::remove_all(link::RadioHistoryFolder());
        });
    }

    void cleanup() { stopProgram(); }

    // The check state survives into a new main window, which shows it is kept in the settings. The
    // last trigger turns it off again, so later tests start unchecked.
    void verifyAfterWritingIsACheckItemKeptInTheSettings() {
        QAction* verify = window_->registryAction("mnuVerifyAfterWrite");
        QVERIFY(verify);
        QVERIFY(verify->isCheckable());
        QVERIFY(!verify->isChecked());
        QCOMPARE(verify->text(), QStringLiteral("&Verify after Writing"));
        verify->trigger();
        QVERIFY(RadioCommands::VerifyAfterWrite());
        window_ = std::make_unique<frmMain>();
        QVERIFY(window_->registryAction("mnuVerifyAfterWrite")->isChecked());
        window_->registryAction("mnuVerifyAfterWrite")->trigger();
        QVERIFY(!RadioCommands::VerifyAfterWrite());
    }

    // Polls for up to 20 s, collecting the titles of visible progress windows. It continues until
    // at least one title has been seen and the transfer has ended. A verified write must pass
    // through a "Verifying" stage and still leave exactly one history entry, a Write.
    void aVerifiedWriteShowsItsStageAndLeavesAHistoryEntry() {
        window_->registryAction("mnuVerifyAfterWrite")->trigger();
        prompter_->answers = {MsgAnswer::Ok};
        window_->registryAction("mnuWriteToRadio")->trigger();
        QStringList titles;
        QDeadlineTimer deadline(20000);
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->inherits("r4mxt::ui::FrmProgress") &&
                    !titles.contains(top->windowTitle()))
                    titles << top->windowTitle();
        } while ((titles.isEmpty() || window_->isTransferRunning()) && !deadline.hasExpired());
        QVERIFY(!window_->isTransferRunning());
        QVERIFY2(titles.contains(QStringLiteral("Verifying")), qPrintable(titles.join(", ")));
        QVERIFY(prompter_->texts().contains(QStringLiteral("Write Data Completed.")));
        const auto entries = ListHistory(link::RadioHistoryFolder());
        QCOMPARE(entries.size(), std::size_t(1));
        QVERIFY(entries[0].operation == HistoryOperation::Write);
    }

    // The read leaves one history entry and a new document replaces the current one. The hook
    // captures the table rows and presses Open. The No answer declines saving the new document,
    // after which the entry's three channels, including 45, become an untitled document.
    void theHistoryWindowListsAReadAndOpensItAsTheDocument() {
        prompter_->answers = {MsgAnswer::Ok};
        run("mnuReadFromRadio");
        window_->LoadNewDoc(); // another document, which the entry replaces
        QStringList rows;
        prompter_->onModal = [&](QDialog& dialog) {
            auto* history = qobject_cast<FrmRadioHistory*>(&dialog);
            if (!history)
                return int(QDialog::Rejected);
            rows = Rows(*history->table());
            history->openButton()->click();
            return dialog.result();
        };
        prompter_->answers = {MsgAnswer::No}; // do not save the new document first
        window_->registryAction("mnuRadioHistory")->trigger();
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows[0].endsWith(QStringLiteral(" | Read | R4MXT | 446 - 447 MHz | 3")),
                 qPrintable(rows[0]));
        QCOMPARE(State().Doc.ChannelCount, int16_t(3));
        QVERIFY(ChannelByNumber(State(), 45));
        QVERIFY(State().DocumentIsUntitled);
    }

    // After a read and a write, the history lists two entries, with the read in row 1. Writing
    // that entry back must leave the radio's memory equal to what it started with.
    void writeToRadioFromTheHistoryRestoresTheImage() {
        prompter_->answers = {MsgAnswer::Ok};
        run("mnuReadFromRadio");
        window_->LoadNewDoc();
        prompter_->answers = {MsgAnswer::Ok};
        run("mnuWriteToRadio"); // the radio now holds the new document
        int listed = 0;
        prompter_->onModal = [&](QDialog& dialog) {
            auto* history = qobject_cast<FrmRadioHistory*>(&dialog);
            if (!history)
                return int(QDialog::Rejected);
            listed = history->table()->rowCount();
            history->table()->setCurrentCell(1, 0); // the older entry: the read
            history->writeButton()->click();
            return dialog.result();
        };
        prompter_->answers = {MsgAnswer::Ok};
        window_->registryAction("mnuRadioHistory")->trigger();
        QVERIFY(WaitForTransferEnd(*window_));
        QCOMPARE(listed, 2);
        QCOMPARE(radio_->stopAndReadMemory(), memory_);
    }

    // Comparing with the radio leaves the document unchanged and leaves one history entry. The
    // file comparison then sets channel 1's receive frequency to 446.1 against a saved copy. The
    // first difference listed is that frequency, shown as 446.10000.
    void compareWithRadioAndWithFileListTheDifferences() {
        ChannelRecord* channel = ChannelByNumber(State(), 1);
        QVERIFY(channel);
        const Document before = State().Doc;
        QStringList rows;
        prompter_->onModal = [&](QDialog& dialog) {
            if (auto* compare = qobject_cast<FrmCompare*>(&dialog))
                rows = Rows(*compare->table());
            return int(QDialog::Rejected);
        };
        prompter_->answers = {MsgAnswer::Ok};
        run("mnuCompareRadio");
        QVERIFY(State().Doc == before);
        // Channel 45 is in the radio, not in the band template's document.
        QVERIFY2(rows.join("\n").contains(
                     QStringLiteral("Channel 45 |  | (no channel) | 446.55000, 446.55000, D023N")),
                 qPrintable(rows.join("\n")));
        QCOMPARE(ListHistory(link::RadioHistoryFolder()).size(), std::size_t(1));

        const QString file = QString::fromStdString((*home_ / "other.dat").string());
        State().DocumentPath = file.toStdString();
        QVERIFY(!SaveDataFile(State()));
        SetChannelField(State(), *ChannelByNumber(State(), 1), ChannelField::RxFreq, "446.1");
        rows.clear();
        prompter_->openNames = {file};
        window_->registryAction("mnuCompareFile")->trigger();
        QVERIFY(!rows.isEmpty()); // the transmit frequency may follow the receive one
        QVERIFY2(rows[0].startsWith(QStringLiteral("Channel 1 | RX Frequency | 446.10000 | ")),
                 qPrintable(rows[0]));
    }
};

QTEST_MAIN(TestRadioHistoryWindow)
#include "test_radio_history_window.moc"
