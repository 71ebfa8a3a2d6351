// Icebergs on a polar sea under a low evening sun, emperor penguins huddled on a floe in front.
#include <algorithm>
#include <cmath>
#include <vector>

#include "exact_math.h"
#include "noise.h"
#include "penguins.h"
#include "random.h"
#include "scenes.h"
#include "sky.h"
#include "water.h"

namespace forge::pictures {

namespace {

constexpr double kHorizon = 262, kFocal = 640, kEye = 6;
// The sun stands low on the left: every lit face turns that way, every shadow falls to the right.
constexpr double kSunX = 92, kSunY = 200;

enum class BergShape { kPinnacle, kTabular, kDrydock };

struct Berg {
    double x, waterline, width, height;
    BergShape shape;
    uint32_t seed;
};

// Height above the waterline across a berg, 0 at and beyond its ends.
double BergProfile(const Berg& b, double x) {
    double f = (x - b.x) / (b.width * 0.5);
    if (std::fabs(f) >= 1) return 0;
    double shape;
    switch (b.shape) {
        case BergShape::kTabular:
            // Steep cliffs and a flat top, stepped down where a slab has calved off its eastern end.
            shape = Smoothstep(1.0f, 0.86f, static_cast<float>(std::fabs(f)));
            shape *= 1 - 0.3 * Smoothstep(0.3f, 0.38f, static_cast<float>(f)) + 0.04 * f;
            shape *= 0.92 + 0.08 * Fbm(x / 25, 0.5, b.seed, 3);
            break;
        case BergShape::kDrydock: {
            // Two towers worn apart by the sea, joined by a low saddle.
            double left = Pow(Clamp01(static_cast<float>(1 - std::fabs(f + 0.45) / 0.55)), 0.6);
            double right = 0.75 * Pow(Clamp01(static_cast<float>(1 - std::fabs(f - 0.5) / 0.5)), 0.7);
            shape = std::max({left, right, 0.22 * (1 - f * f)});
            shape *= 0.8 + 0.3 * Ridged(x / (b.width * 0.2), 0.5, b.seed, 3);
            break;
        }
        default:
            shape = Pow(1 - std::fabs(f), 0.8) * (0.75 + 0.35 * Ridged(x / (b.width * 0.3), 0.5, b.seed, 4));
    }
    return b.height * shape + 3 * Fbm(x / 6, 1.5, b.seed + 1, 2) * (shape > 0.05);
}

// Ice from the shadowed blue through the pale body to the faces the sun warms.
Rgb IceColour(float lit) {
    static const Ramp ramp(
        {{0, Hex(0x2f62a8)}, {0.35f, Hex(0x6aa4d4)}, {0.65f, Hex(0xcfe4f0)}, {1, Hex(0xfff2dc)}});
    return ramp(lit);
}

void DrawBerg(Canvas& canvas, const Berg& b) {
    int x0 = std::max(0, static_cast<int>(b.x - b.width / 2 - 2));
    int x1 = std::min(canvas.Width() - 1, static_cast<int>(b.x + b.width / 2 + 2));
    // The highest point: faces left of it turn toward the sun, faces right of it away.
    double peak = b.x;
    for (double x = b.x - b.width / 2, best = 0; x < b.x + b.width / 2; x += 1)
        if (BergProfile(b, x) > best) best = BergProfile(b, x), peak = x;
    const bool tabular = b.shape == BergShape::kTabular;
    for (int x = x0; x <= x1; ++x) {
        double top = b.waterline - BergProfile(b, x + 0.5);
        if (top >= b.waterline - 0.2) continue;
        // The slope of the skyline: a ridge falling to the right is in its own shadow.
        double fall = BergProfile(b, x + 2.5) - BergProfile(b, x - 1.5);
        for (int y = static_cast<int>(top); y < b.waterline; ++y) {
            double down = (y + 0.5 - top) / std::max(1.0, b.waterline - top);
            // Broken into facets, each turned its own way.
            Cell facet =
                Worley(x / 30.0 + 0.3 * Fbm(x / 20.0, y / 20.0, b.seed + 4, 2), y / 40.0, b.seed + 2, 0.9f);
            float turn = HashUnit(static_cast<int32_t>(facet.id), 3, b.seed) - 0.5f;
            float edge = Smoothstep(0.0f, 0.06f, facet.f2 - facet.f1);
            float crevasse = Fbm(x / 4.0, y / 30.0, b.seed + 5, 2);
            float grain = Fbm(x / 1.7, y / 2.3, b.seed + 8, 2);
            float side = static_cast<float>(Clamp((peak - x) / (b.width * 0.22), -1.0, 1.0));
            float lit;
            if (tabular) {
                // A sheer wall banded by wavy layers of old snow, fluted by meltwater and split by
                // cracks; its left end is full in the sun and its right end turns away into shade. Each
                // flute is lit on its left flank and shaded on its right.
                float strata =
                    Fbm(x / 80.0, y / 2.4 + 0.7 * Fbm(x / 60.0, y / 30.0, b.seed + 9, 2), b.seed + 3, 3);
                double fu = x / 4.5 + 0.6 * Fbm(x / 30.0, y / 40.0, b.seed + 6, 2);
                float flute =
                    (Noise(fu, y / 140.0, b.seed + 7) - Noise(fu + 0.25, y / 140.0, b.seed + 7)) * 4;
                float crack = Smoothstep(0.94f, 0.985f, Ridged(x / 26.0, y / 260.0, b.seed + 10, 1));
                float along = static_cast<float>((x - b.x) / (b.width * 0.5));
                float end = Smoothstep(0.55f, 0.95f, along), start = Smoothstep(-0.8f, -0.9f, along);
                float step = Smoothstep(0.3f, 0.36f, along);
                lit = 0.6f + 0.1f * strata + 0.05f * crevasse + 0.06f * flute - 0.42f * end - 0.12f * step +
                      0.34f * start - 0.25f * crack * (1 - start);
                edge = 1;
            } else {
                lit = 0.5f + 0.38f * side + 0.28f * turn + 0.08f * crevasse;
                // Just under a ridge that falls away from the sun, the face lies in the ridge's shadow.
                lit -= static_cast<float>(Clamp(fall * 0.08, 0.0, 0.3)) * Smoothstep(0.4f, 0.0f, down);
            }
            lit = Clamp01((lit + 0.04f * grain) * (0.9f + 0.1f * edge));
            Rgb ice = IceColour(lit);
            // Facet edges catch a thin line of light.
            ice = Mix(ice, Hex(0xfff8ec), (1 - edge) * 0.25f * static_cast<float>(side > 0));
            // A cap of snow on top, warm where the sun reaches it, and bluer, older ice toward the water.
            float cap = Smoothstep(0.1f, 0.0f, static_cast<float>(down)) * 0.8f;
            ice = Mix(ice, Mix(Hex(0xb8cce8), Hex(0xfff4e4), Clamp01(0.5f + 0.6f * side)), cap);
            ice = Mix(ice, Hex(0x1c86b4), Smoothstep(0.72f, 1.0f, static_cast<float>(down)) * 0.55f);
            // The wet band the swell washes: darker, glassy turquoise.
            float wash = Smoothstep(4, 0.5, static_cast<float>(b.waterline - y));
            ice = Mix(ice, Hex(0x1a7a9a), wash * 0.6f);
            if (tabular) {
                // A wave-cut notch along the waterline and a tall sea cave, glowing deep blue inside.
                float notch = Smoothstep(8, 2, static_cast<float>(b.waterline - y));
                ice = Mix(ice, Hex(0x2a8ec0), notch * 0.5f);
                double cx = (x + 0.5 - (b.x - b.width * 0.16)) / 9, cy = (y + 0.5 - b.waterline) / 30;
                double cave = cx * cx * (1 + 1.5 * cy * cy) + cy * cy;
                if (cave < 1)
                    ice = Mix(ice, Mix(Hex(0x062a5e), Hex(0x42b8e4), static_cast<float>(cave * cave)),
                              Smoothstep(1.0f, 0.8f, static_cast<float>(cave)));
            }
            float haze = Smoothstep(20, 2, static_cast<float>(b.waterline - kHorizon)) * 0.4f;
            canvas.Blend(x, y, Mix(ice, Hex(0xe6dcd6), haze), Clamp01(static_cast<float>(y + 1 - top)));
        }
    }
}

// A floe: an irregular slab of sea ice floating low, its snow top lit from the left, its side a band of
// turquoise ice, a pale shelf of ice seen through the water round it.
struct Floe {
    double cx, cy, rx, ry, side;  // top outline centre and radii, side height in pixels
    uint32_t seed;
};

double FloeEdge(const Floe& f, double x, double y, double lift) {
    double dx = (x - f.cx) / f.rx, dy = (y - f.cy - lift) / f.ry;
    double r = std::sqrt(dx * dx + dy * dy);
    if (r < 1e-9) return -1;
    double ux = dx / r, uy = dy / r;
    double ragged = 0.12 * Fbm(ux * 1.6 + 3, uy * 1.6, f.seed, 4) + 0.04 * Fbm(ux * 6, uy * 6, f.seed + 1, 2);
    return r - (1 + ragged);
}

void DrawFloe(Canvas& canvas, const Floe& f) {
    int x0 = std::max(0, static_cast<int>(f.cx - f.rx * 1.4)),
        x1 = std::min(canvas.Width() - 1, static_cast<int>(f.cx + f.rx * 1.4));
    int y0 = std::max(0, static_cast<int>(f.cy - f.ry * 1.4)),
        y1 = std::min(canvas.Height() - 1, static_cast<int>(f.cy + f.ry * 1.6 + f.side + 8));
    const double pixel = 1 / std::min(f.rx, f.ry);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double px = x + 0.5, py = y + 0.5;
            // The ice below the water: wider than the floe, fading with depth.
            double under = FloeEdge(f, px, py, f.side + f.ry * 0.25) - 0.18;
            if (under < 0) canvas.Blend(x, y, Hex(0x4ac0c8), Clamp01(static_cast<float>(-under * 3)) * 0.35f);
            double top = FloeEdge(f, px, py, 0), wall = FloeEdge(f, px, py, f.side);
            float topCover = Clamp01(static_cast<float>(-top / pixel + 0.5));
            // The side shows between the outline shifted down by its height and the top's outline.
            float sideCover = Clamp01(static_cast<float>(-wall / pixel + 0.5)) * (1 - topCover);
            if (py < f.cy) sideCover = 0;
            if (sideCover > 0) {
                float streak = Fbm(px / 3.0, py / 14.0, f.seed + 2, 2);
                float down = Clamp01(static_cast<float>((py - f.cy) / (f.ry + f.side)));
                float sun = Clamp01(static_cast<float>((f.cx - px) / f.rx));
                Rgb ice = Mix(Hex(0xbfe8f0), Hex(0x2a98c0), Clamp01(0.4f + 0.5f * down + 0.25f * streak));
                ice = Mix(ice, Hex(0xffe8c8), sun * 0.3f * (1 - down));
                canvas.Blend(x, y, ice, sideCover);
            }
            if (topCover > 0) {
                // Drifted snow at three sizes: broad drifts, wind ripples and loose grains, each lit on
                // its left flank and blue in the hollows.
                double e = 2.0;
                float h0 = Fbm(px / 26.0, py / 8.0, f.seed + 3, 3);
                float hx = Fbm((px + e) / 26.0, py / 8.0, f.seed + 3, 3);
                float r0 = Fbm(px / 5.0, py / 2.0, f.seed + 4, 2);
                float rx = Fbm((px + 1) / 5.0, py / 2.0, f.seed + 4, 2);
                float slope = (hx - h0) * 6 + (rx - r0) * 1.2f;
                float lit = Clamp01(0.72f - slope * 0.9f + 0.08f * h0 + 0.05f * HashUnit(x, y, f.seed));
                Rgb snow = Mix(Hex(0x90a8d8), Hex(0xfff6ea), lit);
                // The rim catches more sky.
                float rim = Smoothstep(-0.12f, 0.0f, static_cast<float>(top));
                snow = Mix(snow, Hex(0xe4ecf6), rim * 0.4f);
                if (HashUnit(x, y, f.seed + 9) > 0.997f && lit > 0.7f) snow = snow + Rgb{0.3f, 0.28f, 0.22f};
                canvas.Blend(x, y, snow, topCover);
            }
        }
}

// Wind waves on the open sea: long low crests across the view, shrinking with distance. Where a crest
// is finer than a pixel it is smeared into a horizontal streak rather than dropped.
float SeaWaves(double wx, double wz, double stepX, double stepZ, uint32_t seed) {
    float sum = 0, norm = 0, amp = 1;
    double freq = 0.35;
    for (int i = 0; i < 6; ++i) {
        double fx = freq / 3, fz = std::min(freq, 0.3 / stepZ);
        float weight = Smoothstep(0.45f, 0.2f, static_cast<float>(stepX * fx));
        float streak = static_cast<float>(0.5 + 0.5 * fz / freq);
        if (weight > 0)
            sum += amp * weight * streak *
                   Noise(wx * fx + i * 7.1, wz * fz + i * 3.3, seed + static_cast<uint32_t>(i));
        norm += amp;
        freq *= 2.1;
        amp *= 0.6f;
    }
    return sum / norm;
}

// Small lumps of brash ice and bergy bits drifting on the sea, sized by their distance, or blocks of
// ice heaped on a floe.
void DrawBrash(Canvas& canvas, double x, double y, double size, double tall, uint32_t seed,
               bool afloat = true) {
    int x0 = static_cast<int>(x - size * 1.8), x1 = static_cast<int>(x + size * 1.8);
    int y0 = static_cast<int>(y - size * 1.2), y1 = static_cast<int>(y + size * 1.2);
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) {
            double lx = (px + 0.5 - x) / size, ly = (py + 0.5 - y) / size;
            if (ly > 0 && afloat) {
                // Its reflection, and the turquoise of the ice under the water.
                double r = EllipseDistance(lx, ly * 1.4, 0, 0, 1.3, 0.9) * size;
                canvas.Blend(px, py, Hex(0x7ab8d0), Cover(r) * 0.4f * static_cast<float>(1 - ly));
                continue;
            }
            // Broken chunks rather than domes: halfway between an ellipse and a box, chipped at random.
            double ex = lx / 1.4, ey = (ly + tall * 0.4) / (tall * 0.6);
            double k = 0.5 * (std::sqrt(ex * ex + ey * ey) + std::max(std::fabs(ex), std::fabs(ey)));
            double rag = 0.22 * Noise(lx * 1.6, ly * 1.6, seed) + 0.08 * Noise(lx * 5, ly * 5, seed + 2);
            float cover = Cover((k - 1 - rag) * size * std::min(1.4, tall * 0.6) * 1.5);
            if (cover <= 0) continue;
            // A snowy top lit from the sun's side over a bluer, wave-worn flank.
            float topFace = Smoothstep(-0.1f, -0.5f, static_cast<float>(ey));
            float lit = Clamp01(static_cast<float>(0.5 - 0.45 * lx) + 0.3f * topFace +
                                0.1f * Noise(lx * 4, ly * 4, seed + 1));
            canvas.Blend(px, py, IceColour(lit), cover);
        }
}

}  // namespace

