/*
 * Runs the built r4mxt-radiosim program as a child process and drives it through a real
 * SerialLink. Start launches it, reads the device path from the first line it prints and opens
 * that device. Exchange sends one frame and spins Qt's event loop until Collector has gathered the
 * expected number of bytes. The tests check the replies on the wire and the memory file the
 * simulator saves when programming ends or on a stop signal. They also check how both sides behave
 * after the simulator hangs up.
 */
#include "link/serial/serial_link.h"
#include "model/file_io.h"
#include "support/temp_home.h"

#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

using namespace r4mxt::link;
using r4mxt::testing::TempHome;
using Bytes = std::vector<uint8_t>;

namespace {

// This is the upper bound for each wait; a working link answers long before it.
constexpr int kPatience = 5000; // ms

// Keeps every received byte and counts port losses; wait timeouts are ignored.
struct Collector : LinkEvents {
    Bytes received;
    int losses = 0;
    void onBytes(const uint8_t* data, std::size_t length) override {
        received.insert(received.end(), data, data + length);
    }
    void onWaitTimeout() override {}
    void onPortLost(const std::string&) override { ++losses; }
};

// The simulated radio as a process of its own, talked to through SerialLink.
class RadioSimProcess : public ::testing::Test {
  protected:
    // The port is closed before the simulator is stopped. If it does not end within the patience
    // after the stop request it is killed, and the second wait collects it after the kill.
    ~RadioSimProcess() override {
        link_.closePort();
        if (sim_.state() != QProcess::NotRunning) {
            sim_.terminate();
            if (!sim_.waitForFinished(kPatience))
                sim_.kill();
            sim_.waitForFinished(kPatience);
        }
    }

    void Start(const QStringList& arguments) {
        const auto program = r4mxt::testing::BuiltProgramDir() / "r4mxt-radiosim";
        // Its stderr goes straight to the test's stderr, so stdout carries only the device path
        // line that is read below.
        sim_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        sim_.start(QString::fromStdString(program.string()), arguments);
        ASSERT_TRUE(sim_.waitForStarted(kPatience));
        // qWaitFor runs the event loop, which lets QProcess take in the simulator's output.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sim_.canReadLine(); }, kPatience));
        const std::string device = sim_.readLine().trimmed().toStdString();
        ASSERT_FALSE(device.empty());
        link_.setEvents(&events_);
        link_.setDevice(device);
        ASSERT_TRUE(link_.openPort()) << link_.openError();
    }

    bool WaitForExit() {
        // A simulator that has already exited counts as exited.
        return sim_.state() == QProcess::NotRunning || sim_.waitForFinished(kPatience);
    }

    // Sends a frame and waits for a reply of the given length.
    Bytes Exchange(const Bytes& frame, std::size_t replyLength) {
        // Clearing first keeps only this frame's reply. Bytes past replyLength are still returned,
        // so a longer reply fails the comparison.
        events_.received.clear();
        link_.send(frame);
        const bool complete =
            QTest::qWaitFor([&] { return events_.received.size() >= replyLength; }, kPatience);
        EXPECT_TRUE(complete) << "no full reply to a frame starting " << int(frame.front());
        return events_.received;
    }

