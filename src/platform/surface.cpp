// RGB565 surface copies and fills, clipped to both surfaces, with the log of what they wrote.
#include "platform/surface.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace platform {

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

void RowSpans::Add(const Rect& r) {
    const int32_t left = std::max(r.left, 0), right = std::min(r.right, width_);
    const int32_t top = std::max(r.top, 0), bottom = std::min(r.bottom, height_);
    if (left >= right || top >= bottom) return;
    const int32_t first = left >> shift_, count = ((right - 1) >> shift_) - first + 1;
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
    const int32_t w = r.Width();
    uint16_t* d = pixels_.data() + static_cast<size_t>(y) * width_ + x;
    const uint16_t* s = src.pixels_.data() + static_cast<size_t>(r.top) * src.width_ + r.left;
    if (!keyed) {
        for (int32_t row = 0; row < r.Height(); ++row, d += width_, s += src.width_) std::copy(s, s + w, d);
    } else if (w < kNarrowKeyed) {
        // A select per pixel, which the compiler vectorises.
        const uint16_t key = src.color_key_;
        for (int32_t row = 0; row < r.Height(); ++row, d += width_, s += src.width_)
            for (int32_t i = 0; i < w; ++i) d[i] = s[i] != key ? s[i] : d[i];
    } else {
        // Only the runs between the keyed pixels are copied: a keyed part of the source is not even read.
        src.BuildRuns();
        for (int32_t row = 0; row < r.Height(); ++row, d += width_)
            CopyRuns(src, r.top + row, r.left, r.right, d);
    }
    Wrote({x, y, x + r.Width(), y + r.Height()});
    return DD_OK;
}

void Surface::StaleRuns(const Rect& r) const {
    const int32_t left = std::max(r.left, 0), right = std::min(r.right, width_);
    const int32_t top = std::max(r.top, 0), bottom = std::min(r.bottom, height_);
    if (left >= right || top >= bottom) return;
    for (int32_t y = top; y < bottom; ++y) {
        Run& s = stale_[static_cast<size_t>(y)];
        s = {std::min(s.left, left), std::max(s.right, right)};
    }
    runs_top_ = std::min(runs_top_, top);
    runs_bottom_ = std::max(runs_bottom_, bottom);
}

void Surface::BuildRuns() const {
    if (has_runs_ && runs_version_ == version_ && runs_key_ == color_key_) return;
    const bool partial = has_runs_ && runs_key_ == color_key_;
    int32_t top = 0, bottom = height_;
    if (partial) {
        top = std::clamp(runs_top_, 0, height_);
        bottom = std::clamp(runs_bottom_, top, height_);
    } else {
        runs_.clear();
        run_rows_.assign(static_cast<size_t>(height_) + 1, 0);
        stale_.assign(static_cast<size_t>(height_), {width_, 0});
    }
    // In the rows written only the columns written are scanned again; the runs beside them, or the
    // parts of runs that reach past them, stay as they are.
    const uint32_t begin = run_rows_[static_cast<size_t>(top)], end = run_rows_[static_cast<size_t>(bottom)];
    fresh_runs_.clear();
    const uint64_t keys = color_key_ * 0x0001000100010001ull;
    uint32_t old_start = begin;  // row y's old runs begin here: run_rows_ is rewritten row by row
    for (int32_t y = top; y < bottom; ++y) {
        const Run* old = runs_.data() + old_start;
        old_start = run_rows_[static_cast<size_t>(y) + 1];
        const Run* old_end = runs_.data() + old_start;
        Run& stale = stale_[static_cast<size_t>(y)];
        int32_t from = partial ? stale.left : 0, to = partial ? stale.right : width_;
        stale = {width_, 0};
        if (from >= to) {  // a row between the rows written
            fresh_runs_.insert(fresh_runs_.end(), old, old_end);
            run_rows_[static_cast<size_t>(y) + 1] = begin + static_cast<uint32_t>(fresh_runs_.size());
            continue;
        }
        // Runs that meet are joined, so the row's runs are those a whole scan finds.
        const size_t row_begin = fresh_runs_.size();
        auto put = [&](int32_t left, int32_t right) {
            if (left >= right) return;
            if (fresh_runs_.size() > row_begin && fresh_runs_.back().right == left)
                fresh_runs_.back().right = right;
            else
                fresh_runs_.push_back({left, right});
        };
        const Run* run = old;
        for (; run != old_end && run->left < from; ++run) put(run->left, std::min(run->right, from));
        const uint16_t* row = pixels_.data() + static_cast<size_t>(y) * width_;
        int32_t x = from;
        while (x < to) {
            // A keyed layer is mostly key: four pixels at a time, then one by one.
            for (uint64_t four = 0; x + 4 <= to; x += 4) {
                std::memcpy(&four, row + x, sizeof four);
                if (four != keys) break;
            }
            while (x < to && row[x] == color_key_) ++x;
            const int32_t left = x;
            while (x < to && row[x] != color_key_) ++x;
            put(left, x);
        }
        // Back one: the last run before the columns may go on past them.
        if (run != old) --run;
        for (; run != old_end; ++run)
            if (run->right > to) put(std::max(run->left, to), run->right);
        run_rows_[static_cast<size_t>(y) + 1] = begin + static_cast<uint32_t>(fresh_runs_.size());
    }
    const uint32_t shift = static_cast<uint32_t>(fresh_runs_.size()) - (end - begin);  // modulo 2^32
    for (size_t y = static_cast<size_t>(bottom) + 1; y < run_rows_.size(); ++y) run_rows_[y] += shift;
    runs_.erase(runs_.begin() + begin, runs_.begin() + end);
    runs_.insert(runs_.begin() + begin, fresh_runs_.begin(), fresh_runs_.end());
    runs_version_ = version_;
    runs_key_ = color_key_;
    has_runs_ = true;
    runs_top_ = INT32_MAX;
    runs_bottom_ = INT32_MIN;
}

