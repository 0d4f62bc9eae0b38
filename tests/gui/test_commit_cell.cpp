// The store step shared by the channel windows, without any window open.
#include "editors/channels/commit_cell.h"
#include "fresh_program.h"
#include "model/channels.h"
#include "shell/app_state.h"
#include "shell/prompts.h"
#include "shell/scripted_prompter.h"
#include "support/temp_home.h"

#include <QTest>
#include <memory>
#include <vector>

using namespace r4mxt;
using namespace r4mxt::ui;

namespace {

// Returns the receive frequency as its stored digit string. Entering "450" is compared here as
// "45000000", so the tests check the stored form and not what the grid shows.
std::string Rx(const ChannelRecord& channel) {
    return channel.RxFreq.str();
}

} // namespace

// Each test starts a bare program whose band is 400 - 480 MHz. Cells are stored straight through
// StoreCell or CommitCell, so no grid window is ever built.
class TestCommitCell : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::TempHome> home_;
    // Collects the messages that would otherwise pop up. init clears it and installs it as the
    // prompter, and cleanup uninstalls it.
    ScriptedPrompter prompter_;

  private slots:
    void initTestCase() { UseTestSettings("test_commit_cell"); }

    // The band picked here sets the limits that later corrections clamp to: 510 becomes 48000000
    // and 300 becomes 40000000.
    void init() {
        home_ = StartBareProgram("400 - 480 MHz");
        prompter_.messages.clear();
        SetPrompter(&prompter_);
        // Drops every receiver of editDialogRefresh before and after each test. A lambda connected
        // in one test captures a local counter by reference, and it must not run after that
        // counter's stack frame is gone.
        QObject::disconnect(&ChannelWindows(), &ChannelWindowLinks::editDialogRefresh, nullptr,
                            nullptr);
    }
    void cleanup() {
        SetPrompter(nullptr);
        QObject::disconnect(&ChannelWindows(), &ChannelWindowLinks::editDialogRefresh, nullptr,
                            nullptr);
        // The prompter is uninstalled first, then the temporary home is dropped.
        home_.reset();
    }

    void receiveOnEmptyVfoRowCreatesTheVfo() {
        // Row 1 is the VFO row. A receive frequency stored there fills VfoRecord (in use, number
        // 0, scan add 0) and adds no channel to the document.
        StoreCell(State(), 1, ChannelField::RxFreq, "450", nullptr);
        const ChannelRecord& vfo = State().Side.VfoRecord;
        QCOMPARE(vfo.InUse, 1);
        QCOMPARE(vfo.Number, 0);
        QCOMPARE(Rx(vfo), std::string("45000000"));
        QCOMPARE(vfo.ScanAdd, 0);
        QCOMPARE(State().Doc.ChannelCount, 0);
    }

    void clearingTheVfoReceiveKeepsTheVfo() {
        SetVfo(State(), "450.00000");
        const SideSettings before = State().Side;
        // An empty receive frequency on the VFO row leaves every side setting as it was. The VFO
        // still takes later fields: "Low" stores TxPower 0.
        StoreCell(State(), 1, ChannelField::RxFreq, "", nullptr);
        QVERIFY(State().Side == before);
        StoreCell(State(), 1, ChannelField::TxPower, "Low", nullptr);
        QCOMPARE(State().Side.VfoRecord.TxPower, 0);
    }

    void emptyRowTakesOnlyAReceiveFrequency() {
        // Row 6 addresses channel 5, which does not exist yet. Transmit power, transmit frequency
        // and an empty receive frequency all create nothing there; only a non-empty receive
        // frequency does.
        StoreCell(State(), 6, ChannelField::TxPower, "Low", nullptr);
        StoreCell(State(), 6, ChannelField::TxFreq, "450", nullptr);
        StoreCell(State(), 6, ChannelField::RxFreq, "", nullptr);
        QCOMPARE(State().Doc.ChannelCount, 0);
        StoreCell(State(), 6, ChannelField::RxFreq, "450", nullptr);
        // FindChannel gives 5 for the new channel, where an absent one gives -1 (as the next test
        // shows).
        QCOMPARE(FindChannel(State(), 5), 5);
    }

    // Channel 7 sits in slot 1 and channel 5 in slot 2: rows follow numbers, not slots.
    void rowsAddressChannelsByNumber() {
        AddChannel(State(), 7, "440.00000");
        AddChannel(State(), 5, "450.00000");
        // Row 6 reaches channel 5 even though channel 7 fills the first slot. Channel 7 keeps
        // TxPower 1.
        StoreCell(State(), 6, ChannelField::TxPower, "Low", nullptr);
        QCOMPARE(ChannelByNumber(State(), 5)->TxPower, 0);
        QCOMPARE(ChannelByNumber(State(), 7)->TxPower, 1);

        // An empty receive frequency on an existing channel deletes it. The remaining channel 7 is
        // then at index 0 of ChannelList.
        StoreCell(State(), 6, ChannelField::RxFreq, "", nullptr);
        QCOMPARE(FindChannel(State(), 5), -1);
        QCOMPARE(State().Doc.ChannelCount, 1);
        QCOMPARE(State().Doc.ChannelList[0].Number, 7);
    }

    void rowsOutsideTheGridAreIgnored() {
        const Document before = State().Doc;
        // Row 0 and row 130 lie outside the grid. Neither the document nor the VFO takes the
        // value.
        StoreCell(State(), 0, ChannelField::RxFreq, "450", nullptr);
        StoreCell(State(), 130, ChannelField::RxFreq, "450", nullptr);
        QVERIFY(State().Doc == before);
        QCOMPARE(State().Side.VfoRecord.InUse, 0);
    }

    void commitShowsTheCorrectionAsAWarningAndRefreshesTheEditDialog() {
        AddChannel(State(), 5, "450.00000");
        int refreshed = 0;
        QObject::connect(&ChannelWindows(), &ChannelWindowLinks::editDialogRefresh,
                         [&refreshed] { ++refreshed; });
        // Unlike StoreCell, CommitCell reports through the prompter and emits editDialogRefresh.
        // 510 is above the 480 MHz band top, so it is stored as 48000000 with exactly one warning.
        CommitCell(6, ChannelField::TxFreq, "510", false);
        QCOMPARE(ChannelByNumber(State(), 5)->TxFreq.str(), std::string("48000000"));
        QCOMPARE(prompter_.messages.size(), std::size_t(1));
        QCOMPARE(prompter_.messages[0].text, QString("Frequency is out of range."));
        QCOMPARE(prompter_.messages[0].icon, MsgIcon::Warning);
        QCOMPARE(refreshed, 1);

        // Language index 2 makes the same warning come out in Chinese. 300 is below the band and
        // clamps up to 40000000. Each commit raises the refresh count by one.
        State().LanguageIndex = 2;
        CommitCell(6, ChannelField::RxFreq, "300", true);
        QCOMPARE(Rx(*ChannelByNumber(State(), 5)), std::string("40000000"));
        QCOMPARE(prompter_.messages.back().text, QString("频率超出范围。"));
        QCOMPARE(refreshed, 2);
    }
};

// Builds the test runner's main function around this fixture.
QTEST_MAIN(TestCommitCell)
#include "test_commit_cell.moc"