    QProcess sim_;
    Collector events_;
    SerialLink link_;
};

const Bytes kHandshake{'P', 'R', 'O', 'G', 'R', 'A', 'M'};
const Bytes kAck{0x06};

TEST_F(RadioSimProcess, AnswersHandshakeIdentityAndPasswordBlockAtWirePace) {
    // --band 2 shows up as byte 6 of the identity reply.
    Start({"--password", "7Q", "--band", "2"});
    EXPECT_EQ(Exchange(kHandshake, 1), kAck);
    EXPECT_EQ(Exchange({0x02}, 14),
              (Bytes{0x50, 'R', '4', 'M', 'X', 'T', 0x02, 'V', '1', '.', '0', '0', 0x00, 0x00}));
    EXPECT_EQ(Exchange({0x06}, 1), kAck);
    // Reading 0x40 bytes at 0x0AB0 returns a four-byte W header and 64 data bytes. Data bytes 12
    // to 15, at 0x0ABC, hold the password 7Q padded with 0xFF.
    const Bytes block = Exchange({'R', 0x0A, 0xB0, 0x40}, 68);
    ASSERT_EQ(block.size(), 68u);
    EXPECT_EQ(Bytes(block.begin(), block.begin() + 4), (Bytes{'W', 0x0A, 0xB0, 0x40}));
    EXPECT_EQ(Bytes(block.begin() + 16, block.begin() + 20), (Bytes{'7', 'Q', 0xFF, 0xFF}));
    EXPECT_EQ(Exchange({'E'}, 1), kAck);
}

TEST_F(RadioSimProcess, KeepsWrittenBlocksAndSavesThemWhenTheProgrammingEnds) {
    TempHome home(false);
    // This is a 4096-byte image of 0x11, so any byte the write did not touch reads back as 0x11.
    Bytes start(4096, 0x11);
    ASSERT_TRUE(r4mxt::WriteFileAtomically(home / "start.bin", start));
    const std::string saved = (home / "saved.bin").string();
    Start({"--no-pacing", "--exit-after-end", "--image",
           QString::fromStdString((home / "start.bin").string()), "--save",
           QString::fromStdString(saved)});
    EXPECT_EQ(Exchange(kHandshake, 1), kAck);
    // The frame writes 0xDE 0xAD at 0x0A50, two bytes long.
    EXPECT_EQ(Exchange({'W', 0x0A, 0x50, 0x02, 0xDE, 0xAD}, 1), kAck);
    EXPECT_EQ(Exchange({'E'}, 1), kAck); // the radio stays until this reply has been read
    ASSERT_TRUE(WaitForExit());
    EXPECT_EQ(sim_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(sim_.exitCode(), 0);
    const auto memory = r4mxt::ReadFileBytes(saved);
    ASSERT_TRUE(memory);
    ASSERT_EQ(memory->size(), 4096u);
    // The bytes on either side of the write, 0xA4F and 0xA52, keep the image's value.
    EXPECT_EQ((*memory)[0xA4F], 0x11);
    EXPECT_EQ((*memory)[0xA50], 0xDE);
    EXPECT_EQ((*memory)[0xA51], 0xAD);
    EXPECT_EQ((*memory)[0xA52], 0x11);
}

TEST_F(RadioSimProcess, StopSignalSavesTheMemory) {
    TempHome home(false);
    const std::string saved = (home / "saved.bin").string();
    Start({"--no-pacing", "--save", QString::fromStdString(saved)});
    EXPECT_EQ(Exchange(kHandshake, 1), kAck);
    // The frame writes the single byte 0x42 at address 0.
    EXPECT_EQ(Exchange({'W', 0x00, 0x00, 0x01, 0x42}, 1), kAck);
    link_.closePort();
    // The simulator is stopped by a signal instead of an end frame; it still saves and exits with
    // code 0.
    sim_.terminate();
    ASSERT_TRUE(WaitForExit());
    EXPECT_EQ(sim_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(sim_.exitCode(), 0);
    const auto memory = r4mxt::ReadFileBytes(saved);
    ASSERT_TRUE(memory && memory->size() == 4096u);
    EXPECT_EQ(memory->front(), 0x42);
    EXPECT_EQ(memory->back(), 0xFF); // started from an empty memory
}

TEST_F(RadioSimProcess, HangingUpAfterABlockEndsBothSidesCleanly) {
    // The simulator hangs up right after answering its first block.
    Start({"--no-pacing", "--hangup-after-blocks", "1"});
    EXPECT_EQ(Exchange(kHandshake, 1), kAck);
    EXPECT_EQ(Exchange({'R', 0x00, 0x00, 0x40}, 68).size(), 68u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return events_.losses > 0; }, kPatience));
    // The link closes its port by itself when it sees the hangup.
    EXPECT_FALSE(link_.isPortOpen());
    ASSERT_TRUE(WaitForExit());
    EXPECT_EQ(sim_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(sim_.exitCode(), 0);
    // The hangup is reported once, not once per failed read.
    EXPECT_EQ(events_.losses, 1);
}

} // namespace
