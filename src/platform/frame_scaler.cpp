// Nearest pixels by table when enlarging (a source row widened once, then gathered; a repeated row is
// copied), bilinear when shrinking.
#include "platform/frame_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sdl_codes.h"

namespace platform {

// Fits a source picture into a target and redraws just the target pixels that depend on a changed
// source area. FitPicture gives the placement, which the caller hands to Draw as `at`. Draw clips
// the area, has Prepare rebuild the lookup tables if a size changed, then takes one of two paths.
// With both sides at least source size it gathers nearest pixels through a column table; otherwise
// it widens the whole frame and blends four neighbours. The tables live in the scaler between
// calls, so alternating sizes on one object rebuilds them each time.
PictureRect FitPicture(int32_t target_w, int32_t target_h, int32_t src_w, int32_t src_h, bool integer_scale) {
    PictureRect r;
    if (target_w <= 0 || target_h <= 0) return r;
    double scale = std::min(static_cast<double>(target_w) / src_w, static_cast<double>(target_h) / src_h);
    // A scale below 1 stays fractional, since flooring it would give 0. For 800 x 600 in 1000 x
    // 700 the scale 1.166 becomes 1, placing the picture at 100, 50.
    if (integer_scale && scale >= 1.0) scale = std::floor(scale);
    r.w = std::clamp(static_cast<int32_t>(std::lround(src_w * scale)), 1, target_w);
    r.h = std::clamp(static_cast<int32_t>(std::lround(src_h * scale)), 1, target_h);
    r.x = (target_w - r.w) / 2;
    r.y = (target_h - r.h) / 2;
    return r;
}

namespace {

// Source position of target index i of n over a source of m, for interpolation: first index and the
// weight of the next one in 1/256.
void Taps(int32_t n, int32_t m, std::vector<int32_t>& first, std::vector<int32_t>& weight) {
    first.resize(n);
    weight.resize(n);
    for (int32_t i = 0; i < n; ++i) {
        double pos = (i + 0.5) * m / n - 0.5;
        // Pixel centres are matched, so the outermost positions can fall outside the source and
        // are pulled back. With m = 800 and n = 400, i = 0 gives 0.5: first index 0, weight 128.
        pos = std::clamp(pos, 0.0, static_cast<double>(m - 1));
        int32_t f = static_cast<int32_t>(pos);
        if (f >= m - 1) f = m - 1;
        first[i] = f;
        // pos - f is never negative, so adding a half rounds to nearest.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        weight[i] = f >= m - 1 ? 0 : static_cast<int32_t>((pos - f) * 256.0 + 0.5);
    }
}

uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
    // Red and blue share one multiplication: 255 * 256 still fits in 16 bits, so blue cannot carry
    // into red. A weight of 256 yields exactly b.
    const uint32_t rb = ((a & 0xFF00FF) * (256 - w) + (b & 0xFF00FF) * w) >> 8;
    const uint32_t g = ((a & 0x00FF00) * (256 - w) + (b & 0x00FF00) * w) >> 8;
    return 0xFF000000u | (rb & 0xFF00FF) | (g & 0x00FF00);
}

}  // namespace

void FrameScaler::Prepare(int32_t src_w, int32_t src_h, const PictureRect& at) {
    // The position is not compared because the tables depend on sizes alone; Draw takes x and y
    // from its own argument.
    if (at.w == at_.w && at.h == at_.h && src_w == src_w_ && src_h == src_h_ && !columns_.empty()) return;
    at_ = at;
    src_w_ = src_w;
    src_h_ = src_h;
    columns_.resize(at.w);
    for (int32_t x = 0; x < at.w; ++x)
        columns_[x] = static_cast<int32_t>(static_cast<int64_t>(x) * src_w / at.w);
    row_.resize(src_w);
    if (at.w < src_w || at.h < src_h) {
        Taps(at.w, src_w, x0_, wx_);
        Taps(at.h, src_h, y0_, wy_);
        wide_.resize(static_cast<size_t>(src_w) * src_h);
    } else {
        // An empty x0_ is the sign by which Draw picks the nearest-pixel path.
        x0_.clear();
        wide_.clear();
        wide_.shrink_to_fit();
    }
}

