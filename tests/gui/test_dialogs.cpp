// The language, port, password and progress windows and the splash.
#include "fresh_program.h"
#include "list_entries.h"
#include "model/startup.h"
#include "shell/app_state.h"
#include "shell/frm_com_set.h"
#include "shell/frm_password.h"
#include "shell/frm_progress.h"
#include "shell/frm_set_language.h"
#include "shell/frm_splash.h"
#include "support/temp_home.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace r4mxt;
using namespace r4mxt::ui;

namespace {

// Builds a port list where number n becomes device /dev/ttyUSBn named COMn. firstPort is the first
// number given, or 0 when empty; for example {3, 7} gives firstPort 3.
link::PortList Ports(std::initializer_list<int> numbers) {
    link::PortList list;
    for (int n : numbers)
        list.ports.push_back({n, "/dev/ttyUSB" + std::to_string(n), "COM" + std::to_string(n)});
    list.firstPort = list.ports.empty() ? 0 : list.ports.front().number;
    return list;
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::TempHome> home_;
    // Read each time the lister runs, so changing it and calling ReShowComPort imitates ports
    // appearing and disappearing.
    link::PortList ports_;

    // Captures this, not a copy of ports_, so every rescan sees the current value.
    FrmComSet::PortLister lister() {
        return [this] { return ports_; };
    }

  private slots:
    void initTestCase() { UseTestSettings("test_dialogs"); }

    // Each test gets a new temporary home, default program and shell state, and a ProgramDir
    // pointing at that home. Setup values are therefore written into the temporary home.
    void init() {
        home_ = std::make_unique<testing::TempHome>();
        State() = ProgramState{};
        Shell() = ShellState{};
        State().ProgramDir = home_->str();
    }

    void cleanup() { home_.reset(); }

    void languageDialogOffers_data() {
        QTest::addColumn<int>("startLanguage");
        QTest::addColumn<QStringList>("offered");
        // Language index 1 is English and 2 is Chinese. Started in English, only "English" is
        // offered; started in Chinese, both are offered under Chinese names.
        QTest::newRow("started in English") << 1 << QStringList{"English"};
        QTest::newRow("started in Chinese") << 2 << QStringList{"英语", "中文"};
    }

    void languageDialogOffers() {
        QFETCH(int, startLanguage);
        QFETCH(QStringList, offered);
        State().LanguageIndex = startLanguage;
        Shell().StartLanguageIndex = startLanguage;
        Shell().ShownLanguageIndex = startLanguage;
        FrmSetLanguage dialog;
        QCOMPARE(Entries(dialog.languageList()), offered);
        // The entry selected on opening is the last one offered, the start language.
        QCOMPARE(dialog.languageList()->currentText(), offered.back());
    }

    void languageDialogChoice_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("shown");
        // Columns are the entry picked, OK or Cancel, and the expected LanguageIndex and
        // ShownLanguageIndex. ShownLanguageIndex stays 2 in every row; only OK on a different
        // language changes LanguageIndex.
        QTest::newRow("switch to English") << "英语" << true << 1 << 2;
        QTest::newRow("same language") << "中文" << true << 2 << 2;
        QTest::newRow("cancel") << "英语" << false << 2 << 2;
    }

    void languageDialogChoice() {
        QFETCH(QString, choice);
        QFETCH(bool, ok);
        QFETCH(int, language);
        QFETCH(int, shown);
        State().LanguageIndex = 2;
        Shell().StartLanguageIndex = 2;
        Shell().ShownLanguageIndex = 2;
        FrmSetLanguage dialog;
        dialog.languageList()->setCurrentIndex(dialog.languageList()->findText(choice));
        (ok ? dialog.okButton() : dialog.cancelButton())->click();
        QCOMPARE(State().LanguageIndex, language);
        QCOMPARE(Shell().ShownLanguageIndex, shown);
    }

    void portDialogFollowsPortsComingAndGoing() {
        // With ports 3 and 7 and port 7 stored, the dialog selects 7 and shows both its COM name
        // and device path. It keeps rescanning while open.
        ports_ = Ports({3, 7});
        State().ComPort = 7;
        FrmComSet dialog(lister());
        QCOMPARE(dialog.portId(), 7);
        QVERIFY(dialog.portList()->currentText().startsWith(QStringLiteral("COM7")));
        QVERIFY(dialog.portList()->currentText().contains(QStringLiteral("/dev/ttyUSB7")));
        QVERIFY(dialog.isRescanning());

        // Port 7 vanishes, so the selection falls to port 3, the list's first port.
        ports_ = Ports({3});
        dialog.ReShowComPort();
        QCOMPARE(dialog.portId(), 3);
        // The selection stays on its port while that port exists.
        ports_ = Ports({1, 3, 7});
        dialog.ReShowComPort();
        QCOMPARE(dialog.portId(), 3);
        QCOMPARE(dialog.portList()->count(), 3);

        // With no ports left, the id is 0 and nothing is selected. Cancel stops the rescanning.
        ports_ = Ports({});
        dialog.ReShowComPort();
        QCOMPARE(dialog.portId(), 0);
        QCOMPARE(dialog.portList()->currentIndex(), -1);
        dialog.cancelButton()->click();
        QVERIFY(!dialog.isRescanning());
    }

