// RGB565 surface copies and fills, clipped to both surfaces, with the log of what they wrote.
#include "platform/surface.h"

#include <algorithm>

namespace platform {

namespace {

// w pixels from s to d; keyed, those equal to `key` are skipped (a select per pixel, vectorised).
void CopyRow(const uint16_t* s, uint16_t* d, int32_t w, bool keyed, uint16_t key) {
    // Unkeyed rows go through one block copy; the keyed loop below stores every destination pixel,
    // putting back its old value where the source equals the key.
    if (!keyed) {
        std::copy(s, s + w, d);
        return;
    }
    for (int32_t i = 0; i < w; ++i) d[i] = s[i] != key ? s[i] : d[i];
}

}  // namespace

// An untouched row is kept as left = width and right = 0, so the first min and max in Add set it
// without a special case. top_ = height and bottom_ = 0 mark the whole log as empty in the same
// way. The shift is the smallest that lets kBlocks blocks span the width.
RowSpans::RowSpans(int32_t width, int32_t height)
    : width_(std::max<int32_t>(width, 0)),
      height_(std::max<int32_t>(height, 0)),
      left_(static_cast<size_t>(height_), width_),
      right_(static_cast<size_t>(height_), 0),
      blocks_(static_cast<size_t>(height_), 0),
      top_(height_),
      bottom_(0) {
    while ((kBlocks << shift_) < width_) ++shift_;
}

// Rectangles are half-open and cut to the surface first. One with nothing left returns before it
// can move top_ or bottom_.
void RowSpans::Add(const Rect& r) {
    const int32_t left = std::max(r.left, 0), right = std::min(r.right, width_);
    const int32_t top = std::max(r.top, 0), bottom = std::min(r.bottom, height_);
    if (left >= right || top >= bottom) return;
    // Block numbers of the first and last column, the last being right - 1 as right is exclusive.
    // With a shift of 3, columns 5 to 19 touch blocks 0 to 2, so count is 3 and the bits are
    // 0b111. A block is marked even when only partly covered.
    const int32_t first = left >> shift_, count = ((right - 1) >> shift_) - first + 1;
    // A full-width count is handled apart because shifting a 64-bit value by 64 is undefined.
    const uint64_t bits = (count >= kBlocks ? ~uint64_t{0} : (uint64_t{1} << count) - 1) << first;
    for (int32_t y = top; y < bottom; ++y) {
        const size_t i = static_cast<size_t>(y);
        left_[i] = std::min(left_[i], left);
        right_[i] = std::max(right_[i], right);
        blocks_[i] |= bits;
    }
    top_ = std::min(top_, top);
    bottom_ = std::max(bottom_, bottom);
}

// Merges row by row, which makes sense only between logs of one size; another size is ignored.
// Untouched rows between other's top_ and bottom_ hold the empty values and change nothing here.
void RowSpans::Add(const RowSpans& other) {
    if (other.width_ != width_ || other.height_ != height_) return;
    for (int32_t y = other.top_; y < other.bottom_; ++y) {
        const size_t i = static_cast<size_t>(y);
        left_[i] = std::min(left_[i], other.left_[i]);
        right_[i] = std::max(right_[i], other.right_[i]);
        blocks_[i] |= other.blocks_[i];
    }
    if (other.top_ < other.bottom_) {
        top_ = std::min(top_, other.top_);
        bottom_ = std::max(bottom_, other.bottom_);
    }
}

// Only rows from top_ to bottom_ can hold anything, so only those are reset; the two bounds must
// be reset after the loop that uses them.
void RowSpans::Clear() {
    for (int32_t y = top_; y < bottom_; ++y) {
        const size_t i = static_cast<size_t>(y);
        left_[i] = width_;
        right_[i] = 0;
        blocks_[i] = 0;
    }
    top_ = height_;
    bottom_ = 0;
}

// A new surface counts as written all over: whatever shows or lays it has never seen it.
Surface::Surface(int32_t width, int32_t height)
    : width_(std::max<int32_t>(width, 0)),
      height_(std::max<int32_t>(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, 0),
      logs_{RowSpans(width_, height_), RowSpans(width_, height_)},
      recompose_(width_, height_) {
    Wrote({0, 0, width_, height_});
}

// Cuts a copy in place: r is the source rectangle, x and y its destination. What is cut from the
// left or top of one side moves the other by as much: with x = -10 and r.left = 0, r.left becomes
// 10 and x becomes 0. Returns false when nothing is left, and the arguments may have changed by
// then.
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
    // Measured after the left and top cuts, which change the width and height. A destination
    // wholly past the edge gives a negative size, which ends as an empty rectangle.
    if (x + r.Width() > dst_w) r.right = r.left + (dst_w - x);
    if (y + r.Height() > dst_h) r.bottom = r.top + (dst_h - y);
    return !r.Empty();
}

// A copy clipped away entirely succeeds and logs nothing. The key counts only if the source has
// one.
HResult Surface::BltFast(int32_t x, int32_t y, const Surface& src, const Rect& src_rect, bool use_key) {
    if (lost_ || src.lost_) return DDERR_SURFACELOST;
    Rect r = src_rect;
    if (!ClipCopy(x, y, r, src.width_, src.height_, width_, height_)) return DD_OK;
    const bool keyed = use_key && src.has_color_key_;
    const int32_t w = r.Width();
    uint16_t* d = pixels_.data() + static_cast<size_t>(y) * width_ + x;
    const uint16_t* s = src.pixels_.data() + static_cast<size_t>(r.top) * src.width_ + r.left;
    for (int32_t row = 0; row < r.Height(); ++row, d += width_, s += src.width_)
        CopyRow(s, d, w, keyed, src.color_key_);
    // The whole rectangle is logged, including pixels the key skipped, so the log may cover more
    // than what changed.
    Wrote({x, y, x + r.Width(), y + r.Height()});
    return DD_OK;
}

// A null rect fills the whole surface.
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
    Wrote(r);
    return DD_OK;
}

