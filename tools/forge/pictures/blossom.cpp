// Spring dusk: a snow-capped cone over a lake, a pagoda on the shore, cherry blossom overhead.
#include <array>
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

// Paints the dusk scene from back to front: sky, mountain and hills go straight onto the canvas,
// the pagoda through a cairo layer. The lake is filled and reflected once everything on the far
// shore stands, and before the boughs and petals, which therefore lie over finished water. Bough
// strokes only the wood and collects cluster positions; PaintCherryBlossom turns these into
// flowers after all three boughs are drawn, so no later branch crosses an earlier flower. Both
// drawing stages share one layer, which must be cleared between them.
constexpr double kShore = 352;

// Stacks the tiers upward from base, with y as the running foot of the next storey. The width
// factor f shrinks by 0.13 a tier: 1, 0.87, 0.74, 0.61, 0.48.
void Pagoda(cairo_t* cr, double x, double base, double s, Rgb body, Rgb roof) {
    const int tiers = 5;
    double y = base;
    for (int i = 0; i < tiers; ++i) {
        double f = 1 - i * 0.13;
        double wallH = s * (i == 0 ? 0.5 : 0.32), wallW = s * 0.62 * f;
        cairo_set_source_rgb(cr, body.r, body.g, body.b);
        // The extra pixel of height reaches below y, so the wall overlaps what it stands on and no
        // seam shows.
        cairo_rectangle(cr, x - wallW / 2, y - wallH, wallW, wallH + 1);
        cairo_fill(cr);
        y -= wallH;
        // Eaves sweeping out and up at the corners.
        double eave = s * 1.3 * f, lift = s * 0.16, thick = s * 0.085;
        cairo_set_source_rgb(cr, roof.r, roof.g, roof.b);
        // The outline runs along the underside from left tip to right tip, then back over the top.
        // Both tips sit lift pixels above the middle, which turns the corners up.
        cairo_move_to(cr, x - eave / 2, y - lift);
        cairo_curve_to(cr, x - eave * 0.3, y + thick * 0.2, x - eave * 0.2, y, x, y - thick * 0.2);
        cairo_curve_to(cr, x + eave * 0.2, y, x + eave * 0.3, y + thick * 0.2, x + eave / 2, y - lift);
        cairo_curve_to(cr, x + eave * 0.3, y - thick, x + wallW * 0.4, y - thick * 2.2, x, y - thick * 2.6);
        cairo_curve_to(cr, x - wallW * 0.4, y - thick * 2.2, x - eave * 0.3, y - thick, x - eave / 2,
                       y - lift);
        cairo_close_path(cr);
        cairo_fill(cr);
        // The ridge is 2.6 thick above the eave line but y climbs only 2.2, so the next wall
        // starts a little inside this roof and leaves no gap.
        y -= thick * 2.2;
    }
    // The spire and its rings keep the roof colour, the last source set in the loop.
    cairo_set_line_width(cr, s * 0.04);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - s * 0.7);
    cairo_stroke(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_arc(cr, x, y - s * 0.12 - i * s * 0.09, s * 0.045, 0, 6.2832);
        cairo_fill(cr);
    }
}

// A cherry bough: a crooked branch dividing into twigs, each carrying clusters of blossom.
void Bough(cairo_t* cr, double x, double y, double angle, double length, double width, int depth,
           std::vector<std::array<double, 3>>& flowers, Rng& rng) {
    // The tip (ex, ey) and angle both carry on through the kinks, so the children start where the
    // limb ends and grow from its final heading.
    double ex = x, ey = y;
    int kinks = 3;
    // Set on each call, since a sibling drawn before has left its own thinner twigs' width in the
    // context.
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x, y);
    for (int i = 0; i < kinks; ++i) {
        angle += rng.Range(-0.35, 0.35);
        ex += std::cos(angle) * length / kinks;
        ey += std::sin(angle) * length / kinks;
        cairo_line_to(cr, ex, ey);
    }
    cairo_set_source_rgb(cr, 0.16, 0.09, 0.1);
    cairo_stroke(cr);
    // Width shrinks by 0.62 a level, so a bough of 16 at depth 5 is still about 1.47 wide at depth
    // 0. The width test stops thin limbs that are given more depth.
    if (depth == 0 || width < 1.2) {
        for (int i = 0; i < 5; ++i)
            flowers.push_back({ex + rng.Range(-1, 1) * length * 0.3, ey + rng.Range(-1, 1) * length * 0.3,
                               rng.Range(0.6, 1.0) * std::max(10.0, width * 5)});
        return;
    }
    int kids = 2 + rng.Int(2);
    for (int i = 0; i < kids; ++i)
        Bough(cr, ex, ey, angle + rng.Range(-0.8, 0.8), length * rng.Range(0.55, 0.8), width * 0.62,
              depth - 1, flowers, rng);
    // Blossom along the limb too.
    if (depth <= 2) flowers.push_back({(x + ex) / 2, (y + ey) / 2, std::max(8.0, width * 4)});
}

}  // namespace