    void portDialogStoresTheChoice() {
        ports_ = Ports({3, 12});
        State().ComPort = 3;
        FrmComSet dialog(lister());
        // Index 1 is port 12. OK stores port 12 and handshaking 2 in the program state and writes
        // both as text setup values.
        dialog.portList()->setCurrentIndex(1);
        dialog.handshakingList()->setCurrentIndex(2);
        dialog.okButton()->click();
        QCOMPARE(State().ComPort, 12);
        QCOMPARE(State().Handshaking, 2);
        QCOMPARE(ReadSetupValue(State(), "comPort"), std::string("12"));
        QCOMPARE(ReadSetupValue(State(), "Handshaking"), std::string("2"));
    }

    void portDialogWithoutPortsStoresNone() {
        ports_ = Ports({});
        State().ComPort = 5;
        State().Handshaking = 9; // out of range: the first entry is shown
        FrmComSet dialog(lister());
        QCOMPARE(dialog.handshakingList()->currentIndex(), 0);
        // OK with an empty port list stores 0, replacing the stored 5.
        dialog.okButton()->click();
        QCOMPARE(State().ComPort, 0);
    }

    void passwordDialog() {
        // Passed by reference. The dialog writes the entry back only on OK.
        std::string password = "ab";
        {
            FrmPassWord dialog(password);
            QCOMPARE(dialog.entry()->echoMode(), QLineEdit::Password);
            QCOMPARE(dialog.entry()->text(), QStringLiteral("ab"));
            dialog.entry()->setText(QStringLiteral("xyz"));
            dialog.cancelButton()->click();
        }
        QCOMPARE(password, std::string("ab"));
        {
            FrmPassWord dialog(password);
            // Trailing spaces are trimmed on OK, so "12  " is stored as "12".
            dialog.entry()->setText(QStringLiteral("12  "));
            dialog.okButton()->click();
        }
        QCOMPARE(password, std::string("12"));

        // OK and Cancel stand apart, as the desktop spaces them.
        FrmPassWord dialog(password);
        // Shown so the layout sets real button geometry.
        dialog.show();
        const QRect ok = dialog.okButton()->geometry();
        const QRect cancel = dialog.cancelButton()->geometry();
        QVERIFY(!ok.intersects(cancel));
        // QRect::right() is left plus width minus one, hence the extra minus one. For example,
        // OK's right edge at 100 and Cancel's left at 105 gives a gap of 4.
        const int gap = ok.left() < cancel.left() ? cancel.left() - ok.right() - 1
                                                  : ok.left() - cancel.right() - 1;
        QVERIFY2(gap >= 4, qPrintable(QString("gap %1").arg(gap)));
    }

    void progressWindow() {
        // The argument picks the direction: 1 gives the read title and 2 the write title.
        FrmProgress read(1);
        QCOMPARE(read.windowTitle(), QStringLiteral("Read data from radio"));
        FrmProgress write(2);
        QCOMPARE(write.windowTitle(), QStringLiteral("Write data to radio"));
        write.show();
        // The label starts at "0%" and follows the value: 42 gives "42%".
        QCOMPARE(write.percentText(), QStringLiteral("0%"));
        write.SetProgressValue(42);
        QCOMPARE(write.progressValue(), 42);
        QCOMPARE(write.percentText(), QStringLiteral("42%"));
        // Only the end of the transfer closes it.
        write.close();
        QVERIFY(write.isVisible());
        // finish() is what actually hides it; close() alone left it visible.
        write.finish();
        QVERIFY(!write.isVisible());
    }

    void splashHandsOverOnClick() {
        QWidget mainWindow;
        // Parented to mainWindow, so Qt deletes the splash with it. Its timer runs after show, and
        // a click shows the main window and hides the splash without waiting.
        auto* splash = new FrmSplash(1, QString::fromStdString(home_->str()), &mainWindow);
        splash->show();
        QVERIFY(splash->isTimerRunning());
        QTest::mouseClick(splash, Qt::LeftButton);
        QVERIFY(mainWindow.isVisible());
        QVERIFY(!splash->isVisible());
    }
};

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
