#include "cli/interrupt_guard.h"

#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace r4mxt::cli {
namespace {

constexpr std::array kSignals{SIGINT, SIGTERM, SIGHUP};

int g_pipe[2] = {-1, -1};
volatile std::sig_atomic_t g_caught = 0;
std::array<struct sigaction, kSignals.size()> g_previous{};
// The terminal as it was when the guard began, so that leaving at once from inside a hidden
// password prompt does not leave the terminal without echo.
termios g_terminal{};
volatile std::sig_atomic_t g_haveTerminal = 0;

extern "C" void OnSignal(int signal) {
    if (g_caught != 0) { // asked twice: no more waiting
        if (g_haveTerminal)
            tcsetattr(STDIN_FILENO, TCSANOW, &g_terminal);
        _exit(128 + signal);
    }
    g_caught = signal;
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = write(g_pipe[1], &byte, 1);
}

} // namespace

InterruptGuard::InterruptGuard(std::function<void()> onInterrupt)
    : onInterrupt_(std::move(onInterrupt)) {
    g_caught = 0;
    g_haveTerminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &g_terminal) == 0;
    if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // no guard: the signals keep their default effect
    notifier_ = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { drain(); });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a question waiting on the terminal gives up at once (as Cancel).
    action.sa_flags = 0;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        sigaction(kSignals[i], &action, &g_previous[i]);
}

InterruptGuard::~InterruptGuard() {
    if (!notifier_)
        return;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        sigaction(kSignals[i], &g_previous[i], nullptr);
    notifier_.reset();
    close(g_pipe[0]);
    close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

int InterruptGuard::caughtSignal() const {
    return g_caught;
}

void InterruptGuard::drain() {
    char bytes[16];
    while (read(g_pipe[0], bytes, sizeof bytes) > 0) {
    }
    if (onInterrupt_)
        onInterrupt_();
}

} // namespace r4mxt::cli