PictureRect FrameScaler::Draw(const uint16_t* src, int32_t src_w, int32_t src_h, const SourceArea& area,
                              const PictureRect& at, uint8_t* dst, int32_t pitch) {
    // Rows become an inclusive range, first..last, while columns stay half-open.
    const int32_t first = std::max(area.top, 0), last = std::min(area.bottom, src_h) - 1;
    const int32_t left = std::max(area.left, 0), right = std::min(area.right, src_w);
    if (at.w <= 0 || at.h <= 0 || first > last || left >= right) return {at.x, at.y, 0, 0};
    Prepare(src_w, src_h, at);
    if (!x0_.empty()) {
        // Shrinking: every target pixel may mix two source rows and columns, so the whole picture is
        // drawn again.
        for (int32_t y = 0; y < src_h; ++y)
            Widen565(src + y * src_w, &wide_[static_cast<size_t>(y) * src_w], src_w);
        for (int32_t ty = 0; ty < at.h; ++ty) {
            const uint32_t* a = &wide_[static_cast<size_t>(y0_[ty]) * src_w];
            const uint32_t* b = wy_[ty] ? a + src_w : a;
            auto* out = reinterpret_cast<uint32_t*>(dst + static_cast<size_t>(at.y + ty) * pitch) + at.x;
            for (int32_t tx = 0; tx < at.w; ++tx) {
                const int32_t sx = x0_[tx], w = wx_[tx], sx1 = w ? sx + 1 : sx;
                out[tx] = Mix(Mix(a[sx], a[sx1], w), Mix(b[sx], b[sx1], w), wy_[ty]);
            }
        }
        return at;
    }
    // Target rows whose source row lies in first..last: ty * src_h / h in [first, last]; the same for
    // the columns.
    auto target = [](int32_t s, int32_t n, int32_t m) {
        // Division rounded up finds the first target index showing source index s. From 600 to 900
        // rows, s = 1 gives 1499 / 600 = 2, and 2 * 600 / 900 is indeed 1.
        return static_cast<int32_t>((static_cast<int64_t>(s) * n + m - 1) / m);
    };
    const int32_t begin = target(first, at.h, src_h), end = std::min(at.h, target(last + 1, at.h, src_h));
    const int32_t tx0 = target(left, at.w, src_w), tx1 = std::min(at.w, target(right, at.w, src_w));
    int32_t drawn = -1;
    const size_t bytes = static_cast<size_t>(tx1 - tx0) * 4;
    for (int32_t ty = begin; ty < end; ++ty) {
        const int32_t sy = static_cast<int32_t>(static_cast<int64_t>(ty) * src_h / at.h);
        uint8_t* out_row = dst + static_cast<size_t>(at.y + ty) * pitch + static_cast<size_t>(at.x + tx0) * 4;
        // The row above was written in this same call with the same columns; drawn starts at -1,
        // so the first row is never copied from outside the area.
        if (sy == drawn) {
            std::memcpy(out_row, out_row - pitch, bytes);
            continue;
        }
        // Shifted back by tx0 so that out is indexed by target column.
        auto* out = reinterpret_cast<uint32_t*>(out_row) - tx0;
        if (at.w == src_w) {
            Widen565(src + sy * src_w + left, out + left, right - left);
        } else {
            // columns_ never decreases, so its two end entries bound the source pixels needed.
            const int32_t s0 = columns_[tx0], s1 = columns_[tx1 - 1] + 1;
            Widen565(src + sy * src_w + s0, row_.data() + s0, s1 - s0);
            for (int32_t tx = tx0; tx < tx1; ++tx) out[tx] = row_[columns_[tx]];
        }
        drawn = sy;
    }
    return {at.x + tx0, at.y + begin, tx1 - tx0, end - begin};
}

}  // namespace platform
