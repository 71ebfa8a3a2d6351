// POSIX signal handlers that only set a flag; the frame loop reads it between frames.
#include <signal.h>

#include "platform/quit_signals.h"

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

bool QuitSignalArrived() {
    return quit_signal != 0;
}

}  // namespace platform
