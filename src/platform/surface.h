// 16-bit RGB565 pixel surfaces in system memory: the copies, fills, locks and blends the game draws with.
// Drawing knows what changed in three ways, no more:
//  1. A backdrop's stale parts: LayBackdrop keeps its layers composed and composes again only where a
//     layer's source was written on (its kDrawn log), or all when the layers change. The field's claims
//     and reveals and the track layer's stale cells (actors/track_layer.h) reach the screen this way.
//  2. What was drawn over the backdrop since it was laid (the kDrawn log): the next lay copies the
//     composed backdrop back there, and only there. Everything else is drawn again every frame.
//  3. The present's compare (the kShown log): the display sends the window only the rows that differ
//     from what it shows, and a frame in which none differ counts as still (StillFrames).
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Left, top inclusive; right, bottom exclusive.
struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    bool operator==(const Rect&) const = default;
};

// A Windows-style COLORREF: 0x00BBGGRR.
constexpr uint32_t RGB(uint32_t r, uint32_t g, uint32_t b) {
    return r | (g << 8) | (b << 16);
}
constexpr uint32_t kInvalidColor = 0xFFFFFFFF;

// The 16-bit value a 24-bit colour takes in RGB565 (each channel truncated to its bits).
constexpr uint16_t Pack565(uint32_t r, uint32_t g, uint32_t b) {
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
constexpr uint16_t ColorRefTo565(uint32_t rgb) {
    return Pack565(rgb & 255, (rgb >> 8) & 255, (rgb >> 16) & 255);
}

// Result codes, the DirectDraw values the game's error log describes.
using HResult = int32_t;
constexpr HResult DD_OK = 0;
constexpr HResult DDERR_GENERIC = static_cast<HResult>(0x80004005);
constexpr HResult E_FAIL = static_cast<HResult>(0x80004005);
constexpr HResult DDERR_OUTOFMEMORY = static_cast<HResult>(0x8007000E);
constexpr HResult DDERR_INVALIDPARAMS = static_cast<HResult>(0x80070057);
constexpr HResult DDERR_UNSUPPORTEDMODE = static_cast<HResult>(0x88760078);
constexpr HResult DDERR_SURFACELOST = static_cast<HResult>(0x887601C2);
constexpr HResult DDERR_WASSTILLDRAWING = static_cast<HResult>(0x8876021C);

// Locked pixels: a view of a rectangle of a surface, its corner at (left, top) of the surface; At(x, y)
// is the view's own pixel (x, y). The pitch is counted in pixels.
template <class Pixel>
struct PixelView {
    Pixel* pixels = nullptr;
    int32_t pitch = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t left = 0, top = 0;
    Pixel& At(int32_t x, int32_t y) const { return pixels[y * pitch + x]; }
};
using LockedPixels = PixelView<uint16_t>;
using ReadPixels = PixelView<const uint16_t>;

// What was written on a surface since it was last cleared, row by row: each row's span of columns
// [Left, Right), as wide as all the writes on that row together, and which of the row's 64 blocks of
// columns were written, so that writes far apart on one row can be told apart.
class RowSpans {
  public:
    RowSpans(int32_t width, int32_t height);

    void Add(const Rect& r);  // clipped to the surface
    void AddAll() { Add({0, 0, width_, height_}); }
    void Add(const RowSpans& other);  // all that other holds; nothing when the sizes differ
    void Clear();
    bool Empty() const { return top_ >= bottom_; }
    // Rows outside [Top, Bottom) hold nothing.
    int32_t Top() const { return top_; }
    int32_t Bottom() const { return bottom_; }
    // Row y's span; nothing when Left >= Right.
    int32_t Left(int32_t y) const { return left_[static_cast<size_t>(y)]; }
    int32_t Right(int32_t y) const { return right_[static_cast<size_t>(y)]; }
    // Calls f(from, to) for each part of row y's span, left to right, that at least two whole unwritten
    // blocks of columns separate from the next (a narrower gap costs more to cut than to cover).
    // Together they hold every column written.
    template <class F>
    void ForEachSpan(int32_t y, F&& f) const {
        const int32_t left = Left(y), right = Right(y);
        if (left >= right) return;
        // A gap of one block is filled in first: a block whose neighbours on both sides are written.
        uint64_t blocks = blocks_[static_cast<size_t>(y)];
        blocks |= (blocks << 1) & (blocks >> 1);
        for (int32_t b = 0; b < kBlocks;) {
            const uint64_t rest = blocks >> b;
            if (!rest) break;
            b += std::countr_zero(rest);
            const int32_t run = std::countr_one(blocks >> b);
            const int32_t from = std::max(left, b << shift_), to = std::min(right, (b + run) << shift_);
            if (from < to) f(from, to);
            b += run;
        }
    }

  private:
    static constexpr int32_t kBlocks = 64;
    int32_t width_, height_;
    int32_t shift_ = 0;  // a block is 1 << shift_ columns: the fewest that make 64 blocks span a row
    std::vector<int32_t> left_, right_;
    std::vector<uint64_t> blocks_;
    int32_t top_, bottom_;
};

class Surface;

// One layer of a backdrop: `area` of the target filled with `color` (no source), or a copy of
// `source` laid with its pixel (source_x, source_y) at the area's top-left corner, keyed or not. A copy
// is cut to the source's size as BltFast cuts it.
struct Layer {
    Rect area;
    Surface* source = nullptr;
    int32_t source_x = 0, source_y = 0;
    bool keyed = false;
    uint16_t color = 0;
    bool operator==(const Layer&) const = default;
};

class Surface {
  public:
    Surface(int32_t width, int32_t height);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int32_t BitCount() const { return 16; }

    // Source colour key for keyed copies, as a raw pixel value. Another key changes what every keyed
    // copy of the surface makes, so it counts as a write of the whole surface.
    void SetColorKey(uint16_t key) {
        if (has_color_key_ && key == color_key_) return;
        color_key_ = key;
        has_color_key_ = true;
        Wrote({0, 0, width_, height_});
    }
    bool HasColorKey() const { return has_color_key_; }
    uint16_t ColorKey() const { return color_key_; }

    // Copies src's rectangle to (x, y). With use_key, source pixels equal to src's colour key are
    // skipped. The copy is clipped to both surfaces. Fails with DDERR_SURFACELOST on a lost surface.
    HResult BltFast(int32_t x, int32_t y, const Surface& src, const Rect& src_rect, bool use_key);
    // Fills the rectangle (clipped) with a raw pixel value; the whole surface when rect is null.
    HResult Fill(const Rect* rect, uint16_t color);

    // Draws the layers in order, as fills and copies of their areas would, but only where the kDrawn
    // log says something else was drawn since the last lay, or where the layers changed. The layers
    // are kept composed in a picture of the surface's size, composed again only where they are stale:
    // everywhere when they are other layers than last time, where a source's kDrawn log says it was
    // written on, and all of a source's area when another surface emptied that log. The lay empties
    // the sources' kDrawn logs.
    HResult LayBackdrop(const std::vector<Layer>& layers);

    // Every write is noted in two logs, cleared independently: kShown, what the display compares with
    // what it shows; kDrawn, what was drawn over the backdrop since it was laid (on a backdrop's
    // source: where the backdrop is stale).
    enum Log { kShown = 0, kDrawn = 1 };
    const RowSpans& Changes(Log log) const { return logs_[log]; }
    void ClearChanges(Log log) { logs_[log].Clear(); }

    // Writable pixels: the whole surface counts as written; with `area`, only that rectangle (cut to
    // the surface), which is all the lock shows.
    HResult Lock(LockedPixels& out);
    HResult Lock(LockedPixels& out, const Rect& area);
    HResult Lock(ReadPixels& out) const;
    void Unlock() const {}

    // A lost surface refuses copies and locks until restored; its pixels are then undefined (kept).
    bool IsLost() const { return lost_; }
    void MarkLost() { lost_ = true; }
    HResult Restore() {
        lost_ = false;
        Wrote({0, 0, width_, height_});
        return DD_OK;
    }

    uint16_t* Pixels() {
        Wrote({0, 0, width_, height_});
        return pixels_.data();
    }
    const uint16_t* Pixels() const { return pixels_.data(); }
    uint16_t Pixel(int32_t x, int32_t y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    void SetPixel(int32_t x, int32_t y, uint16_t v) {
        pixels_[static_cast<size_t>(y) * width_ + x] = v;
        Wrote({x, y, x + 1, y + 1});
    }

  private:
    void Wrote(const Rect& r) {
        logs_[kShown].Add(r);
        logs_[kDrawn].Add(r);
    }
    // Each layer's area on this surface, cut as its fill or copy would cut it (nothing for a lost
    // source); false when a source was lost.
    bool CutLayers(const std::vector<Layer>& layers, std::vector<Rect>& areas) const;
    // Adds where the layers' sources were written on since last laid to recompose_, then empties the
    // sources' kDrawn logs.
    void TakeSourceChanges(const std::vector<Layer>& layers, const std::vector<Rect>& areas, bool same);
    // Composes columns [from, to) of row y of the backdrop from the layers.
    void Compose(int32_t y, int32_t from, int32_t to, const std::vector<Layer>& layers,
                 const std::vector<Rect>& areas);

    int32_t width_;
    int32_t height_;
    std::vector<uint16_t> pixels_;
    uint16_t color_key_ = 0;
    bool has_color_key_ = false;
    bool lost_ = false;
    RowSpans logs_[2];
    // The last backdrop, composed, and where it must be composed again.
    std::vector<Layer> backdrop_;
    bool has_backdrop_ = false;
    std::vector<uint16_t> composed_;
    RowSpans recompose_;
    const Surface* drawn_reader_ = nullptr;  // the surface whose lay last emptied this one's kDrawn log
};

// Clips a copy of src_rect to (x, y) against both surfaces' bounds; false when nothing is left.
bool ClipCopy(int32_t& x, int32_t& y, Rect& src_rect, int32_t src_w, int32_t src_h, int32_t dst_w,
              int32_t dst_h);

// The software blend of fading sprites and text: per channel d + ((s - d) * alpha >> 8), the shift
// flooring. Source pixels equal to `key` are skipped; with `skip` set, pixels for which skip() is true
// are left alone (the random dropout). Clipped to the destination.
struct BlendFormat {
    int32_t red_shift = 11;  // PixelRedShift
    int32_t green_max = 63;  // PixelGreenMax
};
inline uint16_t BlendPixel(uint16_t s, uint16_t d, int32_t alpha, const BlendFormat& f) {
    auto mix = [alpha](int32_t sc, int32_t dc) { return dc + (((sc - dc) * alpha) >> 8); };
    const int32_t r = mix((s >> f.red_shift) & 31, (d >> f.red_shift) & 31);
    const int32_t g = mix((s >> 5) & f.green_max, (d >> 5) & f.green_max);
    const int32_t b = mix(s & 31, d & 31);
    return static_cast<uint16_t>((r << f.red_shift) | (g << 5) | b);
}

}  // namespace platform
