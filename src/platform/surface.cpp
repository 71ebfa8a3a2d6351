// RGB565 surface copies and fills, clipped to both surfaces, with the log of what they wrote.
#include "platform/surface.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform {

RowSpans::RowSpans(int32_t width, int32_t height)
    : width_(std::max<int32_t>(width, 0)),
      height_(std::max<int32_t>(height, 0)),
      left_(static_cast<size_t>(height_), width_),
      right_(static_cast<size_t>(height_), 0),
      top_(height_),
      bottom_(0) {}

void RowSpans::Add(const Rect& r) {
    const int32_t left = std::max(r.left, 0), right = std::min(r.right, width_);
    const int32_t top = std::max(r.top, 0), bottom = std::min(r.bottom, height_);
    if (left >= right || top >= bottom) return;
    for (int32_t y = top; y < bottom; ++y) {
        int32_t& l = left_[static_cast<size_t>(y)];
        int32_t& rr = right_[static_cast<size_t>(y)];
        l = std::min(l, left);
        rr = std::max(rr, right);
    }
    top_ = std::min(top_, top);
    bottom_ = std::max(bottom_, bottom);
}

void RowSpans::Clear() {
    for (int32_t y = top_; y < bottom_; ++y) {
        left_[static_cast<size_t>(y)] = width_;
        right_[static_cast<size_t>(y)] = 0;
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
      laid_(width_, height_) {
    Wrote({0, 0, width_, height_});
}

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
    for (int32_t row = 0; row < r.Height(); ++row) {
        uint16_t* d = pixels_.data() + static_cast<size_t>(y + row) * width_ + x;
        if (!keyed) {
            const uint16_t* s = src.pixels_.data() + static_cast<size_t>(r.top + row) * src.width_ + r.left;
            std::copy(s, s + r.Width(), d);
        } else {
            CopyKeyedRow(src, r.top + row, r.left, r.right, d);
        }
    }
    Wrote({x, y, x + r.Width(), y + r.Height()});
    return DD_OK;
}

void Surface::BuildRuns() const {
    if (has_runs_ && runs_version_ == version_ && runs_key_ == color_key_) return;
    runs_.clear();
    run_rows_.assign(static_cast<size_t>(height_) + 1, 0);
    for (int32_t y = 0; y < height_; ++y) {
        const uint16_t* row = pixels_.data() + static_cast<size_t>(y) * width_;
        int32_t x = 0;
        while (x < width_) {
            while (x < width_ && row[x] == color_key_) ++x;
            const int32_t left = x;
            while (x < width_ && row[x] != color_key_) ++x;
            if (x > left) runs_.push_back({left, x});
        }
        run_rows_[static_cast<size_t>(y) + 1] = static_cast<uint32_t>(runs_.size());
    }
    runs_version_ = version_;
    runs_key_ = color_key_;
    has_runs_ = true;
}

// Source columns [left, right) of row src_y to d, skipping the key. A narrow piece is a select per
// pixel, which the compiler vectorises; in a wide one only the runs between the keyed pixels are copied.
void Surface::CopyKeyedRow(const Surface& src, int32_t src_y, int32_t left, int32_t right,
                           uint16_t* d) const {
    constexpr int32_t kNarrow = 64;
    const uint16_t* s = src.pixels_.data() + static_cast<size_t>(src_y) * src.width_;
    if (right - left < kNarrow) {
        const uint16_t key = src.color_key_;
        s += left;
        for (int32_t i = 0; i < right - left; ++i) d[i] = s[i] != key ? s[i] : d[i];
        return;
    }
    src.BuildRuns();
    const Run* run = src.runs_.data() + src.run_rows_[static_cast<size_t>(src_y)];
    const Run* end = src.runs_.data() + src.run_rows_[static_cast<size_t>(src_y) + 1];
    run = std::upper_bound(run, end, left, [](int32_t x, const Run& r) { return x < r.right; });
    for (; run != end && run->left < right; ++run) {
        const int32_t from = std::max(run->left, left), to = std::min(run->right, right);
        std::copy(s + from, s + to, d + (from - left));
    }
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
    Wrote(r);
    return DD_OK;
}

HResult Surface::LayBackdrop(const std::vector<Layer>& layers) {
    if (lost_) return DDERR_SURFACELOST;
    // Each layer's area as its fill or copy would cut it; a lost source draws nothing, and the whole
    // backdrop is laid again next time.
    std::vector<Rect> areas(layers.size());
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
    RowSpans& region = logs_[kDrawn];
    if (!has_backdrop_ || layers != backdrop_) region.AddAll();
    for (size_t i = 0; i < layers.size(); ++i) {
        Surface* source = layers[i].source;
        if (!source || source == this) continue;
        const RowSpans& changed = source->logs_[kDrawn];
        const int32_t dx = layers[i].area.left - layers[i].source_x,
                      dy = layers[i].area.top - layers[i].source_y;
        for (int32_t sy = changed.Top(); sy < changed.Bottom(); ++sy) {
            const Rect& a = areas[i];
            const Rect moved{std::max(changed.Left(sy) + dx, a.left), std::max(sy + dy, a.top),
                             std::min(changed.Right(sy) + dx, a.right), std::min(sy + dy + 1, a.bottom)};
            if (!moved.Empty()) region.Add(moved);
        }
        source->ClearChanges(kDrawn);
    }
    for (int32_t y = region.Top(); y < region.Bottom(); ++y) {
        const int32_t left = region.Left(y), right = region.Right(y);
        if (left >= right) continue;
        LayRow(y, left, right, layers, areas);
        logs_[kShown].Add({left, y, right, y + 1});
    }
    ++version_;
    picture_name_ = 0;
    std::swap(region, laid_);
    region.Clear();
    backdrop_ = layers;
    has_backdrop_ = complete;
    return DD_OK;
}

void Surface::LayRow(int32_t y, int32_t left, int32_t right, const std::vector<Layer>& layers,
                     const std::vector<Rect>& areas) {
    uint16_t* row = pixels_.data() + static_cast<size_t>(y) * width_;
    auto opaque = [&](size_t i) {
        return !layers[i].source || !layers[i].keyed || !layers[i].source->has_color_key_;
    };
    for (size_t i = 0; i < layers.size(); ++i) {
        const Rect& a = areas[i];
        if (y < a.top || y >= a.bottom) continue;
        // The pieces of the row this layer shows through: what a later opaque layer covers is left to
        // it. A few pieces at most; past that the rest is simply drawn twice.
        std::array<std::pair<int32_t, int32_t>, 8> pieces{};
        size_t count = 0;
        pieces[count++] = {std::max(left, a.left), std::min(right, a.right)};
        for (size_t j = i + 1; j < layers.size(); ++j) {
            const Rect& c = areas[j];
            if (!opaque(j) || y < c.top || y >= c.bottom) continue;
            for (size_t k = 0, n = count; k < n; ++k) {
                auto& [from, to] = pieces[k];
                if (c.right <= from || c.left >= to) continue;
                if (c.left > from && c.right < to) {
                    if (count == pieces.size()) continue;
                    pieces[count++] = {c.right, to};
                }
                if (c.left > from) {
                    to = c.left;
                } else {
                    from = std::max(from, c.right);
                }
            }
        }
        const Layer& layer = layers[i];
        for (size_t k = 0; k < count; ++k) {
            const auto [from, to] = pieces[k];
            if (from >= to) continue;
            if (!layer.source) {
                std::fill(row + from, row + to, layer.color);
                continue;
            }
            const Surface& src = *layer.source;
            const int32_t sy = layer.source_y + (y - layer.area.top);
            const int32_t sx = layer.source_x + (from - layer.area.left);
            if (opaque(i)) {
                const uint16_t* s = src.pixels_.data() + static_cast<size_t>(sy) * src.width_ + sx;
                std::copy(s, s + (to - from), row + from);
            } else {
                CopyKeyedRow(src, sy, sx, sx + (to - from), row + from);
            }
        }
    }
}

HResult Surface::Lock(LockedPixels& out) {
    return Lock(out, {0, 0, width_, height_});
}

HResult Surface::Lock(LockedPixels& out, const Rect& area) {
    if (lost_) return DDERR_SURFACELOST;
    out = {pixels_.data(), width_, width_, height_};
    Wrote(area);
    return DD_OK;
}

HResult Surface::Lock(LockedPixels& out) const {
    if (lost_) return DDERR_SURFACELOST;
    out = {const_cast<uint16_t*>(pixels_.data()), width_, width_, height_};
    return DD_OK;
}

}  // namespace platform
