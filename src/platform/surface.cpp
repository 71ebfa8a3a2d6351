// RGB565 surface copies and fills, clipped to both surfaces.
#include "platform/surface.h"

#include <algorithm>

namespace platform {

Surface::Surface(int32_t width, int32_t height)
    : width_(std::max<int32_t>(width, 0)),
      height_(std::max<int32_t>(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, 0) {}

bool ClipCopy(int32_t& x, int32_t& y, Rect& r, int32_t src_w, int32_t src_h, int32_t dst_w, int32_t dst_h) {
    // Source bounds first.
    if (r.left < 0) {
        x -= r.left;
        r.left = 0;
    }
    if (r.top < 0) {
        y -= r.top;
        r.top = 0;
    }
    r.right = std::min(r.right, src_w);
    r.bottom = std::min(r.bottom, src_h);
    // Then the destination.
    if (x < 0) {
        r.left -= x;
        x = 0;
    }
    if (y < 0) {
        r.top -= y;
        y = 0;
    }
    if (x + r.Width() > dst_w) r.right = r.left + (dst_w - x);
    if (y + r.Height() > dst_h) r.bottom = r.top + (dst_h - y);
    return !r.Empty();
}

HResult Surface::BltFast(int32_t x, int32_t y, const Surface& src, const Rect& src_rect, bool use_key) {
    if (lost_ || src.lost_) return DDERR_SURFACELOST;
    Rect r = src_rect;
    if (!ClipCopy(x, y, r, src.width_, src.height_, width_, height_)) return DD_OK;
    const bool keyed = use_key && src.has_color_key_;
    const uint16_t key = src.color_key_;
    for (int32_t row = 0; row < r.Height(); ++row) {
        const uint16_t* s = src.pixels_.data() + static_cast<size_t>(r.top + row) * src.width_ + r.left;
        uint16_t* d = pixels_.data() + static_cast<size_t>(y + row) * width_ + x;
        if (!keyed) {
            std::copy(s, s + r.Width(), d);
        } else {
            // Written as a select rather than a skipped store, so the compiler can vectorise it.
            for (int32_t i = 0; i < r.Width(); ++i) d[i] = s[i] != key ? s[i] : d[i];
        }
    }
    return DD_OK;
}

HResult Surface::Fill(const Rect* rect, uint16_t color) {
    if (lost_) return DDERR_SURFACELOST;
    Rect r = rect ? *rect : Rect{0, 0, width_, height_};
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, width_);
    r.bottom = std::min(r.bottom, height_);
    if (r.Empty()) return DD_OK;
    for (int32_t row = r.top; row < r.bottom; ++row) {
        uint16_t* d = pixels_.data() + static_cast<size_t>(row) * width_;
        std::fill(d + r.left, d + r.right, color);
    }
    return DD_OK;
}

HResult Surface::Lock(LockedPixels& out) {
    if (lost_) return DDERR_SURFACELOST;
    out = {pixels_.data(), width_, width_, height_};
    return DD_OK;
}

HResult Surface::Lock(LockedPixels& out) const {
    return const_cast<Surface*>(this)->Lock(out);
}

uint16_t BlendPixel(uint16_t s, uint16_t d, int32_t alpha, const BlendFormat& f) {
    auto mix = [alpha](int32_t sc, int32_t dc) { return dc + (((sc - dc) * alpha) >> 8); };
    const int32_t r = mix((s >> f.red_shift) & 31, (d >> f.red_shift) & 31);
    const int32_t g = mix((s >> 5) & f.green_max, (d >> 5) & f.green_max);
    const int32_t b = mix(s & 31, d & 31);
    return static_cast<uint16_t>((r << f.red_shift) | (g << 5) | b);
}

}  // namespace platform
