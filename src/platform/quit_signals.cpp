// POSIX signal handlers that only set a flag; the frame loop reads it between frames.
#include "platform/quit_signals.h"

#include <signal.h>

namespace platform {
namespace {

// The one piece of state a signal handler may touch.
volatile sig_atomic_t quit_signal = 0;

void OnQuitSignal(int sig) {
    quit_signal = sig;
}

}  // namespace

void CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int sig : {SIGHUP, SIGQUIT, SIGINT, SIGTERM}) sigaction(sig, &action, nullptr);
}

bool SignalQuitEvents::PollEvent(Event& event) {
    if (quit_signal != 0 && !sent_) {
        sent_ = true;
        event = Event{Event::Type::kQuit, 0};
        return true;
    }
    return then_.PollEvent(event);
}

}  // namespace platform
