/*
 * Keeps separate wire time lines for bytes arriving and reply bytes leaving; each piece starts
 * once its line is free, so pieces queue behind one another.
 */
#include "wire_pacer.h"

#include <algorithm>

namespace r4mxt::radiosim {

void WirePacer::received(Clock::time_point now, std::size_t count) {
    // Ten bytes at t on a free line end at t+10.4 ms; a piece at t+2 ms starts at t+10.4 ms.
    receiveStart_ = std::max(now, receiveFree_);
    receiveFree_ = receiveStart_ + byteTime_ * static_cast<long>(count);
}

Clock::time_point WirePacer::receivedByteEnd(std::size_t index) const {
    return receiveStart_ + byteTime_ * static_cast<long>(index + 1);
}

std::vector<Clock::time_point> WirePacer::schedule(Clock::time_point earliest, std::size_t count) {
    const Clock::time_point start = std::max(earliest, sendFree_);
    std::vector<Clock::time_point> due;
    due.reserve(count);
    for (std::size_t i = 1; i <= count; ++i)
        due.push_back(start + byteTime_ * static_cast<long>(i));
    if (count > 0)
        sendFree_ = due.back();
    return due;
}

} // namespace r4mxt::radiosim
