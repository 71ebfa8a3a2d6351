// An alien world: a violet sky with a ringless giant rising, crystal spires and glowing fungi.
#include <cmath>
#include <vector>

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

// A faceted crystal: a tall hexagonal prism with a pointed top, lit from the right.
void Crystal(cairo_t* cr, double x, double base, double height, double width, double tilt, Rgb colour,
             float haze, Rgb hazeColour) {
    cairo_save(cr);
    // The origin moves to the foot of the crystal, so the tilt turns it about its foot and heights
    // are negative y.
    cairo_translate(cr, x, base);
    cairo_rotate(cr, tilt);
    double tip = height, shoulder = height * 0.8;
    // Left and right edge of each face in half widths. For a width of 20 the edges lie at -10,
    // -3.5, 3.5 and 10.
    const double faces[3][2] = {{-1, -0.35}, {-0.35, 0.35}, {0.35, 1}};
    const float light[3] = {0.45f, 0.8f, 1.15f};
    for (int f = 0; f < 3; ++f) {
        double a = faces[f][0] * width / 2, b = faces[f][1] * width / 2;
        cairo_move_to(cr, a, 0);
        // Inner edges rise higher than outer ones, which makes the shoulder look round: at height
        // 100 the outer edges end at 80 and the inner ones at 80 + 0.65 * 8 = 85.2.
        cairo_line_to(cr, a, -shoulder - (1 - std::fabs(faces[f][0])) * height * 0.08);
        // The faces lean together but do not quite meet: at width 20 their tips lie at about -2, 0
        // and 2.
        cairo_line_to(cr, (a + b) * 0.15, -tip);
        cairo_line_to(cr, b, -shoulder - (1 - std::fabs(faces[f][1])) * height * 0.08);
        cairo_line_to(cr, b, 0);
        cairo_close_path(cr);
        // The face is shaded first and hazed afterwards, so distance also evens out the contrast
        // between the faces.
        Rgb c = Mix(colour * light[f], hazeColour, haze);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, -tip);
        cairo_pattern_add_color_stop_rgba(p, 0, c.r * 0.6, c.g * 0.6, c.b * 0.6, 0.95);
        cairo_pattern_add_color_stop_rgba(p, 0.7, c.r, c.g, c.b, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 1, std::min(1.0f, c.r * 1.4f), std::min(1.0f, c.g * 1.4f),
                                          std::min(1.0f, c.b * 1.4f), 0.95);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so ours can be dropped here.
        cairo_pattern_destroy(p);
    }
    cairo_restore(cr);
}

// Draws a leaning stalk, a domed cap over its top end and nine spots on the cap. The lean, up to
// 15 % of the height to either side, moves the cap along with the stalk. It draws from the
// caller's rng, so the order of the calls affects the result.
void Fungus(cairo_t* cr, double x, double base, double height, double cap, Rgb stalk, Rgb top, Rgb spots,
            Rng& rng) {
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
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, cap, cap * 0.55);
    // From pi to two pi is the upper half of the circle, as y points down. The curve after it
    // returns to the start with a slight bulge below, the underside of the cap.
    cairo_arc(cr, 0, 0, 1, 3.1416, 6.2832);
    cairo_curve_to(cr, 0.7, 0.25, -0.7, 0.25, -1, 0);
    // The path keeps the scaled shape it was built with; undoing the scale before the fill lets
    // the gradient be given in picture coordinates.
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
    for (int i = 0; i < 9; ++i) {
        // The angles stay within the upper half, and a radius of at most 0.85 with the flatter
        // factor 0.5 keeps the spot centres inside the dome, whose height is 0.55 of cap.
        double a = rng.Range(3.3, 6.1), r = rng.Range(0.3, 0.85);
        cairo_arc(cr, cx + std::cos(a) * r * cap, cy + std::sin(a) * r * cap * 0.5,
                  cap * rng.Range(0.04, 0.09), 0, 6.2832);
        cairo_fill(cr);
    }
}

}  // namespace

