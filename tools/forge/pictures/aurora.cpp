// Northern lights over a snowy spruce forest, mirrored in a still lake, a cabin's window lit.
#include <algorithm>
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

constexpr double kLakeTop = 338;

struct Curtain {
    double base, swing, wavelength, phase, height;
    float strength;
};

Rgb AuroraColour(float up) {
    // Green oxygen light low down, red and violet higher where the air is thinner.
    static const Ramp ramp({{0, Hex(0x9dffc8)},
                            {0.12f, Hex(0x33f08c)},
                            {0.45f, Hex(0x1fbf8f)},
                            {0.75f, Hex(0x6f4fd8)},
                            {1, Hex(0xc04fb0)}});
    return ramp(up);
}

// A snow-laden spruce painted pixel by pixel: tiers of boughs drooping to ragged tips, needles dark
// with the aurora's green along the lit edge, and snow lying in clumps on each tier's upper face.
struct Spruce {
    double x, base, height, width;
    float lightSide;  // -1 lit from the left .. 1 from the right
    float snow;       // 0 bare .. 1 heavily loaded
    Rgb dark, lit;
    uint32_t seed;
};

void PaintSpruce(Canvas& canvas, const Spruce& t) {
    const int tiers = static_cast<int>(std::clamp(t.height / 11, 5.0, 13.0));
    const double trunk = std::max(0.6, t.width * 0.04);
    int x0 = std::max(0, static_cast<int>(t.x - t.width * 0.65)),
        x1 = std::min(canvas.Width() - 1, static_cast<int>(t.x + t.width * 0.65));
    int y0 = std::max(0, static_cast<int>(t.base - t.height - 2)),
        y1 = std::min(canvas.Height() - 1, static_cast<int>(t.base));
    const float fine = static_cast<float>(std::min(1.0, t.height / 60));  // detail shows on near trees
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double up = (t.base - (y + 0.5)) / t.height;  // 0 at the foot, 1 at the tip
            if (up < 0 || up > 1) continue;
            double lx = (x + 0.5 - t.x) / t.width, reach = std::fabs(lx);
            // The cone, and each tier's own reach; the tiers' lower edges sag toward the tips.
            double cone = 0.5 * Pow(1 - up, 0.95) + 0.01;
            double band = (1 - up) * tiers + 2.2 * (reach / cone) * (reach / cone) * 0.35;
            int k = static_cast<int>(std::floor(band));
            double f = band - k;  // 0 at the top of a tier, 1 at its drooping lower edge
            double tierReach = cone * (0.74 + 0.36 * HashUnit(k, lx < 0, t.seed));
            double ragged =
                1 + (0.1 + 0.25 * f) * Fbm(lx * 12, up * tiers * 2.5, t.seed + 1, t.height > 40 ? 3 : 1);
            double outline = tierReach * (0.25 + 0.75 * Pow(f, 0.8)) * ragged;
            float cover = Clamp01(static_cast<float>((outline - reach) * t.width + 0.5));
            if (reach * t.width < trunk && up < 0.1) cover = 1;
            if (cover <= 0) continue;
            // Needles: dark, with the lit side's rim catching the green sky light.
            float side = static_cast<float>(lx / cone) * t.lightSide;
            float rim = Smoothstep(0.2f, 0.95f, side) * (0.6f + 0.4f * static_cast<float>(f));
            float needles = 0.9f + 0.15f * fine * Fbm(lx * 60, up * 110, t.seed + 2, 2);
            Rgb c = Mix(t.dark, t.lit, rim) * needles;
            // Snow on the upper face of each tier, in clumps, thinning toward the tips.
            float load = t.snow * Smoothstep(0.7f, 0.1f, static_cast<float>(f)) *
                         Smoothstep(1.05f, 0.3f, static_cast<float>(reach / tierReach));
            float clumps = Smoothstep(
                0.5f, 0.7f, load * 0.8f + 0.6f * Fbm(lx * 9, up * tiers * 1.5, t.seed + 3, 3) + 0.1f);
            if (clumps > 0) {
                // Pillows of snow: bright on top, shading blue toward their undersides.
                float top = Clamp01(1 - static_cast<float>(f) * 1.6f);
                Rgb snow = Mix(Hex(0x3e6a88), Hex(0xe0eef2), Clamp01(0.3f + 0.5f * top + 0.3f * side));
                c = Mix(c, snow, clumps);
            }
            canvas.Blend(x, y, c, cover);
        }
}

}  // namespace

