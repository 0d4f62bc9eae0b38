// The read and write commands of the main window against a radio on a scripted line.
#include "editors/channels/channel_grid.h"
#include "fresh_program.h"
#include "model/channels.h"
#include "model/datafile.h"
#include "model/image.h"
#include "shell/app_startup.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/scripted_prompter.h"
#include "support/temp_home.h"

#include <QDeadlineTimer>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace r4mxt;
using namespace r4mxt::ui;

namespace {

// A radio of this program's model and band with no password, answering each frame a moment
// after it was sent, as a real line does.
class ScriptedRadioLine : public link::LinkHost {
  public:
    // The radio's memory starts filled with 0xFF, so every byte the test does not set reads back
    // as 0xFF. The wait timer fires once per start. Its timeout reaches the window only after
    // init() has set `events`.
    ScriptedRadioLine() {
        memory.fill(0xFF);
        wait_.setSingleShot(true);
        QObject::connect(&wait_, &QTimer::timeout, [this] {
            if (events)
                events->onWaitTimeout();
        });
    }

    // Null until init() points it at the window's link events. Until then, both replies and wait
    // timeouts are dropped.
    link::LinkEvents* events = nullptr;
    // The radio's whole memory image. Read frames copy out of it and write frames copy into it, so
    // a test can preload it or inspect it afterwards.
    RadioImage memory{};
    bool portAvailable = true;
    bool open = false;
    // Counts only the write frames that were accepted. `framesSent` counts every frame, including
    // those that get no answer.
    int blockWrites = 0;
    int framesSent = 0;

    bool openPort() override {
        open = portAvailable;
        return open;
    }
    std::string openError() const override { return "the device /dev/ttyUSB0 is not there"; }
    void closePort() override { open = false; }
    bool isPortOpen() const override { return open; }
    void startWaitTimer(int milliseconds) override { wait_.start(milliseconds); }
    void stopWaitTimer() override { wait_.stop(); }

    // The reply is worked out at once but delivered on a later pass of the event loop, so the
    // window receives it after send() has returned. With `wait_` as the context object, a reply
    // still queued when the line is destroyed is never delivered. A reply is also dropped if the
    // port was closed in the meantime.
    void send(const link::Frame& frame) override {
        ++framesSent;
        const link::Frame reply = Answer(frame);
        if (!reply.empty())
            QTimer::singleShot(0, &wait_, [this, reply] {
                if (events && open)
                    events->onBytes(reply.data(), reply.size());
            });
    }

  private:
    // Maps one request frame to its reply. The handshake, a single 0x06 and a single 'E' are each
    // answered with 0x06. A single 0x02 gets the fixed identification reply. Any other frame gets
    // an empty reply, so nothing is sent back and the window's wait timer runs out.
    link::Frame Answer(const link::Frame& frame) {
        static const link::Frame handshake{'P', 'R', 'O', 'G', 'R', 'A', 'M'};
        if (frame == handshake || frame == link::Frame{0x06} || frame == link::Frame{'E'})
            return {0x06};
        if (frame == link::Frame{0x02})
            return {'P', 'R', '4', 'M', 'X', 'T', 3, 1, 2, 3, 4, 5, 6, 7};
        // A read frame is 'R', address high byte, address low byte, length. For R 0x01 0x20 0x10,
        // the address is 0x0120 and 16 bytes are appended after the echoed header. The leading 'R'
        // in the reply is then turned into 'W'.
        if (frame.size() == 4 && frame[0] == 'R') {
            const int address = frame[1] << 8 | frame[2];
            link::Frame reply(frame.begin(), frame.end());
            reply.insert(reply.end(), memory.begin() + address,
                         memory.begin() + address + frame[3]);
            reply[0] = 'W';
            return reply;
        }
        // A write frame counts only if its length byte matches the bytes that follow it. With a
        // length of 16, the frame must be exactly 20 bytes long. Its data goes to the address in
        // bytes 1 and 2.
        if (frame.size() > 4 && frame[0] == 'W' && frame.size() == 4u + frame[3]) {
            ++blockWrites;
            std::copy(frame.begin() + 4, frame.end(), memory.begin() + (frame[1] << 8 | frame[2]));
            return {0x06};
        }
        return {};
    }

    QTimer wait_;
};

} // namespace

