// The radio information, embedded message, model information and test data windows: what
// they show, what they store and what they refuse, in English and in Chinese.
#include "editors/channels/channel_history.h"
#include "editors/features/frm_emb_msg.h"
#include "editors/features/frm_emg.h"
#include "editors/features/frm_model_info.h"
#include "editors/features/frm_test_data.h"
#include "fresh_program.h"
#include "model/feature_values.h"
#include "model/file_io.h"
#include "model/image.h"
#include "shell/app_state.h"
#include "shell/scripted_prompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <stdexcept>

using namespace r4mxt;
using namespace r4mxt::ui;

namespace {

// Scans FeatureFields() in order and returns the first field whose member pointer matches. It
// throws instead of returning anything when no field matches, so a member that has no row fails
// the test at once.
const FeatureField& InfoRow(FeatureMember member) {
    for (const FeatureField& field : FeatureFields())
        if (field.member == member)
            return field;
    throw std::logic_error("no such row");
}

// Decodes the literal as UTF-8, so the Chinese texts the tests expect compare equal to the QString
// texts the windows show.
QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// The texts of the visible labels of a window.
QStringList LabelTexts(const QWidget& window) {
    // findChildren searches recursively and takes every QLabel, shown or not. Callers only test
    // `contains`, so the order of the labels does not matter.
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

void AddLanguages() {
    // The values are the State().LanguageIndex values that useLanguage stores. Tests treat 1 as
    // English and any other value as Chinese.
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 1;
    QTest::newRow("Chinese") << 2;
}

// Types each character as a key press carrying it (QTest types Latin-1 only).
void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // The key code is 0 and the character travels only as the event text, so characters
        // outside Latin-1 reach the line edit. Only a press is sent, with no release.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

std::string Line(const std::string& text) {
    // Stored lines are a NUL-terminated text followed by padding blanks. Comparing through TrimNul
    // keeps only the text that was typed, so the padding is not compared.
    return TrimNul(text);
}

} // namespace

// Each test starts from a fresh program state and a new scripted prompter. File dialogs take their
// names from the prompter's openNames or saveNames, and the messages it records are read back
// afterwards.
class TestInfoWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::TempHome> home_;
    // A test sets openNames or saveNames before clicking Load or Save. When no name is scripted
    // the dialog counts as cancelled, as the save-name test relies on.
    std::unique_ptr<ScriptedPrompter> prompter_;

    void useLanguage() {
        // QFETCH needs the "language" column, so call this only from tests whose data function is
        // AddLanguages.
        QFETCH(int, language);
        State().LanguageIndex = language;
    }

  private slots:
    void initTestCase() { UseTestSettings("test_info_windows"); }

    void init() {
        // Runs before every test function and every data row. The document, info and test blocks
        // therefore never carry over from one row to the next.
        home_ = StartFreshProgram("en_US");
        prompter_ = std::make_unique<ScriptedPrompter>();
    }

    void cleanup() {
        // The prompter is released before the temporary home, the reverse of the order init
        // creates them in.
        prompter_.reset();
        home_.reset();
    }

    // ---- radio information ----

