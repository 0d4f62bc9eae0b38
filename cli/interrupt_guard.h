#pragma once
// Ctrl+C, SIGTERM and SIGHUP while a transfer runs: the first one ends the transfer as a
// failure would (port closed) and lets the command say how far it got; a second one exits at
// once. The signal handler only writes to a pipe; the event loop does the rest.
#include <functional>
#include <memory>

class QSocketNotifier;

namespace r4mxt::cli {

class InterruptGuard {
  public:
    // onInterrupt runs in the event loop after the first signal.
    explicit InterruptGuard(std::function<void()> onInterrupt);
    ~InterruptGuard();
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

    // The first signal caught while the guard lived, 0 if none.
    int caughtSignal() const;

  private:
    void drain();

    std::function<void()> onInterrupt_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace r4mxt::cli
