// A browser tab runs the program on its one thread: a wait that blocks it would freeze the page, so
// the frame wait sleeps through Emscripten's asynchronous sleep, which returns to the browser's event
// loop and resumes the frame from a timer. The counter and the millisecond clock stay SDL's.
#include "platform/web/web_drivers.h"

#include <emscripten.h>

#include <utility>

#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/sdl_drivers.h"

namespace platform {

namespace {

class WebClock : public SdlClock {
  public:
    // Rounded up to whole milliseconds, the browser timer's unit: the frame loop asks again only when
    // the timer came back early, never to spin on a wait of nothing.
    void Wait(int64_t ticks, bool counter_ticks) override {
        if (ticks <= 0) return;
        int64_t ms = ticks;
        if (counter_ticks) {
            int64_t frequency = 0;
            if (!QueryFrequency(frequency)) return;
            ms = (ticks * 1000 + frequency - 1) / frequency;
        }
        emscripten_sleep(static_cast<unsigned>(ms));
    }
};

}  // namespace

std::unique_ptr<DriverSet> CreateWebDrivers(const DisplaySettings& settings) {
    // A phone or tablet has no keys: its touch screen steers.
    return CreateSdlDrivers(settings, std::make_unique<WebClock>(), true);
}

}  // namespace platform
