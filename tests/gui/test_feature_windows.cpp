// The function setup, key setting and scan windows: what each shows for a stored value, what
// it stores back and stores on a change, and the rules that tie one control to another, in
// English and Chinese; their changes as steps of the one undo history.
#include "editors/channels/channel_history.h"
#include "editors/channels/commit_cell.h"
#include "editors/features/frm_key_assignm.h"
#include "editors/features/frm_opt_features.h"
#include "editors/features/frm_scan_info.h"
#include "fresh_program.h"
#include "list_entries.h"
#include "model/channels.h"
#include "model/initial_values.h"
#include "shell/app_state.h"
#include "shell/scripted_prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

using namespace r4mxt;
using namespace r4mxt::ui;

namespace {

// Chooses an entry as the user does: the list reports it activated.
void Choose(QComboBox* list, const QString& text) {
    // QComboBox emits activated only for user interaction, never for setCurrentIndex, so the
    // signal is emitted here by hand. That is what reaches the windows' store handlers. A missing
    // entry fails the test with its text.
    const int index = list->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Dereferences the channel without a check, so callers must name a channel that exists.
QString Transmit(int number) {
    return QString::fromStdString(ChannelByNumber(State(), number)->TxFreq.str());
}

} // namespace

// Every test builds a document of initial values in a band and a language via start(). The history
// is cleared there and in cleanup, so step counts start from zero.
class TestFeatureWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::TempHome> home_;
    ScriptedPrompter prompter_;

    // A document of initial values in a band, the language chosen.
    void start(int language, const char* band = "446 - 447 MHz") {
        // A bare program in the given band, then initial values and the language. The history is
        // cleared last, so setting initial values counts as no step.
        home_ = StartBareProgram(band);
        SetInitialValues(State());
        State().LanguageIndex = language;
        DocumentHistory().clear();
    }
    // Only declares the language column; each test adds its own rows.
    static void addLanguages() { QTest::addColumn<int>("language"); }

  private slots:
    void initTestCase() { UseTestSettings("test_feature_windows"); }
    void cleanup() {
        DocumentHistory().clear();
        home_.reset();
    }

    // ----- function setup -----

