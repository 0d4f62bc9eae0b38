/*
 * Exercises SerialLink against a TestPty, with the test playing the radio on the master side. Each
 * test gives the link a RecordingEvents, points it at a device or at a port number and opens it.
 * It then watches what reaches the pty and what comes back through onBytes, onWaitTimeout and
 * onPortLost. Replies are only delivered while Qt's event loop runs, so every wait goes through
 * QTest::qWaitFor.
 */
#include "env_guard.h"
#include "link/serial/port_list.h"
#include "link/serial/serial_link.h"
#include "test_pty.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace r4mxt::link;
using r4mxt::testing::ByteVector;
using r4mxt::testing::EnvGuard;
using r4mxt::testing::TestPty;

namespace {

constexpr int kPatience = 5000; // ms; only a broken link waits this long

// Keeps all received bytes in order, counts wait timeouts and stores each loss reason as given.
struct RecordingEvents : LinkEvents {
    ByteVector received;
    int timeouts = 0;
    std::vector<std::string> losses;
    void onBytes(const uint8_t* data, std::size_t length) override {
        received.insert(received.end(), data, data + length);
    }
    void onWaitTimeout() override { ++timeouts; }
    void onPortLost(const std::string& reason) override { losses.push_back(reason); }
};

class SerialLinkOnPty : public ::testing::Test {
  protected:
    // Members are destroyed in reverse order, so link_ goes before the events_ it points to and
    // before pty_.
    SerialLinkOnPty() { link_.setEvents(&events_); }
    void OpenOnPty() {
        link_.setDevice(pty_.slavePath());
        ASSERT_TRUE(link_.openPort()) << link_.openError();
    }
    bool WaitForBytes(std::size_t count) {
        return QTest::qWaitFor([&] { return events_.received.size() >= count; }, kPatience);
    }

    TestPty pty_;
    RecordingEvents events_;
    SerialLink link_;
};

TEST_F(SerialLinkOnPty, SendsFramesAndDeliversRepliesInWhateverPiecesTheyCome) {
    OpenOnPty();
    EXPECT_TRUE(link_.isPortOpen());
    link_.send({'P', 'R', 'O', 'G', 'R', 'A', 'M'});
    EXPECT_EQ(pty_.read(7), (ByteVector{'P', 'R', 'O', 'G', 'R', 'A', 'M'}));

    const ByteVector identity{0x50, 'R', '4', 'M', 'X', 'T', 0x03, 1, 2, 3, 4, 5, 6, 7};
    // The first five bytes are written and awaited before the rest, so the identity reaches the
    // link in two pieces that must join up unchanged.
    pty_.write(ByteVector(identity.begin(), identity.begin() + 5));
    ASSERT_TRUE(WaitForBytes(5));
    pty_.write(ByteVector(identity.begin() + 5, identity.end()));
    ASSERT_TRUE(WaitForBytes(14));
    EXPECT_EQ(events_.received, identity);

    link_.closePort();
    EXPECT_FALSE(link_.isPortOpen());
}

TEST_F(SerialLinkOnPty, LeftoverInputIsDroppedBeforeEachSend) {
    OpenOnPty();
    // These bytes are still unread when send is called, and the link drops them.
    pty_.write({0xAA, 0xBB, 0xCC}); // a late reply to an earlier request
    link_.send({0x02});
    EXPECT_EQ(pty_.read(1), (ByteVector{0x02}));
    pty_.write({0x06});
    ASSERT_TRUE(WaitForBytes(1));
    // Lets any late delivery of the dropped bytes show up before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(events_.received, (ByteVector{0x06}));
}

TEST_F(SerialLinkOnPty, LostRadioEndIsReportedOnceAndClosesThePort) {
    // The reason is said in the interface's language: English first, then Chinese.
    int language = 1;
    // The link reads the language through this pointer when it reports, so changing it between
    // rounds changes the reason text.
    link_.followLanguage(&language);
    const std::string hungUp[] = {"The radio hung up.", "对讲机挂断了连接。"};
    for (int round = 0; round < 2; ++round) {
        language = round + 1;
        TestPty pty;
        link_.setDevice(pty.slavePath());
        ASSERT_TRUE(link_.openPort()) << link_.openError();
        // Closing the master hangs up the slave that the link holds open.
        pty.closeMaster();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !events_.losses.empty(); }, kPatience));
        EXPECT_FALSE(link_.isPortOpen());
        // A driver that keeps reporting the error would show here as further reports.
        for (int i = 0; i < 200; ++i)
            QCoreApplication::processEvents();
        ASSERT_EQ(events_.losses.size(), 1u) << "round " << round;
        EXPECT_EQ(events_.losses.front(), hungUp[round]);
        events_.losses.clear();
    }
    // The pointer is detached before the local variable goes out of scope, because link_ outlives
    // this test body.
    link_.followLanguage(nullptr);
}

TEST_F(SerialLinkOnPty, WaitTimerFiresOnceAndRestartsWhenStartedAgain) {
    link_.startWaitTimer(30);
    link_.stopWaitTimer();
    link_.startWaitTimer(100);
    // Each start replaces the earlier deadline, so only the 10 ms one is left.
    link_.startWaitTimer(10); // starting again replaces the earlier deadline
    ASSERT_TRUE(QTest::qWaitFor([&] { return events_.timeouts > 0; }, kPatience));
    // This waits beyond the replaced 100 ms deadline, so a second timeout would show.
    QTest::qWait(150); // past the replaced deadline: a repeating or doubled timer fires again
    EXPECT_EQ(events_.timeouts, 1);
}

TEST_F(SerialLinkOnPty, OpenFailuresSayWhy) {
    link_.setDevice("/nonexistent/ttyUSB9");
    EXPECT_FALSE(link_.openPort());
    EXPECT_NE(link_.openError().find("/nonexistent/ttyUSB9 does not exist"), std::string::npos)
        << link_.openError();

    // An empty device is reported as no port being chosen, not as a missing file.
    link_.setDevice("");
    EXPECT_FALSE(link_.openPort());
    EXPECT_NE(link_.openError().find("No serial port is chosen"), std::string::npos);
}

TEST_F(SerialLinkOnPty, SecondProgramOnTheSamePortFindsItBusy) {
    OpenOnPty();
    SerialLink other;
    other.setDevice(pty_.slavePath());
    // While link_ holds the slave, a second link on the same slave is refused as busy, and the
    // first link stays open.
    EXPECT_FALSE(other.openPort());
    EXPECT_NE(other.openError().find("in use by another program"), std::string::npos)
        << other.openError();
    EXPECT_TRUE(link_.isPortOpen());
}

TEST_F(SerialLinkOnPty, FollowsThePortNumberChosenAtOpenTime) {
    EnvGuard extra(kExtraPortsVariable, pty_.slavePath());
    int16_t comPort = 0;
    // The link reads comPort at each open. 0 means no port is chosen, 950 is not on the list and
    // is named in the error, and 901 is the first extra port, which is the pty.
    link_.followPortNumber(&comPort);
    EXPECT_FALSE(link_.openPort());
    EXPECT_NE(link_.openError().find("No serial port is chosen"), std::string::npos);
    comPort = 950;
    EXPECT_FALSE(link_.openPort());
    EXPECT_NE(link_.openError().find("COM950"), std::string::npos) << link_.openError();
    comPort = 901;
    ASSERT_TRUE(link_.openPort()) << link_.openError();
    // device() reports the path resolved from the port number.
    EXPECT_EQ(link_.device(), pty_.slavePath());
    link_.send({0x45});
    EXPECT_EQ(pty_.read(1), (ByteVector{0x45}));
}

} // namespace
