// The frame's pixel widening, written so that the compiler keeps 8 (SSE2) or 16 (AVX2) pixels in a
// register: it runs on every frame the window shows. The AVX2 copy is picked once, by what the
// processor reports; both copies compile the same integer loop, so their results are the same. Not on
// Windows, where GCC cannot align the stack for AVX registers it spills.
#include <bit>

#include "platform/sdl_codes.h"

namespace platform {

namespace {

inline __attribute__((always_inline)) void WidenLoop(const uint16_t* src, void* dst, int32_t count) {
    if constexpr (std::endian::native == std::endian::little) {
        // The two 16-bit halves of each pixel: green and blue first, then alpha and red.
        uint16_t* out = static_cast<uint16_t*>(dst);
        for (int32_t i = 0; i < count; ++i) {
            const uint16_t v = src[i];
            const uint16_t r = static_cast<uint16_t>(((v >> 8) & 0xF8) | (v >> 13));
            const uint16_t g = static_cast<uint16_t>(((v >> 3) & 0xFC) | ((v >> 9) & 3));
            const uint16_t b = static_cast<uint16_t>(((v << 3) & 0xF8) | ((v >> 2) & 7));
            out[2 * i] = static_cast<uint16_t>((g << 8) | b);
            out[2 * i + 1] = static_cast<uint16_t>(0xFF00 | r);
        }
    } else {
        uint32_t* out = static_cast<uint32_t*>(dst);
        for (int32_t i = 0; i < count; ++i) {
            const uint32_t v = src[i];
            const uint32_t r = (v >> 11) & 31, g = (v >> 5) & 63, b = v & 31;
            out[i] = 0xFF000000u | (((r << 3) | (r >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) |
                     ((b << 3) | (b >> 2));
        }
    }
}

void WidenDefault(const uint16_t* src, void* dst, int32_t count) {
    WidenLoop(src, dst, count);
}

#if defined(__GNUC__) && defined(__x86_64__) && !defined(_WIN32)
__attribute__((target("avx2"))) void WidenAvx2(const uint16_t* src, void* dst, int32_t count) {
    WidenLoop(src, dst, count);
}
#endif

using WidenFunction = void (*)(const uint16_t*, void*, int32_t);

WidenFunction ChooseWiden() {
#if defined(__GNUC__) && defined(__x86_64__) && !defined(_WIN32)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return WidenAvx2;
#endif
    return WidenDefault;
}

}  // namespace

void Widen565(const uint16_t* src, void* dst, int32_t count) {
    static const WidenFunction widen = ChooseWiden();
    widen(src, dst, count);
}

void AltEnterFilter::Filter(uint8_t state[256]) {
    constexpr uint8_t kReturn = 0x1C, kNumpadEnter = 0x9C, kLeftAlt = 0x38, kRightAlt = 0xB8;
    const bool enter = state[kReturn] || state[kNumpadEnter];
    if (enter && (state[kLeftAlt] || state[kRightAlt])) swallow_ = true;
    if (!enter) swallow_ = false;
    if (swallow_) state[kReturn] = state[kNumpadEnter] = 0;
}

}  // namespace platform