    void timeOutTimer_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("storedBack");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("storedAfter");
        // Columns are the stored index, the entry shown on opening, the value stored back on
        // opening, the entry then chosen, and the value stored after. The list has 41 places:
        // "Off" is 0, "15" is 1, "60" is 4 and "600" is 40. Index 41 lies outside, so it shows
        // "Off" and is stored back as 0.
        QTest::newRow("off, English") << 1 << 0 << "Off" << 0 << "600" << 40;
        QTest::newRow("off, Chinese") << 2 << 0 << "关" << 0 << "15" << 1;
        QTest::newRow("60 s, choose off") << 1 << 4 << "60" << 4 << "Off" << 0;
        QTest::newRow("outside the list, Chinese") << 2 << 41 << "关" << 0 << "600" << 40;
    }
    void timeOutTimer() {
        QFETCH(int, language);
        QFETCH(int, stored);
        start(language);
        State().Doc.Opt.TOT = static_cast<int16_t>(stored);
        FrmOptFeatures window;
        QComboBox* list = window.list(&OptFeatures::TOT);
        QCOMPARE(list->count(), 41);
        QTEST(list->currentText(), "shown");
        // Opening the window alone may rewrite the stored value, as the out-of-list row shows.
        QTEST(int(State().Doc.Opt.TOT), "storedBack");
        QFETCH(QString, chosen);
        Choose(list, chosen);
        QTEST(int(State().Doc.Opt.TOT), "storedAfter");
    }

    // A value no entry stands for shows as the first entry and is stored back as it.
    void listsStoreBackTheirFirstEntry_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("voxLevel");
        QTest::addColumn<QString>("shown");
        // A stored 0 matches no entry, so the first entry "1" is shown and 1 is stored back. A
        // stored 7 is kept as it is.
        QTest::newRow("English") << 1 << 0 << "1";
        QTest::newRow("Chinese") << 2 << 0 << "1";
        QTest::newRow("kept") << 1 << 7 << "7";
    }
    void listsStoreBackTheirFirstEntry() {
        QFETCH(int, language);
        QFETCH(int, voxLevel);
        QFETCH(QString, shown);
        start(language);
        State().Doc.Opt.VoxLevel = static_cast<int16_t>(voxLevel);
        FrmOptFeatures window;
        QCOMPARE(window.list(&OptFeatures::VoxLevel)->currentText(), shown);
        QCOMPARE(int(State().Doc.Opt.VoxLevel), shown.toInt());
        QCOMPARE(DocumentHistory().count(), 0); // showing is no step of its own
    }

    void voxFunctionEnablesItsSettings_data() {
        addLanguages();
        QTest::newRow("English") << 1;
        QTest::newRow("Chinese") << 2;
    }
    // The VOX box enables or disables level, delay, cancel operation and proceed tone together.
    // Each click stores 1 or 0 at once.
    void voxFunctionEnablesItsSettings() {
        QFETCH(int, language);
        start(language);
        State().Doc.Opt.VoxFunction = 0;
        FrmOptFeatures window;
        const QList<QWidget*> dependent = {window.list(&OptFeatures::VoxLevel),
                                           window.list(&OptFeatures::VoxDelay),
                                           window.checkBox(&OptFeatures::CancelOperation),
                                           window.checkBox(&OptFeatures::VoxProceedTone)};
        for (QWidget* control : dependent)
            QVERIFY(!control->isEnabled());
        window.checkBox(&OptFeatures::VoxFunction)->click();
        QCOMPARE(State().Doc.Opt.VoxFunction, int16_t(1));
        for (QWidget* control : dependent)
            QVERIFY(control->isEnabled());
        window.checkBox(&OptFeatures::VoxFunction)->click();
        QCOMPARE(State().Doc.Opt.VoxFunction, int16_t(0));
        QVERIFY(!dependent.front()->isEnabled());
    }

    void vfoLockClearsAndDisablesVfoMode_data() {
        addLanguages();
        QTest::newRow("English") << 1;
        QTest::newRow("Chinese") << 2;
    }
    void vfoLockClearsAndDisablesVfoMode() {
        QFETCH(int, language);
        start(language);
        State().Side.VfoLock = 1; // not locked
        State().Doc.Opt.VfoMode = 1;
        FrmOptFeatures window;
        // This box is bound to the side settings, not to the optional features, and it is checked
        // when the stored VfoLock is 0.
        QCheckBox* lock = window.checkBox(&SideSettings::VfoLock);
        QCheckBox* mode = window.checkBox(&OptFeatures::VfoMode);
        QVERIFY(!lock->isChecked());
        QVERIFY(mode->isChecked() && mode->isEnabled());

        // Locking stores VfoLock 0 and also clears, disables and stores VfoMode 0. The history
        // shows one step for both stores.
        lock->click();
        QCOMPARE(State().Side.VfoLock, int16_t(0)); // the box shows the inverse
        QVERIFY(!mode->isChecked());
        QVERIFY(!mode->isEnabled());
        QCOMPARE(State().Doc.Opt.VfoMode, int16_t(0));
        QCOMPARE(DocumentHistory().count(), 1); // both stores are one step

        // Unlocking enables VFO Mode again but does not restore its check.
        lock->click();
        QCOMPARE(State().Side.VfoLock, int16_t(1));
        QVERIFY(mode->isEnabled());
        QVERIFY(!mode->isChecked());
    }

    // A locked VFO found in the document clears "VFO Mode" as the window shows it.
    void lockedVfoStoresVfoModeBack() {
        start(1);
        // 0 means locked. Opening the window checks the lock box and stores VfoMode 0 at once,
        // without any click.
        State().Side.VfoLock = 0;
        State().Doc.Opt.VfoMode = 1;
        FrmOptFeatures window;
        QVERIFY(window.checkBox(&SideSettings::VfoLock)->isChecked());
        QCOMPARE(State().Doc.Opt.VfoMode, int16_t(0));
    }

    void callResponseByFeatureFlag_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("storedBack");
        const QStringList english = {"Off",    "Vibration",          "Chord1",
                                     "Chord2", "Vibration + Chord1", "Vibration + Chord2"};
        // Flags[3] decides whether the vibration entries are offered. Stored values are places in
        // the full six-entry list. With the flag at 0, 3 shows "Chord2" and 2 shows "Chord1",
        // while 1 (Vibration) is not offered, shows "Off" and is stored back as 0. Place 6 is past
        // the full list and also falls back to "Off" and 0.
        QTest::newRow("no vibration, vibration stored")
            << 1 << 0 << 1 << QStringList{"Off", "Chord1", "Chord2"} << "Off" << 0;
        QTest::newRow("no vibration, chord kept")
            << 1 << 0 << 3 << QStringList{"Off", "Chord1", "Chord2"} << "Chord2" << 3;
        QTest::newRow("no vibration, Chinese")
            << 2 << 0 << 2 << QStringList{"关", "和弦1", "和弦2"} << "和弦1" << 2;
        QTest::newRow("vibration") << 1 << 1 << 4 << english << "Vibration + Chord1" << 4;
        QTest::newRow("above the list") << 1 << 1 << 6 << english << "Off" << 0;
    }
    void callResponseByFeatureFlag() {
        QFETCH(int, language);
        QFETCH(int, flag);
        QFETCH(int, stored);
        start(language);
        State().Flags[3] = static_cast<int16_t>(flag);
        State().Doc.Opt.CallResponse = static_cast<int16_t>(stored);
        FrmOptFeatures window;
        QComboBox* list = window.list(&OptFeatures::CallResponse);
        QTEST(Entries(list), "entries");
        QTEST(list->currentText(), "shown");
        QTEST(int(State().Doc.Opt.CallResponse), "storedBack");
    }

    // The choice stores its place in the full list, whichever entries are offered.
    void callResponseStoresItsPlaceInTheFullList() {
        // Without vibration, "Chord2" is the third entry offered, but it stores 3, its place in
        // the full list.
        start(1);
        State().Flags[3] = 0;
        FrmOptFeatures window;
        Choose(window.list(&OptFeatures::CallResponse), "Chord2");
        QCOMPARE(State().Doc.Opt.CallResponse, int16_t(3));
    }

    void boxesShownByFlagAndBand_data() {
        QTest::addColumn<QString>("band");
        QTest::addColumn<int>("companderFlag");
        QTest::addColumn<bool>("companderShown");
        QTest::addColumn<bool>("extensionShown");
        // In these rows the compander box shows only when Flags[4] is non-zero. The band extension
        // shows only in the 400 - 480 MHz band. Mic sensitivity and beep are hidden in every row,
        // and alert lock is shown.
        QTest::newRow("446-447") << "446 - 447 MHz" << 0 << false << false;
        QTest::newRow("400-480") << "400 - 480 MHz" << 1 << true << true;
        QTest::newRow("136-174") << "136 - 174 MHz" << 2 << true << false;
        QTest::newRow("200-260") << "200 - 260 MHz" << 0 << false << false;
    }
    void boxesShownByFlagAndBand() {
        QFETCH(QString, band);
        QFETCH(int, companderFlag);
        start(1, band.toLatin1().constData());
        State().Flags[4] = static_cast<int16_t>(companderFlag);
        FrmOptFeatures window;
        // isVisible() is false for every child of an unshown window, so the window must be exposed
        // before visibility is checked.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTEST(window.checkBox(&OptFeatures::Compander)->isVisible(), "companderShown");
        QTEST(window.checkBox(&SideSettings::BandExtension)->isVisible(), "extensionShown");
        QVERIFY(!window.list(&OptFeatures::MicSensitivity)->isVisible());
        QVERIFY(!window.checkBox(&OptFeatures::Beep)->isVisible());
        QVERIFY(window.checkBox(&SideSettings::AlertLock)->isVisible());
    }

    // Unchecking the band extension clamps the transmit frequencies again, as one step.
    void bandExtensionReclampsTransmitFrequencies() {
        // With the extension on, 500 MHz is kept above the 480 MHz band top and stored as
        // 50000000.
        start(2, "400 - 480 MHz");
        State().Side.BandExtension = 1;
        AddChannel(State(), 4, "500.00000");
        QCOMPARE(Transmit(4), QString("50000000"));
        FrmOptFeatures window;
        QCheckBox* extension = window.checkBox(&SideSettings::BandExtension);
        QVERIFY(extension->isChecked());
        QCOMPARE(extension->text(), QString("频段扩展"));
        // Unchecking clamps channel 4's transmit frequency to the band top, 48000000.
        extension->click();
        QCOMPARE(State().Side.BandExtension, int16_t(0));
        QCOMPARE(Transmit(4), QString("48000000"));

        // One undo brings back both the extension flag and the unclamped frequency. The open
        // window's box is checked again.
        DocumentHistory().undo();
        QCOMPARE(State().Side.BandExtension, int16_t(1));
        QCOMPARE(Transmit(4), QString("50000000"));
        QVERIFY(extension->isChecked());
    }

    void captionsInBothLanguages_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("totLabel");
        QTest::addColumn<QString>("voicePrompt");
        // Columns are the window caption, the TOT label and the voice prompt entries joined by
        // commas, per language.
        QTest::newRow("English") << 1 << "Function Setup"
                                 << "Time Out Timer(TOT)[s]"
                                 << "Off,Chinese,English";
        QTest::newRow("Chinese") << 2 << "功能设定"
                                 << "发射限时(TOT)[秒]"
                                 << "关,中文,英文";
    }
    void captionsInBothLanguages() {
        QFETCH(int, language);
        QFETCH(QString, voicePrompt);
        start(language);
        FrmOptFeatures window;
        QTEST(window.Caption(), "caption");
        QTEST(window.label(&OptFeatures::TOT)->text(), "totLabel");
        QCOMPARE(Entries(window.list(&OptFeatures::VoicePrompt)).join(','), voicePrompt);
    }

    // Relabelling takes every text again and keeps what is shown.
    void relabelFollowsTheLanguage() {
        start(1);
        // TxPowerAll 2 shows "High". After switching to language 2, Relabel shows "高" for the same
        // stored 2.
        State().Doc.Opt.TxPowerAll = 2;
        FrmOptFeatures window;
        QCOMPARE(window.list(&OptFeatures::TxPowerAll)->currentText(), QString("High"));
        State().LanguageIndex = 2;
        window.Relabel();
        QCOMPARE(window.Caption(), QString("功能设定"));
        QCOMPARE(window.list(&OptFeatures::TxPowerAll)->currentText(), QString("高"));
        QCOMPARE(State().Doc.Opt.TxPowerAll, int16_t(2));
    }

    // The PTT ID codes are kept though not shown; their boxes take DTMF characters only.
    void pttIdCodeTakesDtmfCharacters() {
        start(1);
        FrmOptFeatures window;
        QLineEdit* code = window.textBox(&OptFeatures::BotCode); // enabled with "BOT"
        QCOMPARE(code->text(), QString("12345"));
        code->clear();
        // Letters are uppercased and characters outside the accepted set are dropped. Traced: "a"
        // becomes "A", "E" is refused, "d" becomes "D" and "x" is refused, leaving "1A#*D9".
        QTest::keyClicks(code, "1aE#*d9x");
        QCOMPARE(code->text(), QString("1A#*D9"));
        // Typing alone does not store; CommitPendingEdit does. The field is padded with spaces to
        // 16 characters: six typed plus ten spaces.
        window.CommitPendingEdit();
        QCOMPARE(State().Doc.Opt.BotCode.str(), std::string("1A#*D9          "));
    }

    // ----- scan -----

    void revertListByPriorityMode_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("revert");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("storedBack");
        QTest::addColumn<bool>("priorityEnabled");
        QTest::addColumn<bool>("lookBackEnabled");
        const QStringList all = {"Selected", "Selected+Talk Back", "Priority",
                                 "Priority+Talk Back"};
        // Priority mode 0 offers the first two revert entries, mode 1 all four, and mode 2 the
        // last two. Stored values are places in the full list, and a value the mode does not offer
        // moves to the offered entry with the same talk-back choice. Mode 0 turns 3 into 1, and
        // mode 2 turns 1 into 3. The priority channel list is enabled only in mode 1, and the
        // look-back lists in modes 1 and 2.
        QTest::newRow("none") << 1 << 0 << 1 << all.mid(0, 2) << "Selected+Talk Back" << 1 << false
                              << false;
        QTest::newRow("none, priority stored")
            << 1 << 0 << 3 << all.mid(0, 2) << "Selected+Talk Back" << 1 << false << false;
        QTest::newRow("fixed") << 1 << 1 << 3 << all << "Priority+Talk Back" << 3 << true << true;
        QTest::newRow("selected") << 1 << 2 << 2 << all.mid(2) << "Priority" << 2 << false << true;
        QTest::newRow("selected, Chinese")
            << 2 << 2 << 1 << QStringList{"优先", "优先+回话"} << "优先+回话" << 3 << false << true;
    }
    void revertListByPriorityMode() {
        QFETCH(int, language);
        QFETCH(int, mode);
        QFETCH(int, revert);
        start(language);
        // Channel 3 exists, so priority channel 3 refers to a real channel.
        AddChannel(State(), 3, "446.10000");
        State().Doc.Scan.PriorityChannel = 3;
        State().Doc.Scan.PriorityMode = static_cast<int16_t>(mode);
        State().Doc.Scan.RevertChannel = static_cast<int16_t>(revert);
        FrmScanInfo window;
        QComboBox* list = window.list(&ScanSettings::RevertChannel);
        QTEST(Entries(list), "entries");
        QTEST(list->currentText(), "shown");
        QTEST(int(State().Doc.Scan.RevertChannel), "storedBack");
        QTEST(window.list(&ScanSettings::PriorityChannel)->isEnabled(), "priorityEnabled");
        QTEST(window.list(&ScanSettings::LookBackA)->isEnabled(), "lookBackEnabled");
        QTEST(window.list(&ScanSettings::LookBackB)->isEnabled(), "lookBackEnabled");
    }

    // Switching from "Fixd" with "Priority+Talk Back" to "None" keeps the talk back choice.
    void modeChangeKeepsTalkBack() {
        start(1);
        AddChannel(State(), 3, "446.10000");
        State().Doc.Scan.PriorityMode = 1;
        State().Doc.Scan.RevertChannel = 3;
        FrmScanInfo window;
        // Choosing "None" stores mode 0 and moves the revert value from 3 to 1 in the same step.
        // The history count is 1.
        Choose(window.list(&ScanSettings::PriorityMode), "None");
        QCOMPARE(State().Doc.Scan.PriorityMode, int16_t(0));
        QCOMPARE(window.list(&ScanSettings::RevertChannel)->currentText(),
                 QString("Selected+Talk Back"));
        QCOMPARE(State().Doc.Scan.RevertChannel, int16_t(1));
        QVERIFY(!window.list(&ScanSettings::PriorityChannel)->isEnabled());
        QCOMPARE(DocumentHistory().count(), 1);

        // Choosing "Selected" moves the revert value from 1 back to 3. Choosing plain "Priority"
        // then stores 2.
        Choose(window.list(&ScanSettings::PriorityMode), "Selected");
        QCOMPARE(window.list(&ScanSettings::RevertChannel)->currentText(),
                 QString("Priority+Talk Back"));
        QCOMPARE(State().Doc.Scan.RevertChannel, int16_t(3));
        Choose(window.list(&ScanSettings::RevertChannel), "Priority");
        QCOMPARE(State().Doc.Scan.RevertChannel, int16_t(2));
    }

    void scanTimes_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("storedBack");
        // Values are tenths of a second over a nine-entry list: 35 shows "3.5". A stored 12 lies
        // between entries, shows "1.0" and is stored back as 10. 50 shows "5.0" and is kept.
        QTest::newRow("in the list") << 1 << 35 << "3.5" << 35;
        QTest::newRow("between entries") << 2 << 12 << "1.0" << 10;
        QTest::newRow("above the list") << 1 << 50 << "5.0" << 50;
    }
    void scanTimes() {
        QFETCH(int, language);
        QFETCH(int, stored);
        start(language);
        // The same stored value goes into all four members through pointers to members, and each
        // is checked the same way.
        for (auto member : {&ScanSettings::LookBackA, &ScanSettings::LookBackB,
                            &ScanSettings::DropoutDelay, &ScanSettings::TxDwell})
            State().Doc.Scan.*member = static_cast<int16_t>(stored);
        FrmScanInfo window;
        for (auto member : {&ScanSettings::LookBackA, &ScanSettings::LookBackB,
                            &ScanSettings::DropoutDelay, &ScanSettings::TxDwell}) {
            QCOMPARE(window.list(member)->count(), 9);
            QTEST(window.list(member)->currentText(), "shown");
            QTEST(int(State().Doc.Scan.*member), "storedBack");
        }
        // Choosing "1.5" stores 15 tenths.
        Choose(window.list(&ScanSettings::TxDwell), "1.5");
        QCOMPARE(State().Doc.Scan.TxDwell, int16_t(15));
    }

    void priorityChannelList() {
        start(1);
        // Added out of order, yet listed by number as "5", "9". 255 names no channel, so the
        // lowest is selected and stored back.
        AddChannel(State(), 9, "446.10000");
        AddChannel(State(), 5, "446.20000");
        State().Doc.Scan.PriorityMode = 1;
        State().Doc.Scan.PriorityChannel = 255;
        FrmScanInfo window;
        QComboBox* list = window.list(&ScanSettings::PriorityChannel);
        QCOMPARE(Entries(list), (QStringList{"5", "9"}));
        QCOMPARE(list->currentText(), QString("5"));
        QCOMPARE(State().Doc.Scan.PriorityChannel, int16_t(5)); // the lowest, stored back
        Choose(list, "9");
        QCOMPARE(State().Doc.Scan.PriorityChannel, int16_t(9));

        // A channel added or deleted elsewhere rebuilds the list; the open window checks the
        // priority channel itself.
        RecordChannelChange("undo.Paste", [] { AddChannel(State(), 2, "446.30000"); });
        // The paste is recorded as a history step, and the open list rebuilds in number order
        // while keeping 9 selected.
        QCOMPARE(Entries(list), (QStringList{"2", "5", "9"}));
        QCOMPARE(list->currentText(), QString("9"));
        // Deleting the selected priority channel 9 moves the priority to 2, now the first entry.
        RecordChannelChange("undo.Delete",
                            [] { DeleteChannel(State(), 9, ChannelWindows().priorityCheck()); });
        QCOMPARE(Entries(list), (QStringList{"2", "5"}));
        QCOMPARE(list->currentText(), QString("2"));
        QCOMPARE(State().Doc.Scan.PriorityChannel, int16_t(2));

        DocumentHistory().undo(); // channel 9 and the priority channel come back
        QCOMPARE(Entries(list), (QStringList{"2", "5", "9"}));
        QCOMPARE(list->currentText(), QString("9"));
        QCOMPARE(State().Doc.Scan.PriorityChannel, int16_t(9));
    }

    void noChannelsLeaveThePriorityListEmptyAndDisabled() {
        start(1);
        // With no channels, the list is empty and disabled. The stored priority 7 is left alone
        // rather than stored back, and the look-back lists stay enabled.
        State().Doc.ChannelCount = 0;
        State().Doc.Scan.PriorityMode = 1;
        State().Doc.Scan.PriorityChannel = 7;
        FrmScanInfo window;
        QComboBox* list = window.list(&ScanSettings::PriorityChannel);
        QCOMPARE(list->count(), 0);
        QCOMPARE(list->currentText(), QString());
        QVERIFY(!list->isEnabled());
        QCOMPARE(State().Doc.Scan.PriorityChannel, int16_t(7));
        QVERIFY(window.list(&ScanSettings::LookBackA)->isEnabled());
    }

    // ----- keys -----

    void keyFunctions_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("storedBack");
        QTest::addColumn<int>("entries");
        // Columns are the stored function, the entry shown, the value stored back and the entry
        // count. 255, 10 and 17 match no function and show as None, stored back as 0. 11, 13 and
        // 16 are kept and add an eleventh entry for that function.
        QTest::newRow("none, English") << 1 << 255 << "None" << 0 << 10;
        QTest::newRow("none, Chinese") << 2 << 255 << "无" << 0 << 10;
        QTest::newRow("call") << 1 << 8 << "Call" << 8 << 10;
        QTest::newRow("from a radio, 11") << 1 << 11 << "Instantaneously Squelch Off" << 11 << 11;
        QTest::newRow("from a radio, 13, Chinese") << 2 << 13 << "键锁及备份" << 13 << 11;
        QTest::newRow("from a radio, 16") << 1 << 16 << "Scan+Temporary Delete" << 16 << 11;
        QTest::newRow("no function 10") << 1 << 10 << "None" << 0 << 10;
        QTest::newRow("no function 17") << 2 << 17 << "无" << 0 << 10;
    }
    void keyFunctions() {
        QFETCH(int, language);
        QFETCH(int, stored);
        start(language);
        for (auto member : {&KeyAssignment::KeyPf1, &KeyAssignment::KeyPf2,
                            &KeyAssignment::KeyPf1Long, &KeyAssignment::KeyPf2Long})
            State().Doc.Keys.*member = static_cast<int16_t>(stored);
        FrmKeyAssignm window;
        for (auto member : {&KeyAssignment::KeyPf1, &KeyAssignment::KeyPf2,
                            &KeyAssignment::KeyPf1Long, &KeyAssignment::KeyPf2Long}) {
            QTEST(window.list(member)->currentText(), "shown");
            QTEST(int(State().Doc.Keys.*member), "storedBack");
            QTEST(window.list(member)->count(), "entries");
        }
    }

    void keyChoiceStoresItsFunction() {
        start(1);
        State().Doc.Keys.KeyPf2Long = 14;
        FrmKeyAssignm window;
        // A stored 14 adds its own entry. Choosing "Check Power" stores 7, yet the open list keeps
        // its 11 entries.
        QCOMPARE(window.label(&KeyAssignment::KeyPf2Long)->text(), QString("PF2_1s"));
        Choose(window.list(&KeyAssignment::KeyPf2Long), "Check Power");
        QCOMPARE(State().Doc.Keys.KeyPf2Long, int16_t(7));
        // The function from the radio stays offered while the window is open, not after.
        QCOMPARE(window.list(&KeyAssignment::KeyPf2Long)->count(), 11);
        // A window built now, for the stored 7, offers only the usual 10 entries. It is destroyed
        // at the end of the statement.
        QCOMPARE(FrmKeyAssignm().list(&KeyAssignment::KeyPf2Long)->count(), 10);
        // Undo restores 14, and the open window shows its entry again because it still lists it.
        DocumentHistory().undo();
        QCOMPARE(State().Doc.Keys.KeyPf2Long, int16_t(14));
        QCOMPARE(window.list(&KeyAssignment::KeyPf2Long)->currentText(),
                 QString("Instantaneously Monitor"));
    }

    // ----- the undo history -----

    // Feature changes and channel changes are steps of one history, undone in turn; an open
    // window shows what undo and redo put back.
    void featureChangesShareTheChannelHistory() {
        start(1);
        AddChannel(State(), 3, "446.10000");
        State().Doc.Opt.SquelchLevel = 4;
        FrmOptFeatures options;
        FrmKeyAssignm keys;
        // Three steps in one history: a channel edit, a squelch choice and a key choice. The undo
        // caption names the latest step.
        RecordChannelChange("undo.Edit", [] {
            SetChannelField(State(), *ChannelByNumber(State(), 3), ChannelField::RxFreq,
                            "446.20000");
        });
        Choose(options.list(&OptFeatures::SquelchLevel), "7");
        Choose(keys.list(&KeyAssignment::KeyPf1), "Scan");
        QCOMPARE(DocumentHistory().count(), 3);
        QCOMPARE(UndoCaption(), QString("&Undo setting"));

        DocumentHistory().undo();
        // Each undo is shown at once by the open window for that value. After two undos the
        // caption names the channel edit that is left.
        QCOMPARE(State().Doc.Keys.KeyPf1, int16_t(0));
        QCOMPARE(keys.list(&KeyAssignment::KeyPf1)->currentText(), QString("None"));
        DocumentHistory().undo();
        QCOMPARE(State().Doc.Opt.SquelchLevel, int16_t(4));
        QCOMPARE(options.list(&OptFeatures::SquelchLevel)->currentText(), QString("4"));
        QCOMPARE(UndoCaption(), QString("&Undo channel edit"));
        DocumentHistory().undo();
        QCOMPARE(QString::fromStdString(ChannelByNumber(State(), 3)->RxFreq.str()),
                 QString("44610000"));

        // Two redos bring back the channel edit and the squelch level. The redo caption then names
        // the key step still undone.
        DocumentHistory().redo();
        DocumentHistory().redo();
        QCOMPARE(State().Doc.Opt.SquelchLevel, int16_t(7));
        QCOMPARE(options.list(&OptFeatures::SquelchLevel)->currentText(), QString("7"));
        QCOMPARE(QString::fromStdString(ChannelByNumber(State(), 3)->RxFreq.str()),
                 QString("44620000"));
        QCOMPARE(RedoCaption(), QString("&Redo setting"));
    }

    // Undoing a step puts back only what the step changed: a value a window stored back when
    // it opened, after the step, stays.
    void undoKeepsWhatAWindowStoredBackLater() {
        start(1);
        AddChannel(State(), 3, "446.10000");
        // 255 matches no key function, so opening the key window stores it back as 0.
        State().Doc.Keys.KeyPf1 = 255;
        RecordChannelChange("undo.Edit", [] {
            SetChannelField(State(), *ChannelByNumber(State(), 3), ChannelField::RxFreq,
                            "446.20000");
        });
        {
            // Built after the step was recorded, so its store-back of 0 is no part of that step,
            // and the undo below leaves it at 0.
            FrmKeyAssignm keys; // stores 255 back as 0
        }
        QCOMPARE(State().Doc.Keys.KeyPf1, int16_t(0));
        DocumentHistory().undo();
        QCOMPARE(QString::fromStdString(ChannelByNumber(State(), 3)->RxFreq.str()),
                 QString("44610000"));
        QCOMPARE(State().Doc.Keys.KeyPf1, int16_t(0));
    }
};

// Builds the test runner's main function around this fixture.
QTEST_MAIN(TestFeatureWindows)
#include "test_feature_windows.moc"
