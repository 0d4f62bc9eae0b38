#pragma once
// Serves the simulated radio on its line until it is told to stop, the programming software
// ends the session (--exit-after-end) or the radio hangs up.
#include "pty_line.h"
#include "simulated_radio.h"
#include "wire_pacer.h"

#include <deque>
#include <vector>

namespace r4mxt::radiosim {

class LineSession {
  public:
    LineSession(PtyLine& line, RadioEnd& radio, bool pacing, bool exitAfterEnd);
    ~LineSession();
    LineSession(const LineSession&) = delete;
    LineSession& operator=(const LineSession&) = delete;
    // Returns when the radio ends; the line is still open then, with everything sent read
    // by the other side or a while waited for it.
    void run();
    // Whether run() ended because the radio hung up (not told to stop).
    bool hungUp() const { return hungUp_; }
    // Waits this long; true when a stop signal came meanwhile.
    bool stopRequestedMeanwhile(int milliseconds) const;

  private:
    struct Outgoing {
        RadioAction action;
        std::vector<Clock::time_point> due; // one per reply byte
        std::size_t sent = 0;
    };

    void receive();
    void sendWhatIsDue();
    void waitUntilRead();

    PtyLine& line_;
    RadioEnd& radio_;
    WirePacer pacer_;
    bool exitAfterEnd_;
    std::deque<Outgoing> outgoing_;
    bool stalled_ = false; // the other side's queue was full
    bool finished_ = false;
    bool hungUp_ = false;
    int signalFd_ = -1;
};

} // namespace r4mxt::radiosim
