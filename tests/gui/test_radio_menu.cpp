// The radio commands of the main window as a dealer uses them: from the keyboard, through
// the real serial layer, against the simulated radio on its own pseudo-terminal.
#include "editors/channels/channel_grid.h"
#include "editors/channels/channel_history.h"
#include "editors/channels/frm_ch_batch.h"
#include "fresh_program.h"
#include "model/channels.h"
#include "model/datafile.h"
#include "model/image.h"
#include "program_on_radio.h"
#include "shell/app_startup.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/scripted_prompter.h"
#include "support/sim_radio.h"
#include "support/temp_home.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <memory>

using namespace r4mxt;
using namespace r4mxt::ui;

class TestRadioMenu : public QObject, ProgramOnRadio {
    Q_OBJECT

    bool waitForTransferEnd() { return WaitForTransferEnd(*window_); }

    // Keys go where the user's typing goes: the widget that has the focus (the grid).
    void press(QKeySequence keys) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keySequence(focus, keys);
        QCoreApplication::processEvents();
    }

  private slots:
    void initTestCase() { UseTestSettings("test_radio_menu"); }

    void init() { startOnRadio(testing::ProgrammedRadioMemory()); }

    void cleanup() { stopProgram(); }

    void readFromTheMenuShowsTheRadiosChannels() {
        prompter_->answers = {MsgAnswer::Ok};
        press(QKeySequence(Qt::CTRL | Qt::Key_R));
        QVERIFY(waitForTransferEnd());

        QCOMPARE(prompter_->texts(), (QStringList{"Read data from radio.\r\nDo you wish continue?",
                                                  "Read Data Completed."}));
        FrmCommChInfo* grid = window_->channelGrid();
        QVERIFY(grid);
        QCOMPARE(grid->cellText(2, 1), QStringLiteral("446.00625"));
        QCOMPARE(grid->cellText(3, 1), QStringLiteral("446.01875"));
        QVERIFY2(grid->cellText(4, 1).isEmpty(), "channel 3 is not in the radio");
        QCOMPARE(grid->cellText(46, 1), QStringLiteral("446.55000"));
        QCOMPARE(grid->cellText(46, 3), QStringLiteral("D023N"));
        QVERIFY(window_->windowTitle().endsWith(QStringLiteral("[File Name:new.dat]")));
    }

    // Undo and redo of a channel typed into the grid; the modified state follows.
    void undoAndRedoAGridEdit() {
        FrmCommChInfo* grid = window_->channelGrid();
        QVERIFY(grid);
        QVERIFY(!IsDocumentModified(State()));
        QVERIFY(!undoEntry()->isEnabled());
        const QString before = grid->cellText(11, 1); // channel 10 of the band template
        QVERIFY(!before.isEmpty());
        grid->setCurrentCell(11, 1);
        QTest::keyClick(grid->table(), Qt::Key_Return);
        QVERIFY(grid->activeEditor());
        QTest::keyClicks(grid->activeEditor(), "446.3");
        QTest::keyClick(grid->activeEditor(), Qt::Key_Return);
        QCOMPARE(ChannelByNumber(State(), 10)->RxFreq.str(), std::string("44630000"));
        QCOMPARE(undoEntry()->text(), QStringLiteral("&Undo channel edit"));

        press(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(grid->cellText(11, 1), before);
        QVERIFY(!IsDocumentModified(State()));
        QCOMPARE(redoEntry()->text(), QStringLiteral("&Redo channel edit"));

        press(QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(ChannelByNumber(State(), 10)->RxFreq.str(), std::string("44630000"));
        QCOMPARE(grid->cellText(11, 1), QStringLiteral("446.30000"));
        QVERIFY(IsDocumentModified(State()));
    }

    // One batch Apply is one step, and undoing it gives back every channel byte for byte.
    void undoOfABatchApplyGivesBackEveryChannel() {
        const RadioImage before = PackedImage();
        FrmCHBatch batch;
        batch.findChild<QLineEdit*>(QStringLiteral("Text2_1"))->setText(QStringLiteral("12.5"));
        batch.controls().commandApply->click();
        QCOMPARE(int(State().Doc.ChannelCount), 128);
        QCOMPARE(ChannelHistory().count(), 1);
        QCOMPARE(undoEntry()->text(), QStringLiteral("&Undo batch edit"));

        window_->UndoCommand();
        QVERIFY(PackedImage() == before);
        window_->RedoCommand();
        QCOMPARE(int(State().Doc.ChannelCount), 128);
    }

    // A read replaces the document: what could be undone belonged to the one before.
    void historyIsEmptyAfterARead() {
        window_->UndoCommand(); // nothing to undo: nothing happens
        DeleteChannel(State(), 1);
        RecordChannelChange("undo.Delete", [] { DeleteChannel(State(), 2); });
        QCOMPARE(ChannelHistory().count(), 1);
        prompter_->answers = {MsgAnswer::Ok};
        press(QKeySequence(Qt::CTRL | Qt::Key_R));
        QVERIFY(waitForTransferEnd());
        QCOMPARE(ChannelHistory().count(), 0);
        QVERIFY(!undoEntry()->isEnabled());
    }

    // The radio hangs up after 10 blocks and is back on the same path 300 ms later.
    void hangUpMidTransferAsksToRetry_data() {
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("retry");
        QTest::newRow("read, OK") << true << true;
        QTest::newRow("read, Cancel") << true << false;
        QTest::newRow("write, OK") << false << true;
        QTest::newRow("write, Cancel") << false << false;
    }

    void hangUpMidTransferAsksToRetry() {
        QFETCH(bool, read);
        QFETCH(bool, retry);
        const std::string link = (*home_ / "radio-link").string();
        radio_ = std::make_unique<testing::SimRadio>(
            home_->path(), testing::ProgrammedRadioMemory(),
            QStringList{"--hangup-after-blocks", "10", "--come-back-after", "300", "--link",
                        QString::fromStdString(link)});
        QVERIFY(radio_->started());
        qputenv("R4MXT_EXTRA_PORTS", link.c_str()); // the port list is read when the port opens
        AddChannel(State(), 100, "446.10000");
        const Document before = State().Doc;

        prompter_->answers = {MsgAnswer::Ok, retry ? MsgAnswer::Ok : MsgAnswer::Cancel};
        prompter_->whileShown = [](const ScriptedPrompter::Message& message) {
            if (message.text.startsWith(QStringLiteral("Check Connection")))
                QTest::qWait(900); // the user looks at the cable meanwhile
        };
        press(QKeySequence(Qt::CTRL | (read ? Qt::Key_R : Qt::Key_W)));
        QVERIFY(QTest::qWaitFor([this] { return !prompter_->messages.empty(); }, 5000));
        QVERIFY(waitForTransferEnd());

        QStringList expected{read ? "Read data from radio.\r\nDo you wish continue?"
                                  : "Write data to radio.\r\nDo you wish continue?",
                             "Check Connection. Retry or Cancel?"};
        if (retry)
            expected << (read ? "Read Data Completed." : "Write Data Completed.");
        QCOMPARE(prompter_->texts(), expected);
        QCOMPARE(prompter_->messages[1].details, QStringLiteral("The radio hung up."));
        QCOMPARE(prompter_->messages[1].buttons, MsgButtons::OkCancel);
        const std::vector<uint8_t> memory = radio_->stopAndReadMemory();
        if (read && retry) {
            QCOMPARE(window_->channelGrid()->cellText(46, 1), QStringLiteral("446.55000"));
        } else if (read) {
            QVERIFY2(State().Doc == before, "Cancel leaves the document as it was");
        } else {
            QCOMPARE(memory.size(), std::size_t(4096));
            QCOMPARE(memory[ChannelImageOffset(100)] == 0x1A, retry);
        }
    }

    void writeFromTheMenuSendsTheEditedDocument() {
        FrmCommChInfo* grid = window_->channelGrid();
        QVERIFY(grid);
        // Channel 10 typed into its row of the grid.
        grid->setCurrentCell(11, 1);
        QTest::keyClick(grid->table(), Qt::Key_Return);
        QVERIFY(grid->activeEditor());
        QTest::keyClicks(grid->activeEditor(), "446.3");
        QTest::keyClick(grid->activeEditor(), Qt::Key_Return);
        QVERIFY(ChannelByNumber(State(), 10));

        // 446.30000 MHz = 446300000 Hz
        writeWithCtrlWAndExpect(10, {0x1A, 0x99, 0xFF, 0x60});
    }

    // A dealer types a value and, without leaving the cell, writes to the radio: the value
    // still in the cell's editor is what the radio gets.
    void writeWhileACellIsBeingEditedSendsTheTypedValue() {
        typeWithoutLeavingTheCell(3, "446.4"); // channel 2
        if (QTest::currentTestFailed())
            return;
        // 446.40000 MHz = 446400000 Hz
        writeWithCtrlWAndExpect(2, {0x1A, 0x9B, 0x86, 0x00});
    }

    // The same with Save from the menu: the file holds the value still in the editor.
    void saveWhileACellIsBeingEditedStoresTheTypedValue() {
        typeWithoutLeavingTheCell(3, "446.4");
        if (QTest::currentTestFailed())
            return;
        const auto file = *home_ / "pending.dat";
        prompter_->saveNames = {QString::fromStdString(file.string())};
        QAction* save = menuAction(QStringLiteral("&Save"));
        QVERIFY(save);
        save->trigger();

        ProgramState reopened;
        reopened.DocumentPath = file.string();
        QVERIFY(!OpenDataFile(reopened).error);
        const ChannelRecord* channel = ChannelByNumber(reopened, 2);
        QVERIFY(channel);
        QCOMPARE(channel->RxFreq.str(), std::string("44640000"));
    }

  private:
    QAction* entry(const char* id) const {
        for (const auto& [action, captionId] : window_->captionedActions())
            if (std::string_view(captionId) == id)
                return action;
        qFatal("no menu entry %s", id);
    }
    QAction* undoEntry() const { return entry("mnuUndo"); }
    QAction* redoEntry() const { return entry("mnuRedo"); }
    static RadioImage PackedImage() {
        ClearImage(State().Image);
        PackImage(State());
        return State().Image;
    }

    // Ctrl+W, the question answered OK, then the four bytes of `number`'s receive frequency
    // in the simulated radio's memory.
    void writeWithCtrlWAndExpect(int number, const std::vector<uint8_t>& rxBytes) {
        prompter_->answers = {MsgAnswer::Ok};
        press(QKeySequence(Qt::CTRL | Qt::Key_W));
        QVERIFY(QTest::qWaitFor([this] { return !prompter_->messages.empty(); }, 5000));
        QVERIFY(waitForTransferEnd());
        QCOMPARE(prompter_->texts(), (QStringList{"Write data to radio.\r\nDo you wish continue?",
                                                  "Write Data Completed."}));
        const std::vector<uint8_t> memory = radio_->stopAndReadMemory();
        QCOMPARE(memory.size(), std::size_t(4096));
        const int at = ChannelImageOffset(number);
        QCOMPARE(std::vector<uint8_t>(memory.begin() + at, memory.begin() + at + 4), rxBytes);
    }

    // Opens the receive cell's editor of a grid row and types into it, leaving it open.
    void typeWithoutLeavingTheCell(int row, const char* text) {
        FrmCommChInfo* grid = window_->channelGrid();
        QVERIFY(grid);
        grid->setCurrentCell(row, 1);
        QTest::keyClick(grid->table(), Qt::Key_Return);
        QWidget* editor = grid->activeEditor();
        QVERIFY(editor);
        QTest::keyClicks(editor, text); // replaces the cell's text, which is selected whole
        QVERIFY(editor->isVisible());
        const ChannelRecord* channel = ChannelByNumber(State(), row - 1);
        QVERIFY2(!channel || channel->RxFreq.str() != "44640000", "stored before leaving the cell");
    }

    QAction* menuAction(const QString& caption) const {
        for (QAction* action : window_->menuBar()->findChildren<QAction*>())
            if (action->text() == caption)
                return action;
        return nullptr;
    }
};

QTEST_MAIN(TestRadioMenu)
#include "test_radio_menu.moc"
