// The frame wait: one sleep to an absolute due time on the steady clock, so the frame starts
// within the kernel's wake-up delay of its due time (a few tens of microseconds) without yielding in
// a loop. The caller asks again until the period is over, so a wake-up that came early only sleeps
// once more.
#include "platform/sdl/sdl_clock.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <thread>

namespace platform {

namespace {

constexpr int64_t kNanosPerSecond = 1000000000;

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
    if (ticks <= 0) return;
    int64_t nanos = ticks * 1000000;
    if (counter_ticks) {
        const int64_t frequency = static_cast<int64_t>(SDL_GetPerformanceFrequency());
        if (frequency <= 0) return;
        nanos = ticks / frequency * kNanosPerSecond + ticks % frequency * kNanosPerSecond / frequency;
    }
    // To an absolute time on the steady clock (libstdc++ sleeps with clock_nanosleep TIMER_ABSTIME).
    std::this_thread::sleep_until(std::chrono::steady_clock::now() + std::chrono::nanoseconds(nanos));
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
