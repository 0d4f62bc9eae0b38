// A radio read through the main window, then every feature window opened and closed: the
// image that a write would send is the one read, except for the values a window stores back
// as it shows them.
#include "editors/features/frm_key_assignm.h"
#include "fresh_program.h"
#include "model/image.h"
#include "program_on_radio.h"
#include "shell/app_startup.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/scripted_prompter.h"
#include "support/sim_radio.h"
#include "support/temp_home.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTest>
#include <map>
#include <memory>

using namespace r4mxt;
using namespace r4mxt::ui;

namespace {

// Bytes of the radio's memory, by address.
using Bytes = std::map<int, int>;

RadioImage PackedDocument() {
    ClearImage(State().Image);
    PackImage(State());
    return State().Image;
}

// The bytes in which `after` differs from `before`, with their values in `after`.
Bytes Changed(const RadioImage& before, const RadioImage& after) {
    Bytes changed;
    for (std::size_t at = 0; at < before.size(); ++at)
        if (before[at] != after[at])
            changed[static_cast<int>(at)] = after[at];
    return changed;
}

QString Describe(const Bytes& bytes) {
    QStringList parts;
    for (const auto& [address, value] : bytes)
        parts << QStringLiteral("0x%1=%2").arg(address, 3, 16, QLatin1Char('0')).arg(value);
    return parts.join(QLatin1Char(' '));
}

// The bytes of a message line at `at`.
Bytes MessageBytes(int at, const std::string& text) {
    Bytes bytes;
    for (std::size_t i = 0; i < text.size(); ++i)
        bytes[at + static_cast<int>(i)] = static_cast<uint8_t>(text[i]);
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(Bytes)

class TestFeatureWindowsRadio : public QObject, ProgramOnRadio {
    Q_OBJECT

  private slots:
    void initTestCase() { UseTestSettings("test_feature_windows_radio"); }

    void cleanup() { stopProgram(); }

    // Each row: the window's menu entry, bytes the radio holds (beside a programmed radio of
    // initial values), and the bytes that differ in the packed image once the window was
    // opened and closed.
    void openingAndClosingChangesOnlyWhatIsStoredBack_data() {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<Bytes>("radioHolds");
        QTest::addColumn<Bytes>("storedBack");
        // Function setup: every value in its list.
        QTest::newRow("function setup")
            << QByteArray("mnuOptFeature")
            << Bytes{{0x8B0, 40}, {0x8B3, 3}, {0x8B9, 1}, {0x8BA, 9}, {0x8BE, 3},
                     {0x8CB, 1},  {0x8B8, 1}, {0x8CA, 4}, {0x8CF, 3}, {0x8C8, 1}}
            << Bytes{};
        // VOX level 0 shows "1"; vibration without the fourth flag shows "Off"; a locked VFO
        // clears "VFO Mode"; a warning time below 5 shows "5"; squelch 10 shows "0".
        QTest::newRow("function setup, stored back")
            << QByteArray("mnuOptFeature")
            << Bytes{{0x8BA, 0}, {0x8B3, 1}, {0x8CB, 0}, {0x8B8, 1}, {0x8B1, 2}, {0x8B4, 10}}
            << Bytes{{0x8BA, 1}, {0x8B3, 0}, {0x8B8, 0}, {0x8B1, 5}, {0x8B4, 0}};
        // Keys: a function 11..16 from the radio is kept.
        QTest::newRow("key setting")
            << QByteArray("mnuKeyAssignm")
            << Bytes{{0x8D0, 1}, {0x8D1, 9}, {0x8D2, 11}, {0x8D3, 16}} << Bytes{};
        QTest::newRow("key setting, none stored back")
            << QByteArray("mnuKeyAssignm")
            << Bytes{{0x8D0, 255}, {0x8D1, 2}, {0x8D2, 255}, {0x8D3, 255}}
            << Bytes{{0x8D0, 0}, {0x8D2, 0}, {0x8D3, 0}};
        QTest::newRow("scan") << QByteArray("mnuScanInfo")
                              << Bytes{{0x8C0, 1}, {0x8C1, 45}, {0x8C2, 15}, {0x8C3, 50},
                                       {0x8C4, 3}, {0x8C5, 10}, {0x8C6, 25}}
                              << Bytes{};
        // A priority channel that is no channel shows the lowest one; a look back time between
        // entries shows 1.0; "Priority" is not offered without a priority mode.
        QTest::newRow("scan, stored back")
            << QByteArray("mnuScanInfo") << Bytes{{0x8C0, 0}, {0x8C1, 7}, {0x8C2, 12}, {0x8C4, 2}}
            << Bytes{{0x8C1, 1}, {0x8C2, 10}, {0x8C4, 0}};
        // The embedded message: a line of 32 characters without NUL, and one with a NUL and
        // bytes after it, are kept as they are.
        QTest::newRow("embedded message")
            << QByteArray("mnuEmbeddedMsg")
            << MessageBytes(image::kMessageLine1, "32 CHARACTERS WITHOUT ANY NUL 32") << Bytes{};
        QTest::newRow("embedded message, bytes after the NUL")
            << QByteArray("mnuEmbeddedMsg")
            << MessageBytes(image::kMessageLine2, std::string("SHORT\0XYZ", 9)) << Bytes{};
    }
    void openingAndClosingChangesOnlyWhatIsStoredBack() {
        QFETCH(QByteArray, entry);
        QFETCH(Bytes, radioHolds);
        std::vector<uint8_t> memory = testing::ProgrammedRadioMemory();
        for (const auto& [address, value] : radioHolds)
            memory[static_cast<std::size_t>(address)] = static_cast<uint8_t>(value);
        startOnRadio(memory);

        prompter_->answers = {MsgAnswer::Ok};
        window_->ReadCommand();
        QVERIFY(WaitForTransferEnd(*window_));
        QCOMPARE(prompter_->texts().value(1), QStringLiteral("Read Data Completed."));
        const RadioImage read = PackedDocument();

        QAction* action = window_->registryAction(entry.constData());
        QVERIFY(action && action->isEnabled());
        action->trigger();
        QCOMPARE(window_->mdiArea()->subWindowList().size(), 2); // the grid and the window
        window_->CloseCurAllWindows();
        QCoreApplication::processEvents();

        QFETCH(Bytes, storedBack);
        const Bytes changed = Changed(read, PackedDocument());
        QVERIFY2(changed == storedBack,
                 qPrintable(QStringLiteral("changed: ") + Describe(changed) +
                            QStringLiteral("; expected: ") + Describe(storedBack)));
    }

    // A feature change after a read is undone and redone from the Edit menu, which names it.
    void featureChangeUndoneFromTheEditMenu() {
        startOnRadio(testing::ProgrammedRadioMemory());
        prompter_->answers = {MsgAnswer::Ok};
        window_->ReadCommand();
        QVERIFY(WaitForTransferEnd(*window_));
        QVERIFY(!window_->registryAction("mnuUndo")->isEnabled()); // a read clears the history

        window_->registryAction("mnuKeyAssignm")->trigger();
        auto* keys = qobject_cast<FrmKeyAssignm*>(window_->mdiArea()->activeSubWindow()->widget());
        QVERIFY(keys);
        QComboBox* pf2 = keys->list(&KeyAssignment::KeyPf2);
        const int scan = pf2->findText(QStringLiteral("Scan"));
        pf2->setCurrentIndex(scan);
        emit pf2->activated(scan);
        QCOMPARE(State().Doc.Keys.KeyPf2, int16_t(4));
        QAction* undo = window_->registryAction("mnuUndo");
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->text(), QStringLiteral("&Undo setting"));

        undo->trigger();
        QCOMPARE(State().Doc.Keys.KeyPf2, int16_t(1));
        QCOMPARE(pf2->currentText(), QStringLiteral("Squelch Off"));
        window_->registryAction("mnuRedo")->trigger();
        QCOMPARE(State().Doc.Keys.KeyPf2, int16_t(4));
        QCOMPARE(pf2->currentText(), QStringLiteral("Scan"));
    }
};

QTEST_MAIN(TestFeatureWindowsRadio)
#include "test_feature_windows_radio.moc"
