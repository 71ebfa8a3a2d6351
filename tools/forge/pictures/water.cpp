// Water reflections: each column's water runs mirror the picture above them, broken by ripples.
#include "water.h"

#include <cmath>

#include "exact_math.h"
#include "noise.h"

namespace forge::pictures {

// Records where water lies and how far off it is, then paints reflections from that record. A new
// map is dry; FlatSheet marks rows as water, and ReflectWater leaves pixels with almost no cover
// untouched. ReflectWater looks the map up by canvas coordinates, so the map has to span the whole
// canvas. The horizon, focal length and eye height in WaterLook should match those given to
// FlatSheet, since ripple size compares the two.
WaterMap::WaterMap(int w, int h)
    : width(w),
      height(h),
      cover(static_cast<size_t>(w) * h, 0),
      depth(static_cast<size_t>(w) * h, 0),
      worldX(static_cast<size_t>(w) * h, 0),
      worldZ(static_cast<size_t>(w) * h, 0) {}

void WaterMap::FlatSheet(double top, double horizon, double focal, double eyeHeight) {
    for (int y = 0; y < height; ++y) {
        double below = y + 0.5 - horizon;
        if (y + 1 <= top || below <= 0) continue;
        // A fractional top gives its row partial cover: with top 388.25, row 388 gets 0.75.
        float c = Clamp01(static_cast<float>(y + 1 - top));
        // Similar triangles give the distance: eye height 12, focal 600 and 30.5 pixels below the
        // horizon make about 236.
        double t = eyeHeight * focal / below;
        for (int x = 0; x < width; ++x) {
            size_t i = Index(x, y);
            cover[i] = std::max(cover[i], c);
            depth[i] = static_cast<float>(t);
            worldX[i] = static_cast<float>((x + 0.5 - width * 0.5) * t / focal);
            worldZ[i] = static_cast<float>(t);
        }
    }
}

void ReflectWater(Canvas& canvas, const WaterMap& water, const WaterLook& look) {
    int w = canvas.Width(), h = canvas.Height();
    Canvas source = canvas;  // reflections read the unreflected picture
    std::vector<int> runTop(h);
    for (int x = 0; x < w; ++x) {
        // The top edge of the water run each row belongs to.
        int top = -1;
        for (int y = 0; y < h; ++y) {
            // The same threshold guards the painting loop below, so runTop is never -1 where it is
            // used.
            if (water.cover[water.Index(x, y)] > 0.02f) {
                if (top < 0) top = y;
                runTop[y] = top;
            } else {
                top = -1;
                runTop[y] = -1;
            }
        }
        for (int y = 0; y < h; ++y) {
            size_t i = water.Index(x, y);
            float c = water.cover[i];
            if (c <= 0.02f) continue;
            double t = water.depth[i];
            double wx = water.worldX[i], wz = water.worldZ[i];
            double u = wx * look.rippleScale / look.rippleStretch, v = wz * look.rippleScale;
            float n1 = Fbm(u, v, look.seed, 4);
            float n2 = Fbm(u + 5.2, v + 1.3, look.seed + 7, 3);
            // Ripples shrink with distance like everything else.
            double near = look.eyeHeight * look.focal / std::max(1.0, h - look.horizon);
            // Scale is about 1 at the canvas's bottom row and falls with distance; the cap limits
            // nearer water.
            float scale = static_cast<float>(std::min(1.5, near / std::max(1e-6, t)));
            double sx = x + 0.5 + n2 * look.rippleAmount * 0.5f * scale;
            // Mirrors row centres: with the run's top at 388, row 390 reads 385.5, the centre of
            // row 385.
            double sy = 2.0 * runTop[y] - (y + 0.5) + n1 * look.rippleAmount * scale;
            if (look.streaks > 0) sy -= look.streaks * std::fabs(n1) * scale;
            // Ripples could push the sample down into the run itself, so it stops at the row just
            // above.
            sy = std::min(sy, static_cast<double>(runTop[y]) - 0.5);
            Rgb reflected = source.Sample(sx, sy);
            if (look.skyOnly) {
                Rgb bare = look.skyOnly->Sample(sx, sy);
                Rgb d = reflected - bare;
                // Near 0 where the picture matches the bare sky, 1 where something clearly covers
                // it.
                float object = Smoothstep(0.01f, 0.06f, std::fabs(d.r) + std::fabs(d.g) + std::fabs(d.b));
                if (object < 1) {
                    double skyRow = 2.0 * look.horizon - (y + 0.5) + n1 * look.rippleAmount * scale;
                    reflected = Mix(look.skyOnly->Sample(sx, std::min(skyRow, look.horizon - 0.5)), reflected,
                                    object);
                }
            }
            double below = std::max(0.5, y + 0.5 - look.horizon);
            // Angle below the horizon as a share of a right angle; reflectNear is reached at about
            // 26 degrees.
            float grazing = static_cast<float>(Atan2(below, look.focal) / 1.5707963);
            float mix = Lerp(look.reflectFar, look.reflectNear, Clamp01(grazing * 3.5f));
            Rgb base = canvas.At(x, y);
            Rgb result = Mix(base, reflected * (0.92f) + look.deep * 0.08f, mix);
            canvas.At(x, y) = Mix(base, result, c);
        }
    }
}

}  // namespace forge::pictures
