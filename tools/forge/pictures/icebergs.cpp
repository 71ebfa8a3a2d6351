// Icebergs on a calm polar sea at midday, penguins on a floe in front and a whale sounding.
#include <cmath>
#include <vector>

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
        shape = std::pow(1 - std::fabs(f), 0.8) * (0.75 + 0.35 * Ridged(x / (b.width * 0.3), 0.5, b.seed, 4));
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
                lit = 0.8f + 0.12f * strata + 0.06f * crevasse - 0.16f * flutes - 0.5f * end - 0.12f * step;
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

void Penguin(cairo_t* cr, double x, double feet, double s, bool facingLeft) {
    cairo_save(cr);
    cairo_translate(cr, x, feet);
    if (facingLeft) cairo_scale(cr, -1, 1);
    cairo_scale(cr, s, s);
    cairo_set_source_rgb(cr, 0.06, 0.07, 0.1);
    cairo_save(cr);
    cairo_translate(cr, 0, -0.5);
    cairo_scale(cr, 0.22, 0.5);
    cairo_arc(cr, 0, 0, 1, 0, 6.2832);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_arc(cr, 0.02, -1.05, 0.14, 0, 6.2832);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.97, 0.97, 0.95);
    cairo_save(cr);
    cairo_translate(cr, 0.07, -0.45);
    cairo_scale(cr, 0.13, 0.38);
    cairo_arc(cr, 0, 0, 1, 0, 6.2832);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.98, 0.6, 0.1);
    cairo_move_to(cr, 0.13, -1.07);
    cairo_line_to(cr, 0.28, -1.02);
    cairo_line_to(cr, 0.13, -1.0);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_arc(cr, 0.1, -0.95, 0.05, 0, 6.2832);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void PaintIcebergs(Canvas& canvas, uint32_t seed) {
    const int w = canvas.Width(), h = canvas.Height();
    VerticalGradient(canvas, Ramp({{0, Hex(0x3c7ec4)}, {0.6f, Hex(0x8fc0e4)}, {1, Hex(0xe8f4fa)}}), 0,
                     kHorizon);
    SunGlow(canvas, 80, 40, Hex(0xfff8e8), 200, 0.3f);
    CloudDeck stratus;
    stratus.horizon = kHorizon;
    stratus.focal = kFocal;
    stratus.height = 30;
    stratus.scale = 0.01;
    stratus.stretch = 6;
    stratus.coverage = 0.2f;
    stratus.softness = 0.4f;
    stratus.opacity = 0.7f;
    stratus.lit = Hex(0xffffff);
    stratus.shade = Hex(0xb8cce0);
    stratus.seed = seed + 1;
    Clouds(canvas, stratus);
    // Far mountains of ice on the horizon.
    for (int x = 0; x < w; ++x) {
        double top = kHorizon - 10 - 12 * Ridged(x / 80.0, 0.5, seed + 2, 4);
        for (int y = static_cast<int>(top); y < kHorizon; ++y)
            canvas.Blend(x, y, Mix(Hex(0xc8dcec), Hex(0xa8c4dc), Clamp01(static_cast<float>((y - top) / 12))),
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
    look.reflectNear = 0.3f;
    look.reflectFar = 0.75f;
    look.seed = seed + 3;
    ReflectWater(canvas, water, look);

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

    // A floe in front with penguins, and smaller floes scattered about.
    VectorLayer layer(w, h);
    cairo_t* cr = layer.Cr();
    Rng rng(seed + 4);
    auto floe = [&](double cx, double cy, double rx, double ry) {
        cairo_move_to(cr, cx + rx, cy);
        for (int i = 1; i <= 14; ++i) {
            double a = i * 6.2832 / 14;
            double k = rng.Range(0.8, 1.1);
            cairo_line_to(cr, cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k);
        }
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.45, 0.75, 0.88);
        cairo_fill(cr);
        cairo_move_to(cr, cx + rx * 0.95, cy - ry * 0.3);
        for (int i = 1; i <= 14; ++i) {
            double a = i * 6.2832 / 14;
            cairo_line_to(cr, cx + std::cos(a) * rx * 0.95, cy - ry * 0.3 + std::sin(a) * ry * 0.85);
        }
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.95, 0.98, 1.0);
        cairo_fill(cr);
    };
    floe(120, 360, 40, 6);
    floe(470, 340, 30, 4);
    floe(300, 470, 170, 26);
    for (int i = 0; i < 7; ++i)
        Penguin(cr, 230 + i * 24 + rng.Range(-6, 6), 466 + rng.Range(-6, 6), rng.Range(26, 32), i % 3 == 0);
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
    canvas.Grain(seed, 0.01f);
}

}  // namespace forge::pictures
