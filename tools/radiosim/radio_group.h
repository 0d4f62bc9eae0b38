#pragma once
// A group of simulated radios taking turns on one cable, as on a bench where radios are
// programmed by the dozen: a radio is connected; once a programming session with it has
// ended, it stays on the cable for the linger time, then the cable is empty (nothing answers)
// for the swap time, then the next radio of the order is connected. The last one stays.
#include "radio_end.h"
#include "simulated_radio.h"
#include "wire_pacer.h"

#include <functional>
#include <optional>
#include <vector>

namespace r4mxt::radiosim {

struct GroupSchedule {
    // Indexes into the radios, in the order they are connected; the same index twice in a row
    // is a radio switched off and on again.
    std::vector<int> order;
    std::chrono::milliseconds linger{300};
    std::chrono::milliseconds swap{1500};
};

class RadioGroup : public RadioEnd {
  public:
    using Now = std::function<Clock::time_point()>;

    RadioGroup(std::vector<SimulatedRadio> radios, GroupSchedule schedule, Now now = Clock::now);

    std::vector<RadioAction> receive(const uint8_t* data, std::size_t length) override;

    const std::vector<SimulatedRadio>& radios() const { return radios_; }
    // The radio on the cable now, or nothing between two radios.
    std::optional<int> connected();
    // How many entries of the order have been connected so far.
    std::size_t turn() const { return turn_ + 1; }

  private:
    void moveOn(Clock::time_point now);

    std::vector<SimulatedRadio> radios_;
    GroupSchedule schedule_;
    Now now_;
    std::size_t turn_ = 0;
    std::optional<Clock::time_point> leavesAt_; // the connected radio's session has ended
};

// A memory of each radio of a group: the start memory with a serial number of its own in the
// information block ("SIMRADIO" and eight digits of its number from 1).
std::vector<Memory> GroupMemories(const Memory& start, int count);

} // namespace r4mxt::radiosim
