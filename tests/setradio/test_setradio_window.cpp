// The group tool's window end to end: the simulated radio (one, or a group taking turns on the
// cable) on a pseudo-terminal, the real serial line, the production log in its SQLite file.
#include "setradio/frm_main.h"
#include "setradio/log/sqlite_production_log.h"
#include "setradio/setradio_texts.h"
#include "support/sim_radio.h"
#include "support/temp_home.h"
#include "tools/radiosim/radio_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace r4mxt;
using namespace r4mxt::setradio;

namespace {

// The upper bound for waiting on a whole group to finish.
constexpr int kGroupPatienceMs = 60000;
// The simulated group's schedule ("--swap 2000"): the tool needs two 500 ms timer periods of
// silence to take the next answer for a new radio; 2 s leaves room for a busy machine.

class RecordingPrompts : public ToolPrompts {
  public:
    // Records each message in order and answers every OK/Cancel question with OK, so no test waits
    // on a dialog.
    QStringList messages;
    int questions = 0;
    void message(QWidget*, QMessageBox::Icon, const QString& text) override { messages << text; }
    bool askOkCancel(QWidget*, const QString&) override {
        ++questions;
        return true;
    }
};

// Copies at most memory.size() bytes. A shorter input leaves the rest zero, which then fails a
// comparison with a real image.
radiosim::Memory AsMemory(const std::vector<uint8_t>& bytes) {
    radiosim::Memory memory{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), memory.size()), memory.begin());
    return memory;
}

// The bytes of the information block 0x0A80..0x0B9F as text, for a readable comparison.
QByteArray Outside(const radiosim::Memory& memory) {
    // Joins the bytes before kInfoBlockStart with those from kInfoBlockEnd to the end, leaving the
    // block itself out, so equal results mean no byte outside the block changed.
    QByteArray outside(reinterpret_cast<const char*>(memory.data()), kInfoBlockStart);
    outside.append(reinterpret_cast<const char*>(memory.data()) + kInfoBlockEnd,
                   static_cast<qsizetype>(memory.size()) - kInfoBlockEnd);
    return outside;
}

} // namespace

class TestSetRadioWindow : public QObject {
    Q_OBJECT

  private:
    // A window on the simulated radio, its log in the test's program folder.
    struct Bench {
        // Members are built in declaration order (home, start, sim, log), so sim can use home's
        // path and the start image. The port variable is set before the window exists, so the
        // pseudo-terminal appears in Combo2's port list. Activated is emitted by hand because
        // setCurrentIndex alone does not emit it.
        explicit Bench(const QStringList& simOptions, int language = 1)
            : start(testing::ProgrammedRadioMemory()), sim(home.path(), start, simOptions),
              log(QString::fromStdString((home / "log.sqlite").string())) {
            qputenv("R4MXT_EXTRA_PORTS", QByteArray::fromStdString(sim.device()));
            FrmMain::Setup setup;
            setup.languageIndex = language;
            setup.programDir = home.path();
            setup.prompts = &prompts;
            setup.log = &log;
            setup.today = QDate(2026, 12, 13);
            window = std::make_unique<FrmMain>(setup);
            const int index =
                window->Combo2()->findText(QString::fromStdString(sim.device()), Qt::MatchContains);
            window->Combo2()->setCurrentIndex(index);
            emit window->Combo2()->activated(index);
        }
        // Unset before the members are destroyed, so the next Bench does not see this one's
        // terminal.
        ~Bench() { qunsetenv("R4MXT_EXTRA_PORTS"); }
        // Stops the simulator so that it saves, then reads one numbered file per radio,
        // sim-saved.img.1 to sim-saved.img.count. A file that cannot be read becomes an all-zero
        // memory.
        std::vector<radiosim::Memory> groupMemories(int count) {
            sim.stopAndReadMemory();
            std::vector<radiosim::Memory> memories;
            for (int k = 1; k <= count; ++k) {
                QFile saved(QString::fromStdString(
                    (home / ("sim-saved.img." + std::to_string(k))).string()));
                saved.open(QIODevice::ReadOnly);
                const QByteArray bytes = saved.readAll();
                memories.push_back(AsMemory(std::vector<uint8_t>(bytes.begin(), bytes.end())));
            }
            return memories;
        }

        testing::TempHome home{false};
        std::vector<uint8_t> start;
        testing::SimRadio sim;
        SqliteProductionLog log;
        RecordingPrompts prompts;
        std::unique_ptr<FrmMain> window;
    };

    // Enters the first serial number and the group size, then starts the group. It checks the
    // running state: the Stop caption, Read and Write disabled, and the radio counter at 1.
    void startGroup(Bench& bench, int count, const char* serial) {
        QVERIFY(bench.sim.started());
        QVERIFY(bench.log.isOpen());
        bench.window->Text1(static_cast<int>(InfoText::SerialNumber))->setText(serial);
        bench.window->Text2(0)->setText(QString::number(count));
        QTest::mouseClick(bench.window->Command4(), Qt::LeftButton);
        QCOMPARE(bench.window->Command4()->text(), QString("Stop &MulWrite"));
        QVERIFY(!bench.window->Command1()->isEnabled());
        QVERIFY(!bench.window->Command2()->isEnabled());
        QCOMPARE(bench.window->Text2(1)->text(), QString("1"));
    }