// Fills areas, index for index with layers, with the part of this surface each layer covers. A
// layer without a source is a plain colour and is cut to this surface only; the others are cut to
// their source too. Returns false if a source was lost.
bool Surface::CutLayers(const std::vector<Layer>& layers, std::vector<Rect>& areas) const {
    areas.resize(layers.size());
    bool complete = true;
    for (size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        Rect a = layer.area;
        if (!layer.source) {
            a = {std::max(a.left, 0), std::max(a.top, 0), std::min(a.right, width_),
                 std::min(a.bottom, height_)};
        } else if (layer.source->lost_) {
            a = {};
            complete = false;
        } else {
            int32_t x = a.left, y = a.top;
            Rect r{layer.source_x, layer.source_y, layer.source_x + a.Width(), layer.source_y + a.Height()};
            a = ClipCopy(x, y, r, layer.source->width_, layer.source->height_, width_, height_)
                    ? Rect{x, y, x + r.Width(), y + r.Height()}
                    : Rect{};
        }
        areas[i] = a;
    }
    return complete;
}

// Carries what was written on the sources since they were last read over to recompose_. When the
// layers differ from last time, everything is already marked, so the first loop is skipped, but
// the logs are still emptied.
void Surface::TakeSourceChanges(const std::vector<Layer>& layers, const std::vector<Rect>& areas, bool same) {
    for (size_t i = 0; i < layers.size() && same; ++i) {
        const Surface* source = layers[i].source;
        if (!source) continue;
        const Rect& a = areas[i];
        // Each source has a single drawn log, emptied by whichever surface read it last. If that
        // was another surface, the layer's whole area is composed again.
        if (source->drawn_reader_ != this) {
            recompose_.Add(a);  // its log no longer holds all it was written since
            continue;
        }
        const RowSpans& changed = source->logs_[kDrawn];
        // The offset from source to surface: with the area's left at 100 and source_x at 20, dx is
        // 80, and source columns 30 to 40 land on 110 to 120.
        const int32_t dx = layers[i].area.left - layers[i].source_x,
                      dy = layers[i].area.top - layers[i].source_y;
        for (int32_t sy = std::max(changed.Top(), a.top - dy); sy < std::min(changed.Bottom(), a.bottom - dy);
             ++sy) {
            changed.ForEachSpan(sy, [&](int32_t from, int32_t to) {
                recompose_.Add(
                    {std::max(from + dx, a.left), sy + dy, std::min(to + dx, a.right), sy + dy + 1});
            });
        }
    }
    // Emptied once every layer has read them: a source may be under two layers.
    for (const Layer& layer : layers) {
        if (!layer.source) continue;
        layer.source->logs_[kDrawn].Clear();
        layer.source->drawn_reader_ = this;
    }
}