    void radioInformationShowsTheBlockAsRead_data() { AddLanguages(); }
    void radioInformationShowsTheBlockAsRead() {
        useLanguage();
        RadioInfo& info = State().Info;
        // The serial is 16 bytes: "12345", a NUL, three blanks, then seven more blanks. The window
        // must show only "12345".
        info.SerialNumber = std::string("12345\0   ", 9) + std::string(7, ' ');
        info.RadioType = "R4MXT";
        // 7 is past the four-entry band list, so the list falls back to its first entry.
        info.InfoBand = 7; // no band: the first entry is shown
        info.Seller = std::string("Harbour Radio\0", 14);
        info.ServiceNote = "Battery contacts cleaned   ";
        // The copy taken before the window opens lets the check at the end prove that changing the
        // band and then rejecting stores nothing.
        const RadioInfo before = info;

        FrmEMG window;
        QCOMPARE(window.shownText(InfoRow(&RadioInfo::SerialNumber)), QStringLiteral("12345"));
        QCOMPARE(window.shownText(InfoRow(&RadioInfo::InfoBand)), QStringLiteral("136 - 174 MHz"));
        QCOMPARE(window.bandList()->count(), 4);
        QCOMPARE(window.shownText(InfoRow(&RadioInfo::RadioType)), QStringLiteral("R4MXT"));
        QCOMPARE(window.shownText(InfoRow(&RadioInfo::Seller)), QStringLiteral("Harbour Radio"));
        QCOMPARE(window.shownText(InfoRow(&RadioInfo::ServiceNote)),
                 QStringLiteral("Battery contacts cleaned"));
        QCOMPARE(window.shownText(InfoRow(&RadioInfo::VersionText)),
                 QString::fromStdString(info.VersionText));

        const bool english = State().LanguageIndex == 1;
        QCOMPARE(window.windowTitle(),
                 english ? QStringLiteral("Embedded Message") : Utf8("嵌入信息"));
        const QStringList labels = LabelTexts(window);
        QVERIFY2(labels.contains(english ? QStringLiteral("Serial Number") : Utf8("序列号")),
                 qPrintable(labels.join(',')));
        QVERIFY(labels.contains(english ? QStringLiteral("Description") : Utf8("描述")));
        QVERIFY(labels.contains(english ? QStringLiteral("Producted Date") : Utf8("生产日期")));

        // Nothing typed is taken: the boxes are locked and the record stays as it was.
        auto* serialBox = window.findChildren<QLineEdit*>().first();
        QVERIFY(serialBox->isReadOnly());
        // Picking another band before reject checks that a list change alone never reaches
        // State().Info.
        window.bandList()->setCurrentIndex(3);
        window.reject();
        QCOMPARE(State().Info, before);
    }

    void radioInformationBandByValue_data() {
        // Values 0 to 3 pick their own entry. Any value from 4 up, here 4 and 255, shows entry 0,
        // just as InfoBand 7 does above.
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << 0 << "136 - 174 MHz";
        QTest::newRow("2") << 2 << "400 - 480 MHz";
        QTest::newRow("3") << 3 << "446 - 447 MHz";
        QTest::newRow("4, no band") << 4 << "136 - 174 MHz";
        QTest::newRow("255, no band") << 255 << "136 - 174 MHz";
    }
    void radioInformationBandByValue() {
        QFETCH(int, band);
        QFETCH(QString, shown);
        State().Info.InfoBand = band;
        FrmEMG window;
        QCOMPARE(window.bandList()->currentText(), shown);
    }

    // ---- embedded message ----

    void messageLineStoresAsTyped_data() { AddLanguages(); }
    void messageLineStoresAsTyped() {
        useLanguage();
        State().Doc.Messages.Line1 = WithNul("HELLO");
        State().Doc.Messages.Line2 = std::string(32, 'Z');
        FrmEmbMsg window;
        QCOMPARE(window.windowTitle(), State().LanguageIndex == 1
                                           ? QStringLiteral("Embedded Message")
                                           : Utf8("嵌入信息"));
        QCOMPARE(window.text1(0)->text(), QStringLiteral("HELLO"));
        QCOMPARE(window.text1(1)->text(), QString(32, 'Z'));

        QLineEdit* line1 = window.text1(0);
        line1->clear();
        const QString full = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
        // The 33rd character is refused. The stored line is then the 32 characters with no NUL at
        // all.
        QTest::keyClicks(line1, full + QStringLiteral("6")); // the 33rd is not taken
        QCOMPARE(State().Doc.Messages.Line1.str(), full.toStdString());

        // Backspace leaves 31 characters. Storing appends a NUL, which keeps the line at 32 bytes.
        QTest::keyClick(line1, Qt::Key_Backspace);
        const std::string stored = State().Doc.Messages.Line1.str();
        QCOMPARE(stored, full.left(31).toStdString() + '\0');

        line1->clear();
        // Three characters are stored as 3 + 1 NUL + 28 blanks, which gives 32 bytes.
        QTest::keyClicks(line1, QStringLiteral("Hi "));
        QCOMPARE(State().Doc.Messages.Line1.str(),
                 std::string("Hi ") + '\0' + std::string(28, ' ')); // NUL, then blanks
        QCOMPARE(window.text1(1)->text(), QString(32, 'Z'));
    }

