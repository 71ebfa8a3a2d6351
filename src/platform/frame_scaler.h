// The 800 x 600 frame scaled into a 32-bit window picture, part by part, so that a frame in which a
// little changed costs that part only: whole pixels (nearest) when enlarging, interpolated when
// shrinking so that a small window still shows every line.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Where the picture lies in a target of the given size: as large as fits with the aspect kept,
// centred; whole multiples only with `integer_scale` where at least one fits.
struct PictureRect {
    int32_t x = 0, y = 0, w = 0, h = 0;
};
PictureRect FitPicture(int32_t target_w, int32_t target_h, int32_t src_w, int32_t src_h, bool integer_scale);

// Source columns [left, right) of rows [top, bottom).
struct SourceArea {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

class FrameScaler {
  public:
    // Draws `area` of `src` (src_w x src_h, 16-bit 565) into `dst` (32-bit XRGB, `pitch` bytes a row)
    // with the whole picture at `at`, and returns the part of the target written (w or h 0: none).
    // Shrinking draws the whole picture.
    PictureRect Draw(const uint16_t* src, int32_t src_w, int32_t src_h, const SourceArea& area,
                     const PictureRect& at, uint8_t* dst, int32_t pitch);

  private:
    void Prepare(int32_t src_w, int32_t src_h, const PictureRect& at);

    PictureRect at_{};
    int32_t src_w_ = 0, src_h_ = 0;
    std::vector<int32_t> columns_;  // source column of each target column (nearest)
    std::vector<uint32_t> row_;     // one source row widened
    // Shrinking: for each target column and row the first source index and the weight (0..256) of the
    // next one; the whole frame widened.
    std::vector<int32_t> x0_, wx_, y0_, wy_;
    std::vector<uint32_t> wide_;
};

}  // namespace platform