void PaintIcebergs(Canvas& canvas, uint32_t seed) {
    const int w = canvas.Width(), h = canvas.Height();
    VerticalGradient(canvas,
                     Ramp({{0, Hex(0x24468a)},
                           {0.45f, Hex(0x5a88c0)},
                           {0.8f, Hex(0xb4c8dc)},
                           {0.94f, Hex(0xe8dcd0)},
                           {1, Hex(0xf4d8bc)}}),
                     0, kHorizon);
    SunGlow(canvas, kSunX, kSunY, Hex(0xffc080), 220, 0.4f);
    // High mare's tails streaming away from the sun, and a field of altocumulus in perspective whose
    // undersides the sun lights gold near it.
    const CloudDeck cirrus{.focal = 0,
                           .scale = 0.008,
                           .stretch = 6,
                           .coverage = 0.05f,
                           .softness = 0.5f,
                           .opacity = 0.55f,
                           .octaves = 5,
                           .lit = Hex(0xfff4ea),
                           .shade = Hex(0xb4c4e0),
                           .sunX = -1,
                           .sunY = 0.4,
                           .yBottom = kHorizon - 60,
                           .seed = seed + 5};
    Clouds(canvas, cirrus);
    const CloudDeck flock{.horizon = kHorizon,
                          .focal = kFocal,
                          .height = 1,
                          .scale = 3.2,
                          .stretch = 2.6,
                          .coverage = 0.14f,
                          .softness = 0.32f,
                          .opacity = 0.85f,
                          .octaves = 5,
                          .billow = 0.5f,
                          .lit = Hex(0xffe4c4),
                          .shade = Hex(0x7284b0),
                          .sunX = -1,
                          .sunY = 0.35,
                          .lightReach = 0.4f,
                          .yBottom = kHorizon - 14,
                          .horizonFade = 50,
                          .seed = seed + 1};
    // The field breaks into banks with clear sky between them.
    Canvas clouded = canvas;
    Clouds(clouded, flock);
    for (int y = 0; y < kHorizon; ++y)
        for (int x = 0; x < w; ++x) {
            float bank = Smoothstep(-0.35f, 0.15f, Fbm(x / 260.0, y / 90.0, seed + 6, 3));
            canvas.At(x, y) = Mix(canvas.At(x, y), clouded.At(x, y), bank);
        }
    // The sun itself, veiled, and its light spilling through the thin cloud round it.
    SunDisc(canvas, kSunX, kSunY, 11, Hex(0xfffaf0), Hex(0xffe0a8));
    canvas.Glow(kSunX, kSunY, 24, Hex(0xffd8a0), 0.3f);
    // Far bergs and a low ice shelf on the horizon, hazed by distance, lit on their sunward flanks.
    for (int x = 0; x < w; ++x) {
        auto rise = [&](double px) {
            float shelf = Smoothstep(0.1f, 0.35f, Fbm(px / 140.0, 0.5, seed + 8, 3));
            return 4 + 9 * Ridged(px / 60.0, 0.5, seed + 2, 3) * shelf + 4 * shelf;
        };
        double here = rise(x + 0.5), top = kHorizon - here;
        float sunward = Clamp01(static_cast<float>(0.5 + (rise(x - 1.5) - here) * 0.6));
        Rgb face = Mix(Hex(0x94acd0), Hex(0xf4e4d8), sunward);
        for (int y = static_cast<int>(top); y < kHorizon; ++y)
            canvas.Blend(x, y, Mix(face, Hex(0xa0b4d0), Clamp01(static_cast<float>((y - top) / 12))),
                         Clamp01(static_cast<float>(y + 1 - top)));
    }
    // The sea, deep blue-green, lighter toward the horizon.
    for (int y = static_cast<int>(kHorizon); y < h; ++y)
        for (int x = 0; x < w; ++x)
            canvas.At(x, y) =
                Mix(Hex(0x5a84a8), Hex(0x082842), Clamp01(static_cast<float>((y - kHorizon) / 120)));

    // The open sea mirrors the sky first; then the bergs go in from far to near, each with its own
    // reflection, so a nearer berg covers the reflection of one behind it.
    WaterMap water(w, h);
    for (int y = static_cast<int>(kHorizon); y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double below = y + 0.5 - kHorizon, t = kEye * kFocal / below;
            size_t i = water.Index(x, y);
            water.cover[i] = 1;
            water.depth[i] = static_cast<float>(t);
            water.worldX[i] = static_cast<float>((x + 0.5 - w * 0.5) * t / kFocal);
            water.worldZ[i] = static_cast<float>(t);
        }
    WaterLook look;
    look.deep = Hex(0x0a2a44);
    look.horizon = kHorizon;
    look.focal = kFocal;
    look.eyeHeight = kEye;
    look.rippleScale = 0.8;
    look.rippleStretch = 5;
    look.rippleAmount = 7;
    look.reflectNear = 0.3f;
    look.reflectFar = 0.8f;
    look.seed = seed + 3;
    ReflectWater(canvas, water, look);
    // Wind waves: crests catch the bright low sky, troughs the deep water; below the sun their faces
    // throw back a broken path of glitter that widens toward us.
    for (int y = static_cast<int>(kHorizon) + 1; y < h; ++y) {
        double below = y + 0.5 - kHorizon, t = kEye * kFocal / below;
        double stepX = t / kFocal, stepZ = t / below;
        float near = Smoothstep(0, 160, static_cast<float>(below));
        double pathWidth = 6 + below * 0.4;
        for (int x = 0; x < w; ++x) {
            size_t i = water.Index(x, y);
            double wx = water.worldX[i], wz = water.worldZ[i];
            float wave = SeaWaves(wx, wz, stepX, stepZ, seed + 30);
            float gust = Smoothstep(-0.1f, 0.5f, Fbm(wx * 0.012, wz * 0.05, seed + 31, 3));
            Rgb& px = canvas.At(x, y);
            float swing = 0.12f + 0.3f * near;
            px = px * (1 + swing * wave - 0.08f * gust * near) +
                 Hex(0xdce8f0) * (0.08f * Smoothstep(0.2f, 0.5f, wave) * near);
            double across = (x + 0.5 - kSunX) / pathWidth;
            float path = static_cast<float>(Exp(-across * across));
            float sparkle = Noise(wx * 2.5, wz * std::min(8.0, 0.5 / stepZ), seed + 32);
            float glint = Smoothstep(0.1f, 0.3f, wave + 0.4f * sparkle) * path;
            px += Hex(0xffdcaa) * (glint * (1.3f - 0.5f * near));
        }
    }

    const Berg bergs[] = {{644, 270, 56, 15, BergShape::kPinnacle, seed + 14},
                          {396, 276, 92, 30, BergShape::kDrydock, seed + 12},
                          {498, 290, 214, 150, BergShape::kPinnacle, seed + 11},
                          {236, 300, 250, 84, BergShape::kTabular, seed + 10},
                          {628, 330, 104, 46, BergShape::kDrydock, seed + 13}};
    for (const Berg& b : bergs) {
        // The berg alone over a blank, to be mirrored about its waterline.
        Canvas alone = canvas;
        DrawBerg(alone, b);
        for (int x = std::max(0, static_cast<int>(b.x - b.width / 2 - 2));
             x < std::min(w, static_cast<int>(b.x + b.width / 2 + 3)); ++x) {
            double rise = BergProfile(b, x + 0.5);
            if (rise <= 0.2) continue;
            // Calm water shows the whole mirror image, faded by the ripples the farther it reaches.
            for (int y = static_cast<int>(b.waterline); y < std::min(h, static_cast<int>(b.waterline + rise));
                 ++y) {
                double down = y + 0.5 - b.waterline;
                double wobble = 2.2 * Noise(x / 3.0, y / 1.2, seed + 20) * (0.3 + down / rise);
                double sy = b.waterline - down - 1.5 * Noise(x / 40.0, y / 0.9, seed + 21);
                Rgb mirrored = Mix(alone.Sample(x + 0.5 + wobble, sy), Hex(0x1a5a80), 0.2f);
                float fade = Smoothstep(1.0f, 0.3f, static_cast<float>(down / rise));
                canvas.Blend(x, y, mirrored, 0.85f * fade);
            }
        }
        // Turquoise ice glowing through the water below the berg.
        for (int y = static_cast<int>(b.waterline);
             y < std::min(h, static_cast<int>(b.waterline + b.height * 0.35)); ++y)
            for (int x = static_cast<int>(b.x - b.width * 0.55); x < b.x + b.width * 0.55; ++x) {
                if (x < 0 || x >= w) continue;
                double f = (x - b.x) / (b.width * 0.55), down = (y - b.waterline) / (b.height * 0.35);
                float shape = Clamp01(static_cast<float>(1 - f * f - down * down * 1.5));
                canvas.Blend(x, y, Hex(0x2ac0c8), shape * 0.3f * static_cast<float>(1 - down));
            }
        DrawBerg(canvas, b);
    }

    // Brash ice drifting in loose rafts over the sea, a few pieces alone, placed at random depths and
    // kept off the bergs they lie behind.
    Rng rng(seed + 4);
    for (int raft = 0; raft < 16; ++raft) {
        double depth = 18 + 300 * rng.Uniform() * rng.Uniform(), cx = rng.Range(0, w);
        int pieces = rng.Chance(0.3) ? 1 : 3 + rng.Int(8);
        for (int i = 0; i < pieces; ++i) {
            double d = depth * (1 + 0.08 * rng.Triangle(-1, 1));
            double y = kHorizon + kEye * kFocal / d, x = cx + rng.Triangle(-1, 1) * 1600 / depth;
            double size = 0.8 + 80 / d * rng.Range(0.4, 1.3) * (pieces == 1 ? 1.6 : 1);
            bool hidden = y > h - 2;
            for (const Berg& b : bergs)
                hidden = hidden || (y < b.waterline + 2 && std::fabs(x - b.x) < b.width * 0.55);
            if (!hidden)
                DrawBrash(canvas, x, y, size, rng.Range(0.5, 1.3),
                          seed + 60 + static_cast<uint32_t>(raft * 16 + i));
        }
    }

    // Floes at the middle distance, and the big floe in front with its colony.
    DrawFloe(canvas, Floe{130, 372, 46, 6, 2.5, seed + 50});
    DrawFloe(canvas, Floe{500, 352, 34, 4, 2, seed + 51});
    const Floe colony{330, 474, 236, 32, 11, seed + 52};
    DrawFloe(canvas, colony);
    // A pressure ridge heaped along the floe's far edge where it was pushed against another, and a few
    // blocks tumbled from it.
    for (int i = 0; i < 60; ++i) {
        double f = rng.Range(-0.95, 0.55);
        double bx = colony.cx + colony.rx * f, by = colony.cy - colony.ry * 0.7 * std::sqrt(1 - f * f);
        double size = rng.Range(3.5, 8) * (1 - 0.5 * std::fabs(f));
        DrawBrash(canvas, bx, by + rng.Range(-1.5, 2), size, rng.Range(0.8, 1.6),
                  seed + 200 + static_cast<uint32_t>(i), false);
    }
    for (int i = 0; i < 5; ++i)
        DrawBrash(canvas, rng.Range(150, 520), rng.Range(462, 500), rng.Range(3, 6),
                  seed + 300 + static_cast<uint32_t>(i), false);
    // Where the colony has stood for days the snow is trodden and stained.
    for (int y = 444; y < 506; ++y)
        for (int x = 180; x < 490; ++x) {
            double dx = (x - 335) / 140.0, dy = (y - 476) / 24.0;
            float trodden = Clamp01(static_cast<float>(1 - dx * dx - dy * dy)) *
                            Smoothstep(-0.2f, 0.4f, Fbm(x / 14.0, y / 5.0, seed + 40, 3));
            if (FloeEdge(colony, x + 0.5, y + 0.5, 0) < -0.02)
                canvas.Blend(x, y, Hex(0xb4a8a8), trodden * 0.35f);
        }
    // Sliding tracks across the snow, where the birds tobogganed in from the water.
    for (int i = 0; i < 22; ++i) {
        double t = i / 21.0;
        canvas.Ellipse(150 + t * 80, 474 - t * 8 + 2 * Noise(t * 6, 0.5, seed), 3.5, 1.1, Hex(0x9ab0dc),
                       0.5f);
    }
    // The colony: a huddle of four ragged ranks round a centre, the nearer ranks taller and spread
    // wider, chicks among the adults, each bird facing its own way; a few stand apart.
    std::vector<Penguin> birds;
    auto bird = [&](double x, double feet, double size) {
        bool chick = rng.Chance(0.22);
        double facing = (rng.Chance(0.5) ? 1 : -1) * rng.Range(0.3, 1);
        birds.push_back(
            {x, feet, size * (chick ? 0.55 : rng.Range(0.9, 1.08)), facing, rng.Range(0, 0.8), chick});
    };
    for (int rank = 0; rank < 4; ++rank) {
        double feet = 450 + rank * 11, spread = 70 + rank * 26, size = 36 + rank * 7;
        for (int i = 0, n = 5 + rank * 2; i < n; ++i)
            bird(330 + spread * ((i + rng.Range(0.1, 0.9)) / n * 2 - 1), feet + rng.Range(-3, 3), size);
    }
    for (int i = 0; i < 4; ++i)
        bird(rng.Chance(0.5) ? rng.Range(200, 240) : rng.Range(440, 500), rng.Range(456, 490), 46);
    birds.push_back({168, 484, 52, 0.9, 0.7, false});  // one walking in from the water's edge
    std::stable_sort(birds.begin(), birds.end(),
                     [](const Penguin& a, const Penguin& b) { return a.feet < b.feet; });
    for (const Penguin& p : birds) DrawPenguinShadow(canvas, p);
    for (const Penguin& p : birds) DrawPenguin(canvas, p);
    // One more coming in across the snow on its belly, along its own furrow.
    for (int i = 0; i < 12; ++i) canvas.Ellipse(318 - i * 3.5, 497 + i * 0.1, 3.2, 1.0, Hex(0x9ab0dc), 0.5f);
    DrawSlidingPenguin(canvas, 262, 499, 48, -1, seed + 70);
    // Petrels wheeling over the floe.
    for (int i = 0; i < 7; ++i) {
        double bx = rng.Range(200, 470), by = rng.Range(140, 240), s = rng.Range(3, 6);
        Rgb ink = Hex(0x2a3448);
        canvas.Line(bx - s, by - s * 0.35, bx - s * 0.3, by - s * 0.1, 1.1, ink);
        canvas.Line(bx - s * 0.3, by - s * 0.1, bx, by, 1.1, ink);
        canvas.Line(bx, by, bx + s * 0.3, by - s * 0.1, 1.1, ink);
        canvas.Line(bx + s * 0.3, by - s * 0.1, bx + s, by - s * 0.35, 1.1, ink);
    }
    canvas.Bloom(0.85f, 14, 0.25f);
    canvas.Vignette(0.22f);
    canvas.Grain(seed, 0.008f);
}

}  // namespace forge::pictures