    // Each change of a line is a step of the document's history; undo shows the line again.
    void messageChangeIsUndoneAndShown() {
        State().Doc.Messages.Line1 = WithNul("OLD");
        // The history is cleared first, so the count reflects only this window. Selecting all and
        // then typing "N" must add exactly one step.
        DocumentHistory().clear();
        FrmEmbMsg window;
        window.text1(0)->selectAll();
        QTest::keyClicks(window.text1(0), QStringLiteral("N"));
        QCOMPARE(Line(State().Doc.Messages.Line1.str()), std::string("N"));
        QCOMPARE(DocumentHistory().count(), 1);

        DocumentHistory().undo();
        // Undo restores the padded form: "OLD", a NUL and 28 blanks. That is longer than
        // WithNul("OLD") by itself.
        QCOMPARE(State().Doc.Messages.Line1.str(), WithNul("OLD") + std::string(28, ' '));
        QCOMPARE(window.text1(0)->text(), QStringLiteral("OLD"));
        DocumentHistory().redo();
        QCOMPARE(window.text1(0)->text(), QStringLiteral("N"));
        QCOMPARE(DocumentHistory().count(), 1);
    }

    void messageLineRefusesWhatTheRadioCannotShow_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // é, € and 中 are each above 127 and are dropped one by one. "A" and "B" are kept, so the
        // line reads "AB".
        QTest::newRow("above 127") << Utf8("Aé€中B") << "AB";
        QTest::newRow("all ASCII") << "Ch 1 ~!"
                                   << "Ch 1 ~!";
    }
    void messageLineRefusesWhatTheRadioCannotShow() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        State().Doc.Messages.Line1 = WithNul("");
        FrmEmbMsg window;
        // TypeText sends these characters because QTest::keyClicks cannot type € or 中.
        TypeText(window.text1(0), typed);
        QCOMPARE(window.text1(0)->text(), kept);
        QCOMPARE(Line(State().Doc.Messages.Line1.str()), kept.toStdString());
    }

    void messageClipboardKeysAndEnter() {
        State().Doc.Messages.Line1 = WithNul("KEEP");
        FrmEmbMsg window;
        // The window is shown and exposed before any keys are sent, so that focus and the
        // clipboard shortcuts act on a live widget.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::clipboard()->setText(QStringLiteral("PASTED"));
        QLineEdit* line1 = window.text1(0);
        line1->setFocus();
        line1->selectAll();
        // Paste, cut and Shift+Insert are tried in turn on a fully selected line. None of them may
        // change "KEEP".
        for (const QKeySequence& keys :
             {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::CTRL | Qt::Key_X),
              QKeySequence(Qt::SHIFT | Qt::Key_Insert)})
            QTest::keySequence(line1, keys);
        QCOMPARE(line1->text(), QStringLiteral("KEEP"));
        QCOMPARE(Line(State().Doc.Messages.Line1.str()), std::string("KEEP"));
        QCOMPARE(line1->contextMenuPolicy(), Qt::NoContextMenu);

        QTest::keyClick(line1, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), window.text1(1));
        QCOMPARE(line1->text(), QStringLiteral("KEEP"));
    }

    // ---- model information ----

    void modelInformationShowsAndStoresNothing_data() { AddLanguages(); }
    void modelInformationShowsAndStoresNothing() {
        useLanguage();
        // Snapshots of the document and of BandText show that pressing OK leaves both exactly as
        // they were.
        const Document before = State().Doc;
        const std::string band = State().BandText;
        FrmModelInfo window;
        const bool english = State().LanguageIndex == 1;
        QCOMPARE(window.windowTitle(),
                 english ? QStringLiteral("Model Information") : Utf8("机型信息"));
        // The model list holds one entry and the band list holds four. The current band is taken
        // from State().BandText, and both lists are locked.
        QCOMPARE(window.combo1()->count(), 1);
        QCOMPARE(window.combo1()->currentText(), QStringLiteral("R4MXT"));
        QCOMPARE(window.combo2()->count(), 4);
        QCOMPARE(window.combo2()->currentText(), QString::fromStdString(band));
        QVERIFY(!window.combo1()->isEnabled());
        QVERIFY(!window.combo2()->isEnabled());
        const QStringList labels = LabelTexts(window);
        QVERIFY(labels.contains(english ? QStringLiteral("Model") : Utf8("机型")));
        QVERIFY(labels.contains(english ? QStringLiteral("Frequency") : Utf8("频段")));
        QCOMPARE(window.command1()->text(), english ? QStringLiteral("&OK") : Utf8("确定(&O)"));

        window.command1()->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(State().Doc == before);
        QCOMPARE(State().BandText, band);
    }

    // ---- test data ----

    void testDataBoxNormalisesAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Each row is typed one character at a time. "300" and "256" both end above 255 and show
        // "255", leading zeros are dropped, letters are refused, and a fourth digit is not taken,
        // so "1234" stays "123" rather than clamping.
        QTest::newRow("300") << "300"
                             << "255";
        QTest::newRow("255") << "255"
                             << "255";
        QTest::newRow("256") << "256"
                             << "255";
        QTest::newRow("leading zeros") << "007"
                                       << "7";
        QTest::newRow("letters refused") << "1a2"
                                         << "12";
        QTest::newRow("four digits") << "1234"
                                     << "123";
    }
    void testDataBoxNormalisesAsTyped() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        FrmTestData window;
        QLineEdit* box = window.text1(2);
        box->clear();
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), shown);
    }

    // A stored 42 shows as "42". Deleting it shows "0", and typing 9 then replaces that zero
    // instead of giving "09".
    void testDataClearedBoxShowsZero() {
        State().Test.TestData[3] = 42;
        FrmTestData window;
        QLineEdit* box = window.text1(3);
        QCOMPARE(box->text(), QStringLiteral("42"));
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->text(), QStringLiteral("0"));
        QTest::keyClick(box, Qt::Key_9);
        QCOMPARE(box->text(), QStringLiteral("9"));
    }

    // Enter moves on to the next box, which comes with its text selected, so typing replaces
    // it; the clipboard keys do nothing.
    void testDataEnterMovesOnAndSelects() {
        State().Test.TestData[0] = 10;
        State().Test.TestData[1] = 20;
        FrmTestData window;
        window.show();
        // The window must be active before it can take focus and shortcut keys.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.text1(0)->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("9"));
        QTest::keySequence(window.text1(0), QKeySequence(Qt::CTRL | Qt::Key_V));
        // The clipboard holds "9", but pasting is ignored and the box still shows 10.
        QCOMPARE(window.text1(0)->text(), QStringLiteral("10"));
        QTest::keyClick(window.text1(0), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), window.text1(1));
        // QTRY_COMPARE retries while processing events, so a selection made after the focus moved
        // is still seen.
        QTRY_COMPARE(window.text1(1)->selectedText(), QStringLiteral("20"));
        QTest::keyClicks(window.text1(1), "7");
        QCOMPARE(window.text1(1)->text(), QStringLiteral("7"));
    }

    void testDataWindowTexts_data() { AddLanguages(); }
    void testDataWindowTexts() {
        useLanguage();
        FrmTestData window;
        const bool english = State().LanguageIndex == 1;
        QCOMPARE(window.windowTitle(), english ? QStringLiteral("Test Data") : Utf8("测试数据"));
        QCOMPARE(window.commandLoad()->text(),
                 english ? QStringLiteral("&Load") : Utf8("加载(&L)"));
        QCOMPARE(window.commandSave()->text(),
                 english ? QStringLiteral("&Save") : Utf8("保存(&S)"));
        QCOMPARE(window.check1()->text(), english ? QStringLiteral("FM Radio") : Utf8("收音机"));
        const QStringList labels = LabelTexts(window);
        // These labels are the same in both languages, so one list serves both rows.
        for (const char* label : {"Freq", "PowerH", "PowerL", "SQH", "SQL", "VDV", "CDV", "DDV"})
            QVERIFY2(labels.contains(QLatin1String(label)), label);
    }

    void testDataLoadShowsEightAndOkStoresSixteen() {
        TestBlock file;
        // The file holds the bytes 200, 201, 202 and onward, one per byte of TestBlock. The boxes
        // show the first kShownBytes of them, and all 16 are checked after OK.
        for (std::size_t i = 0; i < file.size(); ++i)
            file[i] = static_cast<uint8_t>(200 + i);
        const std::string path = (*home_ / "aligned.ted").string();
        QVERIFY(WriteFileAtomically(path, Bytes(file.begin(), file.end())));
        State().Test.FmRadioFlag = 0;

        FrmTestData window;
        prompter_->openNames = {QString::fromStdString(path)};
        window.commandLoad()->click();
        for (int i = 0; i < FrmTestData::kShownBytes; ++i)
            QCOMPARE(window.text1(i)->text(), QString::number(200 + i));
        // A loaded file goes only into the boxes. State().Test keeps its zeroed block until OK.
        QVERIFY2(State().Test.TestData == TestBlock{}, "stored only on OK");
        window.check1()->setChecked(true);
        window.commandOk()->click();
        // OK stores the whole file, including the bytes that were never shown. It also stores the
        // FM Radio flag from the check box and the path of the loaded file.
        QCOMPARE(State().Test.TestData, file);
        QCOMPARE(int(State().Test.FmRadioFlag), 1);
        QCOMPARE(State().Test.TestDataPath, path);
    }

    void testDataCancelKeepsTestDataAndFlag() {
        State().Test.TestData.fill(5);
        State().Test.FmRadioFlag = 1;
        FrmTestData window;
        QVERIFY(window.check1()->isChecked());
        window.text1(0)->setText(QStringLiteral("99"));
        window.check1()->setChecked(false);
        // A file saved meanwhile stays written.
        const QString saved = QString::fromStdString((*home_ / "kept.ted").string());
        prompter_->saveNames = {saved};
        // Save writes the boxes as they stand, even though Cancel follows: byte 0 is the typed 99
        // and byte 15 is still 5.
        window.commandSave()->click();
        window.commandCancel()->click();
        TestBlock fives;
        fives.fill(5);
        QCOMPARE(State().Test.TestData, fives);
        QCOMPARE(int(State().Test.FmRadioFlag), 1);
        // Asking for up to 64 bytes and getting exactly 16 shows that the saved file is the
        // 16-byte block and no more.
        const auto bytes = ReadFileHead(saved.toStdString(), 64);
        QVERIFY(bytes);
        QCOMPARE(bytes->size(), std::size_t(16));
        QCOMPARE(int((*bytes)[0]), 99);
        QCOMPARE(int((*bytes)[15]), 5);
    }

    void testDataSaveProposesTheDocumentsName() {
        // The proposed name is the document's path with its extension changed to .ted, so
        // radio7.dat becomes radio7.ted.
        State().DocumentPath = (*home_ / "radio7.dat").string();
        FrmTestData window;
        window.commandSave()->click(); // cancelled: nothing written
        QCOMPARE(prompter_->proposedSaveNames,
                 QStringList{QString::fromStdString((*home_ / "radio7.ted").string())});
        QVERIFY(!std::filesystem::exists(*home_ / "radio7.ted"));
        QVERIFY(prompter_->messages.empty());
    }

    void testDataFileFailuresAreTold_data() { AddLanguages(); }
    void testDataFileFailuresAreTold() {
        useLanguage();
        const std::string shortFile = (*home_ / "short.ted").string();
        // An 8-byte file is too short for the block, so Load refuses it and the boxes keep showing
        // 3.
        QVERIFY(WriteFileAtomically(shortFile, Bytes(8, 1)));
        State().Test.TestData.fill(3);
        FrmTestData window;
        prompter_->openNames = {QString::fromStdString(shortFile)};
        window.commandLoad()->click();
        QCOMPARE(window.text1(0)->text(), QStringLiteral("3")); // the boxes keep their values
        // The folder does not exist, so the write fails. This is the second message, after the
        // read failure, and the checks expect that order.
        prompter_->saveNames = {QString::fromStdString((*home_ / "no/such/folder/x.ted").string())};
        window.commandSave()->click();
        const bool english = State().LanguageIndex == 1;
        QCOMPARE(prompter_->messages.size(), std::size_t(2));
        QVERIFY(prompter_->messages[0].text.startsWith(
            english ? QStringLiteral("The test data file could not be read")
                    : Utf8("无法读取测试数据文件")));
        QVERIFY(prompter_->messages[1].text.startsWith(
            english ? QStringLiteral("The test data file could not be written")
                    : Utf8("无法写入测试数据文件")));
    }
};

// QTEST_MAIN creates the application and runs every private slot as a test. The generated moc file
// is included because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestInfoWindows)
#include "test_info_windows.moc"
