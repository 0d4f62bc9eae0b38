// The batch channel editor driven through its controls, headless, over its own program state.
#include "editors/channels/channel_grid.h"
#include "editors/channels/commit_cell.h"
#include "editors/channels/frm_ch_batch.h"
#include "fresh_program.h"
#include "list_entries.h"
#include "model/batch_selection.h"
#include "model/channels.h"
#include "model/file_io.h"
#include "shell/app_state.h"
#include "shell/scripted_prompter.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <memory>

using namespace r4mxt;
using namespace r4mxt::ui;

namespace {

// Looks a control up by object name among the window's descendants. A name that is not found
// aborts the whole test run through qFatal instead of failing one row, so a renamed control in the
// editor shows up at once. T defaults to QWidget for checks that only need the enabled or visible
// state.
template <typename T = QWidget> T* Child(const FrmCHBatch& window, const QString& name) {
    T* child = window.findChild<T*>(name);
    if (!child)
        qFatal("no control %s", qPrintable(name));
    return child;
}

// Sets the state directly rather than clicking. QAbstractButton::setChecked emits toggled only
// when the state actually changes, so checking a button that is already checked fires nothing.
void Check(const FrmCHBatch& window, const QString& name, bool on) {
    Child<QAbstractButton>(window, name)->setChecked(on);
}

// Reads the selection file the editor writes into the program folder. A missing or unreadable file
// yields an empty byte vector, so a later comparison with the expected record fails rather than
// dereferencing nothing.
Bytes BatchFunBytes() {
    return ReadFileBytes(State().ProgramDir + "/BatchFun.ini").value_or(Bytes{});
}

} // namespace

