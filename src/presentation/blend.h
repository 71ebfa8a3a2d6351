// The software blend shared by fading sprites, the train's glow and blended text: per 16-bit pixel each
// channel becomes d + ((s - d) * alpha >> 8), in the pixel layout of PixelRedShift / PixelGreenMax.
#pragma once

#include <cstdint>

#include "manifest/sprites.h"
#include "platform/surface.h"

namespace quillane {

struct DisplaySurfaces;
class RandomGenerator;

// The transparent value of the sprite bitmaps: magenta in 5-6-5.
constexpr uint16_t kSpriteKey = manifest::kSpriteKey565;

// Blends the `frame` rectangle of locked `src` onto locked `dst` with its top-left corner at the view's
// pixel (x, y).
// Source pixels equal to `key`, and source or destination pixels outside their surfaces, are left out.
// With a `dropout` generator (null for none), one random integer 0..2 is drawn from it for every pixel of the
// frame, column by column and top to bottom within a column, before anything else, and a 0 leaves that pixel
// alone; the draws do not depend on clipping, so the random sequence is the same wherever the frame lands.
void BlendPixels(DisplaySurfaces& g, const platform::ReadPixels& src, const platform::Rect& frame,
                 platform::LockedPixels& dst, int32_t x, int32_t y, int32_t alpha, uint16_t key,
                 RandomGenerator* dropout);

// The blended draw of a sprite frame: locks `src`, then `dst` (a failed lock draws nothing and draws no
// random numbers), blends with the magenta key and unlocks `dst`, then `src`.
void BlendFrame(DisplaySurfaces& g, platform::Surface& src, const platform::Rect& frame,
                platform::Surface& dst, int32_t x, int32_t y, int32_t alpha, RandomGenerator* dropout);

}  // namespace quillane