// The seed is offset differently for the stars, the generator and each noise field, so that their
// patterns do not repeat one another.
void PaintAlienWorld(Canvas& canvas, uint32_t seed) {
    const int w = canvas.Width(), h = canvas.Height();
    // The stops run from the top row to the horizon, so the one at 0.45 lies near y = 148.
    VerticalGradient(canvas,
                     Ramp({{0, Hex(0x120a30)},
                           {0.45f, Hex(0x4a1f6e)},
                           {0.8f, Hex(0xa0408a)},
                           {0.93f, Hex(0xf08a8a)},
                           {1, Hex(0x7af0d0)}}),
                     0, kHorizon);
    StarField stars;
    stars.count = 900;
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
        // Stops a little outside the disc, at about 1.095 radii, because the rim glow reaches past
        // the edge; by there it has fallen to about 1 %.
        if (d2 > 1.2) return;
        double d = std::sqrt(d2);
        // Coverage falls from 1 to 0 across one pixel at the edge, with 0.5 exactly on the circle,
        // which smooths the outline.
        float cover = Clamp01(static_cast<float>((1 - d) * pr + 0.5));
        float rim = std::exp(-std::pow(static_cast<float>(d - 1) * 22.0f, 2.0f));
        if (cover > 0) {
            // The part of the sphere's normal that faces the viewer. Pixels just outside the
            // circle can still have some coverage, and the max keeps their root from being taken
            // of a negative number.
            double nz = std::sqrt(std::max(0.0, 1 - d2));
            // Light comes from the right and slightly above. It is 1 at the right edge, 0.25 * 1.6
            // = 0.4 in the centre and 0 at the left edge, which gives the thick crescent.
            float light = Clamp01(static_cast<float>(dx * 0.85 - dy * 0.2 + nz * 0.25) * 1.6f);
            // The noise changes faster along y than along x, giving flat cloud bands, and the
            // inner noise shifts them sideways into swirls.
            float swirl = Fbm(dx * 3 + 0.6 * Fbm(dx * 2, dy * 2, seed + 3, 3), dy * 7, seed + 2, 5);
            Rgb surface = Mix(Hex(0x2a6a8a), Hex(0xd0f0e0), Clamp01(0.5f + swirl));
            p = Mix(p, surface * light + Hex(0x100818) * (1 - light), cover);
        }
        // Fades the rim glow out towards the night side: nothing left of dx = -0.25, full strength
        // from about dx = 0.58.
        float lit = Clamp01(static_cast<float>(dx * 1.2 + 0.3));
        p += Hex(0x80ffe8) * (rim * lit * 0.8f);
    });
    // A small rocky moon under the same sun as the planet: a crescent on its right side, the night
    // side faintly lit by the planet's glow.
    const double mx = 150, my = 80, mr = 17;
    canvas.ForEach([&](double x, double y, Rgb& p) {
        double dx = (x - mx) / mr, dy = (y - my) / mr, d2 = dx * dx + dy * dy;
        // At this distance the coverage of so small a disc is already 0, so the cut removes
        // nothing visible.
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

    // Floating islands far off, trailing wisps.
    Rng rng(seed + 4);
    VectorLayer layer(w, h);
    cairo_t* cr = layer.Cr();
    // Centre x, y of the top edge, and half the width.
    const double islands[][3] = {{118, 150, 44}, {268, 212, 24}, {36, 238, 14}, {330, 128, 12}};
    for (const auto& island : islands) {
        double ix = island[0], iy = island[1], iw = island[2];
        // Domed top, then a ragged underside hanging to a point.
        cairo_move_to(cr, ix - iw, iy);
        for (int k = 1; k <= 10; ++k) {
            double f = k / 10.0;
            cairo_line_to(cr, ix - iw + 2 * iw * f, iy - std::sin(f * 3.1416) * iw * 0.18 + rng.Range(-1, 1));
        }
        // Runs back from right to left. Each second point reaches only 0.75 of the depth, which
        // makes the underside jagged; the sine lets it taper off at both ends.
        for (int k = 1; k < 12; ++k) {
            double f = 1 - k / 12.0;
            double depth = std::pow(std::sin(f * 3.1416), 1.5) * iw * 1.1 * (k % 2 ? 1.0 : 0.75);
            cairo_line_to(cr, ix - iw + 2 * iw * f, iy + depth);
        }
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(ix - iw, iy, ix + iw, iy + iw);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.25, 0.13, 0.3);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.4, 0.6);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_set_source_rgb(cr, 0.35, 0.85, 0.7);
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, ix - iw, iy);
        // The bright rim follows the dome without the random offsets, so it wavers slightly
        // against the body's edge.
        for (int k = 1; k <= 10; ++k) {
            double f = k / 10.0;
            cairo_line_to(cr, ix - iw + 2 * iw * f, iy - std::sin(f * 3.1416) * iw * 0.18);
        }
        cairo_stroke(cr);
    }
    layer.CompositeOnto(canvas);
    layer.Clear();

    // The plain: violet dust with ridges, pools glowing where the ground dips.
    for (int y = static_cast<int>(kHorizon); y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double below = y + 0.5 - kHorizon;
            // Perspective: distance falls with the rows below the horizon, from 200 / 2.5 = 80 in
            // the first row to 1 at 198 rows below. The added 2 keeps the first rows from running
            // off to extreme distances.
            double depth = 200 / (below + 2);
            // A pixel spans more ground the farther off it is: 100 pixels beside the centre are 40
            // units at depth 80 but half a unit at depth 1, so patterns shrink towards the
            // horizon.
            double gx = (x - w * 0.5) * depth / 200, gz = depth;
            float dunes = Fbm(gx * 0.6, gz * 1.2, seed + 5, 5);
            // Only the peaks of a broad noise become pools; the narrow range from 0.28 to 0.34
            // gives them soft shores.
            float pool = Smoothstep(0.28f, 0.34f, Fbm(gx * 0.35 + 9, gz * 0.7, seed + 6, 4));
            Rgb ground = Mix(Hex(0x3a1a4a), Hex(0x9a4a8a), Clamp01(0.5f + dunes));
            ground = Mix(ground, Hex(0xf0a0a0), std::exp(-static_cast<float>(below) / 20.0f) * 0.5f);
            Rgb glow = Mix(Hex(0x40f0c0), Hex(0xc0fff0), Clamp01(0.5f + Fbm(gx * 3, gz * 6, seed + 7, 3)));
            canvas.At(x, y) = Mix(ground, glow, pool * 0.85f);
        }
    // Crystal spires in depth order.
    struct Spire {
        double x, base, height;
    };
    std::vector<Spire> spires;
    for (int i = 0; i < 26; ++i) {
        // The power crowds the spires towards the horizon: a draw of 0.5 gives about 53 rows
        // instead of 75.
        double base = kHorizon + 4 + std::pow(rng.Uniform(), 1.5) * 150;
        // Size follows nearness, from 0.14 at base 334 up to 1.64 at base 484.
        double scale = (base - kHorizon + 10) / 100;
        double x = rng.Chance(0.7) ? rng.Triangle(-40, 330) : rng.Range(380, w + 20);
        spires.push_back({x, base, rng.Range(40, 130) * scale});
    }
    // Farther spires come first, so that nearer ones are painted over them.
    std::sort(spires.begin(), spires.end(), [](const Spire& a, const Spire& b) { return a.base < b.base; });
    // The low sun on the right throws the spires' shadows long to the left over the dust.
    for (const Spire& s : spires) {
        double len = s.height * 1.3, foot = s.height * 0.09;
        cairo_move_to(cr, s.x + foot, s.base + 1);
        cairo_line_to(cr, s.x - len, s.base - s.height * 0.05);
        cairo_line_to(cr, s.x - len * 0.9, s.base + foot * 1.6);
        cairo_line_to(cr, s.x - foot, s.base + 2);
        cairo_close_path(cr);
        // Haze is 1 at the horizon and 0 from 90 rows below it, so distant shadows are paler.
        float haze = Clamp01(static_cast<float>(1 - (s.base - kHorizon) / 90));
        cairo_set_source_rgba(cr, 0.1, 0.03, 0.16, 0.6 * (1 - haze * 0.6));
        cairo_fill(cr);
    }
    // All shadows go down before the first crystal is drawn, so none falls across a spire.
    layer.CompositeOnto(canvas);
    layer.Clear();
    for (const Spire& s : spires) {
        float haze = Clamp01(static_cast<float>(1 - (s.base - kHorizon) / 90)) * 0.6f;
        int clusterSize = 2 + rng.Int(3);
        Rgb colour = rng.Chance(0.6) ? Hex(0x5af0e0) : Hex(0xe070f0);
        for (int k = 0; k < clusterSize; ++k) {
            // The first crystal of a cluster stands upright at full height; the others are shorter
            // and lean at random.
            double f = k == 0 ? 1 : rng.Range(0.35, 0.7);
            // Width shrinks less than height, so a crystal of half the height keeps 0.8 of the
            // width and looks stouter.
            Crystal(cr, s.x + (k - clusterSize / 2.0) * s.height * 0.12, s.base, s.height * f,
                    s.height * 0.16 * (0.6 + f * 0.4), (k == 0 ? 0 : rng.Range(-0.45, 0.45)), colour, haze,
                    Hex(0xc070a0));
        }
    }
    layer.CompositeOnto(canvas);
    layer.Clear();
    for (const Spire& s : spires)
        canvas.Glow(s.x, s.base - s.height * 0.5, s.height * 0.35, Hex(0x60f0e0), 0.05f);
    // Glowing fungi in the near right corner.
    Fungus(cr, 600, 530, 160, 60, Hex(0x3a2a4a), Hex(0xe04a9a), Hex(0xfff0a0), rng);
    Fungus(cr, 655, 520, 110, 40, Hex(0x3a2a4a), Hex(0x9a4ae0), Hex(0xa0fff0), rng);
    Fungus(cr, 540, 525, 70, 28, Hex(0x3a2a4a), Hex(0x4ae0c0), Hex(0xffffff), rng);
    layer.CompositeOnto(canvas);
    // These effects work on the finished picture; the grain comes last so that the bloom does not
    // blur it.
    canvas.Bloom(0.6f, 12, 0.5f);
    canvas.Vignette(0.3f);
    canvas.Grain(seed, 0.012f);
}

}  // namespace forge::pictures
