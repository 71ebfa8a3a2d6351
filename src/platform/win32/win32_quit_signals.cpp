// The console's control events (Ctrl+C, Ctrl+Break, closing it, logging off, shutting down) only set a
// flag, which the frame loop reads between frames; the handler runs on a thread of its own.
#include "platform/quit_signals.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <atomic>
#include <cstdint>

namespace platform {
namespace {

std::atomic<bool> quit_signal{false};
std::atomic<int> events_seen{0};
std::atomic<uint64_t> last_repeat_ms{0};

BOOL WINAPI OnControlEvent(DWORD) {
    quit_signal = true;
    const uint64_t now = GetTickCount64();
    const int seen = events_seen.fetch_add(1);
    // The second is held back so that the shut-down still saves; from the third on, one within a
    // second of the one before gets the default handling, which ends the process.
    const bool insists = seen >= 2 && now - last_repeat_ms.load() < static_cast<uint64_t>(kQuitInsistMs);
    if (seen >= 1) last_repeat_ms = now;
    return insists ? FALSE : TRUE;
}

}  // namespace

void CatchQuitSignals() {
    SetConsoleCtrlHandler(OnControlEvent, TRUE);
}

bool QuitSignalArrived() {
    return quit_signal.load();
}

}  // namespace platform
