#pragma once
// What the transfer engine needs from the serial line and the clock. The serial layer
// implements it on a real port and a timer; tests implement it with a scripted radio.
#include <cstdint>
#include <string>
#include <vector>

namespace r4mxt::link {

using Frame = std::vector<uint8_t>;

class LinkHost {
  public:
    virtual ~LinkHost() = default;

    // Opens the chosen port at 9600 baud, 8 data bits, no parity, 1 stop bit, no handshaking.
    // On failure returns false and openError() tells why, in words for the user.
    virtual bool openPort() = 0;
    virtual std::string openError() const = 0;
    virtual void closePort() = 0;
    virtual bool isPortOpen() const = 0;
    // Empties both buffers, then sends the frame.
    virtual void send(const Frame& frame) = 0;

    // The reply timer: one shot; starting it again restarts it.
    virtual void startWaitTimer(int milliseconds) = 0;
    virtual void stopWaitTimer() = 0;
};

// The engine is fed from outside: received bytes as they arrive (in any pieces), timer
// expiry, and the loss of the port (cable pulled, device gone).
class LinkEvents {
  public:
    virtual ~LinkEvents() = default;
    virtual void onBytes(const uint8_t* data, std::size_t length) = 0;
    virtual void onWaitTimeout() = 0;
    virtual void onPortLost(const std::string& reason) = 0;
};

} // namespace r4mxt::link
