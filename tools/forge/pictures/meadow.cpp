// A summer meadow: poppies, daisies and cornflowers running back to blue hills under big clouds.
#include <cmath>
#include <vector>

#include "noise.h"
#include "random.h"
#include "scenes.h"
#include "sky.h"
#include "vector_layer.h"

namespace forge::pictures {

namespace {

// Paints the scene from back to front, so each step covers what lies behind it: sky, clouds,
// hills, trees, ground and far dots go straight onto the canvas, while near plants and butterflies
// are drawn with cairo on a vector layer composited over them. One seeded generator serves trees,
// dots and plants in turn, so adding or removing a draw changes the random choices after it; the
// noise fields depend only on their own seed offsets. Sizes and noise scales follow the distance
// below this horizon row, which gives the ground its perspective.
constexpr double kHorizon = 268;

enum Kind { kPoppy, kDaisy, kCornflower, kButtercup, kGrass };

// x and y mark the foot of the stem, not the flower head. y doubles as the depth key for sorting,
// and size is the pixel unit that DrawPlant scales heads, stems and blades by.
struct Plant {
    double x, y, size;
    Kind kind;
};

// Draws a flower head as separately filled petals, each a closed pair of curves along the x axis
// turned to its own angle; a count of 4 sets them about 1.57 radians apart. Later petals overlap
// earlier ones, and the gradient runs from shade at the heart to colour at 70% of the length.
void Petals(cairo_t* cr, double x, double y, int count, double length, double width, double turn, Rgb colour,
            Rgb shade, double squash) {
    for (int i = 0; i < count; ++i) {
        double a = turn + i * 6.2832 / count;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // The scale is set before the rotation, so points are turned first and flattened
        // afterwards. That squashes the whole head into one tilted disc instead of thinning each
        // petal along its own axis.
        cairo_scale(cr, 1, squash);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, length * 0.3, -width, length * 0.9, -width, length, 0);
        cairo_curve_to(cr, length * 0.9, width, length * 0.3, width, 0, 0);
        // Restoring drops the transform but keeps the path, which cairo does not save with the
        // state. The gradient can then be given in plain canvas coordinates.
        cairo_restore(cr);
        cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, length);
        cairo_pattern_add_color_stop_rgb(p, 0, shade.r, shade.g, shade.b);
        cairo_pattern_add_color_stop_rgb(p, 0.7, colour.r, colour.g, colour.b);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

// The control points sit straight above the foot and straight below the head, so the stem is
// upright at both ends and takes up any sideways lean in between.
void Stem(cairo_t* cr, double x, double y, double headX, double headY, double width, Rgb green) {
    cairo_set_source_rgb(cr, green.r, green.g, green.b);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x, y - (y - headY) * 0.5, headX, headY + (y - headY) * 0.3, headX, headY);
    cairo_stroke(cr);
}

// The draws ahead of the switch happen for grass too, although tufts ignore them. Moving them into
// the flower cases would change the random sequence for every plant after a tuft.
void DrawPlant(cairo_t* cr, const Plant& p, Rng& rng) {
    double s = p.size;
    double lean = rng.Range(-0.25, 0.25) * s * 3;
    // With s = 10 the head lands up to 7.5 pixels to either side and 20 to 32 pixels above the
    // foot.
    double hx = p.x + lean, hy = p.y - s * rng.Range(2.0, 3.2);
    Rgb green = Mix(Hex(0x2f6a2a), Hex(0x6aa040), rng.RangeF(0, 1));
    double squash = rng.Range(0.55, 0.9);  // heads seen a little from above
    switch (p.kind) {
        case kGrass: {
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (int i = 0; i < 7; ++i) {
                Rgb g = Mix(Hex(0x3f7a2a), Hex(0x9ac050), rng.RangeF(0, 1));
                cairo_set_source_rgb(cr, g.r, g.g, g.b);
                cairo_set_line_width(cr, std::max(0.5, s * 0.08));
                double bx = p.x + rng.Range(-s, s), tx = bx + rng.Range(-1.2, 1.2) * s,
                       ty = p.y - s * rng.Range(2, 4);
                cairo_move_to(cr, bx, p.y);
                cairo_curve_to(cr, bx, p.y - s, tx - (tx - bx) * 0.3, ty + s, tx, ty);
                cairo_stroke(cr);
            }
            return;
        }
        case kPoppy:
            Stem(cr, p.x, p.y, hx, hy, std::max(0.6, s * 0.09), green);
            Petals(cr, hx, hy, 4, s * 0.95, s * 0.75, rng.Range(0, 1.5), Hex(0xe8241a), Hex(0x9a0a0a),
                   squash);
            cairo_set_source_rgb(cr, 0.08, 0.06, 0.06);
            cairo_arc(cr, hx, hy, s * 0.2, 0, 6.2832);
            cairo_fill(cr);
            return;
        case kDaisy:
            Stem(cr, p.x, p.y, hx, hy, std::max(0.5, s * 0.07), green);
            Petals(cr, hx, hy, 16, s * 0.8, s * 0.13, rng.Range(0, 1), Hex(0xfdfdf8), Hex(0xd8d8e0), squash);
            cairo_set_source_rgb(cr, 0.98, 0.78, 0.1);
            cairo_save(cr);
            cairo_translate(cr, hx, hy);
            cairo_scale(cr, 1, squash);
            cairo_arc(cr, 0, 0, s * 0.22, 0, 6.2832);
            // The circle was built under the squash, so it fills as an ellipse matching the tilt
            // of the petals.
            cairo_restore(cr);
            cairo_fill(cr);
            return;
        case kCornflower:
            Stem(cr, p.x, p.y, hx, hy, std::max(0.5, s * 0.07), green);
            // The second ring is shorter (0.45 s against 0.7 s), paler and slightly raised, so it
            // sits on top of the first as an inner tuft.
            for (int ring = 0; ring < 2; ++ring)
                Petals(cr, hx, hy - ring * s * 0.1, 9, s * (0.7 - ring * 0.25), s * 0.2, rng.Range(0, 1),
                       ring ? Hex(0x5a7af0) : Hex(0x3a5ae0), Hex(0x2a2a90), squash);
            return;
        case kButtercup:
            Stem(cr, p.x, p.y, hx, hy, std::max(0.5, s * 0.06), green);
            Petals(cr, hx, hy, 5, s * 0.5, s * 0.3, rng.Range(0, 1), Hex(0xffd81a), Hex(0xe0a000), squash);
            return;
    }
}

void Butterfly(cairo_t* cr, double x, double y, double s, double angle, Rgb wing, Rgb edge) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, s, s);
    // Takes only -1 and 1, mirroring one wing outline; a zero here would give cairo a scale it
    // cannot invert.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_scale(cr, side, 1);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 0.6, -1.1, 1.3, -0.9, 1.1, -0.2);
        cairo_curve_to(cr, 1.0, 0.1, 0.4, 0.1, 0, 0);
        cairo_move_to(cr, 0, 0.05);
        cairo_curve_to(cr, 0.6, 0.2, 0.9, 0.8, 0.5, 0.9);
        cairo_curve_to(cr, 0.2, 0.9, 0.1, 0.4, 0, 0.05);
        cairo_restore(cr);
    }
    cairo_set_source_rgb(cr, wing.r, wing.g, wing.b);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, edge.r, edge.g, edge.b);
    cairo_set_line_width(cr, 0.12);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.1, 0.08, 0.06);
    cairo_set_line_width(cr, 0.14);
    cairo_move_to(cr, 0, -0.3);
    cairo_line_to(cr, 0, 0.7);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

