// The console's control events (Ctrl+C, Ctrl+Break, closing it, logging off, shutting down) only set a
// flag, which the frame loop reads between frames; the handler runs on a thread of its own.
#include "platform/quit_signals.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <atomic>

namespace platform {
namespace {

std::atomic<bool> quit_signal{false};

BOOL WINAPI OnControlEvent(DWORD) {
    // A second event gets the default handling, which ends the process.
    return quit_signal.exchange(true) ? FALSE : TRUE;
}

}  // namespace

void CatchQuitSignals() {
    SetConsoleCtrlHandler(OnControlEvent, TRUE);
}

bool QuitSignalArrived() {
    return quit_signal.load();
}

}  // namespace platform
