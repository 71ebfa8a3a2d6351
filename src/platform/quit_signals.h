// Hang-up, quit, interrupt and termination signals, turned into a request to close the window so that
// the shut-down runs and saves, as it does when the window is closed.
#pragma once

#include "platform/devices.h"

namespace platform {

// Installs the handlers for SIGHUP, SIGQUIT, SIGINT and SIGTERM (on Windows: the console's Ctrl+C,
// Ctrl+Break, close, log-off and shut-down). The first such signal only sets a flag, and so does a
// second, of any kind, so that the shut-down it interrupts still saves; a third or later one that comes
// within kQuitInsistMs of the one before takes its default action, so a stuck shut-down can still be
// ended.
void CatchQuitSignals();
inline constexpr int kQuitInsistMs = 1000;
// Whether one of them has arrived.
bool QuitSignalArrived();

// Passes on the events of another source, and a quit event once one of the signals above has arrived.
class SignalQuitEvents : public EventSource {
  public:
    explicit SignalQuitEvents(EventSource& then) : then_(then) {}
    bool PollEvent(Event& event) override;
    bool WaitForEvent(int32_t ms) override {
        return (QuitSignalArrived() && !sent_) || then_.WaitForEvent(ms);
    }

  private:
    EventSource& then_;
    bool sent_ = false;
};

}  // namespace platform
