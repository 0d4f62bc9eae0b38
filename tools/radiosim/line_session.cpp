/*
 * Runs the loop that joins the pseudo-terminal to a radio end. Incoming bytes go to the radio,
 * each resulting reply gets a due time per byte from the pacer, and bytes are written once they
 * fall due. ppoll watches the line and a signalfd together. It sleeps until the next byte is due,
 * or without limit when nothing is queued or the line is stalled. Replies leave strictly in order
 * from the front of outgoing_. An action's hang-up or end-of-programming flag takes effect only
 * after its last byte is written. After the loop, waitUntilRead gives the other side up to 2 s to
 * read what was sent.
 */
#include "line_session.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <stdexcept>
#include <sys/signalfd.h>
#include <unistd.h>

namespace r4mxt::radiosim {

namespace {

constexpr auto kLongestDrain = std::chrono::seconds(2);
constexpr auto kDrainCheck = std::chrono::milliseconds(2);

timespec ToTimespec(Clock::duration duration) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::max(duration, Clock::duration::zero()))
                        .count();
    return timespec{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

} // namespace

LineSession::LineSession(PtyLine& line, RadioEnd& radio, bool pacing, bool exitAfterEnd)
    : line_(line), radio_(radio), pacer_(pacing ? kByteTime9600 : std::chrono::nanoseconds(0)),
      exitAfterEnd_(exitAfterEnd) {
    // From here on a stop signal ends the session in order (memory saved) instead of killing.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, signal);
    // The signals are blocked so that they queue for the signalfd instead of running their default
    // action.
    sigprocmask(SIG_BLOCK, &stopSignals, nullptr);
    signalFd_ = signalfd(-1, &stopSignals, SFD_NONBLOCK | SFD_CLOEXEC);
    if (signalFd_ < 0)
        throw std::runtime_error("cannot watch for signals");
}

LineSession::~LineSession() {
    close(signalFd_);
}

void LineSession::run() {
    while (!finished_) {
        // POLLOUT is asked for only while stalled, because a writable master would otherwise wake
        // the loop at once.
        pollfd watched[2] = {{line_.fd(), static_cast<short>(POLLIN | (stalled_ ? POLLOUT : 0)), 0},
                             {signalFd_, POLLIN, 0}};
        timespec timeout{};
        const timespec* wait = nullptr;
        if (!outgoing_.empty() && !stalled_) {
            const Outgoing& next = outgoing_.front();
            // An action with an empty reply has no due times, so now is used. This gives a zero
            // timeout, and sendWhatIsDue retires the action on the same pass.
            const auto due = next.sent < next.due.size() ? next.due[next.sent] : Clock::now();
            timeout = ToTimespec(due - Clock::now());
            wait = &timeout;
        }
        // EINTR is tolerated. Any other poll failure leaves the loop, which still passes through
        // waitUntilRead.
        if (ppoll(watched, 2, wait, nullptr) < 0 && errno != EINTR)
            break;
        if (watched[1].revents & POLLIN) {
            signalfd_siginfo received{};
            // Reading the signal clears it, so waitUntilRead reacts only to a further one.
            [[maybe_unused]] const ssize_t ignored = ::read(signalFd_, &received, sizeof received);
            break;
        }
        // Clearing the stall before sendWhatIsDue lets the held-back bytes be retried on this same
        // pass.
        if (watched[0].revents & POLLOUT)
            stalled_ = false;
        // POLLHUP and POLLERR also lead to a read. A read failure other than EAGAIN or EINTR then
        // ends the session.
        if (watched[0].revents & (POLLIN | POLLHUP | POLLERR))
            receive();
        sendWhatIsDue();
    }
    waitUntilRead();
}

void LineSession::receive() {
    uint8_t buffer[512];
    const long count = line_.read(buffer, sizeof buffer);
    if (count < 0) {
        if (errno != EAGAIN && errno != EINTR)
            finished_ = true;
        return;
    }
    const Clock::time_point now = Clock::now();
    pacer_.received(now, static_cast<std::size_t>(count));
    for (RadioAction& action : radio_.receive(buffer, static_cast<std::size_t>(count))) {
        // A reply cannot start before its request has come in over the wire.
        const Clock::time_point earliest =
            action.requestEnd > 0 ? pacer_.receivedByteEnd(action.requestEnd - 1) : now;
        auto due = pacer_.schedule(earliest, action.reply.size());
        outgoing_.push_back(Outgoing{std::move(action), std::move(due)});
    }
}

void LineSession::sendWhatIsDue() {
    const Clock::time_point now = Clock::now();
    while (!outgoing_.empty() && !stalled_) {
        Outgoing& next = outgoing_.front();
        // Counts the bytes from sent onward whose due time is not after now, which relies on the
        // due times rising. For example, due times t, t+1 ms and t+2 ms with now at t+1.5 ms give
        // dueCount 2.
        const auto firstLater =
            std::upper_bound(next.due.begin() + static_cast<long>(next.sent), next.due.end(), now);
        const std::size_t dueCount =
            static_cast<std::size_t>(firstLater - next.due.begin()) - next.sent;
        if (dueCount > 0) {
            const std::size_t written = line_.write(next.action.reply.data() + next.sent, dueCount);
            next.sent += written;
            // After a short write, the rest of the reply waits for POLLOUT rather than for its due
            // time.
            stalled_ = written < dueCount;
        }
        if (next.sent < next.action.reply.size())
            return;
        // hungUp_ reflects the last completed action. Nothing queued after a hang-up, or after an
        // end that finishes the session, is ever sent.
        hungUp_ = next.action.hangUp;
        if (next.action.hangUp || (next.action.programmingEnded && exitAfterEnd_))
            finished_ = true;
        outgoing_.pop_front();
        if (finished_)
            return;
    }
}

bool LineSession::stopRequestedMeanwhile(int milliseconds) const {
    pollfd signal{signalFd_, POLLIN, 0};
    const timespec pause = ToTimespec(std::chrono::milliseconds(milliseconds));
    // Returns early when a signal arrives. The signal is left pending, not read.
    return ppoll(&signal, 1, &pause, nullptr) > 0;
}

void LineSession::waitUntilRead() {
    const Clock::time_point giveUp = Clock::now() + kLongestDrain;
    // Checks every 2 ms until the terminal's input queue is empty, 2 s have passed or a new stop
    // signal arrives.
    while (line_.otherSideHasUnread() && Clock::now() < giveUp) {
        pollfd signal{signalFd_, POLLIN, 0};
        const timespec pause = ToTimespec(kDrainCheck);
        if (ppoll(&signal, 1, &pause, nullptr) > 0)
            return; // told again to stop: stop now
    }
}

} // namespace r4mxt::radiosim
