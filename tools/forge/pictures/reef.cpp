// A coral reef in clear tropical water: light shafts from the surface, corals, fans and fish.
#include <cmath>
#include <vector>

#include "noise.h"
#include "random.h"
#include "scenes.h"
#include "sky.h"
#include "vector_layer.h"

namespace forge::pictures {

namespace {

constexpr Rgb kWater = Hex(0x0a4f8a);
// Growth kinds by share: staghorn, fans and domes common, tube sponges rarer.
constexpr int kKinds[10] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 3};

// Colours sink toward the water's blue with distance.
Rgb Underwater(Rgb c, float distance) {
    // The distance is a share of water colour, not a length; callers may pass values below 0,
    // which clamp to the plain colour.
    return Mix(c, kWater * 1.1f, Clamp01(distance));
}

// Strokes one curved segment in the current source, then recurses from its end with shorter,
// thinner children until depth 0 adds a coloured tip. Starting at depth 3 this makes between 15
// and 40 segments. The tip colour is left as the source on return.
void Branch(cairo_t* cr, double x, double y, double angle, double length, double width, int depth, Rgb tip,
            Rng& rng) {
    double ex = x + std::cos(angle) * length, ey = y + std::sin(angle) * length;
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + std::cos(angle + 0.3) * length * 0.4, y + std::sin(angle + 0.3) * length * 0.4,
                   ex - std::cos(angle - 0.2) * length * 0.3, ey - std::sin(angle - 0.2) * length * 0.3, ex,
                   ey);
    cairo_stroke(cr);
    if (depth == 0) {
        cairo_set_source_rgb(cr, tip.r, tip.g, tip.b);
        cairo_arc(cr, ex, ey, width * 0.55, 0, 6.2832);
        cairo_fill(cr);
        return;
    }
    // A child's tips replace the source, so the branch pattern is held by its own reference and
    // set again before each child; the destroy after the loop releases that reference.
    cairo_pattern_t* keep = cairo_pattern_reference(cairo_get_source(cr));
    int kids = 2 + (rng.Chance(0.3) ? 1 : 0);
    for (int i = 0; i < kids; ++i) {
        double a = angle + rng.Range(-0.7, 0.7);
        // Branches bend back toward the light.
        a = a * 0.8 + (-1.5708) * 0.2;
        cairo_set_source(cr, keep);
        Branch(cr, ex, ey, a, length * rng.Range(0.6, 0.85), width * 0.78, depth - 1, tip, rng);
    }
    cairo_pattern_destroy(keep);
}

// A gorgonian fan: a lattice of thin branches spreading in one plane.
void SeaFan(cairo_t* cr, double x, double y, double size, Rgb colour, Rng& rng) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, 0.9);
    for (int i = 0; i < 90; ++i) {
        // The triangular draw bunches branches around the vertical, at most 1.2 radians to either
        // side.
        double a = -1.5708 + rng.Triangle(-1.2, 1.2);
        double r0 = rng.Range(0, 0.3) * size, r1 = r0 + rng.Range(0.3, 0.8) * size;
        // Branches that start further out are thinner, down to 70 percent of the full width, but
        // never under 0.6 pixels.
        cairo_set_line_width(cr, std::max(0.6, size * 0.012 * (1 - r0 / size)));
        double wob = rng.Range(-0.2, 0.2);
        cairo_move_to(cr, x + std::cos(a) * r0 * 0.8, y + std::sin(a) * r0);
        // The control points swing to opposite sides of the angle, giving each branch a slight S
        // bend.
        cairo_curve_to(cr, x + std::cos(a + wob) * (r0 + r1) * 0.4, y + std::sin(a + wob) * (r0 + r1) * 0.5,
                       x + std::cos(a - wob) * r1 * 0.75, y + std::sin(a - wob) * r1 * 0.9,
                       x + std::cos(a) * r1 * 0.85, y + std::sin(a) * r1);
        cairo_stroke(cr);
    }
}

