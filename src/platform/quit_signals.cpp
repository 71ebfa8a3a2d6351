// The quit event a caught signal turns into; the signals themselves are the system's (posix/, win32/).
#include "platform/quit_signals.h"

namespace platform {

bool SignalQuitEvents::PollEvent(Event& event) {
    if (QuitSignalArrived() && !sent_) {
        sent_ = true;
        event = Event{Event::Type::kQuit, 0};
        return true;
    }
    return then_.PollEvent(event);
}

}  // namespace platform
