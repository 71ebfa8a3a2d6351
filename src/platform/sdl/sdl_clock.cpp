// The frame wait: the caller asks again until the period is over, so each call may end early. Long
// waits sleep and leave a short stretch that is only yielded, which keeps the frame start close to
// its due time without keeping a core busy.
#include "platform/sdl/sdl_clock.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <thread>

namespace platform {

namespace {

// Whole milliseconds are slept with SDL_Delay up to this much before the due time; its wake-up is
// usually 0.1 ms late, but later on a busy machine.
constexpr int64_t kCoarseMarginMicros = 1500;
// The rest is slept to the microsecond, and the last stretch only yielded: yielding all of the
// 1.5 to 2.5 ms that whole milliseconds leave would keep a core busy an eighth of the time.
constexpr int64_t kYieldMicros = 250;

}  // namespace

bool SdlClock::QueryFrequency(int64_t& frequency) {
    frequency = static_cast<int64_t>(SDL_GetPerformanceFrequency());
    return frequency > 0;
}

int64_t SdlClock::QueryCounter() {
    return static_cast<int64_t>(SDL_GetPerformanceCounter());
}

uint32_t SdlClock::Milliseconds() {
    return SDL_GetTicks();
}

void SdlClock::Wait(int64_t ticks, bool counter_ticks) {
    int64_t micros = ticks * 1000;
    if (counter_ticks) {
        const int64_t frequency = static_cast<int64_t>(SDL_GetPerformanceFrequency());
        micros = frequency > 0 ? ticks * 1000000 / frequency : 0;
    }
    if (micros >= kCoarseMarginMicros + 1000) {
        SDL_Delay(static_cast<Uint32>((micros - kCoarseMarginMicros) / 1000));
    } else if (micros > kYieldMicros) {
        std::this_thread::sleep_for(std::chrono::microseconds(micros - kYieldMicros));
    } else {
        std::this_thread::yield();
    }
}

uint32_t SdlClock::Seed() {
    // The counter's low bits change fastest; the calendar time separates runs across reboots.
    uint64_t x = SDL_GetPerformanceCounter() ^ (static_cast<uint64_t>(std::time(nullptr)) << 29);
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 31;
    return static_cast<uint32_t>(x ^ (x >> 32));
}

}  // namespace platform