    // The state after a group ends, whether it completed or was stopped: counter and status
    // cleared, buttons enabled again, caption back to MulWrite.
    static void expectIdleAfterGroup(Bench& bench) {
        QCOMPARE(bench.window->Text2(1)->text(), QString());
        QVERIFY(bench.window->Command1()->isEnabled());
        QVERIFY(bench.window->Command2()->isEnabled());
        QCOMPARE(bench.window->Command4()->text(), QString("&MulWrite"));
        QCOMPARE(bench.window->StatusLabel()->text(), QString());
    }

  private slots:
    void aGroupOfThreeIsWrittenAndLogged() {
        Bench bench({"--group", "3", "--linger", "100", "--swap", "2000"});
        // The low bit of the block's first byte starts clear, so the later OR with 1 is a real
        // change.
        QCOMPARE(bench.start[kInfoBlockStart] & 1, 0);
        bench.window->Check(0)->setChecked(true);
        bench.window->Check(1)->setChecked(true); // shown and edited, not written
        startGroup(bench, 3, "2026121300000009");
        // The wait ends on any message; the exact comparison then shows that it was the completion
        // alone and no error.
        QTRY_VERIFY_WITH_TIMEOUT(!bench.prompts.messages.isEmpty(), kGroupPatienceMs);
        QCOMPARE(bench.prompts.messages, QStringList{"MulWrite Complete!"});
        expectIdleAfterGroup(bench);
        // Across the carry: 09, 10, 11 written; the window holds the next.
        QCOMPARE(bench.window->Text1(static_cast<int>(InfoText::SerialNumber))->text(),
                 QString("2026121300000012"));

        // Rebuilt from the same start image the simulator got, so each expected memory already
        // holds that radio's own serial from the group.
        const auto before = radiosim::GroupMemories(AsMemory(bench.start), 3);
        const auto after = bench.groupMemories(3);
        for (std::size_t i = 0; i < 3; ++i) {
            radiosim::Memory expected = before[i];
            expected[kInfoBlockStart] |= 1; // "Radio", and nothing else
            QVERIFY2(after[i] == expected, qPrintable(QString("radio %1").arg(i + 1)));
        }

        // One record per radio, all in group 1, numbered 1 to 3 in the order written, each with
        // the serial the simulator gave.
        const auto records = bench.log.records();
        QVERIFY(records);
        QCOMPARE(records->size(), std::size_t(3));
        for (std::size_t i = 0; i < 3; ++i) {
            QCOMPARE((*records)[i].group, 1);
            QCOMPARE((*records)[i].radioNumber, static_cast<int>(i) + 1);
            QCOMPARE((*records)[i].radioSerial, "SIMRADIO0000000" + std::to_string(i + 1));
            QCOMPARE((*records)[i].model, std::string("R4MXT"));
            QCOMPARE((*records)[i].result, std::string("written"));
        }
        const QString csvPath = QString::fromStdString((bench.home / "log.csv").string());
        bench.window->exportLog(csvPath);
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = csv.readAll().split('\n');
        // Rows end in CRLF, so splitting on '\n' leaves a '\r' on each row and one empty piece
        // after the last; lines[3] is the third radio, after the heading.
        QCOMPARE(lines.size(), 5); // heading, three radios, the empty rest after the last
        QVERIFY(lines[3].contains("SIMRADIO00000003"));
    }

    // In the order 1,2,2,3 radio 2 connects twice, yet it must get one record and one serial
    // number. The three serials written must follow on one from another.
    void everyFieldWritesEachRadioOnceWithItsOwnSerialNumber() {
        // The second radio is switched off and on again before the third comes.
        Bench bench(
            {"--group", "3", "--group-order", "1,2,2,3", "--linger", "100", "--swap", "2000"});
        bench.window->EveryFieldBox()->setChecked(true);
        bench.window->Text1(static_cast<int>(InfoText::Seller))->setText("Bench 7");
        startGroup(bench, 3, "2026121300000009");
        QTRY_VERIFY_WITH_TIMEOUT(!bench.prompts.messages.isEmpty(), kGroupPatienceMs);
        QCOMPARE(bench.prompts.messages, QStringList{"MulWrite Complete!"});
        expectIdleAfterGroup(bench);

        const auto before = radiosim::GroupMemories(AsMemory(bench.start), 3);
        const auto after = bench.groupMemories(3);
        const char* serials[] = {"2026121300000009", "2026121300000010", "2026121300000011"};
        const auto records = bench.log.records();
        QVERIFY(records);
        QCOMPARE(records->size(), std::size_t(3));
        for (std::size_t i = 0; i < 3; ++i) {
            // Every-field writing may change the information block only.
            QCOMPARE(Outside(after[i]), Outside(before[i]));
            // Decodes the block as the radio saved it, to read back the serial number and seller
            // actually written.
            InfoBlock block;
            std::copy(after[i].begin() + kInfoBlockStart, after[i].begin() + kInfoBlockEnd,
                      block.begin());
            InfoRecord written;
            DecodeInfoBlock(block, written);
            QCOMPARE(written.Text(InfoText::SerialNumber), std::string(serials[i]));
            QCOMPARE(written.Text(InfoText::Seller), std::string("Bench 7"));
            QCOMPARE((*records)[i].serialWritten, std::string(serials[i]));
            QCOMPARE((*records)[i].written, std::string("every field"));
        }
    }

