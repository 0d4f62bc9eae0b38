// The test-data mode and the radio information command against the simulated radio on its
// own pseudo-terminal, through the real serial layer: the test block read into the test data
// window and written back, the "FM Radio" flag in the information block, the radio
// information shown after its read, and a read followed by opening and closing these windows
// changing nothing of what the radio held.
#include "editors/features/frm_emg.h"
#include "editors/features/frm_model_info.h"
#include "editors/features/frm_test_data.h"
#include "fresh_program.h"
#include "model/feature_values.h"
#include "model/file_io.h"
#include "model/image.h"
#include "model/testdata.h"
#include "program_on_radio.h"
#include "shell/app_startup.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/scripted_prompter.h"
#include "support/sim_radio.h"
#include "support/temp_home.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>
#include <memory>

using namespace r4mxt;
using namespace r4mxt::ui;

namespace {

constexpr int kInfoByte = image::kRadioInfo; // bit 0: the radio has an FM receiver

TestBlock TestBlockOf(const std::vector<uint8_t>& memory) {
    TestBlock block;
    std::copy_n(memory.begin() + image::kTestBlock, block.size(), block.begin());
    return block;
}

QTreeWidgetItem* TreeNode(const frmMain& window, const char* key) {
    QTreeWidgetItem* root = window.categoryTree()->topLevelItem(0);
    for (int i = 0; root && i < root->childCount(); ++i)
        if (root->child(i)->data(0, Qt::UserRole).toString() == QLatin1String(key))
            return root->child(i);
    return nullptr;
}

} // namespace

class TestTestDataMode : public QObject, ProgramOnRadio {
    Q_OBJECT
    std::vector<uint8_t> memory_;

    // The radio on `memory`, the stored port pointing at it, the program started (in test-data
    // mode when asked) and the main window shown.
    void start(const std::vector<uint8_t>& memory, bool testDataMode) {
        memory_ = memory;
        startOnRadio(memory, [testDataMode](const testing::TempHome& home) {
            if (!testDataMode)
                return;
            QFile marker(QString::fromStdString((home / "TestData.ini").string()));
            QVERIFY(marker.open(QIODevice::WriteOnly));
            marker.write(kTestDataMarker);
        });
        QCOMPARE(State().Test.TestDataMode, testDataMode);
    }

    bool read() {
        prompter_->answers = {MsgAnswer::Ok};
        window_->ReadCommand();
        return WaitForTransferEnd(*window_) && prompter_->texts().endsWith("Read Data Completed.");
    }

