// A volcano erupting at night: a lava fountain, glowing rivers down a gullied cone, a lit ash plume and
// the moon.
#include <cmath>
#include <vector>

#include "noise.h"
#include "random.h"
#include "scenes.h"
#include "sky.h"

namespace forge::pictures {

namespace {

// Paints the eruption straight onto the canvas from back to front, ending with effects over the
// whole picture, so each step covers or lights what came before it. ConeTop is the shared outline:
// the cone is filled down from it, rivers are held under it and fountain clots that fall behind it
// are dropped. Lava turns a heat from 0 to 1 into colour for the rivers, the fountain, the field
// and the foreground flow. Lightning, rivers and fountain draw from one random generator in that
// order, so an extra draw in one changes those after it.
constexpr double kPeakX = 380, kPeakY = 200, kBase = 372;

// Returns the row of the cone's outline, with y growing downward. Within 34 pixels of the peak the
// rim dips by up to 6; beyond it the slope falls to kBase at d = 364, where (330 / 330)^0.75 is 1.
// Both parts are zero at d = 34, so they meet without a step before the noise is added.
double ConeTop(double x, uint32_t seed) {
    double d = std::fabs(x - kPeakX);
    double crater = d < 34 ? 6 * (1 - d / 34) : 0;
    double slope = d < 34 ? 0 : std::pow((d - 34) / 330, 0.75) * (kBase - kPeakY);
    return kPeakY + crater + slope + 8 * Fbm(x / 60.0, 0.3, seed, 4);
}

Rgb Lava(float heat) {
    static const Ramp ramp({{0, Hex(0x2a0500)},
                            {0.3f, Hex(0xa01800)},
                            {0.6f, Hex(0xff5a00)},
                            {0.85f, Hex(0xffb020)},
                            {1, Hex(0xfff0b0)}});
    return ramp(heat);
}

}  // namespace

void PaintVolcanoNight(Canvas& canvas, uint32_t seed) {
    const int w = canvas.Width(), h = canvas.Height();
    VerticalGradient(canvas, Ramp({{0, Hex(0x05040c)}, {0.6f, Hex(0x1a0c18)}, {1, Hex(0x4a1410)}}), 0, kBase);
    StarField stars;
    stars.count = 700;
    stars.yMax = 260;
    stars.fadeToward = 0.5f;
    stars.brightness = 0.6f;
    stars.seed = seed + 1;
    Stars(canvas, stars);
    canvas.Glow(kPeakX, kPeakY, 160, Hex(0xff4a10), 0.35f);
    // A waning moon low in the west gives the cone a cold rim on its left flank.
    Moon(canvas, 96, 84, 18, Hex(0xe8ecff), 0.5f, seed + 15);

    // The ash plume: billows leaning right with height, lit orange from below.
    canvas.ForEach([&](double x, double y, Rgb& p) {
        double rise = kPeakY - y;
        if (rise < -10) return;
        // The axis bends further right the higher it goes: at rise 100 it lies at 380 + 30 + 16 =
        // 426, with a width of 145.
        double axis = kPeakX + rise * 0.3 + 0.0016 * rise * rise;
        double width = 30 + rise * 1.15;
        double across = (x - axis) / width;
        float n = Fbm(x / 70.0, y / 60.0, seed + 2, 6);
        // Without noise, puff is 1 on the axis and 0 one width away; the noise pushes that limit
        // in and out to form billows.
        float puff = 1 - static_cast<float>(across * across) + 0.55f * n;
        float density = Smoothstep(0.0f, 0.5f, puff) * Smoothstep(-10, 20, static_cast<float>(rise));
        if (density <= 0) return;
        // The same noise read slightly further right and down, minus n, approximates its slope.
        // Scale, seed and octaves must match those of n, or the difference no longer describes the
        // billow's shape. It brightens the smoke and, with its sign turned, the orange glow.
        float under = Fbm(x / 70.0 + 0.05, y / 60.0 + 0.12, seed + 2, 6) - n;
        float heat = std::exp(-static_cast<float>(rise) / 140.0f);
        Rgb smoke = Mix(Hex(0x1c1618), Hex(0x4a3a38), Clamp01(0.5f + under * 4));
        smoke = smoke + Hex(0xff5a1a) * (heat * 0.75f * (0.6f + 0.4f * Clamp01(0.5f - under * 3)));
        p = Mix(p, smoke, Clamp01(density * 1.2f));
    });
    // Lightning in the plume.
    Rng rng(seed + 3);
    {
        double x = kPeakX + 150, y = 30;
        for (int i = 0; i < 16; ++i) {
            // Each segment starts where the last ended and moves down 4 to 9 rows, so after 16
            // steps the bolt ends between y = 94 and y = 174.
            double nx = x + rng.Range(-9, 7), ny = y + rng.Range(4, 9);
            canvas.Line(x, y, nx, ny, 1.4, Hex(0xe8e0ff), 1);
            canvas.Glow(nx, ny, 6, Hex(0x8a7aff), 0.08f);
            if (rng.Chance(0.2))
                canvas.Line(nx, ny, nx + rng.Range(-18, 18), ny + rng.Range(6, 16), 0.8, Hex(0xc8c0ff), 0.8f);
            x = nx;
            y = ny;
        }
    }

    // Older hills on either side, far behind the cone.
    for (int x = 0; x < w; ++x) {
        // Two bell-shaped bumps, centred on x = 70 and x = 640, lift the ridge from row 346 by up
        // to 30 and 22 pixels.
        double top = kBase - 26 - 30 * std::exp(-std::pow((x - 70) / 110.0, 2.0)) -
                     22 * std::exp(-std::pow((x - 640) / 90.0, 2.0)) + 8 * Fbm(x / 40.0, 3.5, seed + 16, 4);
        for (int y = static_cast<int>(top); y < kBase + 12; ++y) {
            float tone = Fbm(x / 20.0, y / 12.0, seed + 17, 3);
            Rgb c = Mix(Hex(0x1a0e16), Hex(0x2e1a20), Clamp01(0.5f + tone)) +
                    Hex(0x3a2a4a) * (0.25f * Smoothstep(6, 0, static_cast<float>(y - top)));
            // The first row is blended by the part of it below the outline, which smooths the
            // edge: a top of 346.3 gives row 346 a weight of 0.7 and row 347 the full 1.
            canvas.Blend(x, y, c, Clamp01(static_cast<float>(y + 1 - top)));
        }
    }
    // The cone, shaded as a solid: a round flank cold-lit by the moon on the left and falling into
    // shadow on the right, ribbed by gullies that fan out from the summit, its upper slopes lit red
    // by the fountain and hazier toward the foot.
    for (int x = 0; x < w; ++x) {
        double top = ConeTop(x + 0.5, seed);
        for (int y = static_cast<int>(top); y < h; ++y) {
            double down = std::max(0.0, (y + 0.5 - kPeakY) / (kBase - kPeakY));
            // Inverts the slope in ConeTop to get the cone's half width at this row, so 34, 330
            // and 0.75 must change in both places. Halfway down, 0.5^(1 / 0.75) is about 0.40 and
            // half is about 165.
            double half = 34 + 330 * std::pow(down, 1 / 0.75);
            double u = Clamp((x + 0.5 - kPeakX) / half, -1.0, 1.0);
            float rock = Fbm(x / 9.0, y / 7.0, seed + 4, 4);
            // This value is constant along lines that spread from a point 20 pixels above the
            // peak, so noise read with it forms gullies that widen downhill. The lower limit of 1
            // keeps the divisor positive.
            double fan = (x - kPeakX) / std::max(1.0, y - kPeakY + 20);
            double warp = 0.05 * Fbm(x / 26.0, y / 18.0, seed + 18, 3);
            auto gully = [&](double f) { return Ridged((f + warp) * 6, y / 90.0, seed + 14, 4); };
            float ridge = gully(fan);
            // Compares the gully height on either side of this pixel to get its sideways tilt,
            // which then brightens or darkens the moonlight on each rib.
            float slope = (gully(fan + 0.01) - gully(fan - 0.01)) * 8;
            // Before the tilt, the left outline (u = -1) gets 1.3, clamped to 1, the middle 0.55
            // and the right outline -0.2, clamped to 0.
            float moon = Clamp01(static_cast<float>(0.55 - 0.75 * u) - slope * 0.5f);
            float form = 0.35f + 0.65f * moon;
            Rgb c = Mix(Hex(0x080606), Hex(0x221a18), Clamp01(0.45f + 0.6f * rock + 0.25f * ridge)) * form;
            c = c + Hex(0x5a6a9a) * (0.26f * moon * moon * (0.6f + 0.4f * ridge));
            // Stretching the vertical distance makes the red light fade faster down the cone than
            // across it.
            double dist = std::hypot(x - kPeakX, (y - kPeakY) * 1.4);
            float lit = std::exp(-static_cast<float>(dist) / 90.0f) * (0.6f + 0.6f * ridge);
            c = c + Hex(0xff4010) * (lit * 0.6f);
            c = Mix(c, Hex(0x3a1410),
                    static_cast<float>(Smoothstep(0.6f, 1.1f, static_cast<float>(down))) * 0.4f);
            canvas.Blend(x, y, c, Clamp01(static_cast<float>(y + 1 - top)));
        }
    }
    // Lava rivers wandering down the flanks.
    for (int river = 0; river < 7; ++river) {
        double side = river % 2 ? 1 : -1;
        double x = kPeakX + side * rng.Range(10, 28), y = ConeTop(x, seed) + 2;
        // Drift takes the sign of side, so a river that starts left of the peak keeps heading
        // left, apart from the noise wobble.
        double drift = side * rng.Range(0.4, 1.4);
        int length = static_cast<int>(rng.Range(90, 260));
        for (int step = 0; step < length; ++step) {
            double heat = 1 - static_cast<double>(step) / length;
            double width = 0.8 + 2.6 * heat;
            double nx = x + drift + 2.2 * Noise(step / 22.0, river * 3.1, seed + 5), ny = y + 0.8;
            nx = std::max(nx, 0.0);
            // Where the outline drops faster than 0.8 rows a step, the river is pushed down onto
            // it; otherwise it would run through the sky.
            if (ny < ConeTop(nx, seed) + 1) ny = ConeTop(nx, seed) + 1;
            canvas.Line(x, y, nx, ny, width, Lava(static_cast<float>(0.55 + 0.45 * heat)), 1);
            if (step % 6 == 0) canvas.Glow(nx, ny, 6 + 6 * heat, Hex(0xff3a00), 0.05f);
            x = nx;
            y = ny;
            drift *= 1.003;
        }
    }
    // The fountain: glowing clots flung up and falling back.
    for (int i = 0; i < 900; ++i) {
        double vx = rng.Triangle(-1, 1) * 2.2, vy = -rng.Range(3.5, 7.5);
        // The flight lasts until the clot is back at launch height under a pull of 0.25. With vy =
        // -5 that is t = 40, and the top, at t = 20, is 50 pixels above the start.
        double t = rng.Range(0, 1) * (-2 * vy / 0.25);
        double px = kPeakX + vx * t, py = kPeakY + 4 + vy * t + 0.125 * t * t;
        // Clots that have dropped behind the cone's surface are left out.
        if (py > ConeTop(px, seed) + 2) continue;
        float heat = Clamp01(1.0f - static_cast<float>(t) / 80.0f) * 0.6f + 0.4f;
        double r = rng.Range(0.6, 1.8);
        canvas.Disc(px, py, r, Lava(heat));
        canvas.Glow(px, py, 3 + r * 2, Hex(0xff5a10), 0.05f);
    }
    canvas.Glow(kPeakX, kPeakY + 4, 26, Hex(0xffc050), 0.7f);

    // The lava field in front: black crust split by glowing cracks.
    for (int y = static_cast<int>(kBase) - 6; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double edge = kBase + 8 + 10 * Fbm(x / 80.0, 5, seed + 6, 3);
            if (y + 1 < edge) continue;
            double below = y + 1 - edge;
            // Mimics perspective: depth is 9 at the field's far edge and 1.5 fifty rows lower, so
            // the same cell covers more pixels near the viewer.
            double depth = 90 / (below + 10);
            double gx = (x - 344) * depth / 60, gz = depth * 4;
            double wx = gx + 0.15 * Fbm(gx * 2, gz * 2, seed + 7, 3),
                   wz = gz + 0.15 * Fbm(gx * 2 + 5, gz * 2, seed + 8, 3);
            Cell c = Worley(wx * 1.8, wz * 2.6, seed + 9);
            float fine = static_cast<float>(std::min(1.0, below / 40));
            // The gap between the two nearest cell distances is zero on a cell border, so cracks
            // follow the borders. The factor fine fades them out toward the far edge, where the
            // cells are at their smallest.
            float crack = Smoothstep(0.07f, 0.0f, c.f2 - c.f1) * fine;
            float crust = Fbm(gx * 6, gz * 6, seed + 10, 3);
            float heat = crack * Clamp01(0.3f + 1.2f * Fbm(gx * 0.7, gz * 0.7, seed + 11, 3));
            Rgb rockC = Mix(Hex(0x0a0808), Hex(0x2a2220), Clamp01(0.45f + crust));
            rockC = rockC + Hex(0xff3a10) * (0.12f * Smoothstep(0.3f, 0.0f, c.f2 - c.f1));
            Rgb col = Mix(rockC, Lava(0.5f + 0.5f * heat), heat);
            col = Mix(col, Hex(0x3a1208), (1 - fine) * 0.6f);
            canvas.Blend(x, y, col, Clamp01(static_cast<float>(below)));
        }
    // A lava river winding out from the foot of the cone toward the viewer.
    for (int y = static_cast<int>(kBase) + 4; y < h; ++y) {
        double f = (y - kBase) / (h - kBase);
        double centre = 480 - f * 330 + 40 * std::sin(f * 5.5) + 6 * Fbm(f * 8, 0.5, seed + 12, 3);
        // The half width grows with the square of f, from 2 pixels at the foot of the cone to 64
        // at the bottom of the picture.
        double half = 2 + f * f * 62;
        for (int x = std::max(0, static_cast<int>(centre - half - 3));
             x < std::min(w, static_cast<int>(centre + half + 3)); ++x) {
            double off = std::fabs(x + 0.5 - centre) / half;
            float inside = Clamp01(static_cast<float>((1 - off) * half + 0.5));
            if (inside <= 0) continue;
            // Crust rafts drift on the flow, the brightest lava in the seams between them.
            double depth = 90 / (y - kBase + 10);
            // Measuring x from the centre line makes the rafts follow the river's bends.
            Cell raft = Worley((x - centre) * depth / 20, depth * 6 + f * 3, seed + 13);
            float seam = Smoothstep(0.14f, 0.0f, raft.f2 - raft.f1);
            float heat = 0.55f + 0.45f * seam - 0.25f * static_cast<float>(off);
            canvas.Blend(x, y, Lava(Clamp01(heat)), inside);
        }
        if (y % 3 == 0) canvas.Glow(centre, y, 4 + half * 0.8, Hex(0xff4a10), 0.05f);
    }
    canvas.Bloom(0.45f, 16, 0.8f);
    canvas.Vignette(0.3f);
    // Grain comes last so that the bloom does not blur it.
    canvas.Grain(seed, 0.012f);
}

}  // namespace forge::pictures