    // The group is set to three radios but the simulator has one, and it stays on the cable. The
    // tool moves on to radio 2 and waits, and must not log or write it a second time.
    void theLastRadioLeftConnectedIsNotWrittenTwice() {
        Bench bench({"--group", "1"});
        startGroup(bench, 3, "2026121300000001");
        QTRY_COMPARE_WITH_TIMEOUT(bench.window->Text2(1)->text(), QString("2"), kGroupPatienceMs);
        QCOMPARE(bench.window->StatusLabel()->text(), QString("Waitting next..."));
        QTest::qWait(2500); // five timer periods: the radio answers every handshake
        QCOMPARE(bench.window->Text2(1)->text(), QString("2"));
        QCOMPARE(bench.log.records()->size(), std::size_t(1));
        // Stopping by hand ends the group without the completion message. The wait of 700 ms lets
        // any late message show, and the serial stays at the next unused one, 02.
        QTest::mouseClick(bench.window->Command4(), Qt::LeftButton); // Stop
        expectIdleAfterGroup(bench);
        QTest::qWait(700);
        QVERIFY(bench.prompts.messages.isEmpty());
        QCOMPARE(bench.window->Text1(static_cast<int>(InfoText::SerialNumber))->text(),
                 QString("2026121300000002"));
    }

    // With no options the simulator is one radio holding ProgrammedRadioMemory. A read must show
    // its serial number, its seller and its band.
    void readShowsTheRadiosBlock() {
        Bench bench({});
        QVERIFY(bench.sim.started());
        QTest::mouseClick(bench.window->Command1(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!bench.prompts.messages.isEmpty(), 10000);
        QCOMPARE(bench.prompts.messages, QStringList{"Read Complete!"});
        QCOMPARE(bench.window->Text1(static_cast<int>(InfoText::SerialNumber))->text(),
                 QString("2026121200000042"));
        QCOMPARE(bench.window->Text1(static_cast<int>(InfoText::Seller))->text(),
                 QString("Harbour Radio"));
        QCOMPARE(bench.window->Combo1(1)->currentText(), QString("446 - 447 MHz"));
    }

    void captionsFollowTheLanguage() {
        struct Case {
            int language;
            const char* mulWrite;
            const char* stop;
            const char* radio;
        };
        // Language 1 gives English and 2 Chinese captions. Two clicks start and then stop a group,
        // so each Bench is idle when destroyed.
        for (const Case c : {Case{1, "&MulWrite", "Stop &MulWrite", "Radio"},
                             Case{2, "写入多台(&M)", "停止写入多台(&M)", "收音机"}}) {
            Bench bench({"--group", "1"}, c.language);
            QCOMPARE(bench.window->Command4()->text(), QString::fromUtf8(c.mulWrite));
            QCOMPARE(bench.window->Check(0)->text(), QString::fromUtf8(c.radio));
            QTest::mouseClick(bench.window->Command4(), Qt::LeftButton);
            QCOMPARE(bench.window->Command4()->text(), QString::fromUtf8(c.stop));
            QTest::mouseClick(bench.window->Command4(), Qt::LeftButton);
        }
        // Every text entry needs both an English and a Chinese text; a failure names the entry by
        // its id.
        for (const TextEntry& entry : SetRadioTexts())
            QVERIFY2(*entry.english && *entry.chinese, entry.id);
    }

    void serialNumberTakesDigitsOnlyAndDatesFillIn() {
        Bench bench({"--group", "1"});
        // The window is shown so that setFocus takes effect and the date field can react to
        // gaining focus.
        bench.window->show();
        QLineEdit* serial = bench.window->Text1(static_cast<int>(InfoText::SerialNumber));
        serial->clear();
        serial->setFocus();
        QTest::keyClicks(serial, "12a3-");
        // The serial field drops non-digits as they are typed: "12a3-" leaves "123".
        QCOMPARE(serial->text(), QString("123"));
        QLineEdit* sellDate = bench.window->Text1(static_cast<int>(InfoText::SellDate));
        QVERIFY(sellDate->text().isEmpty());
        sellDate->setFocus();
        // The sell date is empty until the field gets focus; it then fills in, not at once, hence
        // the polling check.
        QTRY_VERIFY(!sellDate->text().isEmpty());
    }
};

QTEST_MAIN(TestSetRadioWindow)
#include "test_setradio_window.moc"