// Drawn in a unit space centred on (x, y) and scaled by len, facing right with the nose at 0.5 and
// the tail tips at -0.62. Swimming left is a mirror image. The outer save and restore keep the
// transform from reaching the caller.
void Fish(cairo_t* cr, double x, double y, double len, bool left, Rgb body, Rgb fin, int stripes,
          Rgb stripe) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (left) cairo_scale(cr, -1, 1);
    cairo_scale(cr, len, len);
    cairo_set_source_rgb(cr, fin.r, fin.g, fin.b);
    cairo_move_to(cr, -0.38, 0);
    cairo_line_to(cr, -0.62, -0.22);
    cairo_line_to(cr, -0.56, 0);
    cairo_line_to(cr, -0.62, 0.22);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, -0.15, -0.15);
    cairo_curve_to(cr, -0.05, -0.4, 0.15, -0.3, 0.2, -0.15);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Only the path is built under the squashed scale; restoring before the fill leaves the
    // gradient in the fish's own units.
    cairo_save(cr);
    cairo_scale(cr, 0.5, 0.2);
    cairo_arc(cr, 0, 0, 1, 0, 6.2832);
    cairo_restore(cr);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, -0.2, 0, 0.2);
    cairo_pattern_add_color_stop_rgb(shade, 0, body.r * 1.15, body.g * 1.15, body.b * 1.15);
    cairo_pattern_add_color_stop_rgb(shade, 1, body.r * 0.6, body.g * 0.6, body.b * 0.6);
    cairo_set_source(cr, shade);
    // The body path is kept because the stripes use it as their clip. Without stripes it has to be
    // cleared, or the eye's arc would be joined to it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    if (stripes > 0) {
        cairo_save(cr);
        cairo_clip(cr);
        cairo_set_source_rgb(cr, stripe.r, stripe.g, stripe.b);
        for (int i = 0; i < stripes; ++i) {
            // Three stripes fall at 0.25, 0.03 and -0.19. They are taller than the body, and the
            // clip trims them to its outline.
            double sx = 0.25 - i * 0.22;
            cairo_rectangle(cr, sx - 0.04, -0.3, 0.08, 0.6);
        }
        cairo_fill(cr);
        cairo_restore(cr);
    } else {
        cairo_new_path(cr);
    }
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.08);
    cairo_arc(cr, 0.33, -0.04, 0.035, 0, 6.2832);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

