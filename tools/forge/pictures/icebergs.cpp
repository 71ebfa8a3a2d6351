// Icebergs on a calm polar sea at midday, penguins on a floe in front and a whale sounding.
#include <cmath>
#include <vector>

#include "exact_math.h"
#include "noise.h"
#include "random.h"
#include "scenes.h"
#include "sky.h"
#include "vector_layer.h"
#include "water.h"

namespace forge::pictures {

namespace {

constexpr double kHorizon = 262, kFocal = 640, kEye = 6;

struct Berg {
    double x, waterline, width, height;
    bool tabular;
    uint32_t seed;
};

// Height above the waterline across a berg, 0 at and beyond its ends.
double BergProfile(const Berg& b, double x) {
    double f = (x - b.x) / (b.width * 0.5);
    if (std::fabs(f) >= 1) return 0;
    double shape;
    if (b.tabular) {
        // Steep cliffs and a flat top, stepped down where a slab has calved off its eastern end.
        shape = Smoothstep(1.0f, 0.82f, static_cast<float>(std::fabs(f)));
        shape *= 1 - 0.3 * Smoothstep(0.3f, 0.38f, static_cast<float>(f)) + 0.04 * f;
        shape *= 0.92 + 0.08 * Fbm(x / 25, 0.5, b.seed, 3);
    } else {
        shape = Pow(1 - std::fabs(f), 0.8) * (0.75 + 0.35 * Ridged(x / (b.width * 0.3), 0.5, b.seed, 4));
    }
    return b.height * shape + 3 * Fbm(x / 6, 1.5, b.seed + 1, 2) * (shape > 0.05);
}

void DrawBerg(Canvas& canvas, const Berg& b) {
    int x0 = std::max(0, static_cast<int>(b.x - b.width / 2 - 2));
    int x1 = std::min(canvas.Width() - 1, static_cast<int>(b.x + b.width / 2 + 2));
    // The highest point: faces left of it turn toward the sun, faces right of it away.
    double peak = b.x;
    for (double x = b.x - b.width / 2, best = 0; x < b.x + b.width / 2; x += 1)
        if (BergProfile(b, x) > best) best = BergProfile(b, x), peak = x;
    for (int x = x0; x <= x1; ++x) {
        double top = b.waterline - BergProfile(b, x + 0.5);
        if (top >= b.waterline - 0.2) continue;
        for (int y = static_cast<int>(top); y < b.waterline; ++y) {
            double down = (y + 0.5 - top) / std::max(1.0, b.waterline - top);
            // Broken into facets, each turned its own way.
            Cell facet =
                Worley(x / 34.0 + 0.3 * Fbm(x / 20.0, y / 20.0, b.seed + 4, 2), y / 46.0, b.seed + 2, 0.9f);
            float turn = HashUnit(static_cast<int32_t>(facet.id), 3, b.seed) - 0.5f;
            float edge = Smoothstep(0.0f, 0.05f, facet.f2 - facet.f1);
            float crevasse = Fbm(x / 4.0, y / 30.0, b.seed + 5, 2);
            float side = static_cast<float>(Clamp((peak - x) / (b.width * 0.25), -1.0, 1.0));
            float lit;
            if (b.tabular) {
                // A sheer wall banded by old snow layers, turning away toward its right end.
                // fluted by meltwater and cracked, turning away toward its right end.
                float strata = Fbm(x / 60.0, y / 3.5, b.seed + 3, 3);
                float flutes =
                    Ridged(x / 6.0 + 0.4 * Fbm(x / 30.0, y / 30.0, b.seed + 6, 2), y / 90.0, b.seed + 7, 3);
                float end = Smoothstep(0.55f, 0.95f, static_cast<float>((x - b.x) / (b.width * 0.5)));
                float step = Smoothstep(0.3f, 0.36f, static_cast<float>((x - b.x) / (b.width * 0.5)));
                lit = 0.8f + 0.12f * strata + 0.06f * crevasse - 0.12f * flutes - 0.5f * end - 0.12f * step;
                edge = 1;
            } else {
                lit = 0.55f + 0.3f * side + 0.25f * turn + 0.08f * crevasse;
            }
            lit = Clamp01(lit * (0.93f + 0.07f * edge));
            Rgb ice = Mix(Hex(0x4aa0d0), Hex(0xf8fcff), lit);
            // A ledge of snow on top and bluer, older ice toward the water.
            ice = Mix(ice, Hex(0xffffff), Smoothstep(0.1f, 0.0f, static_cast<float>(down)) * 0.85f);
            ice = Mix(ice, Hex(0x2a98c4), Smoothstep(0.7f, 1.0f, static_cast<float>(down)) * 0.55f);
            if (b.tabular) {
                // A wave-cut notch along the waterline and a sea cave, glowing deep blue inside.
                float notch = Smoothstep(7, 1, static_cast<float>(b.waterline - y));
                ice = Mix(ice, Hex(0x2a9ac8), notch * 0.6f);
                double cx = (x + 0.5 - (b.x - b.width * 0.18)) / 24, cy = (y + 0.5 - b.waterline) / 22;
                double cave = cx * cx + cy * cy;
                if (cave < 1)
                    ice = Mix(ice, Mix(Hex(0x0a3a78), Hex(0x3ab0e0), static_cast<float>(cave)),
                              Smoothstep(1.0f, 0.85f, static_cast<float>(cave)));
            }
            float haze = Smoothstep(20, 2, static_cast<float>(b.waterline - kHorizon)) * 0.45f;
            canvas.Blend(x, y, Mix(ice, Hex(0xd8ecf6), haze), Clamp01(static_cast<float>(y + 1 - top)));
        }
    }
}

// A smooth 0..1 coverage from a signed distance in pixels (negative inside).
float Cover(double d) {
    return Clamp01(static_cast<float>(0.5 - d));
}

// Distance in pixels (negative inside) to an axis-aligned ellipse, good near its outline.
double EllipseDistance(double x, double y, double cx, double cy, double rx, double ry) {
    double ex = (x - cx) / rx, ey = (y - cy) / ry;
    double k = std::sqrt(ex * ex + ey * ey);
    double gx = ex / rx, gy = ey / ry;  // gradient of k
    double g = std::sqrt(gx * gx + gy * gy);
    return g > 0 ? (k - 1) / g : -std::min(rx, ry);
}

struct Penguin {
    double x, feet, size;  // feet on the floe, size in pixels from feet to crown
    double turn;           // -1 profile facing left .. 0 facing us .. 1 profile facing right
    double bow;            // leans the head forward, 0..1
    bool chick;
};

// An emperor penguin (or a downy chick) painted pixel by pixel: a rounded body lit from the sun on the
// left, the white front turned with the bird, gold ear patches, a beak with its orange streak, a flipper
// and the feet, with a blue shadow on the snow.
void DrawPenguin(Canvas& canvas, const Penguin& p) {
    const double s = p.size;
    // The shadow falls away from the sun, onto the snow to the right.
    for (int y = static_cast<int>(p.feet - 4); y < p.feet + 4; ++y)
        for (int x = static_cast<int>(p.x - s * 0.2); x < p.x + s * 0.9; ++x) {
            float c =
                Cover(EllipseDistance(x + 0.5, y + 0.5, p.x + s * 0.32, p.feet + 0.5, s * 0.45, s * 0.08));
            canvas.Blend(x, y, Hex(0x7a9cc8), c * 0.55f);
        }
    const double lean = p.turn * p.bow * 0.12;
    const Rgb back = p.chick ? Hex(0x8a8c90) : Hex(0x141820);
    const Rgb sheen = p.chick ? Hex(0xc8c8c4) : Hex(0x4a5a78);
    int x0 = static_cast<int>(p.x - s * 0.4), x1 = static_cast<int>(p.x + s * 0.4);
    int y0 = static_cast<int>(p.feet - s * 1.15), y1 = static_cast<int>(p.feet + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Local units: 1 is the bird's height, y up from the feet.
            double lx = (x + 0.5 - p.x) / s, ly = (p.feet - (y + 0.5)) / s;
            double body = EllipseDistance(lx, ly, lean * 0.4, 0.42, p.chick ? 0.25 : 0.2, 0.42) * s;
            double hx = lean + p.turn * 0.03, hy = p.chick ? 0.86 : 0.92;
            double head = EllipseDistance(lx, ly, hx, hy, 0.12, 0.12) * s;
            // The beak: a slim wedge pointing the way the bird faces, dipped a little.
            double bx = (lx - hx) * (p.turn >= 0 ? 1 : -1), by = ly - (hy - 0.02);
            double along = bx / 0.24;
            bool beak = std::fabs(p.turn) > 0.2 && along > 0.2 && along < 1 && !p.chick &&
                        std::fabs(by + 0.03 * along) < 0.035 * (1 - along) + 0.008;
            double foot = EllipseDistance(lx, ly, p.turn * 0.06, 0.015, 0.13, 0.03) * s;
            float cover = std::max({Cover(std::min(body, head) * 0.8), beak ? 1.0f : 0.0f, Cover(foot)});
            if (cover <= 0) continue;
            // A rounded form: its surface turns toward the sun on the left.
            double nx = (lx - lean * 0.4) / 0.22;
            float lit = Clamp01(static_cast<float>(0.62 - 0.45 * nx + 0.15 * (ly - 0.4)));
            Rgb c = Mix(back, sheen, lit * 0.6f);
            // The white front: centred when it faces us, toward the side it faces in profile.
            double fx = lean * 0.4 + p.turn * 0.1, fw = 0.15 - 0.06 * std::fabs(p.turn);
            double front = EllipseDistance(lx, ly, fx, 0.38, fw, 0.36) * s;
            Rgb white = Mix(Hex(0x9aaccc), Hex(0xfbfaf4), lit);
            if (p.chick) {
                // Grey down all over; a white mask around the eyes on the black head.
                white = Mix(Hex(0x9a9ca2), Hex(0xd8d8d4), lit);
                c = Mix(c, white, Cover(front));
                float mask = Cover(EllipseDistance(lx, ly, hx + p.turn * 0.03, hy - 0.01, 0.075, 0.055) * s);
                float crown = Cover(head);
                c = Mix(c, Mix(Hex(0x101216), Hex(0xf0f0ea), mask), crown);
            } else {
                c = Mix(c, white, Cover(front));
                // Pale gold on the upper breast, deep gold at the ear.
                float breast = Cover(EllipseDistance(lx, ly, fx, 0.7, fw * 0.9, 0.1) * s) * 0.6f;
                c = Mix(c, Mix(c, Hex(0xf6d870), 0.7f), breast);
                double ex = hx - p.turn * 0.02 + (p.turn >= 0 ? 0.01 : -0.01);
                float ear = Cover(EllipseDistance(lx, ly, ex, hy - 0.06, 0.05, 0.06) * s);
                c = Mix(c, Mix(Hex(0xf0a020), Hex(0xffd050), lit), ear);
                // A flipper hanging at the shaded side.
                double flx = lean * 0.4 - p.turn * 0.04 - 0.12 * (p.turn >= 0 ? 0 : -1);
                float flipper = std::fabs(p.turn) > 0.2
                                    ? Cover(EllipseDistance(lx, ly, flx, 0.45, 0.045, 0.22) * s) * 0.85f
                                    : 0;
                c = Mix(c, Mix(back, sheen, 0.2f), flipper);
            }
            if (beak) c = along < 0.55 && by < 0 ? Hex(0xe87830) : Hex(0x181a1e);
            if (Cover(foot) > 0 && ly < 0.05) c = Hex(0x2a2a2c);
            canvas.Blend(x, y, c, cover);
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
            if (under < 0) canvas.Blend(x, y, Hex(0x5ac8d0), Clamp01(static_cast<float>(-under * 3)) * 0.35f);
            double top = FloeEdge(f, px, py, 0), wall = FloeEdge(f, px, py, f.side);
            float topCover = Clamp01(static_cast<float>(-top / pixel + 0.5));
            // The side shows between the outline shifted down by its height and the top's outline.
            float sideCover = Clamp01(static_cast<float>(-wall / pixel + 0.5)) * (1 - topCover);
            if (py < f.cy) sideCover = 0;
            if (sideCover > 0) {
                float streak = Fbm(px / 3.0, py / 14.0, f.seed + 2, 2);
                float down = Clamp01(static_cast<float>((py - f.cy) / (f.ry + f.side)));
                Rgb ice = Mix(Hex(0xbfe8f0), Hex(0x3aa8c8), Clamp01(0.35f + 0.5f * down + 0.25f * streak));
                canvas.Blend(x, y, ice, sideCover);
            }
            if (topCover > 0) {
                // Drifted snow: soft bumps lit on their left flanks, blue in the hollows.
                double e = 2.0;
                float h0 = Fbm(px / 26.0, py / 8.0, f.seed + 3, 3);
                float hx = Fbm((px + e) / 26.0, py / 8.0, f.seed + 3, 3);
                float slope = (hx - h0) * 6;
                float lit = Clamp01(0.82f - slope * 0.8f + 0.08f * h0);
                Rgb snow = Mix(Hex(0xa8c4e4), Hex(0xfdfdff), lit);
                // The rim catches more sky; a faint rise of pressure ridge runs across.
                float rim = Smoothstep(-0.12f, 0.0f, static_cast<float>(top));
                snow = Mix(snow, Hex(0xe0f0fa), rim * 0.5f);
                canvas.Blend(x, y, snow, topCover);
            }
        }
}

}  // namespace

void PaintIcebergs(Canvas& canvas, uint32_t seed) {
    const int w = canvas.Width(), h = canvas.Height();
    VerticalGradient(canvas, Ramp({{0, Hex(0x2f6cb4)}, {0.55f, Hex(0x7fb2de)}, {1, Hex(0xe2f0f8)}}), 0,
                     kHorizon);
    SunGlow(canvas, 80, 40, Hex(0xfff8e8), 200, 0.3f);
    // High mare's tails streaming across the blue, and a low deck of stratus over the horizon.
    const CloudDeck cirrus{.focal = 0,
                           .scale = 0.007,
                           .stretch = 5,
                           .coverage = -0.1f,
                           .softness = 0.5f,
                           .opacity = 0.65f,
                           .octaves = 4,
                           .lit = Hex(0xffffff),
                           .shade = Hex(0xc4d8ec),
                           .sunX = -1,
                           .sunY = -0.4,
                           .yBottom = kHorizon - 40,
                           .seed = seed + 5};
    Clouds(canvas, cirrus);
    const CloudDeck stratus{.horizon = kHorizon,
                            .focal = kFocal,
                            .height = 30,
                            .scale = 0.01,
                            .stretch = 6,
                            .coverage = 0.15f,
                            .softness = 0.4f,
                            .opacity = 0.75f,
                            .octaves = 4,
                            .lit = Hex(0xffffff),
                            .shade = Hex(0xb0c6de),
                            .yTop = 150,
                            .seed = seed + 1};
    Clouds(canvas, stratus);
    // Far bergs and a low ice shelf on the horizon, hazed by distance.
    for (int x = 0; x < w; ++x) {
        float shelf = Smoothstep(0.1f, 0.35f, Fbm(x / 140.0, 0.5, seed + 8, 3));
        double top = kHorizon - 4 - 9 * Ridged(x / 60.0, 0.5, seed + 2, 3) * shelf - 4 * shelf;
        for (int y = static_cast<int>(top); y < kHorizon; ++y)
            canvas.Blend(x, y, Mix(Hex(0xdae8f2), Hex(0x9cbcd6), Clamp01(static_cast<float>((y - top) / 10))),
                         Clamp01(static_cast<float>(y + 1 - top)));
    }
    // The sea, deep blue-green, lighter toward the horizon.
    for (int y = static_cast<int>(kHorizon); y < h; ++y)
        for (int x = 0; x < w; ++x)
            canvas.At(x, y) =
                Mix(Hex(0x6a9ab8), Hex(0x0c3452), Clamp01(static_cast<float>((y - kHorizon) / 120)));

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
    look.rippleAmount = 5;
    look.reflectNear = 0.45f;
    look.reflectFar = 0.8f;
    look.seed = seed + 3;
    ReflectWater(canvas, water, look);
    // Wind on the water: long ripples shrinking toward the horizon, and darker patches where gusts
    // roughen it.
    for (int y = static_cast<int>(kHorizon) + 1; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            size_t i = water.Index(x, y);
            double wx = water.worldX[i], wz = water.worldZ[i];
            float near = Smoothstep(0, 120, static_cast<float>(y - kHorizon));
            float ripple = Fbm(wx * 0.12, wz * 0.9, seed + 30, 3);
            float gust = Smoothstep(-0.1f, 0.5f, Fbm(wx * 0.012, wz * 0.05, seed + 31, 3));
            Rgb& px = canvas.At(x, y);
            px = px * (1 + near * (0.07f * ripple - 0.1f * gust)) + Hex(0x0a1a24) * (0.02f * gust * near);
        }

    const Berg bergs[] = {{400, 276, 70, 22, false, seed + 12},
                          {540, 286, 190, 130, false, seed + 11},
                          {200, 300, 300, 95, true, seed + 10},
                          {640, 318, 60, 18, false, seed + 13}};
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
                double wobble = 1.6 * Noise(x / 3.0, y / 1.2, seed + 20) * (0.3 + down / rise);
                double sy = b.waterline - down;
                Rgb mirrored = Mix(alone.Sample(x + 0.5 + wobble, sy), Hex(0x1a5a80), 0.18f);
                float fade = Smoothstep(1.0f, 0.3f, static_cast<float>(down / rise));
                canvas.Blend(x, y, mirrored, 0.9f * fade);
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

    // Floes at the middle distance, and the big floe in front with its colony.
    Rng rng(seed + 4);
    DrawFloe(canvas, Floe{120, 360, 40, 6, 2.5, seed + 50});
    DrawFloe(canvas, Floe{470, 340, 30, 4, 2, seed + 51});
    const Floe colony{300, 462, 175, 24, 9, seed + 52};
    DrawFloe(canvas, colony);
    // Sliding tracks across the snow, where the birds tobogganed in from the water.
    for (int i = 0; i < 18; ++i) {
        double t = i / 17.0;
        canvas.Ellipse(170 + t * 70, 470 - t * 6 + 2 * Noise(t * 6, 0.5, seed), 3.5, 1.1, Hex(0xb4cce8),
                       0.5f);
    }
    const Penguin birds[] = {
        {222, 462, 38, 0.8, 0, false},  {252, 470, 40, 0.2, 0, false}, {280, 457, 36, -0.9, 0.3, false},
        {304, 468, 39, 0.1, 0, false},  {326, 474, 22, -0.6, 0, true}, {346, 462, 41, 0.9, 0.6, false},
        {372, 469, 38, -0.3, 0, false}, {394, 461, 21, 0.5, 0, true},  {414, 468, 39, -0.8, 0, false}};
    for (const Penguin& p : birds) DrawPenguin(canvas, p);
    VectorLayer layer(w, h);
    cairo_t* cr = layer.Cr();
    // A whale's tail rising out of the sea off to the right, shedding water, and its rings.
    const double wx = 585, wy = 392;
    cairo_set_source_rgba(cr, 0.75, 0.88, 0.95, 0.55);
    for (int r = 0; r < 3; ++r) {
        cairo_save(cr);
        cairo_translate(cr, wx, wy + 1);
        cairo_scale(cr, 26 + r * 14, 3 + r * 1.6);
        cairo_arc(cr, 0, 0, 1, 0, 6.2832);
        cairo_restore(cr);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, wx - 9, wy + 1);
    cairo_curve_to(cr, wx - 6, wy - 14, wx - 4, wy - 22, wx - 6, wy - 30);
    cairo_curve_to(cr, wx - 14, wy - 34, wx - 24, wy - 40, wx - 30, wy - 50);
    cairo_curve_to(cr, wx - 16, wy - 46, wx - 6, wy - 44, wx, wy - 38);
    cairo_curve_to(cr, wx + 6, wy - 44, wx + 16, wy - 46, wx + 30, wy - 50);
    cairo_curve_to(cr, wx + 24, wy - 40, wx + 14, wy - 34, wx + 6, wy - 30);
    cairo_curve_to(cr, wx + 4, wy - 22, wx + 6, wy - 14, wx + 9, wy + 1);
    cairo_close_path(cr);
    cairo_pattern_t* skin = cairo_pattern_create_linear(wx - 30, wy - 50, wx + 20, wy);
    cairo_pattern_add_color_stop_rgb(skin, 0, 0.30, 0.34, 0.40);
    cairo_pattern_add_color_stop_rgb(skin, 1, 0.08, 0.10, 0.14);
    cairo_set_source(cr, skin);
    cairo_fill(cr);
    cairo_pattern_destroy(skin);
    // White underside markings and the water running off the trailing edge.
    cairo_set_source_rgba(cr, 0.92, 0.95, 0.97, 0.8);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, wx + side * 14, wy - 43);
        cairo_rotate(cr, side * 0.45);
        cairo_scale(cr, 6, 2.2);
        cairo_arc(cr, 0, 0, 1, 0, 6.2832);
        cairo_restore(cr);
        cairo_fill(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 12; ++i) {
        double x = wx + rng.Range(-28, 28), y = wy - 48 + std::fabs(x - wx) * 0.2 * rng.Range(0.3, 0.6);
        cairo_set_source_rgba(cr, 0.9, 0.96, 1.0, rng.Range(0.4, 0.8));
        cairo_set_line_width(cr, rng.Range(0.6, 1.3));
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.Range(-1, 1), wy - rng.Range(0, 6));
        cairo_stroke(cr);
    }
    // Terns wheeling over the floe.
    cairo_set_source_rgb(cr, 0.2, 0.24, 0.3);
    cairo_set_line_width(cr, 1.3);
    for (int i = 0; i < 5; ++i) {
        double bx = rng.Range(240, 420), by = rng.Range(150, 230), s = rng.Range(4, 7);
        cairo_move_to(cr, bx - s, by - s * 0.3);
        cairo_curve_to(cr, bx - s * 0.5, by - s * 0.6, bx - s * 0.2, by - s * 0.2, bx, by);
        cairo_curve_to(cr, bx + s * 0.2, by - s * 0.2, bx + s * 0.5, by - s * 0.6, bx + s, by - s * 0.3);
        cairo_stroke(cr);
    }
    layer.CompositeOnto(canvas);
    canvas.Vignette(0.2f);
}

}  // namespace forge::pictures
