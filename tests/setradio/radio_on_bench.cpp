/*
 * Runs the engine against a simulated radio one event at a time. send passes each frame to the
 * radio and queues its non-empty replies. step gives the engine the oldest queued reply, or else
 * fires the pending wait timer. run repeats step until it stops. Every byte sent or replied and
 * every timeout moves `elapsed`, the bench's own clock, forward.
 */
#include "radio_on_bench.h"

#include "tools/radiosim/simulated_radio.h"

namespace r4mxt::testing {

void BenchLine::send(const Bytes& frame) {
    if (!open_)
        return;
    // Earlier replies are dropped when a new frame goes out, so the engine never sees an answer to
    // an older frame.
    replies_.clear(); // the line's buffers are emptied before every frame
    sent.push_back(frame);
    // 1042 µs is one byte's time at 9600 baud, so a 22-byte frame moves the clock forward by 22 ×
    // 1042 = 22924 µs.
    constexpr std::chrono::microseconds kByteTime{1042};
    elapsed += kByteTime * static_cast<long>(frame.size());
    for (const radiosim::RadioAction& action : radio_.receive(frame.data(), frame.size())) {
        elapsed += kByteTime * static_cast<long>(action.reply.size());
        if (!action.reply.empty())
            replies_.push_back(action.reply);
    }
}

bool BenchLine::step(setradio::SetRadioEngine& engine) {
    if (!replies_.empty()) {
        const Bytes reply = replies_.front();
        replies_.pop_front();
        engine.onBytes(reply.data(), reply.size());
        return true;
    }
    // The timer fires only when no reply is waiting, so replies always win over a timeout.
    if (timerRunning_) {
        timerRunning_ = false;
        elapsed += std::chrono::milliseconds(timerMs_);
        engine.onWaitTimeout();
        return true;
    }
    return false;
}

void BenchLine::run(setradio::SetRadioEngine& engine, int events) {
    for (int i = 0; i < events; ++i) {
        if (engine.State() == setradio::ToolState::Idle && !open_)
            return;
        if (!step(engine))
            return;
    }
}

} // namespace r4mxt::testing
