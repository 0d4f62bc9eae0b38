#include "link/serial/serial_link.h"

#include "link/engine/link_messages.h"
#include "link/serial/open_failure.h"
#include "link/serial/port_list.h"

#include <filesystem>

namespace r4mxt::link {

SerialLink::SerialLink(QObject* parent) : QObject(parent) {
    waitTimer_.setSingleShot(true);
    waitTimer_.setTimerType(Qt::PreciseTimer);
    connect(&waitTimer_, &QTimer::timeout, this, [this] {
        if (events_)
            events_->onWaitTimeout();
    });
    connect(&port_, &QSerialPort::readyRead, this, &SerialLink::deliverReceivedBytes);
    connect(&port_, &QSerialPort::errorOccurred, this, &SerialLink::handlePortError);
}

SerialLink::~SerialLink() {
    closePort();
}

void SerialLink::setDevice(std::string device) {
    fixedDevice_ = std::move(device);
    comPort_ = nullptr;
}

void SerialLink::followPortNumber(const int16_t* comPort) {
    comPort_ = comPort;
    fixedDevice_.clear();
}

bool SerialLink::chooseDevice() {
    if (!comPort_) {
        device_ = fixedDevice_;
        if (device_.empty())
            openError_ = DescribeNoPortChosen(language());
        return !device_.empty();
    }
    if (*comPort_ <= 0) {
        openError_ = DescribeNoPortChosen(language());
        return false;
    }
    device_ = DeviceForPort(*comPort_);
    if (device_.empty())
        openError_ = DescribeUnlistedPort(*comPort_, language());
    return !device_.empty();
}

bool SerialLink::openPort() {
    closePort();
    openError_.clear();
    if (!chooseDevice())
        return false;
    port_.setPortName(QString::fromStdString(device_));
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        const QSerialPort::SerialPortError error = port_.error();
        const DriverVerdict verdict =
            error == QSerialPort::DeviceNotFoundError ? DriverVerdict::NotFound
            : error == QSerialPort::PermissionError   ? DriverVerdict::Permission
                                                      : DriverVerdict::Other;
        openError_ = DescribeOpenFailure(
            ExamineOpenFailure(device_, verdict, port_.errorString().toStdString()), language());
        port_.clearError();
        return false;
    }
    ++session_;
    lossReported_ = false;
    std::error_code error;
    openedNode_ = std::filesystem::canonical(device_, error).string();
    return true;
}

void SerialLink::closePort() {
    if (port_.isOpen())
        port_.close();
    ++session_;
}

bool SerialLink::isPortOpen() const {
    return port_.isOpen();
}

void SerialLink::send(const Frame& frame) {
    if (!port_.isOpen())
        return;
    port_.clear(QSerialPort::AllDirections);
    port_.write(reinterpret_cast<const char*>(frame.data()), static_cast<qint64>(frame.size()));
    port_.flush(); // out now, not on the next turn of the event loop
}

void SerialLink::startWaitTimer(int milliseconds) {
    waitTimer_.start(milliseconds);
}

void SerialLink::stopWaitTimer() {
    waitTimer_.stop();
}

void SerialLink::deliverReceivedBytes() {
    const QByteArray bytes = port_.readAll();
    if (events_ && !bytes.isEmpty())
        events_->onBytes(reinterpret_cast<const uint8_t*>(bytes.constData()),
                         static_cast<std::size_t>(bytes.size()));
}

void SerialLink::handlePortError(QSerialPort::SerialPortError error) {
    // A pseudo-terminal refuses the modem lines; that is no reason to stop.
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    if (!port_.isOpen() || lossReported_)
        return;
    // When the far end goes away the driver may report this error over and over without
    // closing; the first report ends the session. Closing is deferred to the event loop
    // because this runs inside the port's own read notification.
    lossReported_ = true;
    const std::string reason = lossReason();
    const uint64_t session = session_;
    QMetaObject::invokeMethod(
        this, [this, session, reason] { finishLostPort(session, reason); }, Qt::QueuedConnection);
}

// The driver's words ("Resource temporarily unavailable") mislead; what the user can act on
// is whether the other end hung up or the adapter itself went away.
std::string SerialLink::lossReason() const {
    std::error_code error;
    LinkMessage reason = LinkMessage::PortFailed;
    if (openedNode_.starts_with("/dev/pts/"))
        reason = LinkMessage::RadioHungUp; // a pseudo-terminal: the far end closed it
    else if (!openedNode_.empty() && !std::filesystem::exists(openedNode_, error))
        reason = LinkMessage::AdapterUnplugged;
    return LinkMessageText(reason, language());
}

void SerialLink::finishLostPort(uint64_t session, const std::string& reason) {
    if (session != session_)
        return; // closed (or reopened) by the engine meanwhile
    closePort();
    if (events_)
        events_->onPortLost(reason);
}

} // namespace r4mxt::link
