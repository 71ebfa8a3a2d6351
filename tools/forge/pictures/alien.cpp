// An alien world: a violet sky with a ringless giant rising, crystal spires and glowing fungi.
#include <cmath>
#include <vector>

#include "exact_math.h"
#include "noise.h"
#include "random.h"
#include "scenes.h"
#include "sky.h"
#include "vector_layer.h"

namespace forge::pictures {

namespace {

// Paints the picture from back to front, each step covering what lies behind it: sky, stars,
// planet and moon, floating islands, the plain, spires with their shadows, and fungi. Sky and
// ground are computed pixel by pixel on the canvas, while shapes with outlines are drawn with
// cairo on a separate layer. That layer must be composited before the next direct painting that
// should cover it, and cleared before it is used again. Above this row is sky, and the perspective
// of the plain and the haze on the spires are measured from it.
constexpr double kHorizon = 330;

// A crystal: a hexagonal prism with a pyramid tip, three faces seen, lit from the low sun on the
// right. Painted pixel by pixel so each face carries a gradient, cloudy inclusions and a glow within,
// with bright edges where the faces meet.
struct Crystal {
    double x, base, height, width, tilt;
    Rgb colour;
    float haze;
    uint32_t seed;
};

void PaintCrystal(Canvas& canvas, const Crystal& c, Rgb hazeColour) {
    const double ct = Cos(c.tilt), st = Sin(c.tilt), half = c.width / 2, shoulder = c.height * 0.8;
    const double reach = c.height + c.width;
    int x0 = std::max(0, static_cast<int>(c.x - reach)),
        x1 = std::min(canvas.Width() - 1, static_cast<int>(c.x + reach));
    int y0 = std::max(0, static_cast<int>(c.base - reach)),
        y1 = std::min(canvas.Height() - 1, static_cast<int>(c.base + c.width));
    const float light[3] = {0.42f, 0.78f, 1.12f};
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double dx = x + 0.5 - c.x, dy = y + 0.5 - c.base;
            double u = dx * ct + dy * st, v = dx * st - dy * ct;  // across, and up the crystal
            if (v < -1 || v > c.height) continue;
            double halfAt = v <= shoulder ? half : half * (c.height - v) / (c.height - shoulder);
            float cover = Clamp01(static_cast<float>(halfAt - std::fabs(u) + 0.5)) *
                          Clamp01(static_cast<float>(v + 0.5));
            if (cover <= 0) continue;
            double across = u / std::max(0.5, halfAt);
            int face = across < -0.35 ? 0 : across < 0.35 ? 1 : 2;
            float up = static_cast<float>(v / c.height);
            float veins = Ridged(u / 5.0 + v / 30.0, v / 11.0, c.seed, 3);
            float inner = static_cast<float>(1 - std::fabs(across)) * (1 - up) * 0.45f;
            Rgb body = c.colour * (light[face] * (0.5f + 0.55f * up)) + c.colour * inner;
            body = Mix(body, Hex(0xf0fff8), Smoothstep(0.5f, 0.95f, veins) * 0.3f);
            // The faces' meeting lines and the tip's ridges catch the light.
            double edge = std::min(std::fabs(across + 0.35), std::fabs(across - 0.35)) * halfAt;
            float shine = Smoothstep(1.3f, 0.0f, static_cast<float>(edge)) * (face == 0 ? 0.15f : 0.45f);
            if (v > shoulder) body = body * 1.15f;
            body += Hex(0xffffff) * shine;
            canvas.Blend(x, y, Mix(body, hazeColour, c.haze), cover * 0.93f);
        }
}

struct Spot {
    double x, y, r;
    Rgb colour;
};

// A giant toadstool: a leaning stalk, gills under the cap, a domed cap and its glowing spots, which
// are handed back so their light can be added once the layer is down.
void Fungus(cairo_t* cr, double x, double base, double height, double cap, Rgb stalk, Rgb top, Rgb spots,
            Rng& rng, std::vector<Spot>& glows) {
    double lean = rng.Range(-0.15, 0.15) * height;
    cairo_set_source_rgb(cr, stalk.r, stalk.g, stalk.b);
    cairo_move_to(cr, x - cap * 0.12, base);
    cairo_curve_to(cr, x - cap * 0.1, base - height * 0.5, x + lean - cap * 0.08, base - height * 0.8,
                   x + lean - cap * 0.06, base - height);
    cairo_line_to(cr, x + lean + cap * 0.06, base - height);
    cairo_curve_to(cr, x + lean + cap * 0.08, base - height * 0.8, x + cap * 0.1, base - height * 0.5,
                   x + cap * 0.12, base);
    cairo_close_path(cr);
    cairo_fill(cr);
    double cx = x + lean, cy = base - height;
    // The gills: a dark underside ringed with fine lighter folds.
    cairo_save(cr);
    cairo_translate(cr, cx, cy + cap * 0.04);
    cairo_scale(cr, cap * 0.96, cap * 0.17);
    cairo_arc(cr, 0, 0, 1, 0, 6.2832);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, top.r * 0.3, top.g * 0.3, top.b * 0.3);
    cairo_fill(cr);
    cairo_set_line_width(cr, 0.7);
    cairo_set_source_rgba(cr, top.r * 0.8, top.g * 0.7, top.b * 0.8, 0.7);
    for (int i = 1; i < 24; ++i) {
        double a = 3.1416 * i / 24;
        cairo_move_to(cr, cx, cy + cap * 0.1);
        cairo_line_to(cr, cx + Cos(a) * cap * 0.94, cy + cap * 0.04 + Sin(a) * cap * 0.16);
    }
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, cap, cap * 0.55);
    cairo_arc(cr, 0, 0, 1, 3.1416, 6.2832);
    cairo_curve_to(cr, 0.7, 0.25, -0.7, 0.25, -1, 0);
    cairo_restore(cr);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(cx + cap * 0.3, cy - cap * 0.4, cap * 0.1, cx, cy, cap * 1.1);
    cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0f, top.r * 1.5f), std::min(1.0f, top.g * 1.5f),
                                     std::min(1.0f, top.b * 1.5f));
    cairo_pattern_add_color_stop_rgb(p, 1, top.r * 0.5, top.g * 0.5, top.b * 0.5);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_set_source_rgb(cr, spots.r, spots.g, spots.b);
    for (int i = 0; i < 11; ++i) {
        double a = rng.Range(3.3, 6.1), r = rng.Range(0.3, 0.85);
        Spot spot{cx + Cos(a) * r * cap, cy + Sin(a) * r * cap * 0.5, cap * rng.Range(0.04, 0.09), spots};
        cairo_arc(cr, spot.x, spot.y, spot.r, 0, 6.2832);
        cairo_fill(cr);
        glows.push_back(spot);
    }
}

}  // namespace

