#pragma once
// The line to the radio on a real serial port: 9600 baud, 8 data bits, no parity, 1 stop bit,
// no flow control. Received bytes go to the engine as they arrive; the reply timer and the loss
// of the port (cable pulled, adapter gone) are reported the same way.
#include "link/engine/link_host.h"

#include <QObject>
#include <QSerialPort>
#include <QTimer>

#include <cstdint>
#include <string>

namespace r4mxt::link {

class SerialLink : public QObject, public LinkHost {
    Q_OBJECT

  public:
    explicit SerialLink(QObject* parent = nullptr);
    ~SerialLink() override;

    void setEvents(LinkEvents* events) { events_ = events; }
    // What openPort() opens: a fixed device ...
    void setDevice(std::string device);
    // ... or the listed port whose number *comPort holds at the moment the port is opened.
    void followPortNumber(const int16_t* comPort);
    // The language of the reasons given for a failed open or a lost port: *languageIndex at
    // the moment (1 English, 2 Chinese); English when not set.
    void followLanguage(const int* languageIndex) { language_ = languageIndex; }
    // The device opened, or tried last.
    const std::string& device() const { return device_; }

    bool openPort() override;
    std::string openError() const override { return openError_; }
    void closePort() override;
    bool isPortOpen() const override;
    void send(const Frame& frame) override;
    void startWaitTimer(int milliseconds) override;
    void stopWaitTimer() override;

  private:
    bool chooseDevice();
    void deliverReceivedBytes();
    void handlePortError(QSerialPort::SerialPortError error);
    void finishLostPort(uint64_t session, const std::string& reason);
    int language() const { return language_ ? *language_ : 1; }
    std::string lossReason() const;

    QSerialPort port_;
    QTimer waitTimer_;
    LinkEvents* events_ = nullptr;
    std::string fixedDevice_;
    const int16_t* comPort_ = nullptr;
    std::string device_;
    std::string openedNode_; // the device node behind device_ (links resolved) when opened
    const int* language_ = nullptr;
    std::string openError_;
    uint64_t session_ = 0; // changes whenever the port is opened or closed
    bool lossReported_ = false;
};

} // namespace r4mxt::link
