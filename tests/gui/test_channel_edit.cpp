// The channel edit dialog beside the channel grid, driven by keys, headless, over its own
// program state.
#include "editors/channels/channel_edit.h"
#include "editors/channels/channel_grid.h"
#include "editors/channels/commit_cell.h"
#include "fresh_program.h"
#include "list_entries.h"
#include "model/channels.h"
#include "model/tones.h"
#include "model/trim.h"
#include "shell/app_state.h"
#include "shell/prompts.h"
#include "shell/scripted_prompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace r4mxt;
using namespace r4mxt::ui;

namespace {

// Decodes each literal explicitly as UTF-8, so the expected Chinese entries compare equal to what
// the dialog shows.
QStringList Utf8List(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

} // namespace

// openBoth builds the grid and the dialog per test. cleanup destroys them before unhooking the
// scripted prompter, which records messages instead of showing boxes, and before dropping the
// home.
class TestChannelEdit : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::TempHome> home_;
    ScriptedPrompter prompter_;
    std::unique_ptr<FrmCommChInfo> grid_;
    std::unique_ptr<FrmCHInfoEdit> dialog_;

    // The grid opens on the row given, then the dialog opens beside it.
    void openBoth(int row = kVfoRow) {
        grid_ = std::make_unique<FrmCommChInfo>();
        grid_->show();
        grid_->setCurrentCell(row, 1);
        dialog_ = std::make_unique<FrmCHInfoEdit>();
        dialog_->show();
        activateDialog();
    }
    // Key clicks only reach the dialog once it is the active window, so this waits for activation.
    void activateDialog() {
        QApplication::setActiveWindow(dialog_.get());
        QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    }
    QLineEdit* rxBox() const { return dialog_->frequencyBox(ChannelField::RxFreq); }
    QLineEdit* txBox() const { return dialog_->frequencyBox(ChannelField::TxFreq); }
    QComboBox* list(ChannelField field) const { return dialog_->list(field); }
    QCheckBox* check(ChannelField field) const { return dialog_->checkBox(field); }
    // Chooses an entry the way a person does: the list has the focus and the arrow keys move.
    void choose(QComboBox* combo, int index) {
        combo->setFocus();
        while (combo->currentIndex() < index)
            QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > index)
            QTest::keyClick(combo, Qt::Key_Up);
    }
    // Space on a focused check box toggles it through its key handling, as a user would.
    void toggle(QCheckBox* box) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
    }
    // In the empty state the receive box is empty but editable, and the transmit box is empty and
    // disabled. Each listed combo box holds a single blank entry and is disabled, and the three
    // check boxes are clear and disabled.
    void verifyEmptyState() {
        QVERIFY(rxBox()->text().isEmpty());
        QVERIFY(rxBox()->isEnabled());
        QVERIFY(txBox()->text().isEmpty());
        QVERIFY(!txBox()->isEnabled());
        for (ChannelField field :
             {ChannelField::RxTone, ChannelField::TxTone, ChannelField::OptSignal,
              ChannelField::SpUnmute, ChannelField::TxPower, ChannelField::Spacing,
              ChannelField::BusyLockout, ChannelField::PttId, ChannelField::AutodialIndex}) {
            QCOMPARE(Entries(list(field)), QStringList{" "});
            QVERIFY(!list(field)->isEnabled());
        }
        for (ChannelField field :
             {ChannelField::ScanAddNumber, ChannelField::Reverse, ChannelField::TalkAround}) {
            QVERIFY(!check(field)->isChecked());
            QVERIFY(!check(field)->isEnabled());
        }
    }
    // Throws rather than returning a null reference, so a channel deleted by mistake fails the
    // test at the lookup.
    const ChannelRecord& channel(int number) const {
        const ChannelRecord* found = ChannelByNumber(State(), number);
        if (!found)
            throw std::logic_error("channel missing");
        return *found;
    }

  private slots:
    void initTestCase() { UseTestSettings("test_channel_edit"); }

    // Every test uses the 400 - 480 MHz band. The shared current row starts at the VFO, and
    // messages from the previous test are cleared.
    void init() {
        home_ = StartBareProgram("400 - 480 MHz");
        prompter_.messages.clear();
        SetPrompter(&prompter_);
        ChannelWindows().CurrentChannelRow = kVfoRow;
    }
    void cleanup() {
        dialog_.reset();
        grid_.reset();
        SetPrompter(nullptr);
        home_.reset();
    }

    // The channel list holds VFO plus channels 1..128, 129 entries in all. Moving the grid to row
    // 4 shows channel 3. Choosing channel 7 moves the grid to row 8, keeps column 2, and updates
    // the shared CurrentChannelRow and the grid title.
    void followsTheGridAndTheGridFollowsIt() {
        AddChannel(State(), 3, "430.00000");
        AddChannel(State(), 7, "470.12500");
        openBoth();
        QCOMPARE(dialog_->windowTitle(), QString("Channel Edit"));
        QCOMPARE(dialog_->channelList()->count(), 129);
        QCOMPARE(dialog_->channelList()->itemText(0), QString("VFO"));
        QCOMPARE(dialog_->channelList()->itemText(128), QString("128"));

        grid_->setCurrentCell(4, 2);
        QCOMPARE(dialog_->channelList()->currentText(), QString("3"));
        QCOMPARE(rxBox()->text(), QString("430.00000"));
        QCOMPARE(txBox()->text(), QString("430.00000"));

        choose(dialog_->channelList(), 7);
        QCOMPARE(grid_->currentRow(), 8);
        QCOMPARE(grid_->currentColumn(), 2);
        QCOMPARE(ChannelWindows().CurrentChannelRow, 8);
        QCOMPARE(grid_->windowTitle(), QString("Channel Information[Channel - 7]"));
        QCOMPARE(rxBox()->text(), QString("470.12500"));

        // A change stored in the dialog is drawn in the grid row at once.
        choose(list(ChannelField::TxPower), 0);
        QCOMPARE(channel(7).TxPower, int16_t(0));
        QCOMPARE(grid_->cellText(8, 5), QString("Low"));
    }

    void emptyChannelAndTheVfo() {
        openBoth();
        QCOMPARE(dialog_->channelList()->currentText(), QString("VFO"));
        verifyEmptyState();
        rxBox()->setFocus();
        // Typing 450 and pressing Enter marks the VFO record in use, formats the box to five
        // decimals, and draws the value on grid row 1.
        QTest::keyClicks(rxBox(), "450");
        QTest::keyClick(rxBox(), Qt::Key_Return);
        QCOMPARE(State().Side.VfoRecord.InUse, int16_t(1));
        QCOMPARE(rxBox()->text(), QString("450.00000"));
        QCOMPARE(grid_->cellText(1, 1), QString("450.00000"));
        // Scan Add is never offered for the VFO.
        QVERIFY(!check(ChannelField::ScanAddNumber)->isEnabled());
        QVERIFY(check(ChannelField::TalkAround)->isEnabled());
        // Clearing the VFO's receive frequency keeps it.
        rxBox()->setFocus();
        rxBox()->selectAll();
        QTest::keyClick(rxBox(), Qt::Key_Backspace);
        QTest::keyClick(rxBox(), Qt::Key_Return);
        QCOMPARE(State().Side.VfoRecord.InUse, int16_t(1));
        QCOMPARE(rxBox()->text(), QString("450.00000"));
    }

    // Each language row gives the speaker-unmute and busy lock-out entries for each tone and
    // signalling combination. They are compared exactly as the dialog shows them, mixed scripts
    // included.
    void decodeToneSwitchesTheDependentLists_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("carrierFamily");
        QTest::addColumn<QStringList>("toneFamily");
        QTest::addColumn<QStringList>("busyWithoutTone");
        QTest::addColumn<QStringList>("busyWithTone");
        QTest::addColumn<QStringList>("busyWithBoth");
        QTest::newRow("English") << 1 << QStringList{"Carrier"}
                                 << QStringList{"QT/DQT", "QT/DQT + Opt.Sig.", "QT/DQT or Opt.Sig"}
                                 << QStringList{"Off", "Carrier"}
                                 << QStringList{"Off", "Carrier", "Repeater"}
                                 << QStringList{"Off", "Carrier", "Repeater", "Option Signalling"};
        QTest::newRow("Chinese") << 2 << Utf8List({"BUSY"})
                                 << Utf8List({"REPEAT", "QT/DQT +可选信令", "QT/DQT或可选信令"})
                                 << Utf8List({"关", "载波"}) << Utf8List({"关", "载波", "Repeater"})
                                 << Utf8List({"关", "载波", "Repeater", "可选信令"});
    }
    // With no decode tone, unmute offers only the carrier entry and busy lock-out offers Off and
    // Carrier. Choosing a tone gives the first tone-family entry and adds Repeater. Adding
    // optional signalling as well opens all three unmute entries and a fourth busy entry.
    void decodeToneSwitchesTheDependentLists() {
        QFETCH(int, language);
        QFETCH(QStringList, carrierFamily);
        QFETCH(QStringList, toneFamily);
        QFETCH(QStringList, busyWithoutTone);
        QFETCH(QStringList, busyWithTone);
        QFETCH(QStringList, busyWithBoth);
        State().LanguageIndex = language;
        AddChannel(State(), 5, "450.00000");
        openBoth(6);
        QComboBox* decode = list(ChannelField::RxTone);
        QComboBox* unmute = list(ChannelField::SpUnmute);
        QComboBox* busy = list(ChannelField::BusyLockout);
        QCOMPARE(decode->currentIndex(), 0);
        QCOMPARE(Entries(unmute), carrierFamily);
        QCOMPARE(Entries(busy), busyWithoutTone);

        choose(decode, 1);
        // The record stores the code for the chosen tone text, not the text itself. TrimNul
        // removes the padding before comparing.
        QCOMPARE(TrimNul(channel(5).RxTone.str()), ToneTextToCode(ToneList()[1], language));
        QVERIFY(TrimNul(channel(5).RxTone.str()) != kToneOff);
        QCOMPARE(Entries(unmute), toneFamily.mid(0, 1));
        QCOMPARE(Entries(busy), busyWithTone);
        choose(busy, 2);
        QCOMPARE(channel(5).BusyLockout, int16_t(2));

        choose(list(ChannelField::OptSignal), 1);
        QCOMPARE(channel(5).OptSignal, int16_t(1));
        QCOMPARE(Entries(unmute), toneFamily);
        QCOMPARE(Entries(busy), busyWithBoth);
        choose(unmute, 2);
        QCOMPARE(channel(5).SpUnmute, int16_t(2));
        QCOMPARE(unmute->currentText(), toneFamily[2]);

        // Back to "None": the lists shrink and the stored values that no longer fit are reset
        // by the store, which the dialog shows.
        choose(list(ChannelField::OptSignal), 0);
        QCOMPARE(Entries(unmute), toneFamily.mid(0, 1));
        QCOMPARE(channel(5).SpUnmute, int16_t(0));
        QCOMPARE(Entries(busy), busyWithTone);
        QCOMPARE(busy->currentText(), busyWithTone[2]);
        choose(decode, 0);
        QCOMPARE(Entries(unmute), carrierFamily);
        QCOMPARE(Entries(busy), busyWithoutTone);
        QCOMPARE(channel(5).BusyLockout, int16_t(1));
        QCOMPARE(busy->currentText(), busyWithoutTone[1]);
    }

    // Without a decode tone the busy lock-out list offers "Option Signalling" third; choosing
    // it stores the optional-signalling value and the dialog shows it again.
    void busyLockoutOnOptionalSignallingWithoutTone() {
        // Without a tone, entry 2 of the busy list stores the value 3, so list position and stored
        // value differ. Moving to row 1 and back checks that the dialog maps a stored 3 back to
        // that entry.
        AddChannel(State(), 8, "450.00000");
        openBoth(9);
        choose(list(ChannelField::OptSignal), 2);
        QCOMPARE(channel(8).OptSignal, int16_t(2));
        QComboBox* busy = list(ChannelField::BusyLockout);
        QCOMPARE(Entries(busy), (QStringList{"Off", "Carrier", "Option Signalling"}));
        choose(busy, 2);
        QCOMPARE(channel(8).BusyLockout, int16_t(3));
        QCOMPARE(busy->currentText(), QString("Option Signalling"));
        grid_->setCurrentCell(1, 1);
        grid_->setCurrentCell(9, 1);
        QCOMPARE(busy->currentText(), QString("Option Signalling"));
    }

    // With channels 4, 5 and 6 present, emptying channel 5's receive box deletes it and leaves 2
    // channels. Stored frequencies are eight digits with no point, so 460.00000 is kept as
    // "46000000".
    void clearingTheReceiveFrequencyDeletesTheChannel() {
        AddChannel(State(), 5, "450.00000");
        AddChannel(State(), 6, "460.00000");
        AddChannel(State(), 4, "440.00000");
        openBoth();
        grid_->setCurrentCell(6, 1);
        activateDialog();
        rxBox()->setFocus();
        rxBox()->selectAll();
        QTest::keyClick(rxBox(), Qt::Key_Backspace);
        QTest::keyClick(rxBox(), Qt::Key_Return);
        QVERIFY(!ChannelByNumber(State(), 5));
        QCOMPARE(State().Doc.ChannelCount, int16_t(2));
        QCOMPARE(channel(6).RxFreq.str(), std::string("46000000"));
        // The number now holds nothing: the dialog and the grid row show the empty state.
        QCOMPARE(dialog_->channelList()->currentText(), QString("5"));
        verifyEmptyState();
        QVERIFY(grid_->cellText(6, 1).isEmpty());
        QCOMPARE(grid_->cellText(7, 1), QString("460.00000"));
        // Typing a receive frequency there makes the channel again, with its defaults.
        rxBox()->setFocus();
        QTest::keyClicks(rxBox(), "455");
        QTest::keyClick(rxBox(), Qt::Key_Return);
        QCOMPARE(channel(5).RxFreq.str(), std::string("45500000"));
        QCOMPARE(txBox()->text(), QString("455.00000"));
        QVERIFY(list(ChannelField::RxTone)->isEnabled());
        QCOMPARE(grid_->cellText(6, 1), QString("455.00000"));
    }

    // Each toggle is stored immediately. Setting Reverse clears Talk Around and the other way
    // round, and clearing Talk Around leaves both at 0. Unticking Scan Add stores 0, and grid
    // column 6 shows "Del".
    void reverseAndTalkAroundExcludeEachOther() {
        AddChannel(State(), 2, "450.00000");
        openBoth(3);
        QCheckBox* reverse = check(ChannelField::Reverse);
        QCheckBox* talkAround = check(ChannelField::TalkAround);
        toggle(talkAround);
        QCOMPARE(channel(2).TalkAround, int16_t(1));
        toggle(reverse);
        QCOMPARE(channel(2).Reverse, int16_t(1));
        QCOMPARE(channel(2).TalkAround, int16_t(0));
        QVERIFY(reverse->isChecked() && !talkAround->isChecked());
        toggle(talkAround);
        QCOMPARE(channel(2).TalkAround, int16_t(1));
        QCOMPARE(channel(2).Reverse, int16_t(0));
        QVERIFY(!reverse->isChecked() && talkAround->isChecked());
        toggle(talkAround);
        QCOMPARE(channel(2).TalkAround, int16_t(0));
        QCOMPARE(channel(2).Reverse, int16_t(0));
        toggle(check(ChannelField::ScanAddNumber));
        QCOMPARE(channel(2).ScanAdd, int16_t(0));
        QCOMPARE(grid_->cellText(3, 6), QString("Del"));
    }

    // Without a transmit frequency the encode list and Reverse are unavailable; entering the
    // transmit box proposes the receive frequency, and Enter moves on like Tab.
    void transmitBoxKeysAndEnter() {
        AddChannel(State(), 9, "450.00000");
        {
            // Channel 9 is given Reverse 1 and then has its transmit frequency removed. The dialog
            // must show Reverse disabled and unchecked, and the encode list must hold only the
            // blank entry.
            ChannelRecord& record = *ChannelByNumber(State(), 9);
            record.Reverse = 1;
            SetChannelField(State(), record, ChannelField::TxFreq, "");
        }
        openBoth(10);
        QCOMPARE(Entries(list(ChannelField::TxTone)), QStringList{" "});
        QVERIFY(!list(ChannelField::TxTone)->isEnabled());
        QVERIFY(!check(ChannelField::Reverse)->isEnabled());
        QVERIFY(!check(ChannelField::Reverse)->isChecked());

        rxBox()->setFocus();
        rxBox()->selectAll();
        // Each event carries only text with Key_unknown, so the box's filter judges characters by
        // their text. Letters, the accented letter, the comma, the "x" and the CJK character are
        // dropped, which leaves "451.2". A Ctrl+V paste must not change it.
        for (const char* key : {"4", "a", "5", "é", "1", ",", ".", "x", "2", "中"}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                            QString::fromUtf8(key));
            QApplication::sendEvent(rxBox(), &press);
        }
        QCOMPARE(rxBox()->text(), QString("451.2"));
        QTest::keyClick(rxBox(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(rxBox()->text(), QString("451.2"));
        // Enter stores 45120000 and moves focus to the transmit box. That box proposes the receive
        // frequency, which is selected once pending events run. Enter there stores it and moves to
        // the decode list, and Enter on the decode list moves on to the encode list and stores the
        // off tone.
        QTest::keyClick(rxBox(), Qt::Key_Return);
        QCOMPARE(channel(9).RxFreq.str(), std::string("45120000"));
        QVERIFY(txBox()->hasFocus());
        QCOMPARE(txBox()->text(), QString("451.20000"));
        QApplication::processEvents();
        QCOMPARE(txBox()->selectedText(), QString("451.20000"));
        QTest::keyClick(txBox(), Qt::Key_Return);
        QCOMPARE(channel(9).TxFreq.str(), std::string("45120000"));
        QVERIFY(list(ChannelField::RxTone)->hasFocus());
        QVERIFY(list(ChannelField::TxTone)->isEnabled());
        QVERIFY(check(ChannelField::Reverse)->isEnabled());
        QTest::keyClick(list(ChannelField::RxTone), Qt::Key_Return);
        QVERIFY(list(ChannelField::TxTone)->hasFocus());
        QCOMPARE(TrimNul(channel(9).RxTone.str()), std::string(kToneOff));
    }

    // 510 lies above the 480 MHz band edge. It raises exactly one warning and the box is corrected
    // to 480.00000. The receive value 441.5 is typed without Enter, so it is stored only when the
    // dialog closes, which also redraws the grid and marks the dialog closed.
    void outOfRangeIsCorrectedAndClosingStoresThePendingEntry() {
        AddChannel(State(), 1, "450.00000");
        openBoth(2);
        txBox()->setFocus();
        txBox()->selectAll();
        QTest::keyClicks(txBox(), "510");
        QTest::keyClick(txBox(), Qt::Key_Return);
        QCOMPARE(prompter_.messages.size(), std::size_t(1));
        QCOMPARE(prompter_.messages[0].text, QString("Frequency is out of range."));
        QCOMPARE(prompter_.messages[0].icon, MsgIcon::Warning);
        QCOMPARE(txBox()->text(), QString("480.00000"));

        rxBox()->setFocus();
        rxBox()->selectAll();
        QTest::keyClicks(rxBox(), "441.5");
        QVERIFY(dialog_->close());
        QCOMPARE(channel(1).RxFreq.str(), std::string("44150000"));
        QCOMPARE(grid_->cellText(2, 1), QString("441.50000"));
        QVERIFY(!ChannelWindows().IsChannelEditOpen());
    }

    // A value typed in the dialog belongs to the channel it showed, even when the grid moves on
    // before the box is left.
    void pendingEntryStaysWithItsChannelWhenTheGridMoves() {
        // 452 is typed for channel 1, and then the grid moves to channel 2 before the box is left.
        // The value goes to channel 1, channel 2 keeps 460, and the box then shows channel 2's
        // value.
        AddChannel(State(), 1, "450.00000");
        AddChannel(State(), 2, "460.00000");
        openBoth(2);
        rxBox()->setFocus();
        rxBox()->selectAll();
        QTest::keyClicks(rxBox(), "452");
        grid_->setCurrentCell(3, 1);
        QCOMPARE(channel(1).RxFreq.str(), std::string("45200000"));
        QCOMPARE(channel(2).RxFreq.str(), std::string("46000000"));
        QCOMPARE(rxBox()->text(), QString("460.00000"));
    }

    // Labels, check-box texts and list entries come from the Chinese texts. Choosing spacing entry
    // 0 stores the same value 0 as in English, and grid column 9 shows the Chinese entry.
    void labelsInChinese() {
        State().LanguageIndex = 2;
        AddChannel(State(), 1, "450.00000");
        openBoth(2);
        QCOMPARE(dialog_->windowTitle(), QString::fromUtf8("信道编辑"));
        QStringList labels;
        for (QLabel* label : dialog_->findChildren<QLabel*>())
            labels << label->text();
        for (const char* text :
             {"信道", "接收频率", "发射频率", "CTCSS/DCS 解码", "CTCSS/DCS 编码", "可选信令",
              "SP不静音", "发射功率", "宽/窄带", "遇忙锁定", "PTT ID", "自动拨号存储器"})
            QVERIFY2(labels.contains(QString::fromUtf8(text)), text);
        QCOMPARE(check(ChannelField::Reverse)->text(), QString::fromUtf8("倒频"));
        QCOMPARE(check(ChannelField::TalkAround)->text(), QString::fromUtf8("脱网"));
        QCOMPARE(list(ChannelField::TxPower)->currentText(), QString::fromUtf8("高"));
        QCOMPARE(Entries(list(ChannelField::Spacing)), Utf8List({"12.5K(窄带)", "25K(宽带)"}));
        QCOMPARE(list(ChannelField::RxTone)->currentText(), QString::fromUtf8("无"));
        // A choice in Chinese is stored as the same value.
        choose(list(ChannelField::Spacing), 0);
        QCOMPARE(channel(1).Spacing, int16_t(0));
        QCOMPARE(grid_->cellText(2, 9), QString::fromUtf8("12.5K(窄带)"));
    }
};

QTEST_MAIN(TestChannelEdit)
#include "test_channel_edit.moc"