    bool write() {
        prompter_->answers = {MsgAnswer::Ok};
        window_->WriteCommand();
        QDeadlineTimer started(5000);
        while (!window_->isTransferRunning() && !started.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return WaitForTransferEnd(*window_) && prompter_->texts().endsWith("Write Data Completed.");
    }

    // Runs the menu entry; a modal window it opens is handed to `whileShown`.
    void runEntry(const char* id, std::function<void(QDialog&)> whileShown = {}) {
        prompter_->onModal = [whileShown](QDialog& dialog) {
            if (whileShown)
                whileShown(dialog);
            return dialog.result();
        };
        QAction* action = window_->registryAction(id);
        QVERIFY2(action && action->isEnabled(), id);
        action->trigger();
    }

  private slots:
    void initTestCase() { UseTestSettings("test_test_data_mode"); }

    void cleanup() { stopProgram(); }

    void testDataModeOffersItsEntryAndNode_data() {
        QTest::addColumn<bool>("testDataMode");
        QTest::newRow("usual") << false;
        QTest::newRow("test-data mode") << true;
    }
    void testDataModeOffersItsEntryAndNode() {
        QFETCH(bool, testDataMode);
        start(testing::ProgrammedRadioMemory(), testDataMode);
        QCOMPARE(window_->registryAction("mnuTestData")->isVisible(), testDataMode);
        QCOMPARE(TreeNode(*window_, "N10") != nullptr, testDataMode);
        QCOMPARE(window_->categoryTree()->topLevelItem(0)->childCount(), testDataMode ? 7 : 6);
        if (testDataMode) {
            // Between the embedded message and the local message.
            QTreeWidgetItem* root = window_->categoryTree()->topLevelItem(0);
            const int at = root->indexOfChild(TreeNode(*window_, "N10"));
            QCOMPARE(root->child(at - 1)->data(0, Qt::UserRole).toString(), QStringLiteral("N8"));
            QCOMPARE(root->child(at + 1)->data(0, Qt::UserRole).toString(), QStringLiteral("N9"));
        }
    }

    // The test block comes in with a read, is edited in the window and goes back with a
    // write; bit 0 of the information block follows "FM Radio", its other bits and bytes stay.
    void testBlockAndFmRadioRoundTrip_data() {
        QTest::addColumn<int>("infoByte");
        QTest::addColumn<bool>("fmRadio");
        QTest::newRow("FM radio set") << 0xA4 << true;
        QTest::newRow("FM radio cleared") << 0x5B << false;
    }
    void testBlockAndFmRadioRoundTrip() {
        QFETCH(int, infoByte);
        QFETCH(bool, fmRadio);
        std::vector<uint8_t> memory = testing::ProgrammedRadioMemory();
        memory[kInfoByte] = static_cast<uint8_t>(infoByte);
        start(memory, true);
        QVERIFY(read());
        const TestBlock radioBlock = TestBlockOf(memory);
        QCOMPARE(State().Test.TestData, radioBlock);
        QCOMPARE(int(State().Test.FmRadioFlag), infoByte & 1);

        runEntry("mnuTestData", [&](QDialog& dialog) {
            auto* window = qobject_cast<FrmTestData*>(&dialog);
            QVERIFY(window);
            for (int i = 0; i < FrmTestData::kShownBytes; ++i)
                QCOMPARE(window->text1(i)->text(), QString::number(radioBlock[std::size_t(i)]));
            QCOMPARE(window->check1()->isChecked(), (infoByte & 1) != 0);
            window->text1(0)->selectAll();
            QTest::keyClicks(window->text1(0), "77");
            window->text1(7)->selectAll();
            QTest::keyClicks(window->text1(7), "300");
            window->check1()->setChecked(fmRadio);
            window->commandOk()->click();
        });
        QCOMPARE(prompter_->modalWindows, 1);
        QVERIFY(write());

        const std::vector<uint8_t> after = radio_->stopAndReadMemory();
        QCOMPARE(after.size(), std::size_t(4096));
        TestBlock expected = radioBlock;
        expected[0] = 77;
        expected[7] = 255;
        QCOMPARE(TestBlockOf(after), expected);
        QCOMPARE(int(after[kInfoByte]), (infoByte & ~1) | (fmRadio ? 1 : 0));
        // The rest of the information block's first 16 bytes went back as the radio had them.
        QVERIFY(std::equal(after.begin() + kInfoByte + 1, after.begin() + kInfoByte + 16,
                           memory.begin() + kInfoByte + 1));
    }

    // In test-data mode a data file travels with its ".ted" file: Save As writes the test
    // block beside it, and opening it brings the block back.
    void dataFileTravelsWithItsTestDataFile() {
        start(testing::ProgrammedRadioMemory(), true);
        runEntry("mnuTestData", [](QDialog& dialog) {
            auto* window = qobject_cast<FrmTestData*>(&dialog);
            QVERIFY(window);
            window->text1(4)->setText(QStringLiteral("123"));
            window->commandOk()->click();
        });
        QCOMPARE(int(State().Test.TestData[4]), 123);
        const QString dat = QString::fromStdString((*home_ / "aligned.dat").string());
        prompter_->saveNames = {dat};
        window_->SaveAsCommand();
        const auto ted = ReadFileHead(*home_ / "aligned.ted", 64);
        QVERIFY(ted);
        QCOMPARE(ted->size(), std::size_t(16));
        QCOMPARE(int((*ted)[4]), 123);

        State().Test.TestData.fill(0);
        prompter_->openNames = {dat};
        window_->OpenCommand();
        QCOMPARE(int(State().Test.TestData[4]), 123);
    }

    // The local message command reads the radio information block and shows it, modal,
    // without a completion message; from the menu and from the tree alike.
    void localMessageShowsTheRadiosInformation_data() {
        QTest::addColumn<bool>("fromTree");
        QTest::newRow("menu") << false;
        QTest::newRow("tree") << true;
    }
    void localMessageShowsTheRadiosInformation() {
        QFETCH(bool, fromTree);
        start(testing::ProgrammedRadioMemory(), false);
        QStringList shown;
        prompter_->onModal = [&shown](QDialog& dialog) {
            auto* window = qobject_cast<FrmEMG*>(&dialog);
            if (!window)
                return int(QDialog::Rejected);
            for (const FeatureField& field : FeatureFields())
                if (field.window == FeatureWindow::RadioInformation)
                    shown << window->shownText(field);
            return int(QDialog::Rejected);
        };
        if (fromTree) {
            QTreeWidgetItem* node = TreeNode(*window_, "N9");
            QVERIFY(node && !node->isDisabled());
            QTreeWidget* tree = window_->categoryTree();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                              tree->visualItemRect(node).center());
        } else {
            window_->registryAction("mnuEMG")->trigger();
        }
        QVERIFY(WaitForTransferEnd(*window_));
        QTRY_COMPARE(prompter_->modalWindows, 1);
        QVERIFY2(shown.contains(QStringLiteral("2026121200000042")), qPrintable(shown.join('|')));
        QVERIFY(shown.contains(QStringLiteral("Harbour Radio")));
        QVERIFY(shown.contains(QStringLiteral("R4MXT")));
        QVERIFY(shown.contains(QStringLiteral("446 - 447 MHz")));
        QVERIFY2(prompter_->messages.empty(), qPrintable(prompter_->texts().join('|')));
    }

