/*
 * Hands each piece of the PC's bytes to whichever radio of the group is on the cable at that
 * moment, using the clock given at construction. When a radio reports that its programming session
 * ended, receive sets the moment it leaves (now plus linger), and connected then reports nothing
 * until the swap time has also passed, after which it moves to the next entry of the order.
 * GroupMemories makes one memory per radio, each differing from the start memory only in its
 * serial number.
 */
#include "radio_group.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace r4mxt::radiosim {

namespace {

constexpr int kSerialNumberAddress = 0x0A90;
constexpr int kSerialNumberLength = 16;

} // namespace

RadioGroup::RadioGroup(std::vector<SimulatedRadio> radios, GroupSchedule schedule, Now now)
    : radios_(std::move(radios)), schedule_(std::move(schedule)), now_(std::move(now)) {
    // An empty order means each radio once, in index order; the indexes are checked here so that
    // receive can index radios_ without checking.
    if (schedule_.order.empty())
        for (int i = 0; i < static_cast<int>(radios_.size()); ++i)
            schedule_.order.push_back(i);
    for (int index : schedule_.order)
        if (index < 0 || index >= static_cast<int>(radios_.size()))
            throw std::invalid_argument("the group order names a radio the group does not have");
}

void RadioGroup::moveOn(Clock::time_point now) {
    while (leavesAt_ && turn_ + 1 < schedule_.order.size() && now >= *leavesAt_ + schedule_.swap) {
        ++turn_;
        leavesAt_.reset();
    }
}

std::optional<int> RadioGroup::connected() {
    const Clock::time_point now = now_();
    moveOn(now);
    // The last entry of the order is never taken away, even after its session has ended.
    const bool last = turn_ + 1 == schedule_.order.size();
    // With linger 300 ms and swap 1500 ms and an end at t, the radio still answers until t+300,
    // nothing answers until t+1800, then moveOn connects the next one.
    if (leavesAt_ && now >= *leavesAt_ && !last)
        return std::nullopt; // taken away, the next not yet there
    return schedule_.order[turn_];
}

std::vector<RadioAction> RadioGroup::receive(const uint8_t* data, std::size_t length) {
    const std::optional<int> radio = connected();
    if (!radio)
        return {}; // nobody on the cable: the bytes are lost
    auto actions = radios_[static_cast<std::size_t>(*radio)].receive(data, length);
    for (const RadioAction& action : actions)
        if (action.programmingEnded && !leavesAt_)
            leavesAt_ = now_() + schedule_.linger;
    return actions;
}

std::vector<Memory> GroupMemories(const Memory& start, int count) {
    std::vector<Memory> memories;
    for (int number = 1; number <= count; ++number) {
        Memory memory = start;
        // "SIMRADIO" and the radio's number in eight digits.
        const std::string digits = std::to_string(number % 100000000);
        const std::string serial = "SIMRADIO" + std::string(8 - digits.size(), '0') + digits;
        std::copy_n(serial.begin(), kSerialNumberLength, memory.begin() + kSerialNumberAddress);
        memories.push_back(memory);
    }
    return memories;
}

} // namespace r4mxt::radiosim
