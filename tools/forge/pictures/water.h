// Still and rippled water: where the water is on screen, and its reflection of what lies above.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

namespace forge::pictures {

// Per pixel: how much of it is water, and the water's depth from the eye and world position there.
struct WaterMap {
    WaterMap(int width, int height);
    int width, height;
    std::vector<float> cover, depth, worldX, worldZ;
    float& Cover(int x, int y) { return cover[static_cast<size_t>(y) * width + x]; }
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width + x; }

    // A flat sheet of water from row `top` down, seen from `eyeHeight` above it.
    void FlatSheet(double top, double horizon, double focal, double eyeHeight);
};

struct WaterLook {
    Rgb deep{0.02f, 0.08f, 0.12f};                     // colour seen looking straight down
    float reflectNear = 0.35f;                         // share of reflection close to the eye
    float reflectFar = 0.95f;                          // and at grazing angles far away
    double horizon = 300, focal = 500, eyeHeight = 1;  // the view, for the grazing angle
    double rippleScale = 0.6;                          // waves per world unit
    double rippleStretch = 4;                          // waves longer across than toward the eye
    float rippleAmount = 6;                            // reflection displacement in pixels at the near edge
    float streaks = 0;  // > 0 smears reflections down into long vertical glints
    // The picture before anything stood on the water. Where a mirrored point shows only sky, the sky
    // is mirrored about the horizon instead of the object's foot, as a real reflection would be.
    const Canvas* skyOnly = nullptr;
    uint32_t seed = 3;
};

// Mirrors every water run of each column about the run's top edge, displaced by ripples, and blends
// it over the water colour already painted.
void ReflectWater(Canvas& canvas, const WaterMap& water, const WaterLook& look);

}  // namespace forge::pictures
