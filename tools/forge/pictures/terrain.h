// Height-field landscapes drawn column by column, front to back, with an optional water plane.
#pragma once

#include <functional>
#include <vector>

#include "canvas.h"
#include "vec.h"
#include "water.h"

namespace forge::pictures {

struct TerrainView {
    Vec3 eye;              // y is up
    double yaw = 0;        // heading in radians; 0 looks along +z, positive turns right
    double horizon = 300;  // screen row at eye level
    double focal = 500;    // pixels per unit at unit depth
    double nearDepth = 1, farDepth = 2000;
    double step = 0.006;        // each march step is this share of the depth reached
    double maxHeight = 100;     // nothing rises above this: lets a column stop early
    double waterLevel = -1e30;  // ground below this is water
    int supersample = 2;        // columns per pixel
};

struct TerrainPoint {
    Vec3 position;     // on the ground or the water surface
    Vec3 normal;       // of the ground (straight up on water)
    Vec3 view;         // unit direction from the eye
    double depth;      // along the view axis
    double footprint;  // world size of one pixel there
    double ground;     // ground height (below position.y on water)
    bool water;
};

// height(x, z, footprint): the ground, with detail no finer than footprint where that saves work.
using HeightFn = std::function<double(double, double, double)>;
using TerrainShadeFn = std::function<Rgb(const TerrainPoint&)>;

// Draws over the canvas where the ground is seen; the sky already painted stays above it. Water pixels
// get shade's colour and are recorded in `water` (if given) for ReflectWater.
// depth (if given, one value per pixel, initially 0) receives the distance of the ground in each pixel.
void RenderTerrain(Canvas& canvas, const TerrainView& view, const HeightFn& height,
                   const TerrainShadeFn& shade, WaterMap* water = nullptr,
                   std::vector<float>* depth = nullptr);

// 0 in full shadow .. 1 in full light: marches toward the sun over the height field.
float TerrainShadow(const HeightFn& height, Vec3 from, Vec3 sun, double reach, int steps, double softness);

}  // namespace forge::pictures
