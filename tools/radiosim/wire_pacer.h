#pragma once
// Wire time at 9600 baud: a byte takes 10 bit times (start, 8 data, stop), about 1.04 ms.
// Deadlines are absolute, counted from the start of each transmission, so that late wake-ups
// do not add up; what the PC sends is given the time it would take on the wire too.
#include <chrono>
#include <cstddef>
#include <vector>

namespace r4mxt::radiosim {

using Clock = std::chrono::steady_clock;

inline constexpr std::chrono::nanoseconds kByteTime9600{1'000'000'000LL * 10 / 9600};

class WirePacer {
  public:
    // A byte time of zero sends everything at once.
    explicit WirePacer(std::chrono::nanoseconds byteTime = kByteTime9600) : byteTime_(byteTime) {}

    // A piece of `count` bytes came in at `now`; returns when its byte `index` would have
    // finished arriving over the wire.
    void received(Clock::time_point now, std::size_t count);
    Clock::time_point receivedByteEnd(std::size_t index) const;

    // The moments at which each of `count` bytes of a reply is complete on the wire, the reply
    // starting no earlier than `earliest` nor before the previous reply is out.
    std::vector<Clock::time_point> schedule(Clock::time_point earliest, std::size_t count);

  private:
    std::chrono::nanoseconds byteTime_;
    Clock::time_point receiveStart_{};
    Clock::time_point receiveFree_{};
    Clock::time_point sendFree_{};
};

} // namespace r4mxt::radiosim