// Each noise field and the generator take their own offset from seed, so their patterns don't line
// up. The boughs, flowers and petals share one generator: an extra draw early on changes
// everything after it.
void PaintCherryBlossom(Canvas& canvas, uint32_t seed) {
    const int w = canvas.Width(), h = canvas.Height();
    VerticalGradient(canvas,
                     Ramp({{0, Hex(0x2e2f6a)},
                           {0.35f, Hex(0x6a5a9a)},
                           {0.65f, Hex(0xc88aa8)},
                           {0.88f, Hex(0xf5b08a)},
                           {1, Hex(0xfbd2a0)}}),
                     0, kShore);
    SunGlow(canvas, 250, kShore - 20, Hex(0xffb080), 200, 0.3f);

    // The mountain: a broad cone, snow down its upper third in ragged gullies.
    const double peakX = 250, peakY = 120;
    for (int y = static_cast<int>(peakY) - 2; y < kShore; ++y)
        for (int x = 0; x < w; ++x) {
            double dx = x + 0.5 - peakX, drop = y + 0.5 - peakY;
            // The quadratic term flares the foot: half the width is 145 at a drop of 100 and about
            // 417 at the shore, where the drop is 232.
            double halfWidth = 20 + drop * 0.9 + drop * drop * 0.0035;
            float inside = Clamp01(static_cast<float>(halfWidth - std::fabs(dx)) * 0.7f);
            if (inside <= 0) continue;
            // Noise is squeezed across and stretched down (9 against 60), which makes streaks that
            // run down the slope.
            float gully = Fbm(dx / 9.0, drop / 60.0, seed + 1, 4);
            float snowLine = 70 + 30 * gully + 10 * static_cast<float>(std::sin(dx / 7.0));
            // The edges are reversed to give 1 above the snow line and 0 below. With a line at 70,
            // a drop of 64 is all snow, 70 is half and 76 is bare rock.
            float snow = Smoothstep(snowLine + 6, snowLine - 6, static_cast<float>(drop));
            float lit = Lerp(0.76f, 1.0f,
                             Smoothstep(25, -25, static_cast<float>(dx + 10 * gully)));  // the sunset side
            float ridges = Fbm(dx / 22.0, drop / 30.0, seed + 6, 4);
            Rgb rock = Mix(Hex(0x5f5f92), Hex(0x8a7aa8), Clamp01(0.5f + ridges * 0.8f)) * lit;
            // Rescales lit from 0.76..1 to a blend of 0.2..0.8, so shaded snow turns bluish and
            // sunlit snow pink.
            Rgb cap = Mix(Hex(0xb8b8e0), Hex(0xffe8ee), (lit - 0.76f) / 0.24f * 0.6f + 0.2f);
            Rgb c = Mix(rock, cap, snow);
            // Haze thickens with the drop, to about 0.58 at the shore.
            c = Mix(c, Hex(0xd8a8b8), Clamp01(static_cast<float>(drop / 400)));
            canvas.Blend(x, y, c, inside);
        }
    // Wooded hills along the far shore.
    for (int x = 0; x < w; ++x) {
        // The second noise is cut off at zero, so it only adds treetops and never digs into the
        // ridge.
        double top = kShore - 18 - 16 * Fbm(x / 90.0, 0.5, seed + 2, 4) -
                     10 * std::max(0.0f, Fbm(x / 14.0, 1.5, seed + 3, 3));
        for (int y = static_cast<int>(top); y < kShore; ++y)
            canvas.Blend(x, y,
                         Mix(Hex(0x3a2e50), Hex(0x55406a), Clamp01(static_cast<float>((kShore - y) / 30))),
                         Clamp01(static_cast<float>(y + 1 - top)));
    }
    VectorLayer layer(w, h);
    cairo_t* cr = layer.Cr();
    Pagoda(cr, 530, kShore - 6, 78, Hex(0x3a1a22), Hex(0x1a1020));
    layer.CompositeOnto(canvas);
    // Without this the pagoda would be composited a second time with the boughs, over its own
    // lamps.
    layer.Clear();
    for (int i = 0; i < 5; ++i) canvas.Glow(530, kShore - 24 - i * 31, 3.5, Hex(0xffa050), 0.6f);

    // The lake.
    for (int y = static_cast<int>(kShore); y < h; ++y)
        for (int x = 0; x < w; ++x) canvas.At(x, y) = Hex(0x2a2a4a);
    WaterMap water(w, h);
    // Horizon, focal length and eye height are repeated in look below; keep the two sets equal.
    water.FlatSheet(kShore, kShore - 4, 640, 5);
    WaterLook look;
    look.deep = Hex(0x1a1a30);
    look.horizon = kShore - 4;
    look.focal = 640;
    look.eyeHeight = 5;
    look.rippleScale = 0.5;
    look.rippleAmount = 5;
    look.reflectNear = 0.6f;
    look.reflectFar = 0.9f;
    look.seed = seed + 4;
    ReflectWater(canvas, water, look);

    // Cherry boughs reaching in from the top corners.
    Rng rng(seed + 5);
    std::vector<std::array<double, 3>> flowers;
    // All three boughs start outside the side edges, which hides their cut ends. Rows grow
    // downward, so a positive sine droops: 0.25 and 2.75 head down and inward, -0.35 climbs.
    Bough(cr, -20, 40, 0.25, 150, 16, 5, flowers, rng);
    Bough(cr, w + 20, -10, 2.75, 130, 13, 5, flowers, rng);
    Bough(cr, -10, 170, -0.35, 110, 9, 4, flowers, rng);
    for (const auto& f : flowers) {
        for (int k = 0; k < 7; ++k) {
            double px = f[0] + rng.Range(-1, 1) * f[2] * 0.8, py = f[1] + rng.Range(-1, 1) * f[2] * 0.6;
            double r = f[2] * rng.Range(0.18, 0.3);
            Rgb pink = Mix(Hex(0xf7b8c8), Hex(0xfde8ee), rng.RangeF(0, 1));
            if (rng.Chance(0.2)) pink = Hex(0xe890a8);
            for (int p = 0; p < 5; ++p) {
                // 1.2566 is a fifth of a turn; the jitter keeps the five petals from looking
                // stamped.
                double a = p * 1.2566 + rng.Range(0, 0.3);
                cairo_arc(cr, px + std::cos(a) * r * 0.55, py + std::sin(a) * r * 0.55, r * 0.55, 0, 6.2832);
                cairo_set_source_rgba(cr, pink.r, pink.g, pink.b, 0.95);
                cairo_fill(cr);
            }
            cairo_arc(cr, px, py, r * 0.22, 0, 6.2832);
            cairo_set_source_rgb(cr, 0.85, 0.35, 0.45);
            cairo_fill(cr);
        }
    }
    // Petals drifting down over the water.
    for (int i = 0; i < 160; ++i) {
        double x = rng.Range(0, w), y = rng.Range(60, h), r = rng.Range(1.2, 3.2);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.Range(0, 3.14));
        cairo_scale(cr, r, r * 0.55);
        cairo_arc(cr, 0, 0, 1, 0, 6.2832);
        // Cairo has already transformed the path, so it stays a tilted ellipse of r by 0.55 r when
        // filled after the restore.
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0.98, 0.8, 0.86, 0.85);
        cairo_fill(cr);
    }
    layer.CompositeOnto(canvas);
    canvas.Vignette(0.25f);
    canvas.Grain(seed, 0.012f);
}

}  // namespace forge::pictures
