// The software blend of sprite frames and glyphs, clipped to both surfaces.
#include "presentation/blend.h"

#include <algorithm>
#include <utility>

#include "presentation/presentation_state.h"

namespace quillane {

using platform::LockedPixels;
using platform::Rect;

void BlendPixels(PresentationContext& g, const LockedPixels& src, const Rect& frame, LockedPixels& dst,
                 int32_t x, int32_t y, int32_t alpha, uint16_t key, bool dropout) {
    const platform::BlendFormat format{g.PixelRedShift, g.PixelGreenMax};
    const int32_t w = frame.Width(), h = frame.Height();
    if (w <= 0 || h <= 0) return;
    if (dropout) {
        for (int32_t c = 0; c < w; ++c) {
            const int32_t sx = frame.left + c, dx = x + c;
            const bool column_inside = sx >= 0 && sx < src.width && dx >= 0 && dx < dst.width;
            for (int32_t r = 0; r < h; ++r) {
                if (g.Random(3) == 0) continue;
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
    // Without dropout the pixels are independent, so the visible part is walked row by row.
    const int32_t c0 = std::max({0, -frame.left, -x});
    const int32_t c1 = std::min({w, src.width - frame.left, dst.width - x});
    const int32_t r0 = std::max({0, -frame.top, -y});
    const int32_t r1 = std::min({h, src.height - frame.top, dst.height - y});
    for (int32_t r = r0; r < r1; ++r) {
        const uint16_t* s = src.pixels + static_cast<ptrdiff_t>(frame.top + r) * src.pitch + frame.left;
        uint16_t* d = dst.pixels + static_cast<ptrdiff_t>(y + r) * dst.pitch + x;
        for (int32_t c = c0; c < c1; ++c)
            if (s[c] != key) d[c] = platform::BlendPixel(s[c], d[c], alpha, format);
    }
}

void BlendFrame(PresentationContext& g, platform::Surface& src, const Rect& frame, platform::Surface& dst,
                int32_t x, int32_t y, int32_t alpha, bool dropout) {
    LockedPixels s, d;
    if (std::as_const(src).Lock(s) != platform::DD_OK) return;
    if (dst.Lock(d, {x, y, x + frame.Width(), y + frame.Height()}) != platform::DD_OK) {
        src.Unlock();
        return;
    }
    BlendPixels(g, s, frame, d, x, y, alpha, kSpriteKey, dropout);
    dst.Unlock();
    src.Unlock();
}

}  // namespace quillane