class TestMainWindowRadio : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::TempHome> home_;
    std::unique_ptr<ScriptedPrompter> prompter_;
    // Borrowed pointer: the window owns the line once init() has moved it in.
    ScriptedRadioLine* line_ = nullptr;
    std::unique_ptr<frmMain> window_;

    bool waitForTransferEnd() { return WaitForTransferEnd(*window_); }

  private slots:
    void initTestCase() { UseTestSettings("test_main_window_radio"); }

    // Order matters here. The line's pointer is kept before ownership moves into the window, and
    // `events` can only be wired once the window exists. Messages recorded while the window was
    // being built are discarded.
    void init() {
        home_ = StartFreshProgram("en_US");
        prompter_ = std::make_unique<ScriptedPrompter>();
        auto line = std::make_unique<ScriptedRadioLine>();
        line_ = line.get();
        window_ = std::make_unique<frmMain>(std::move(line));
        line_->events = &window_->linkEvents();
        prompter_->messages.clear();
    }

    // The window goes first, taking the line it owns with it, before the prompter and the
    // temporary home it may still use.
    void cleanup() {
        window_.reset();
        prompter_.reset();
        home_.reset();
    }

    // Channel 9 is packed into the radio's image and then deleted locally after a save under a
    // name. So its presence after the read proves it came from the radio. The read also leaves the
    // document untitled and closes the port.
    void readTakesTheRadioIntoAnUntitledDocument() {
        DeleteChannel(State(), 9);
        AddChannel(State(), 9, "446.12500");
        ClearImage(State().Image);
        PackImage(State());
        line_->memory = State().Image;
        prompter_->saveNames = {QString::fromStdString((*home_ / "before.dat").string())};
        window_->SaveAsCommand();
        DeleteChannel(State(), 9);
        QVERIFY(!State().DocumentIsUntitled);

        prompter_->answers = {MsgAnswer::Ok};
        window_->ReadCommand();
        QVERIFY(waitForTransferEnd());

        QCOMPARE(prompter_->texts(), (QStringList{"Read data from radio.\r\nDo you wish continue?",
                                                  "Read Data Completed."}));
        QCOMPARE(prompter_->messages[0].icon, MsgIcon::Question);
        const ChannelRecord* channel = ChannelByNumber(State(), 9);
        QVERIFY(channel);
        // The receive frequency is stored as digits without the point, so 446.12500 is kept as
        // "44612500" plus NUL padding.
        QCOMPARE(TrimNul(channel->RxFreq.str()), std::string("44612500"));
        QVERIFY(State().DocumentIsUntitled);
        QVERIFY(window_->windowTitle().endsWith(QStringLiteral("[File Name:new.dat]")));
        QVERIFY(window_->channelGrid());
        QVERIFY(!line_->open);
    }

    // Cancel at the confirmation question ends the command before the port is opened, so no frame
    // is ever sent.
    void cancelledReadLeavesTheDocument() {
        DeleteChannel(State(), 9);
        AddChannel(State(), 9, "446.12500");
        prompter_->answers = {MsgAnswer::Cancel};
        window_->ReadCommand();
        QVERIFY(!window_->isTransferRunning());
        QVERIFY(ChannelByNumber(State(), 9));
        QVERIFY(!line_->open);
        QCOMPARE(line_->framesSent, 0);
    }

    // The text returned by openError() becomes the message's details, under a fixed headline.
    void portThatCannotOpenIsReportedWithItsReason() {
        line_->portAvailable = false;
        window_->ReadCommand();
        QCOMPARE(prompter_->messages.size(), std::size_t(1));
        QCOMPARE(prompter_->messages[0].text, QStringLiteral("Cannot Open Communication Port."));
        QCOMPARE(prompter_->messages[0].details,
                 QStringLiteral("the device /dev/ttyUSB0 is not there"));
        QCOMPARE(prompter_->messages[0].icon, MsgIcon::Critical);
        QVERIFY(!window_->isTransferRunning());
    }

    void writeWithoutChannelsOpensNoPort() {
        // Each pass deletes the first listed channel, until none are left.
        while (State().Doc.ChannelCount > 0)
            DeleteChannel(State(), State().Doc.ChannelList[0].Number);
        window_->WriteCommand();
        // The warning may arrive after WriteCommand() returns, hence the wait for the first
        // message.
        QVERIFY(QTest::qWaitFor([this] { return !prompter_->messages.empty(); }, 2000));
        QCOMPARE(prompter_->texts(),
                 QStringList{"Only when it at least has data of one channel,  can it be writed."});
        QCOMPARE(line_->framesSent, 0);
    }

    void writeSendsTheProgrammingRange() {
        DeleteChannel(State(), 9);
        AddChannel(State(), 9, "446.12500");
        prompter_->answers = {MsgAnswer::Ok};
        window_->WriteCommand();
        QVERIFY(QTest::qWaitFor([this] { return !prompter_->messages.empty(); }, 2000));
        QVERIFY(waitForTransferEnd());
        QCOMPARE(prompter_->texts(), (QStringList{"Write data to radio.\r\nDo you wish continue?",
                                                  "Write Data Completed."}));
        // Each accepted write frame is one block, so this pins how many blocks the programming
        // range is split into.
        QCOMPARE(line_->blockWrites, 166);
    }
};

QTEST_MAIN(TestMainWindowRadio)
#include "test_main_window_radio.moc"