// Paints one span of a row from the first layer to the last, so later layers cover earlier ones.
// All layers crossing the span are redone, since a keyed one lets those below show through.
void Surface::Compose(int32_t y, int32_t from, int32_t to, const std::vector<Layer>& layers,
                      const std::vector<Rect>& areas) {
    uint16_t* row = composed_.data() + static_cast<size_t>(y) * width_;
    for (size_t i = 0; i < layers.size(); ++i) {
        const Rect& a = areas[i];
        const int32_t left = std::max(from, a.left), right = std::min(to, a.right);
        if (y < a.top || y >= a.bottom || left >= right) continue;
        const Layer& layer = layers[i];
        if (!layer.source) {
            std::fill(row + left, row + right, layer.color);
            continue;
        }
        const Surface& src = *layer.source;
        // The reverse of the offset in TakeSourceChanges. The area was already cut to the source's
        // bounds, so sy and sx stay inside it.
        const int32_t sy = layer.source_y + (y - layer.area.top);
        const int32_t sx = layer.source_x + (left - layer.area.left);
        const uint16_t* s = src.pixels_.data() + static_cast<size_t>(sy) * src.width_ + sx;
        CopyRow(s, row + left, right - left, layer.keyed && src.has_color_key_, src.color_key_);
    }
}

// Keeps the finished backdrop in composed_ and recomposes only what changed there. It then copies
// to the pixels those parts and whatever was drawn over the backdrop since the last call, so
// anything drawn on top must be drawn again afterwards.
HResult Surface::LayBackdrop(const std::vector<Layer>& layers) {
    if (lost_) return DDERR_SURFACELOST;
    // Each layer's area as its fill or copy would cut it; a lost source draws nothing, and the whole
    // backdrop is composed again next time.
    std::vector<Rect> areas;
    const bool complete = CutLayers(layers, areas);
    const bool same = has_backdrop_ && layers == backdrop_;
    composed_.resize(pixels_.size());
    if (!same) recompose_.AddAll();
    TakeSourceChanges(layers, areas, same);
    for (int32_t y = recompose_.Top(); y < recompose_.Bottom(); ++y)
        recompose_.ForEachSpan(y, [&](int32_t from, int32_t to) { Compose(y, from, to, layers, areas); });
    RowSpans& region = logs_[kDrawn];
    // The recomposed spans join the drawn ones before recompose_ is emptied; otherwise a changed
    // backdrop would not reach the pixels where nothing had been drawn.
    region.Add(recompose_);
    recompose_.Clear();
    for (int32_t y = region.Top(); y < region.Bottom(); ++y) {
        const size_t at = static_cast<size_t>(y) * width_;
        region.ForEachSpan(y, [&](int32_t from, int32_t to) {
            std::copy(composed_.data() + at + from, composed_.data() + at + to, pixels_.data() + at + from);
        });
    }
    // The restored pixels changed as well, so they pass to the shown log before the drawn one is
    // cleared.
    logs_[kShown].Add(region);
    region.Clear();
    backdrop_ = layers;
    has_backdrop_ = complete;
    return DD_OK;
}

HResult Surface::Lock(LockedPixels& out) {
    return Lock(out, {0, 0, width_, height_});
}

// The area is logged here, as writes through the pointer cannot be seen. Callers should lock all
// they will write and stay within it.
HResult Surface::Lock(LockedPixels& out, const Rect& area) {
    if (lost_) return DDERR_SURFACELOST;
    const Rect r{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, width_),
                 std::min(area.bottom, height_)};
    // An empty area still succeeds, with zero width and height and nothing logged.
    if (r.Empty()) {
        out = {pixels_.data(), width_, 0, 0, 0, 0};
        return DD_OK;
    }
    // The pointer is to the first pixel of the cut area, while the row step stays the full surface
    // width in pixels; the last two values tell where the area begins.
    out = {pixels_.data() + static_cast<size_t>(r.top) * width_ + r.left,
           width_,
           r.Width(),
           r.Height(),
           r.left,
           r.top};
    Wrote(r);
    return DD_OK;
}

// Reading logs nothing, so it causes no recomposing.
HResult Surface::Lock(ReadPixels& out) const {
    if (lost_) return DDERR_SURFACELOST;
    out = {pixels_.data(), width_, width_, height_, 0, 0};
    return DD_OK;
}

}  // namespace platform