// Writes the water, distant reef and sand straight to the canvas, then draws fish and corals
// through one vector layer, composited twice. Bubbles and finishing effects go on top.
void PaintCoralReef(Canvas& canvas, uint32_t seed) {
    const int w = canvas.Width(), h = canvas.Height();
    VerticalGradient(
        canvas, Ramp({{0, Hex(0x5fd6e6)}, {0.25f, Hex(0x1f9fcb)}, {0.7f, Hex(0x0b5a96)}, {1, Hex(0x06305e)}}),
        0, h);
    // The rippled surface seen from below.
    for (int y = 0; y < 46; ++y)
        for (int x = 0; x < w; ++x) {
            // Dividing x by 26 and y by 9 makes wide, flat cells, as a surface seen at a shallow
            // angle.
            Cell c = Worley(x / 26.0, y / 9.0 + 0.3 * Noise(x / 40.0, y / 20.0, seed), seed + 1);
            // The reversed edges give 1 on a cell border and 0 once the two distances differ by
            // 0.12, leaving a bright net that fades out by row 46.
            float net = Smoothstep(0.12f, 0.0f, c.f2 - c.f1) * (1 - y / 46.0f);
            canvas.At(x, y) += Rgb{0.6f, 0.9f, 0.95f} * (net * 0.6f);
        }
    // Shafts of light slanting down from the surface.
    canvas.ForEach([&](double x, double y, Rgb& p) {
        // Points along a line that moves 35 pixels right per 100 down share one value, and the
        // noise's second coordinate is fixed, so each shaft keeps its brightness along its slant.
        double across = x - (y * 0.35);
        float beams = Smoothstep(0.1f, 0.7f, Fbm(across / 38.0, 0.5, seed + 2, 3)) * 0.7f +
                      Smoothstep(0.3f, 0.8f, Fbm(across / 11.0, 2.5, seed + 3, 2)) * 0.3f;
        // Light drops to 37 percent for each 300 rows of depth.
        float fall = std::exp(-static_cast<float>(y) / 300.0f);
        p += Rgb{0.55f, 0.85f, 0.9f} * (beams * fall * 0.35f);
    });

    // Distant reef: hazy knolls across the middle.
    for (int x = 0; x < w; ++x) {
        // The broad noise shapes the knolls; the fine noise is cut at zero so it only adds bumps
        // upward.
        double top =
            300 - 60 * Fbm(x / 160.0, 1, seed + 4, 5) - 18 * std::max(0.0f, Fbm(x / 18.0, 3, seed + 5, 3));
        for (int y = static_cast<int>(top); y < h; ++y) {
            float tex = Fbm(x / 12.0, y / 12.0, seed + 6, 3);
            float knob = Smoothstep(0.2f, 0.6f, Fbm(x / 9.0, y / 7.0, seed + 18, 3));
            // The haze starts at 0.6 on the crest and thins by 0.1 for every 90 rows below it.
            Rgb c = Underwater(Mix(Hex(0x5a6f8a), Hex(0x8a6a8a), knob) * (0.85f + 0.3f * tex),
                               0.6f - static_cast<float>((y - top) / 900));
            // The first row is blended by the part of it below the edge: a top of 250.3 gives row
            // 250 an opacity of 0.7, and the rows under it are solid.
            canvas.Blend(x, y, c, Clamp01(static_cast<float>(y + 1 - top)));
        }
    }
    // Sand floor with dancing caustics.
    for (int y = 360; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double top = 372 + 14 * Fbm(x / 120.0, 0, seed + 7, 3);
            if (y + 1 < top) continue;
            // Stands in for perspective: caustic cells grow from about 10 pixels wide at row 360
            // to 36 at row 510.
            double depth = (y - 360) / 150.0 + 0.4;
            // Bending the coordinates with noise before the cell lookup turns straight cell
            // borders into wavering lines.
            double wx = x + 14 * Fbm(x / 50.0, y / 30.0, seed + 15, 3),
                   wy = y + 8 * Fbm(x / 50.0 + 4, y / 30.0, seed + 16, 3);
            Cell c = Worley(wx / (26.0 * depth), wy / (10.0 * depth), seed + 8);
            float caustic = Smoothstep(0.14f, 0.0f, c.f2 - c.f1) *
                            (0.4f + 0.6f * Clamp01(0.5f + Fbm(x / 70.0, y / 40.0, seed + 17, 2)));
            Rgb sand =
                Mix(Hex(0xb9c6b8), Hex(0xe3dcc0), Clamp01(0.5f + Fbm(x / 30.0, y / 10.0, seed + 9, 3)));
            // The water's share falls from 0.55 at row 360 to about 0.18 at row 510, so nearer
            // sand is paler. The caustic light is added afterwards and is not tinted.
            sand = Underwater(sand, 0.55f - static_cast<float>((y - 360) / 400.0)) +
                   Rgb{0.35f, 0.45f, 0.4f} * (caustic * 0.25f);
            canvas.Blend(x, y, sand, Clamp01(static_cast<float>(y + 1 - top)));
        }

    // Everything below draws from this one sequence, so an extra draw anywhere changes all that
    // comes after it.
    Rng rng(seed + 10);
    VectorLayer layer(w, h);
    cairo_t* cr = layer.Cr();
    // A far school of small fish, faded into the blue.
    for (int i = 0; i < 70; ++i) {
        // The square root keeps the school evenly spread instead of crowded at its centre.
        double a = rng.Range(0, 6.2832), r = std::sqrt(rng.Uniform());
        double fx = 470 + 110 * r * std::cos(a), fy = 150 + 45 * r * std::sin(a);
        Fish(cr, fx, fy, rng.Range(9, 13), true, Underwater(Hex(0xc8d8e8), 0.45f),
             Underwater(Hex(0x9ab0c8), 0.5f), 0, {});
    }
    layer.CompositeOnto(canvas);
    // Without clearing, the far school would be composited again along with the corals.
    layer.Clear();

    // Corals on the reef, back to front.
    struct Growth {
        double x, y, size;
        int kind;
        Rgb colour;
    };
    std::vector<Growth> reef;
    const Rgb palette[] = {Hex(0xff7a4a), Hex(0xb94fc4), Hex(0xffc24a),
                           Hex(0xe8506e), Hex(0x4fd0b0), Hex(0xff9ec0)};
    for (int i = 0; i < 80; ++i) {
        // The square root favours the foreground: a draw of 0.25 already lands at y 415 in the
        // range 300 to 530.
        double y = 300 + 230 * std::sqrt(rng.Uniform());
        // Size follows y to suggest nearness: 18 to 36 at y 300, and 87 to 174 at y 530. A braced
        // list is evaluated left to right, so the draws keep a fixed order.
        reef.push_back({rng.Range(-20, w + 20), y, (y - 240) * rng.Range(0.3, 0.6), kKinds[rng.Int(10)],
                        palette[rng.Int(6)]});
    }
    // Lower on the canvas means nearer, so ascending y lets near corals cover far ones.
    std::sort(reef.begin(), reef.end(), [](const Growth& a, const Growth& b) { return a.y < b.y; });
    for (const Growth& g : reef) {
        // About 0.58 for the farthest corals, and slightly negative for the nearest, which
        // Underwater clamps to no tint.
        float haze = 0.5f - static_cast<float>((g.y - 330) / 380);
        Rgb c = Underwater(g.colour, haze);
        Rgb dark = c * 0.55f;
        if (g.kind == 0) {  // branching staghorn
            for (int k = 0; k < 4; ++k) {
                // Set for every stem because the previous Branch call ended on the tip colour.
                cairo_set_source_rgb(cr, dark.r, dark.g, dark.b);
                Branch(cr, g.x + rng.Range(-0.3, 0.3) * g.size, g.y, -1.5708 + rng.Range(-0.6, 0.6),
                       g.size * 0.35, g.size * 0.08, 3, c, rng);
            }
        } else if (g.kind == 1) {  // sea fan
            SeaFan(cr, g.x, g.y, g.size * 1.1, c, rng);
        } else if (g.kind == 2) {  // brain coral dome
            cairo_save(cr);
            cairo_translate(cr, g.x, g.y);
            cairo_scale(cr, g.size * 0.5, g.size * 0.32);
            // With y pointing down, angles from pi to 2 pi trace the upper half, and closing the
            // path gives the dome its flat base.
            cairo_arc(cr, 0, 0, 1, 3.1416, 6.2832);
            cairo_close_path(cr);
            cairo_restore(cr);
            // The gradient is in canvas coordinates, which is why the dome's scale is restored
            // first. Its small inner circle sits up and to the left, placing the highlight there.
            cairo_pattern_t* dome = cairo_pattern_create_radial(g.x - g.size * 0.15, g.y - g.size * 0.25, 1,
                                                                g.x, g.y - g.size * 0.1, g.size * 0.55);
            Rgb lit = Mix(c, Rgb{1, 1, 0.9f}, 0.25f);
            cairo_pattern_add_color_stop_rgb(dome, 0, lit.r, lit.g, lit.b);
            cairo_pattern_add_color_stop_rgb(dome, 1, dark.r, dark.g, dark.b);
            cairo_set_source(cr, dome);
            cairo_fill(cr);
            cairo_pattern_destroy(dome);
            // Meandering grooves.
            cairo_set_source_rgba(cr, dark.r * 0.7, dark.g * 0.7, dark.b * 0.7, 0.6);
            cairo_set_line_width(cr, std::max(0.6, g.size * 0.015));
            for (int k = 0; k < 9; ++k) {
                // Nine nested arcs, from 0.046 to 0.414 of the size, all inside the dome's half
                // width of 0.5.
                double r = g.size * 0.46 * (k + 1) / 10.0;
                cairo_save(cr);
                cairo_translate(cr, g.x, g.y);
                // The same flattening as the dome, 0.32 / 0.5.
                cairo_scale(cr, 1, 0.64);
                // Starting after pi and stopping before 2 pi ends the grooves just above the base.
                for (double a = 3.3; a < 6.1; a += 0.05) {
                    double rr = r * (1 + 0.06 * std::sin(a * 23 + k * 2.1));
                    // The exact comparison holds on the first pass because the loop starts from
                    // the same literal; later points extend the line.
                    if (a == 3.3)
                        cairo_move_to(cr, std::cos(a) * rr, std::sin(a) * rr);
                    else
                        cairo_line_to(cr, std::cos(a) * rr, std::sin(a) * rr);
                }
                // Restoring before the stroke keeps the pen round, so the groove's width is even.
                cairo_restore(cr);
                cairo_stroke(cr);
            }
        } else {  // tube sponges
            for (int k = 0; k < 3; ++k) {
                double tx = g.x + (k - 1) * g.size * 0.18, th = g.size * rng.Range(0.5, 0.9),
                       tw = g.size * 0.09;
                // The gradient runs across the tube with its brightest stop left of the middle,
                // which makes the flat shape look round.
                cairo_pattern_t* tube = cairo_pattern_create_linear(tx - tw, 0, tx + tw, 0);
                cairo_pattern_add_color_stop_rgb(tube, 0, dark.r, dark.g, dark.b);
                cairo_pattern_add_color_stop_rgb(tube, 0.35, c.r, c.g, c.b);
                cairo_pattern_add_color_stop_rgb(tube, 1, dark.r * 0.8, dark.g * 0.8, dark.b * 0.8);
                cairo_set_source(cr, tube);
                cairo_move_to(cr, tx - tw * 0.8, g.y);
                // The top is wider than the foot, so the tube flares upward.
                cairo_line_to(cr, tx - tw, g.y - th);
                cairo_line_to(cr, tx + tw, g.y - th);
                cairo_line_to(cr, tx + tw * 0.8, g.y);
                cairo_close_path(cr);
                cairo_fill(cr);
                cairo_pattern_destroy(tube);
                cairo_save(cr);
                cairo_translate(cr, tx, g.y - th);
                // A flattened dark ellipse over the top edge reads as the tube's open mouth.
                cairo_scale(cr, tw, tw * 0.35);
                cairo_arc(cr, 0, 0, 1, 0, 6.2832);
                cairo_restore(cr);
                cairo_set_source_rgb(cr, dark.r * 0.4, dark.g * 0.4, dark.b * 0.4);
                cairo_fill(cr);
            }
        }
    }
    // Reef fish: yellow tangs, striped angelfish, a pair of clownfish.
    for (int i = 0; i < 9; ++i) {
        // Lower fish are drawn larger: 10 to 15 pixels long at y 200, and 32 to 48 at y 420.
        double fy = rng.Range(200, 420), len = (fy - 100) * rng.Range(0.1, 0.15);
        // Cycling through the kinds gives three fish of each; only kind 0 has no stripes.
        int kind = i % 3;
        Rgb body = kind == 0 ? Hex(0xffd21e) : (kind == 1 ? Hex(0x3a6ad8) : Hex(0xff7a1e));
        Rgb fin = kind == 0 ? Hex(0xf0b000) : (kind == 1 ? Hex(0xffd84a) : Hex(0xf06010));
        Fish(cr, rng.Range(40, w - 40), fy, len, rng.Chance(0.5), body, fin, kind == 0 ? 0 : 3,
             kind == 1 ? Hex(0x1a2a60) : Hex(0xffffff));
    }
    layer.CompositeOnto(canvas);
    // Rising bubbles.
    for (int i = 0; i < 28; ++i) {
        // The column climbs 15 pixels per bubble, from about y 440 to y 35, while drifting some 22
        // pixels to the right.
        double bx = 120 + rng.Range(-12, 12) + i * 0.8, by = 440 - i * 15.0 + rng.Range(-4, 4),
               r = rng.Range(1.5, 4.5);
        canvas.Disc(bx, by, r, Hex(0xbfefff), 0.35f);
        // A small bright disc up and to the left serves as the glint, scaled with the bubble.
        canvas.Disc(bx - r * 0.3, by - r * 0.3, r * 0.35, Hex(0xffffff), 0.8f);
    }
    canvas.Vignette(0.35f);
    canvas.Grain(seed, 0.012f);
}

}  // namespace forge::pictures