void PaintAuroraForest(Canvas& canvas, uint32_t seed) {
    const int w = canvas.Width(), h = canvas.Height();
    VerticalGradient(canvas, Ramp({{0, Hex(0x01030a)}, {0.7f, Hex(0x06142a)}, {1, Hex(0x0e2a3c)}}), 0,
                     kLakeTop);
    // A faint Milky Way across the top.
    canvas.ForEach([&](double x, double y, Rgb& p) {
        double along = (x * 0.8 + y * 0.6) / 700, across = (y * 0.8 - x * 0.6 + 200) / 90;
        float band = static_cast<float>(Exp(-across * across));
        float cloud = Clamp01(0.5f + Fbm(along * 6, across * 1.5, seed, 5));
        p += Rgb{0.5f, 0.55f, 0.7f} * (band * cloud * 0.12f);
    });
    StarField stars;
    stars.count = 1350;
    stars.yMax = kLakeTop;
    stars.fadeToward = 0.35f;
    stars.brightness = 0.6f;
    stars.seed = seed + 1;
    Stars(canvas, stars);

    // Curtains: a bright lower hem, rays climbing from it, folding as they sway.
    const Curtain curtains[] = {{225, 60, 300, 0.6, 170, 1.3f}, {135, 45, 220, 2.4, 120, 0.7f}};
    for (int y = 0; y < kLakeTop; ++y)
        for (int x = 0; x < w; ++x) {
            Rgb light{};
            for (const Curtain& c : curtains) {
                double fold = 70 * Fbm(x / 180.0, y / 120.0 + c.phase, seed + 2, 3);
                double xs = x + fold;
                double hem = c.base - (x - w * 0.5) * 0.18 +
                             c.swing * Sin(xs / c.wavelength * 6.2832 + c.phase) +
                             16 * Fbm(xs / 110.0, c.phase, seed + 3, 3);
                double up = hem - y;
                if (up < -40 || up > c.height * 2.3) continue;
                float rise = static_cast<float>(up / c.height);
                // Brightest along the hem, a soft glow just under it, rays fading upward.
                float body = up < 0 ? static_cast<float>(Exp(-up * up / 14)) * 0.8f +
                                          0.12f * static_cast<float>(Exp(up / 10))
                                    : (0.25f + 0.75f * static_cast<float>(Exp(-rise * 7.0))) *
                                          static_cast<float>(Exp(-rise * 1.6)) *
                                          (1 - Smoothstep(1.0f, 2.2f, rise));
                float rays = Clamp01(0.5f + 1.1f * Fbm(xs / 5.0, up / 260.0, seed + 4, 2));
                rays = 0.25f + 0.75f * rays * rays;
                float patch = Smoothstep(-0.25f, 0.35f, Fbm(xs / 160.0, 3.3 + c.phase, seed + 5, 3));
                float glow = body * rays * patch * c.strength;
                light += AuroraColour(Clamp01(rise * 0.7f)) * glow;
            }
            canvas.At(x, y) += light * 1.6f;
        }

    // The far shore: rolling snowy hills under a dark treeline.
    Rng rng(seed + 6);
    VectorLayer layer(w, h);
    cairo_t* cr = layer.Cr();
    for (int x = 0; x < w; ++x) {
        double top = kLakeTop - 22 - 18 * Fbm(x / 150.0, 0.5, seed + 7, 4);
        for (int y = static_cast<int>(top); y < kLakeTop; ++y)
            canvas.Blend(x, y, Mix(Hex(0x2a4a5a), Hex(0x3f7a78), 0.3f),
                         Clamp01(static_cast<float>(y + 1 - top)));
    }
    // Far trees from the back row forward, so each stands in front of the ones behind it.
    std::vector<Spruce> treeline;
    for (int i = 0; i < 330; ++i) {
        double x = rng.Range(-10, w + 10);
        double ground = kLakeTop - 20 - 18 * Fbm(x / 150.0, 0.5, seed + 7, 4) + rng.Range(0, 18);
        double th = rng.Range(12, 30);
        treeline.push_back({x, ground, th, th * 0.36, -0.6f, 0.15f, Hex(0x050b10), Hex(0x1a4a40),
                            static_cast<uint32_t>(rng.Next())});
    }
    std::stable_sort(treeline.begin(), treeline.end(),
                     [](const Spruce& a, const Spruce& b) { return a.base < b.base; });
    for (const Spruce& t : treeline) PaintSpruce(canvas, t);

    // The cabin on the far right shore, its window warm.
    {
        double cx = 560, base = kLakeTop - 6, cw = 36, ch = 20;
        layer.Colour(Hex(0x140d0a));
        cairo_rectangle(cr, cx - cw / 2, base - ch, cw, ch);
        cairo_fill(cr);
        layer.Colour(Hex(0xdfe8f0));
        cairo_move_to(cr, cx - cw / 2 - 5, base - ch + 1);
        cairo_line_to(cr, cx, base - ch - 15);
        cairo_line_to(cr, cx + cw / 2 + 5, base - ch + 1);
        cairo_close_path(cr);
        cairo_fill(cr);
        layer.Colour(Hex(0x140d0a));
        cairo_rectangle(cr, cx + 8, base - ch - 14, 5, 9);
        cairo_fill(cr);
        layer.Colour(Hex(0xffc060));
        cairo_rectangle(cr, cx - 11, base - ch + 7, 7, 6);
        cairo_rectangle(cr, cx + 3, base - ch + 7, 7, 6);
        cairo_fill(cr);
        layer.CompositeOnto(canvas);
        layer.Clear();
        canvas.Glow(cx - 7, base - ch + 10, 8, Hex(0xffa040), 0.35f);
        canvas.Glow(cx + 6, base - ch + 10, 8, Hex(0xffa040), 0.35f);
        // Smoke drifting from the chimney.
        for (int i = 0; i < 60; ++i) {
            double f = i / 60.0;
            canvas.Disc(cx + 10 + 40 * f * f + 4 * Sin(f * 9), base - ch - 16 - 70 * f, 2 + 7 * f,
                        Hex(0x6a7f8a), 0.05f * static_cast<float>(1 - f));
        }
    }

    // The lake, still and dark, then a snowfield in front.
    for (int y = static_cast<int>(kLakeTop); y < h; ++y)
        for (int x = 0; x < w; ++x) canvas.At(x, y) = Hex(0x03080e);
    WaterMap water(w, h);
    water.FlatSheet(kLakeTop, kLakeTop - 4, 650, 6);
    WaterLook look;
    look.deep = Hex(0x02060a);
    look.horizon = kLakeTop - 4;
    look.focal = 650;
    look.eyeHeight = 6;
    look.rippleAmount = 1.5f;
    look.reflectNear = 0.7f;
    look.reflectFar = 0.9f;
    look.seed = seed + 8;
    ReflectWater(canvas, water, look);
    // The snowfield: wind-carved drifts with crisp crests, lit green-white on the faces turned up to
    // the aurora and deep blue in their lee, glittering here and there, a hare's trail across it.
    auto edgeAt = [&](double x) {
        return 420 - 50 * Sin(x / 688.0 * 3.14159265) * 0.6 + 22 * Fbm(x / 110.0, 1, seed + 9, 4) +
               (x < 250 ? (250 - x) * -0.35 : 0);
    };
    auto drift = [&](double x, double y, double scale) {
        double gx = x / (150 * scale), gy = y / (34 * scale);
        return Fbm(gx, gy, seed + 10, 3) +
               0.3f * Ridged(gx * 1.8 + 0.5 * Fbm(gx, gy, seed + 12, 2), gy * 1.6, seed + 13, 2);
    };
    for (int y = static_cast<int>(kLakeTop); y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double edge = edgeAt(x + 0.5);
            if (y + 1 < edge) continue;
            double scale = 1 + (y - 380) / 90.0;
            float hgt = drift(x, y, scale), above = drift(x, y - 1.5, scale);
            float facing = Clamp01(0.55f + (above - hgt) * 9);  // faces turned up to the sky are lit
            float far = Clamp01(static_cast<float>((h - y) / 140.0));
            Rgb snow = Mix(Hex(0x1a2e56), Mix(Hex(0x7ab4b4), Hex(0xc8e4e0), 1 - far), facing);
            snow = snow * (0.85f + 0.15f * far);
            // A lip of bright snow along the lake's edge.
            snow = Mix(snow, Hex(0xb0d8d4), Smoothstep(4, 0, static_cast<float>(y - edge)) * 0.6f);
            if (HashUnit(x, y, seed + 11) > 0.999f && facing > 0.5f) snow = snow + Rgb{0.5f, 0.6f, 0.6f};
            canvas.Blend(x, y, snow, Clamp01(static_cast<float>(y + 1 - edge)));
        }
    for (int i = 0; i < 26; ++i) {
        double f = i / 25.0;
        double tx = 640 - 330 * f + 20 * Sin(f * 7), ty = 505 - 70 * f - 10 * Sin(f * 4);
        double size = 2.6 - 1.4 * f;
        canvas.Ellipse(tx + (i % 2 ? size : -size), ty, size, size * 0.5, Hex(0x14264a), 0.6f);
    }
    // Big spruces in the near left corner, snow on their boughs.
    const double front[][2] = {{40, 520}, {105, 500}, {10, 470}, {150, 468}};
    for (const auto& t : front) {
        double th = (t[1] - 300) * 1.5;
        PaintSpruce(canvas, {t[0], t[1], th, th * 0.42, 0.7f, 0.8f, Hex(0x040a0c), Hex(0x2a6a58),
                             static_cast<uint32_t>(rng.Next())});
    }
    canvas.Bloom(0.5f, 14, 0.4f);
    canvas.Vignette(0.3f);
}

}  // namespace forge::pictures