void Surface::CopyRuns(const Surface& src, int32_t src_y, int32_t left, int32_t right, uint16_t* d) {
    const uint16_t* s = src.pixels_.data() + static_cast<size_t>(src_y) * src.width_;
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

void Surface::TakeSourceChanges(const std::vector<Layer>& layers, const std::vector<Rect>& areas, bool same,
                                bool compose) {
    auto changed_at = [&](const Rect& r) {
        logs_[kDrawn].Add(r);
        if (compose) recompose_.Add(r);
    };
    for (size_t i = 0; i < layers.size(); ++i) {
        Surface* source = layers[i].source;
        if (!source || source == this) continue;
        const Rect& a = areas[i];
        if (same && source->drawn_cleared_at_ > sources_seen_[i]) {
            changed_at(a);  // its log no longer holds all it was written since
            continue;
        }
        const RowSpans& changed = source->logs_[kDrawn];
        const int32_t dx = layers[i].area.left - layers[i].source_x,
                      dy = layers[i].area.top - layers[i].source_y;
        for (int32_t sy = std::max(changed.Top(), a.top - dy); sy < std::min(changed.Bottom(), a.bottom - dy);
             ++sy) {
            changed.ForEachSpan(sy, [&](int32_t from, int32_t to) {
                changed_at({std::max(from + dx, a.left), sy + dy, std::min(to + dx, a.right), sy + dy + 1});
            });
        }
    }
    // Emptied once every layer has read them: a source may be under two layers.
    sources_seen_.resize(layers.size());
    for (size_t i = 0; i < layers.size(); ++i) {
        Surface* source = layers[i].source;
        if (!source || source == this) continue;
        source->ClearChanges(kDrawn);
        sources_seen_[i] = source->version_;
    }
}

HResult Surface::LayBackdrop(const std::vector<Layer>& layers) {
    if (lost_) return DDERR_SURFACELOST;
    // Each layer's area as its fill or copy would cut it; a lost source draws nothing, and the whole
    // backdrop is laid again next time.
    std::vector<Rect> areas;
    const bool complete = CutLayers(layers, areas);
    // Whether each layer covers what is under it, asked once for every row it is laid on.
    opaque_.resize(layers.size());
    for (size_t i = 0; i < layers.size(); ++i)
        opaque_[i] = !layers[i].source || !layers[i].keyed || !layers[i].source->has_color_key_;
    // Layers over one another are kept composed in a picture of their own, brought up to date where a
    // source changed, so that laying is one copy a piece. A single layer is laid straight from its source.
    const bool compose =
        layers.size() > 1 &&
        std::none_of(layers.begin(), layers.end(), [this](const Layer& l) { return l.source == this; });
    RowSpans& region = logs_[kDrawn];
    const bool same = has_backdrop_ && layers == backdrop_;
    // The first lay of these layers is never `same`, so it composes everything.
    if (compose) composed_.resize(pixels_.size());
    if (!same) {
        region.AddAll();
        if (compose) recompose_.AddAll();
    }
    TakeSourceChanges(layers, areas, same, compose);
    // A keyed layer that is key all over (a track not yet laid) draws nothing: left out of the rows.
    // Asking builds every keyed layer's runs, which LayRow copies by.
    for (size_t i = 0; i < layers.size(); ++i)
        if (!opaque_[i] && layers[i].source && layers[i].source->AllKey()) areas[i] = {};
    std::array<Span, 32> spans;  // 64 blocks make 32 spans at most
    auto lay_rows = [&](const RowSpans& where, uint16_t* target) {
        for (int32_t y = where.Top(); y < where.Bottom(); ++y) {
            size_t count = 0;
            where.ForEachSpan(y, [&](int32_t from, int32_t to) { spans[count++] = {from, to}; });
            if (count)
                LayRow(target + static_cast<size_t>(y) * width_, y, spans.data(), count, layers, areas);
        }
    };
    if (compose) {
        lay_rows(recompose_, composed_.data());
        recompose_.Clear();
        for (int32_t y = region.Top(); y < region.Bottom(); ++y) {
            const size_t at = static_cast<size_t>(y) * width_;
            region.ForEachSpan(y, [&](int32_t from, int32_t to) {
                std::copy(composed_.data() + at + from, composed_.data() + at + to,
                          pixels_.data() + at + from);
            });
        }
    } else {
        lay_rows(region, pixels_.data());
    }
    logs_[kShown].Add(region);
    if (has_runs_)
        for (int32_t y = region.Top(); y < region.Bottom(); ++y)
            StaleRuns({region.Left(y), y, region.Right(y), y + 1});
    ++version_;
    region.Clear();
    backdrop_ = layers;
    has_backdrop_ = complete;
    return DD_OK;
}

void Surface::LayRow(uint16_t* row, int32_t y, const Span* spans, size_t count,
                     const std::vector<Layer>& layers, const std::vector<Rect>& areas) {
    auto opaque = [&](size_t i) { return opaque_[i] != 0; };
    for (size_t i = 0; i < layers.size(); ++i) {
        const Rect& a = areas[i];
        if (y < a.top || y >= a.bottom) continue;
        // What later opaque layers cover of the row is left to them.
        std::array<Span, 4> covers;
        size_t cover_count = 0;
        for (size_t j = i + 1; j < layers.size() && cover_count < covers.size(); ++j) {
            const Rect& c = areas[j];
            if (opaque(j) && y >= c.top && y < c.bottom) covers[cover_count++] = {c.left, c.right};
        }
        const Layer& layer = layers[i];
        auto lay = [&](int32_t from, int32_t to) {
            if (!layer.source) {
                std::fill(row + from, row + to, layer.color);
                return;
            }
            const Surface& src = *layer.source;
            const int32_t sy = layer.source_y + (y - layer.area.top);
            const int32_t sx = layer.source_x + (from - layer.area.left);
            if (opaque(i)) {
                const uint16_t* s = src.pixels_.data() + static_cast<size_t>(sy) * src.width_ + sx;
                std::copy(s, s + (to - from), row + from);
            } else {
                // A backdrop's keyed layer is a large picture of few runs a row, built before the rows.
                CopyRuns(src, sy, sx, sx + (to - from), row + from);
            }
        };
        for (size_t n = 0; n < count; ++n) {
            const int32_t left = std::max(spans[n].from, a.left), right = std::min(spans[n].to, a.right);
            if (left >= right) continue;
            if (cover_count == 0) {
                lay(left, right);
                continue;
            }
            // The pieces of the span this layer shows through. A few at most; past that the rest is
            // simply drawn twice.
            std::array<Span, 8> pieces;
            size_t piece_count = 0;
            pieces[piece_count++] = {left, right};
            for (size_t k = 0; k < cover_count; ++k) {
                const Span c = covers[k];
                for (size_t p = 0, before = piece_count; p < before; ++p) {
                    auto& [from, to] = pieces[p];
                    if (c.to <= from || c.from >= to) continue;
                    if (c.from > from && c.to < to) {
                        if (piece_count == pieces.size()) continue;
                        pieces[piece_count++] = {c.to, to};
                    }
                    if (c.from > from) {
                        to = c.from;
                    } else {
                        from = std::max(from, c.to);
                    }
                }
            }
            for (size_t p = 0; p < piece_count; ++p)
                if (pieces[p].from < pieces[p].to) lay(pieces[p].from, pieces[p].to);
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
