// POSIX signal handlers that only set a flag; the frame loop reads it between frames.
#include <signal.h>
#include <time.h>

#include "platform/quit_signals.h"

namespace platform {
namespace {

// The state a signal handler may touch.
volatile sig_atomic_t quit_signal = 0;
volatile sig_atomic_t signals_seen = 0;
volatile sig_atomic_t last_repeat_ms = 0;  // when the one before the latest repeat came, for the third

sig_atomic_t NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);  // safe in a signal handler
    // Wraps after weeks; only differences of it are used.
    return static_cast<sig_atomic_t>(static_cast<unsigned>(now.tv_sec * 1000 + now.tv_nsec / 1000000));
}

void OnQuitSignal(int sig) {
    quit_signal = sig;
    const sig_atomic_t now = NowMs();
    const sig_atomic_t seen = signals_seen;
    signals_seen = seen < 1000 ? seen + 1 : seen;
    // The second is held back so that the shut-down it interrupts still saves; from the third on, one
    // that follows the one before within a second takes the default action, so a stuck shut-down can
    // still be ended.
    const unsigned since = static_cast<unsigned>(now) - static_cast<unsigned>(last_repeat_ms);
    if (seen >= 2 && since < static_cast<unsigned>(kQuitInsistMs)) {
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        sigaction(sig, &fallback, nullptr);
        raise(sig);  // delivered as soon as this handler returns
    }
    if (seen >= 1) last_repeat_ms = now;
}

}  // namespace

void CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // While one runs, the others wait, so the count and the time stay whole.
    for (int sig : {SIGHUP, SIGQUIT, SIGINT, SIGTERM}) sigaddset(&action.sa_mask, sig);
    for (int sig : {SIGHUP, SIGQUIT, SIGINT, SIGTERM}) sigaction(sig, &action, nullptr);
}

bool QuitSignalArrived() {
    return quit_signal != 0;
}

}  // namespace platform
