// The software blend of sprite frames and glyphs, clipped to both surfaces.
#include "presentation/blend.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/random.h"
#include "presentation/display_surfaces.h"

namespace quillane {

using platform::LockedPixels;
using platform::Rect;

namespace {

// One channel of the blend in 16 bits: with alpha at most 256, (s - d) * alpha stays within +-16,128,
// and the arithmetic shift floors as the 32-bit one does, so the result is the same.
inline int16_t Mix16(int16_t s, int16_t d, int16_t alpha) {
    return static_cast<int16_t>(d + static_cast<int16_t>(static_cast<int16_t>((s - d) * alpha) >> 8));
}

inline uint16_t Blend565(uint16_t s, uint16_t d, int16_t alpha) {
    const int16_t r = Mix16(static_cast<int16_t>(s >> 11), static_cast<int16_t>(d >> 11), alpha);
    const int16_t g = Mix16(static_cast<int16_t>((s >> 5) & 63), static_cast<int16_t>((d >> 5) & 63), alpha);
    const int16_t b = Mix16(static_cast<int16_t>(s & 31), static_cast<int16_t>(d & 31), alpha);
    return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

// A row of the 5-6-5 blend, pixels equal to `key` left alone: no branch, so the compiler vectorises it
// eight pixels at a time or more.
void BlendRow565(const uint16_t* s, uint16_t* d, int32_t n, int16_t alpha, uint16_t key) {
    for (int32_t i = 0; i < n; ++i) {
        const uint16_t sv = s[i], dv = d[i];
        const uint16_t blended = Blend565(sv, dv, alpha);
        d[i] = sv != key ? blended : dv;
    }
}

// The same, also leaving alone the pixels whose `keep` is 0.
void BlendRow565Kept(const uint16_t* s, uint16_t* d, const uint16_t* keep, int32_t n, int16_t alpha,
                     uint16_t key) {
    for (int32_t i = 0; i < n; ++i) {
        const uint16_t sv = s[i], dv = d[i];
        const uint16_t blended = Blend565(sv, dv, alpha);
        d[i] = ((sv != key) & (keep[i] != 0)) ? blended : dv;
    }
}

// Frames up to this many pixels have their dropout drawn first, into a mask on the stack.
constexpr int32_t kMaskPixels = 64 * 64;

}  // namespace

void BlendPixels(DisplaySurfaces& g, const platform::ReadPixels& src, const Rect& frame, LockedPixels& dst,
                 int32_t x, int32_t y, int32_t alpha, uint16_t key, RandomGenerator* dropout) {
    const platform::BlendFormat format{g.PixelRedShift, g.PixelGreenMax};
    const int32_t w = frame.Width(), h = frame.Height();
    if (w <= 0 || h <= 0) return;
    const bool narrow = format.red_shift == 11 && format.green_max == 63 && alpha >= 0 && alpha <= 256;
    std::array<uint16_t, kMaskPixels> keep;  // [r * w + c]: the frame pixel's dropout number was not 0
    if (dropout && (!narrow || w * h > kMaskPixels)) {
        for (int32_t c = 0; c < w; ++c) {
            const int32_t sx = frame.left + c, dx = x + c;
            const bool column_inside = sx >= 0 && sx < src.width && dx >= 0 && dx < dst.width;
            for (int32_t r = 0; r < h; ++r) {
                if (dropout->Next(3) == 0) continue;
                const int32_t sy = frame.top + r, dy = y + r;
                if (!column_inside || sy < 0 || sy >= src.height || dy < 0 || dy >= dst.height) continue;
                const uint16_t s = src.At(sx, sy);
                if (s == key) continue;
                uint16_t& d = dst.At(dx, dy);
                d = platform::BlendPixel(s, d, alpha, format);
            }
        }
        return;
    }
    if (dropout) {
        // The numbers in their order, column by column; the pixels are independent of each other, so
        // the blend can then go row by row.
        for (int32_t c = 0; c < w; ++c)
            for (int32_t r = 0; r < h; ++r)
                keep[static_cast<size_t>(r) * w + c] = dropout->Next(3) != 0 ? 1 : 0;
    }
    // The visible part, row by row.
    const int32_t c0 = std::max({0, -frame.left, -x});
    const int32_t c1 = std::min({w, src.width - frame.left, dst.width - x});
    const int32_t r0 = std::max({0, -frame.top, -y});
    const int32_t r1 = std::min({h, src.height - frame.top, dst.height - y});
    for (int32_t r = r0; r < r1; ++r) {
        const uint16_t* s = src.pixels + static_cast<ptrdiff_t>(frame.top + r) * src.pitch + frame.left;
        uint16_t* d = dst.pixels + static_cast<ptrdiff_t>(y + r) * dst.pitch + x;
        if (c1 <= c0) break;
        if (dropout) {
            BlendRow565Kept(s + c0, d + c0, keep.data() + r * w + c0, c1 - c0, static_cast<int16_t>(alpha),
                            key);
        } else if (narrow) {
            BlendRow565(s + c0, d + c0, c1 - c0, static_cast<int16_t>(alpha), key);
        } else {
            for (int32_t c = c0; c < c1; ++c)
                if (s[c] != key) d[c] = platform::BlendPixel(s[c], d[c], alpha, format);
        }
    }
}

void BlendFrame(DisplaySurfaces& g, platform::Surface& src, const Rect& frame, platform::Surface& dst,
                int32_t x, int32_t y, int32_t alpha, RandomGenerator* dropout) {
    platform::ReadPixels s;
    LockedPixels d;
    if (std::as_const(src).Lock(s) != platform::DD_OK) return;
    if (dst.Lock(d, {x, y, x + frame.Width(), y + frame.Height()}) != platform::DD_OK) {
        src.Unlock();
        return;
    }
    BlendPixels(g, s, frame, d, x - d.left, y - d.top, alpha, kSpriteKey, dropout);
    dst.Unlock();
    src.Unlock();
}

}  // namespace quillane
