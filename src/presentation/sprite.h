// The base of every sprite: position, frame size, animation from the image tables, the collision box
// and the plain and blended draws.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "manifest/screen.h"
#include "platform/surface.h"

namespace quillane {

struct DisplaySurfaces;
struct PresentationState;
class RandomGenerator;

// The playfield on the back surface.
using manifest::kFieldHeight;
using manifest::kFieldOriginX;
using manifest::kFieldOriginY;
using manifest::kFieldWidth;

constexpr double kPi = 3.14159265358979323846;
constexpr float kPiF = static_cast<float>(kPi);

// Rounds to the nearest integer, a half going to the even neighbour.
inline int32_t Nearest(double v) {
    return static_cast<int32_t>(std::nearbyint(std::clamp(v, -1.0e9, 1.0e9)));
}

// True when the two rectangles share a pixel; rectangles that only touch along an edge do not.
inline bool RectsOverlap(const platform::Rect& a, const platform::Rect& b) {
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

class TBaseSprite {
  public:
    virtual ~TBaseSprite() = default;

    // Takes picture id (strip table when UsesStrips, else sprite bitmap table) with its frame size,
    // frame count and delay, from frame 0.
    void SetImage(const PresentationState& g, int32_t id);
    // Once per update: the next frame when the delay has run out.
    void Animate();
    // The source rectangle of the current frame.
    virtual platform::Rect GetFrameRect(const PresentationState& g) const;
    // The current frame's rectangle in characters strip `strip` (the image's own for GetFrameRect).
    platform::Rect StripFrameRect(const DisplaySurfaces& g, int32_t strip) const;
    // The collision box, shrunk on each side by percent of the frame size.
    platform::Rect GetBounds(int32_t percent) const;
    // The current frame from the bitmap's first row, blended onto the back surface with alpha 0..255;
    // with a dropout generator each pixel is left out with chance 1 in 3.
    void DrawBlended(PresentationState& g, int32_t alpha, RandomGenerator* dropout);

    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t ImageIndex = 0;
    int32_t Frame = 0;
    int32_t FrameCount = 0;
    int32_t FrameDelay = 0;
    int32_t DelayCounter = 0;
    bool UsesStrips = false;
    int32_t Row = 0;

  protected:
    // The colour-keyed copy of the current frame to the field position.
    void DrawPlain(PresentationState& g);
};

}  // namespace quillane