// init starts a bare program for the 446 - 447 MHz band in a fresh temporary home, and cleanup
// drops that home. No files or channels carry over from one test to the next.
class TestBatchEditor : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::TempHome> home_;

  private slots:
    void initTestCase() { UseTestSettings("test_batch_editor"); }
    void init() {
        home_ = StartBareProgram("446 - 447 MHz");
        // Resets the priority channel before each test. applyOnARangeDeletesOutsideIt expects to
        // find this same value again after its own priority channel has been deleted.
        State().Doc.Scan.PriorityChannel = 255;
    }
    void cleanup() { home_.reset(); }

    // Each row names buttons to uncheck, then buttons to check in the listed order, then the
    // controls that must end up enabled and disabled. The five lists group the controls that one
    // option governs. For example, "all channels again" checks Option1_1 and then Option1_0, and
    // it expects the range group to be disabled again.
    void enableRules_data() {
        QTest::addColumn<QStringList>("checked"); // buttons checked in this order
        QTest::addColumn<QStringList>("unchecked");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("disabled");
        const QStringList range{"Text1_0", "Text1_1", "Check4"};
        const QStringList offset{"Text2_2", "Option4_0", "Option4_1"};
        const QStringList ownSteps{"Text2_3", "Text2_4", "Option5_0", "Option5_1"};
        const QStringList decode{"Combo1_0", "Text2_5", "Option9_0", "Option9_1"};
        const QStringList encode{"Combo1_1", "Text2_6", "Option10_0", "Option10_1"};
        // With nothing toggled, only the decode group is enabled. The range, offset, own-step and
        // encode groups and Check3_1 all start disabled.
        QTest::newRow("defaults") << QStringList{} << QStringList{} << decode
                                  << range + offset + ownSteps + encode + QStringList{"Check3_1"};
        QTest::newRow("from channel")
            << QStringList{"Option1_1"} << QStringList{} << range << QStringList{};
        QTest::newRow("all channels again")
            << QStringList{"Option1_1", "Option1_0"} << QStringList{} << QStringList{} << range;
        QTest::newRow("offset") << QStringList{"Option3_1"} << QStringList{} << offset << ownSteps;
        QTest::newRow("own start")
            << QStringList{"Option3_2"} << QStringList{} << ownSteps << offset;
        QTest::newRow("same as receive") << QStringList{"Option3_2", "Option3_0"} << QStringList{}
                                         << QStringList{} << offset + ownSteps;
        QTest::newRow("random decode")
            << QStringList{"Check3_0"} << QStringList{} << QStringList{} << decode;
        // Unchecking Check3_2 enables the encode group and Check3_1. The next row then checks
        // Check3_1, which disables the encode group again but leaves Check3_1 itself enabled.
        QTest::newRow("own encode") << QStringList{} << QStringList{"Check3_2"}
                                    << encode + QStringList{"Check3_1"} << QStringList{};
        QTest::newRow("random encode") << QStringList{"Check3_1"} << QStringList{"Check3_2"}
                                       << QStringList{"Check3_1"} << encode;
        QTest::newRow("same as decode again") << QStringList{"Check3_2"} << QStringList{}
                                              << QStringList{} << encode + QStringList{"Check3_1"};
    }
    // Each row builds a fresh window, so toggles from earlier rows never carry over. Unchecking
    // runs before checking so that a row such as "random encode" can free Check3_1 before it ticks
    // it.
    void enableRules() {
        QFETCH(QStringList, checked);
        QFETCH(QStringList, unchecked);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, disabled);
        FrmCHBatch window;
        for (const QString& name : unchecked)
            Check(window, name, false);
        for (const QString& name : checked)
            Check(window, name, true);
        for (const QString& name : enabled)
            QVERIFY2(Child(window, name)->isEnabled(), qPrintable(name));
        for (const QString& name : disabled)
            QVERIFY2(!Child(window, name)->isEnabled(), qPrintable(name));
    }

    // Uses click rather than setChecked so the window's own handlers run. Ticking Reverse must
    // clear Talk Around, and ticking Talk Around again must clear Reverse.
    void talkAroundAndReverseExcludeEachOther() {
        FrmCHBatch window;
        QCheckBox* talkAround = Child<QCheckBox>(window, "Check1_3");
        QCheckBox* reverse = Child<QCheckBox>(window, "Check1_4");
        talkAround->click();
        QVERIFY(talkAround->isChecked());
        reverse->click();
        QVERIFY(reverse->isChecked());
        QVERIFY(!talkAround->isChecked());
        talkAround->click();
        QVERIFY(!reverse->isChecked());
    }

    // Each row gives a box, the text typed into it, and the text expected once editing finishes.
    // Range boxes clamp to 1..128 and turn empty or 0 into 1. Start boxes clamp into 446 - 447 MHz
    // and show five decimals. Step and offset boxes drop trailing zeros, a lone "." becomes 0, and
    // an empty interval becomes 0.
    void boxesNormalise_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("range empty") << "Text1_0"
                                     << ""
                                     << "1";
        QTest::newRow("range above") << "Text1_1"
                                     << "200"
                                     << "128";
        QTest::newRow("range zero") << "Text1_0"
                                    << "0"
                                    << "1";
        QTest::newRow("range inside") << "Text1_1"
                                      << "17"
                                      << "17";
        QTest::newRow("start below the band") << "Text2_0"
                                              << "445"
                                              << "446.00000";
        QTest::newRow("start above the band") << "Text2_3"
                                              << "512.5"
                                              << "447.00000";
        QTest::newRow("start inside") << "Text2_0"
                                      << "446.5"
                                      << "446.50000";
        QTest::newRow("step trailing zeros") << "Text2_1"
                                             << "12.500"
                                             << "12.5";
        QTest::newRow("offset trailing zeros") << "Text2_2"
                                               << "0.10000"
                                               << "0.1";
        QTest::newRow("step no number") << "Text2_4"
                                        << "."
                                        << "0";
        QTest::newRow("interval") << "Text2_5"
                                  << "7"
                                  << "7";
        QTest::newRow("interval empty") << "Text2_6"
                                        << ""
                                        << "0";
    }
    // The window is never shown here, so focus never leaves the box. Emitting editingFinished by
    // hand stands in for leaving it, which means the normalisation has to hang on that signal for
    // these rows to pass.
    void boxesNormalise() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        FrmCHBatch window;
        QLineEdit* edit = Child<QLineEdit>(window, box);
        edit->setText(typed);
        emit edit->editingFinished();
        QCOMPARE(edit->text(), shown);
    }

    // Types key by key so that the input filters act as each character arrives, rather than the
    // finishing rules. The step box holds "1000" after "1500" is typed, the interval box drops the
    // dot and the letter and keeps "15", and the start box drops the "x".
    void typingFilters() {
        FrmCHBatch window;
        QLineEdit* step = Child<QLineEdit>(window, "Text2_1");
        step->clear();
        QTest::keyClicks(step, "1500");
        QCOMPARE(step->text(), QStringLiteral("1000"));
        QLineEdit* interval = Child<QLineEdit>(window, "Text2_5");
        interval->clear();
        QTest::keyClicks(interval, "1.5a");
        QCOMPARE(interval->text(), QStringLiteral("15"));
        QLineEdit* start = Child<QLineEdit>(window, "Text2_0");
        start->clear();
        QTest::keyClicks(start, "44x6.1");
        QCOMPARE(start->text(), QStringLiteral("446.1"));
    }

    // Fills the whole selection file with 0x55, so any byte the editor never writes stays
    // recognisable. Because byte 3 is nonzero, Field_3 starts out visible.
    void selectionIsStoredAndShown() {
        Bytes stored(kBatchFunSize, 0x55);
        QVERIFY(WriteFileAtomically(home_->path() / "BatchFun.ini", stored));
        State().BatchFun = LoadBatchFun(State().ProgramDir);
        FrmCHBatch window;
        window.show();
        QVERIFY(Child(window, "Field_3")->isVisibleTo(&window));

        // Unticking Check2_3 rewrites the file at once with only byte 3 zeroed, and it hides
        // Field_3.
        Child<QAbstractButton>(window, "Check2_3")->click();
        Bytes expected = stored;
        expected[3] = 0;
        QCOMPARE(BatchFunBytes(), expected);
        QVERIFY(!Child(window, "Field_3")->isVisibleTo(&window));

        // Select None zeroes the record byte of each entry in kBatchFields and hides each field's
        // box. Select All then sets each of those bytes to 1, and the file is compared after each
        // click.
        window.controls().commandSelNone->click();
        for (const BatchField& field : kBatchFields) {
            expected[field.recordByte] = 0;
            QVERIFY(!window.controls().fieldBox[field.selectionBox]->isVisibleTo(&window));
        }
        QCOMPARE(BatchFunBytes(), expected);
        window.controls().commandSelAll->click();
        for (const BatchField& field : kBatchFields)
            expected[field.recordByte] = 1;
        QCOMPARE(BatchFunBytes(), expected); // unused bytes kept all along
        // The in-memory record must hold the same twenty values as the file. Positions 5, 6, 9 to
        // 12, 14, 15, 18 and 19 belong to no field, so they still carry the original 0x55.
        QCOMPARE(State().BatchFun,
                 (BatchFunRecord{1,    1,    1,    1, 1,    0x55, 0x55, 1, 1,    0x55,
                                 0x55, 0x55, 0x55, 1, 0x55, 0x55, 1,    1, 0x55, 0x55}));
    }

    // Apply runs with the grid open and a 12.5 step. Grid row n+1 shows channel n, so row 2 is
    // channel 1 at 446.00000, and row 3 is one step higher at 446.01250, with transmit equal to
    // receive. Row 129 is channel 128. Unclamped it would sit at 446 + 127 × 0.0125 = 447.5875, so
    // it is held at the band's top, 447.00000, and no prompt is raised for that.
    void applyFillsEveryChannelAndRedrawsTheGrid() {
        ScriptedPrompter prompter;
        FrmCommChInfo grid;
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        FrmCHBatch window;
        // Counts editDialogRefresh emissions on the shared channel-window links. One Apply must
        // give exactly one.
        QSignalSpy editDialogRefreshes(&ChannelWindows(), &ChannelWindowLinks::editDialogRefresh);
        Child<QLineEdit>(window, "Text2_1")->setText(QStringLiteral("12.5"));
        window.controls().commandApply->click();
        QCOMPARE(editDialogRefreshes.count(), 1);

        QCOMPARE(int(State().Doc.ChannelCount), 128);
        const int rx = ColumnOf(ChannelField::RxFreq);
        const int tx = ColumnOf(ChannelField::TxFreq);
        QCOMPARE(grid.cellText(2, rx), QStringLiteral("446.00000"));
        QCOMPARE(grid.cellText(3, rx), QStringLiteral("446.01250"));
        QCOMPARE(grid.cellText(3, tx), QStringLiteral("446.01250"));
        QCOMPARE(grid.cellText(129, rx), QStringLiteral("447.00000"));
        QVERIFY(prompter.messages.empty()); // clamping says nothing
    }

    // Channels 1, 7 and 20 exist, and 20 is the priority channel. Select None is followed by
    // ticking transmit power alone, Option1_1, a range typed as 10 then 5, and Check4. Only
    // channel 7 survives: 1 and 20 lie outside 5..10 and are deleted. Channel 7 gets power 0, and
    // the priority falls back to the value set in init.
    void applyOnARangeDeletesOutsideIt() {
        for (const int n : {1, 7, 20})
            AddChannel(State(), n, "446.50000");
        State().Doc.Scan.PriorityChannel = 20;
        FrmCHBatch window;
        window.controls().commandSelNone->click();
        Check(window, "Check2_6", true); // transmit power only
        Check(window, "Option1_1", true);
        Child<QLineEdit>(window, "Text1_0")->setText(QStringLiteral("10"));
        Child<QLineEdit>(window, "Text1_1")->setText(QStringLiteral("5"));
        Check(window, "Check4", true);
        window.controls().commandApply->click();
        QCOMPARE(FillChannelNumberList(State()), (std::vector<int>{7}));
        QCOMPARE(int(ChannelByNumber(State(), 7)->TxPower), 0);
        QCOMPARE(int(State().Doc.Scan.PriorityChannel), 255);
    }

    // Each row gives the language index (1 for English, 2 for Chinese) and the expected title, the
    // page button before and after switching, the busy lock-out entries, the first tone entry and
    // the Reverse label.
    void textsInBothLanguages_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("valuesButton");
        QTest::addColumn<QString>("selectionButton");
        QTest::addColumn<QStringList>("busyLockout");
        QTest::addColumn<QString>("noTone");
        QTest::addColumn<QString>("reverse");
        QTest::newRow("English") << 1 << "Batch Channel Edit"
                                 << "Select Fields >>"
                                 << "<< Set Values" << QStringList{"Off", "Carrier", "Repeater"}
                                 << "None"
                                 << "Reverse";
        QTest::newRow("Chinese") << 2 << "批信道编辑"
                                 << "选择项目 >>"
                                 << "<< 设定数值" << QStringList{"关", "载波", "中继"} << "无"
                                 << "反向";
    }
    void textsInBothLanguages() {
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, valuesButton);
        QFETCH(QString, selectionButton);
        QFETCH(QStringList, busyLockout);
        QFETCH(QString, noTone);
        QFETCH(QString, reverse);
        // The language is set before the window is built, because its labels are read during
        // construction.
        State().LanguageIndex = language;
        FrmCHBatch window;
        QCOMPARE(window.windowTitle(), caption);
        QCOMPARE(window.Caption(), caption);
        QCOMPARE(window.controls().commandFun->text(), valuesButton);
        // commandFun switches to page 1 and relabels itself for the way back.
        window.controls().commandFun->click();
        QCOMPARE(window.controls().pages->currentIndex(), 1);
        QCOMPARE(window.controls().commandFun->text(), selectionButton);
        QCOMPARE(Entries(Child<QComboBox>(window, "Combo1_6")), busyLockout);
        QComboBox* tones = Child<QComboBox>(window, "Combo1_0");
        // The tone list must hold 283 entries, the first of which reads as no tone in the chosen
        // language.
        QCOMPARE(tones->count(), 283);
        QCOMPARE(tones->itemText(0), noTone);
        QCOMPARE(Child<QCheckBox>(window, "Check2_18")->text(), reverse);
        QCOMPARE(Child<QCheckBox>(window, "Check1_4")->text(), reverse);

        // Relabelling follows a language change and keeps the chosen entries.
        Child<QComboBox>(window, "Combo1_6")->setCurrentIndex(2);
        // 3 - language swaps 1 and 2. Relabel must change the title yet keep each list's chosen
        // entry, here index 2 of the busy lock-out list.
        State().LanguageIndex = 3 - language;
        window.Relabel();
        QVERIFY(window.windowTitle() != caption);
        QCOMPARE(Child<QComboBox>(window, "Combo1_6")->currentIndex(), 2);
    }
};

QTEST_MAIN(TestBatchEditor)
#include "test_batch_editor.moc"