    // Opening and closing each modal window after a read leaves the document as read: its
    // packed image, the test block and the FM radio flag. (The child windows, the embedded
    // message among them, are in test_feature_windows_radio.)
    void openingAndClosingChangesNothingRead_data() {
        QTest::addColumn<QByteArray>("id");
        QTest::newRow("model information, OK") << QByteArray("mnuModelInfo");
        QTest::newRow("test data, OK") << QByteArray("mnuTestData");
        QTest::newRow("local message") << QByteArray("mnuEMG");
    }
    void openingAndClosingChangesNothingRead() {
        QFETCH(QByteArray, id);
        std::vector<uint8_t> memory = testing::ProgrammedRadioMemory();
        memory[kInfoByte] = 0x01;
        start(memory, true);
        QVERIFY(read());
        ClearImage(State().Image);
        PackImage(State());
        const RadioImage before = State().Image;
        const TestDataState test = State().Test;

        runEntry(id.constData(), [](QDialog& dialog) {
            // Closed the way that stores, where there is one.
            if (auto* testData = qobject_cast<FrmTestData*>(&dialog))
                testData->commandOk()->click();
            else if (auto* model = qobject_cast<FrmModelInfo*>(&dialog))
                model->command1()->click();
            else
                dialog.reject();
        });
        QVERIFY(WaitForTransferEnd(*window_));
        QTRY_COMPARE(prompter_->modalWindows, 1);
        window_->CloseCurAllWindows();

        ClearImage(State().Image);
        PackImage(State());
        QVERIFY(State().Image == before);
        QCOMPARE(State().Test.TestData, test.TestData);
        QCOMPARE(State().Test.FmRadioFlag, test.FmRadioFlag);
    }
};

QTEST_MAIN(TestTestDataMode)
#include "test_test_data_mode.moc"