void PaintFlowerMeadow(Canvas& canvas, uint32_t seed) {
    const int w = canvas.Width(), h = canvas.Height();
    VerticalGradient(canvas, Ramp({{0, Hex(0x3a86d8)}, {0.7f, Hex(0x8cc4ee)}, {1, Hex(0xd8ecf6)}}), 0,
                     kHorizon);
    CloudDeck puffs;
    puffs.focal = 0;
    puffs.scale = 1.0 / 210;
    puffs.stretch = 1.5;
    puffs.coverage = 0.52f;
    puffs.softness = 0.16f;
    puffs.billow = 1;
    puffs.lit = Hex(0xffffff);
    puffs.shade = Hex(0xa8b8d0);
    puffs.sunX = 0.4;
    puffs.sunY = -1;
    puffs.lightReach = 0.6f;
    puffs.yBottom = kHorizon - 30;
    puffs.seed = seed + 1;
    Clouds(canvas, puffs);

    // Hills, each nearer one greener and darker.
    const Rgb hills[] = {Hex(0x8fb0c8), Hex(0x7aa08a), Hex(0x5f8f4a)};
    for (int layer = 0; layer < 3; ++layer)
        for (int x = 0; x < w; ++x) {
            // Each layer starts 18 pixels lower and uses a shorter noise wavelength: 260, 210,
            // then 160.
            double top = kHorizon - 48 + layer * 18 -
                         34 * Fbm(x / (260.0 - layer * 50), layer * 3.0, seed + 2 + layer, 4);
            for (int y = static_cast<int>(top); y < kHorizon + 30; ++y) {
                float tex = Fbm(x / 9.0, y / 6.0, seed + 6 + layer, 3) * (layer == 2 ? 0.14f : 0.05f);
                // The last argument is the share of the pixel below the ridge, which smooths the
                // edge: a top of 230.4 gives row 230 a weight of 0.6 and the rows beneath it 1.
                canvas.Blend(x, y, hills[layer] * (1 + tex), Clamp01(static_cast<float>(y + 1 - top)));
            }
        }
    // Clumps of trees along the nearest hill.
    Rng rng(seed + 10);
    for (int i = 0; i < 26; ++i) {
        double x = rng.Range(0, w);
        // Repeats the ridge formula above for layer 2 (offset -48 + 36, wavelength 160, noise row
        // 6, seed + 4), so the trees stand on that hill. Change both together.
        double top = kHorizon - 12 - 34 * Fbm(x / 160.0, 6.0, seed + 4, 4);
        double r = rng.Range(4, 9);
        for (int k = 0; k < 4; ++k)
            canvas.Disc(x + rng.Range(-r, r), top - r * 0.6 + rng.Range(-2, 2), r * rng.Range(0.6, 1.0),
                        Mix(Hex(0x2f5a30), Hex(0x4f7a45), rng.RangeF(0, 1)));
    }
    // The meadow's ground: grass green, lighter in sunny swathes.
    for (int y = static_cast<int>(kHorizon); y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Falls from 25 at the horizon to 1 at row 460. Multiplying the noise coordinates by
            // it squeezes the swathes together with distance.
            double depth = 200.0 / (y - kHorizon + 8);
            float swathe = Fbm(x / 200.0 * depth, depth * 1.5, seed + 11, 4);
            float blades = Fbm(x / 1.6, y / 14.0, seed + 12, 2) * Smoothstep(290, 480, static_cast<float>(y));
            Rgb g = Mix(Hex(0x4f8a2e), Hex(0x9ac24a), Clamp01(0.5f + swathe));
            g = g * (0.95f + 0.2f * blades);
            canvas.Blend(x, y, g, Clamp01(static_cast<float>(y + 1 - kHorizon)));
        }
    // Far flowers are dots of colour, thicker in drifts.
    const Rgb dots[] = {Hex(0xe8301a), Hex(0xfafafa), Hex(0x4a6af0), Hex(0xffd81a)};
    for (int i = 0; i < 16000; ++i) {
        // The exponent above 1 crowds dots toward the horizon: a draw of 0.5 lands near row 319,
        // not 330.
        double y = kHorizon + 2 + 120 * std::pow(rng.Uniform(), 1.3);
        double x = rng.Range(0, w);
        double depth = 200.0 / (y - kHorizon + 8);
        int kind = rng.Int(4);
        // Offsetting the noise by kind gives each colour drifts of its own.
        float drift = Fbm(x / 150.0 * depth, depth * 2 + kind * 7, seed + 13, 3);
        if (drift < 0.05f) continue;
        // The 0.5 floor keeps the farthest dots visible; at row 270 the formula alone would give
        // 0.12.
        double r = std::max(0.5, 2.4 / depth);
        canvas.Disc(x, y, r, dots[kind], Clamp01(0.6f + drift));
    }

    // Near plants in depth order, grass tufts among them.
    std::vector<Plant> plants;
    for (int i = 0; i < 900; ++i) {
        // Here the exponent is below 1, so plants gather toward the foreground: a draw of 0.5
        // gives about row 458, where the size is roughly 10 before variation.
        double y = 350 + 175 * std::pow(rng.Uniform(), 0.7);
        double size = (y - kHorizon) * 0.055 * rng.Range(0.75, 1.2);
        int roll = rng.Int(10);
        Kind kind = roll < 3   ? kPoppy
                    : roll < 5 ? kDaisy
                    : roll < 6 ? kCornflower
                    : roll < 7 ? kButtercup
                               : kGrass;
        plants.push_back({rng.Range(-10, w + 10), y, size, kind});
    }
    // Farthest first, so nearer plants overlap those behind them. The sort must precede drawing,
    // as DrawPlant takes its random values in this order.
    std::sort(plants.begin(), plants.end(), [](const Plant& a, const Plant& b) { return a.y < b.y; });
    VectorLayer layer(w, h);
    for (const Plant& p : plants) DrawPlant(layer.Cr(), p, rng);
    Butterfly(layer.Cr(), 470, 300, 11, 0.3, Hex(0xff9a1a), Hex(0x2a1a0a));
    Butterfly(layer.Cr(), 205, 340, 8, -0.4, Hex(0xf8f0ff), Hex(0x6a6a8a));
    layer.CompositeOnto(canvas);
    // Vignette and grain come after compositing so that they also cover the vector-drawn plants
    // and butterflies.
    canvas.Vignette(0.2f);
    canvas.Grain(seed, 0.01f);
}

}  // namespace forge::pictures