void PaintAlienWorld(Canvas& canvas, uint32_t seed) {
    const int w = canvas.Width(), h = canvas.Height();
    VerticalGradient(canvas,
                     Ramp({{0, Hex(0x120a30)},
                           {0.45f, Hex(0x4a1f6e)},
                           {0.8f, Hex(0xa0408a)},
                           {0.93f, Hex(0xf08a8a)},
                           {1, Hex(0x7af0d0)}}),
                     0, kHorizon);
    StarField stars;
    stars.count = 650;
    stars.yMax = 220;
    stars.fadeToward = 0.6f;
    stars.brightness = 0.7f;
    stars.seed = seed + 1;
    Stars(canvas, stars);

    // A giant world rising, lit from the right as a thick crescent, its air glowing at the rim.
    const double px = 470, py = 150, pr = 120;
    canvas.Glow(px + 30, py, pr * 1.1, Hex(0x60e0d0), 0.12f);
    canvas.ForEach([&](double x, double y, Rgb& p) {
        double dx = (x - px) / pr, dy = (y - py) / pr, d2 = dx * dx + dy * dy;
        if (d2 > 1.2) return;
        double d = std::sqrt(d2);
        float cover = Clamp01(static_cast<float>((1 - d) * pr + 0.5));
        float edge = static_cast<float>(d - 1) * 22.0f;
        float rim = static_cast<float>(Exp(-edge * edge));
        if (cover > 0) {
            double nz = std::sqrt(std::max(0.0, 1 - d2));
            float light = Clamp01(static_cast<float>(dx * 0.85 - dy * 0.2 + nz * 0.25) * 1.6f);
            float swirl = Fbm(dx * 3 + 0.6 * Fbm(dx * 2, dy * 2, seed + 3, 3), dy * 7, seed + 2, 4);
            Rgb surface = Mix(Hex(0x2a6a8a), Hex(0xd0f0e0), Clamp01(0.5f + swirl));
            p = Mix(p, surface * light + Hex(0x100818) * (1 - light), cover);
        }
        float lit = Clamp01(static_cast<float>(dx * 1.2 + 0.3));
        p += Hex(0x80ffe8) * (rim * lit * 0.8f);
    });
    // A small rocky moon under the same sun as the planet: a crescent on its right side, the night
    // side faintly lit by the planet's glow.
    const double mx = 150, my = 80, mr = 17;
    canvas.ForEach([&](double x, double y, Rgb& p) {
        double dx = (x - mx) / mr, dy = (y - my) / mr, d2 = dx * dx + dy * dy;
        if (d2 > 1.1) return;
        float cover = Clamp01(static_cast<float>((1 - std::sqrt(d2)) * mr + 0.5));
        if (cover <= 0) return;
        double nz = std::sqrt(std::max(0.0, 1 - d2));
        float light = Clamp01(static_cast<float>(dx * 0.85 - dy * 0.2 + nz * 0.25) * 1.6f);
        float craters = Fbm(dx * 4 + 3, dy * 4, seed + 8, 4);
        Rgb rock = Mix(Hex(0xb08870), Hex(0xf8dcc0), Clamp01(0.55f + craters));
        Rgb night = Hex(0x24163a) + Hex(0x0c2a2a) * Clamp01(static_cast<float>(dx + 1) * 0.5f);
        p = Mix(p, rock * light + night * (1 - light), cover);
    });

    // Floating islands far off: a mossy teal crust over layered rock hanging to a ragged point, lit
    // from the right, with roots trailing below and the farther ones hazed into the sky.
    Rng rng(seed + 4);
    const double islands[][3] = {{118, 150, 44}, {268, 212, 24}, {36, 238, 14}, {330, 128, 12}};
    for (const auto& island : islands) {
        const double ix = island[0], iy = island[1], iw = island[2];
        const float haze = static_cast<float>(0.45 - iw / 110);
        const uint32_t is = seed + 60 + static_cast<uint32_t>(iw);
        for (int x = static_cast<int>(ix - iw); x <= ix + iw; ++x) {
            double f = (x + 0.5 - (ix - iw)) / (2 * iw);
            if (f <= 0 || f >= 1) continue;
            double arch = Sin(f * 3.14159265);
            double top = iy - arch * iw * 0.18 + 1.2 * Fbm(x / 4.0, 0.5, is, 2);
            double hang = Pow(arch, 1.5) * iw * 1.1 * (0.7 + 0.45 * Fbm(x / (iw * 0.12), 3.5, is + 1, 3));
            double bottom = iy + hang;
            for (int y = static_cast<int>(top); y <= bottom; ++y) {
                float cover =
                    Clamp01(static_cast<float>(y + 1 - top)) * Clamp01(static_cast<float>(bottom - y));
                if (cover <= 0) continue;
                double depth = y - top;
                float side = static_cast<float>(f * 1.3 - 0.3);  // the right flank toward the sun
                Rgb c;
                if (depth < iw * 0.07 + 1.5) {
                    float moss = Fbm(x / 2.5, y / 2.5, is + 2, 2);
                    c = Mix(Hex(0x208a70), Hex(0x8af8d0), Clamp01(0.45f + 0.5f * side + 0.4f * moss));
                } else {
                    float strata = Fbm(x / 25.0, y / 2.2, is + 3, 3);
                    float down = static_cast<float>(depth / (bottom - top + 1));
                    float lit = Clamp01(0.25f + 0.55f * side - 0.35f * down + 0.25f * strata);
                    c = Mix(Hex(0x22102e), Hex(0xb0709a), lit);
                }
                canvas.Blend(x, y, Mix(c, Hex(0xa0508c), haze), cover);
            }
            // Roots and vines trailing from the underside.
            if (HashUnit(x, 0, is + 4) < 0.12f && iw > 20) {
                double length = iw * (0.2 + 0.5 * HashUnit(x, 1, is + 4));
                for (int k = 0; k < length; ++k)
                    canvas.Blend(x, static_cast<int>(bottom - 2 + k), Mix(Hex(0x1a5a50), Hex(0xa0508c), haze),
                                 0.7f * static_cast<float>(1 - k / length));
            }
        }
    }

    // The plain: violet dust in wind-cut ridges, pools glowing where the ground
    // dips, and mesas banded with strata along the horizon.
    for (int x = 0; x < w; ++x) {
        float rise = Smoothstep(0.05f, 0.4f, Fbm(x / 120.0, 0.5, seed + 9, 3));
        double top = kHorizon - 2 - rise * (10 + 16 * Ridged(x / 50.0, 0.5, seed + 10, 3));
        for (int y = static_cast<int>(top); y < kHorizon + 1; ++y) {
            float strata = Fbm(x / 40.0, y / 1.6, seed + 11, 2);
            Rgb rock = Mix(Hex(0x8a3a7a), Hex(0xd07a98), Clamp01(0.5f + 0.6f * strata));
            canvas.Blend(x, y, Mix(rock, Hex(0xf08a8a), 0.45f), Clamp01(static_cast<float>(y + 1 - top)));
        }
    }
    for (int y = static_cast<int>(kHorizon) + 1; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double below = y + 0.5 - kHorizon;
            double depth = 200 / (below + 2);
            double gx = (x - w * 0.5) * depth / 200, gz = depth;
            float dunes = Fbm(gx * 0.6, gz * 1.2, seed + 5, 4);
            float crest = Ridged(gx * 0.9, gz * 2.0, seed + 12, 3);
            float pool = Smoothstep(0.28f, 0.34f, Fbm(gx * 0.35 + 9, gz * 0.7, seed + 6, 4));
            Rgb ground = Mix(Hex(0x3a1a4a), Hex(0x9a4a8a), Clamp01(0.45f + dunes + 0.25f * crest));
            ground = Mix(ground, Hex(0xf0a0a0), static_cast<float>(Exp(-below / 20)) * 0.5f);
            Rgb glow = Mix(Hex(0x40f0c0), Hex(0xc0fff0), Clamp01(0.5f + Fbm(gx * 3, gz * 6, seed + 7, 3)));
            canvas.At(x, y) = Mix(ground, glow, pool * 0.85f);
        }
    // Crystal spires in depth order.
    struct Spire {
        double x, base, height;
    };
    std::vector<Spire> spires;
    for (int i = 0; i < 26; ++i) {
        double base = kHorizon + 4 + Pow(rng.Uniform(), 1.5) * 150;
        double scale = (base - kHorizon + 10) / 100;
        double x = rng.Chance(0.7) ? rng.Triangle(-40, 330) : rng.Range(380, w + 20);
        spires.push_back({x, base, rng.Range(40, 130) * scale});
    }
    std::sort(spires.begin(), spires.end(), [](const Spire& a, const Spire& b) { return a.base < b.base; });
    // The low sun on the right throws the spires' shadows long to the left over the dust.
    VectorLayer layer(w, h);
    cairo_t* cr = layer.Cr();
    for (const Spire& s : spires) {
        double len = s.height * 1.3, foot = s.height * 0.09;
        cairo_move_to(cr, s.x + foot, s.base + 1);
        cairo_line_to(cr, s.x - len, s.base - s.height * 0.05);
        cairo_line_to(cr, s.x - len * 0.9, s.base + foot * 1.6);
        cairo_line_to(cr, s.x - foot, s.base + 2);
        cairo_close_path(cr);
        float haze = Clamp01(static_cast<float>(1 - (s.base - kHorizon) / 90));
        cairo_set_source_rgba(cr, 0.1, 0.03, 0.16, 0.6 * (1 - haze * 0.6));
        cairo_fill(cr);
    }
    layer.CompositeOnto(canvas);
    layer.Clear();
    for (const Spire& s : spires) {
        float haze = Clamp01(static_cast<float>(1 - (s.base - kHorizon) / 90)) * 0.6f;
        int clusterSize = 2 + rng.Int(3);
        Rgb colour = rng.Chance(0.6) ? Hex(0x5af0e0) : Hex(0xe070f0);
        // The lesser crystals first, so the tallest stands in front of its cluster.
        for (int k = clusterSize - 1; k >= 0; --k) {
            double f = k == 0 ? 1 : rng.Range(0.35, 0.7);
            Crystal crystal{s.x + (k - clusterSize / 2.0) * s.height * 0.12,
                            s.base,
                            s.height * f,
                            s.height * 0.16 * (0.6 + f * 0.4),
                            k == 0 ? 0 : rng.Range(-0.45, 0.45),
                            colour,
                            haze,
                            static_cast<uint32_t>(rng.Next())};
            PaintCrystal(canvas, crystal, Hex(0xc070a0));
        }
        // A ring of light on the dust at the cluster's foot.
        canvas.Glow(s.x, s.base, s.height * 0.18, colour * 0.6f, 0.25f * (1 - haze));
    }
    for (const Spire& s : spires)
        canvas.Glow(s.x, s.base - s.height * 0.5, s.height * 0.35, Hex(0x60f0e0), 0.05f);
    // Glowing fungi in the near right corner.
    std::vector<Spot> spots;
    Fungus(cr, 600, 530, 160, 60, Hex(0x3a2a4a), Hex(0xe04a9a), Hex(0xfff0a0), rng, spots);
    Fungus(cr, 655, 520, 110, 40, Hex(0x3a2a4a), Hex(0x9a4ae0), Hex(0xa0fff0), rng, spots);
    Fungus(cr, 540, 525, 70, 28, Hex(0x3a2a4a), Hex(0x4ae0c0), Hex(0xffffff), rng, spots);
    layer.CompositeOnto(canvas);
    for (const Spot& spot : spots) canvas.Glow(spot.x, spot.y, spot.r * 2, spot.colour, 0.12f);
    canvas.Bloom(0.6f, 12, 0.5f);
    canvas.Vignette(0.3f);
}

}  // namespace forge::pictures
