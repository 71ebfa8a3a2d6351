// Conifers: one ragged silhouette of drooping bough tips up a thin trunk, lit on one side.
#include "flora.h"

#include <cmath>
#include <vector>

namespace forge::pictures {

namespace {

// One sawtooth of the outline in absolute canvas coordinates: the outer tip, then the inner notch
// below it where the next bough begins.
struct Bough {
    double tipX, tipY, notchX, notchY;
};

// The tips of one side, from the apex down; side is +1 (right) or -1 (left).
std::vector<Bough> Side(double x, double top, double height, double width, int tiers, double side, Rng& rng) {
    std::vector<Bough> boughs;
    // The tiers share the upper 90% of the height; the rest is left for the trunk.
    double tierH = height * 0.9 / tiers;
    for (int i = 1; i <= tiers; ++i) {
        double f = static_cast<double>(i) / tiers;
        // The reach widens quickly near the apex and then more slowly. At the lowest tier of a
        // tree 40 wide it is 20 times 0.72 to 1.12, or 14.4 to 22.4, so a tip may pass the nominal
        // half width.
        double half = width * 0.5 * (0.1 + 0.9 * std::pow(f, 0.85)) * rng.Range(0.72, 1.12);
        double y = top + f * height * 0.9 + rng.Range(-0.15, 0.25) * tierH;
        double droop = height * 0.025 * f;
        // Each bough takes three random draws: reach, height and notch. Adding or reordering draws
        // changes everything later drawn from the same generator.
        boughs.push_back(
            {x + side * half, y + droop, x + side * half * rng.Range(0.25, 0.45), y + tierH * 0.45});
    }
    return boughs;
}

// A line to (x1, y1) bristling with needles when it is long enough to show them.
void Needles(cairo_t* cr, double x1, double y1) {
    double x0, y0;
    // Starts from the path's current point, so the caller must have begun the path.
    cairo_get_current_point(cr, &x0, &y0);
    double dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    // One segment per 5 pixels, up to 8. Lines under 10 pixels stay straight, and that early
    // return also keeps a zero length out of the divisions below.
    int n = static_cast<int>(std::min(8.0, len / 5));
    if (n < 2) {
        cairo_line_to(cr, x1, y1);
        return;
    }
    double nx = -dy / len, ny = dx / len, amp = std::min(2.5, len * 0.05);
    for (int i = 1; i < n; ++i) {
        // Odd points stick out by the full amplitude and even ones dip back by 0.3 of it. A
        // 22-pixel line has 4 segments with offsets 1.1, -0.33 and 1.1.
        double f = static_cast<double>(i) / n, o = (i % 2 ? amp : -amp * 0.3);
        cairo_line_to(cr, x0 + dx * f + nx * o, y0 + dy * f + ny * o);
    }
    cairo_line_to(cr, x1, y1);
}

// Traces one closed outline: down the right side from the apex, round the trunk's foot and up the
// left. It makes no random draws, so calling it again with the same boughs gives the same shape
// for clipping.
void TreePath(cairo_t* cr, double x, double baseY, double height, const std::vector<Bough>& right,
              const std::vector<Bough>& left, double width) {
    double top = baseY - height;
    cairo_move_to(cr, x, top);
    for (const Bough& b : right) {
        cairo_line_to(cr, b.tipX, b.tipY);
        Needles(cr, b.notchX, b.notchY);
    }
    double trunk = std::max(0.6, width * 0.05);
    cairo_line_to(cr, x + trunk, baseY - height * 0.05);
    cairo_line_to(cr, x + trunk, baseY);
    cairo_line_to(cr, x - trunk, baseY);
    cairo_line_to(cr, x - trunk, baseY - height * 0.05);
    // The left boughs were built from the top down, so they are walked backwards, notch before
    // tip. Testing before the decrement lets the unsigned index stop at 0.
    for (size_t i = left.size(); i-- > 0;) {
        cairo_line_to(cr, left[i].notchX, left[i].notchY);
        Needles(cr, left[i].tipX, left[i].tipY);
    }
    cairo_close_path(cr);
}

}  // namespace

void DrawConifer(cairo_t* cr, double x, double baseY, double height, double width, Rgb colour, Rng& rng) {
    // A lightSide and snow of 0 skip both extra passes, leaving a flat silhouette.
    DrawLitConifer(cr, x, baseY, height, width, colour, colour, 0, 0, rng);
}

void DrawLitConifer(cairo_t* cr, double x, double baseY, double height, double width, Rgb dark, Rgb lit,
                    float lightSide, float snow, Rng& rng) {
    // Tier count follows the proportions: height 200 and width 80 give 200 / 12.8, cut to 15. The
    // floor of 1.5 keeps very narrow trees from dividing by almost nothing.
    int tiers = static_cast<int>(std::clamp(height / std::max(1.5, width * 0.16), 5.0, 24.0));
    double top = baseY - height;
    // Both sides are built once and reused for the fill, the clip and the snow, so the three line
    // up. Right comes before left in the random sequence.
    std::vector<Bough> right = Side(x, top, height, width, tiers, 1, rng);
    std::vector<Bough> left = Side(x, top, height, width, tiers, -1, rng);
    TreePath(cr, x, baseY, height, right, left, width);
    cairo_set_source_rgb(cr, dark.r, dark.g, dark.b);
    cairo_fill(cr);
    if (lightSide != 0) {
        // The lit side fades in toward its outer edge.
        cairo_save(cr);
        // cairo_fill has consumed the path, so it is traced again. The clip confines the paint to
        // the tree, and the restore afterwards lifts it.
        TreePath(cr, x, baseY, height, right, left, width);
        cairo_clip(cr);
        double edge = x + (lightSide > 0 ? width * 0.5 : -width * 0.5);
        // Starts a little past the trunk on the shaded side: for x = 100, width 40 and light from
        // the right it runs from 96 to 120. The sign of lightSide picks the side, its size the
        // opacity at the edge.
        cairo_pattern_t* ramp = cairo_pattern_create_linear(x - (edge - x) * 0.2, 0, edge, 0);
        cairo_pattern_add_color_stop_rgba(ramp, 0, lit.r, lit.g, lit.b, 0);
        cairo_pattern_add_color_stop_rgba(ramp, 1, lit.r, lit.g, lit.b, std::fabs(lightSide));
        cairo_set_source(cr, ramp);
        cairo_paint(cr);
        cairo_pattern_destroy(ramp);
        cairo_restore(cr);
    }
    if (snow > 0) {
        // Snow lies along the upper face of each bough.
        cairo_set_source_rgba(cr, 0.93, 0.95, 1.0, snow);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The stroke thickens with the tier spacing: height 200 with 15 tiers gives 12 * 0.16 =
        // 1.92 pixels.
        cairo_set_line_width(cr, std::max(0.6, height * 0.9 / tiers * 0.16));
        for (const std::vector<Bough>* side : {&right, &left})
            for (const Bough& b : *side) {
                // The stroke starts 35% of the way from notch to tip and stops 10% short of the
                // tip, lifted slightly to sit on the bough.
                double mx = b.notchX + (b.tipX - b.notchX) * 0.35, my = b.notchY + (b.tipY - b.notchY) * 0.35;
                cairo_move_to(cr, mx, my - 0.4);
                cairo_line_to(cr, b.tipX - (b.tipX - b.notchX) * 0.1, b.tipY - 0.6);
                cairo_stroke(cr);
            }
    }
}

}  // namespace forge::pictures

namespace forge::pictures {

namespace {

// Point and tangent on a quadratic Bezier.
void Bezier(double x0, double y0, double cx, double cy, double x1, double y1, double t, double& x, double& y,
            double& tx, double& ty) {
    double a = 1 - t;
    x = a * a * x0 + 2 * a * t * cx + t * t * x1;
    y = a * a * y0 + 2 * a * t * cy + t * t * y1;
    // The tangent is the curve's derivative and not of unit length; callers divide by its length
    // where they need a direction.
    tx = 2 * a * (cx - x0) + 2 * t * (x1 - cx);
    ty = 2 * a * (cy - y0) + 2 * t * (y1 - cy);
}

void Frond(cairo_t* cr, double x, double y, double angle, double length, Rgb dark, Rgb lit, Rng& rng) {
    // The spine arcs out and droops under its own weight.
    double ex = x + std::cos(angle) * length, ey = y + std::sin(angle) * length * 0.6 + length * 0.45;
    // The control point is raised and the end lowered, which makes the arch. With angle 0 and
    // length 100 from the origin, the control is (55, -25) and the end (100, 45), y pointing down.
    double cx = x + std::cos(angle) * length * 0.55, cy = y + std::sin(angle) * length * 0.55 - length * 0.25;
    int leaflets = 26;
    for (int side = -1; side <= 1; side += 2) {
        // Starting at 2 leaves the base of the spine bare.
        for (int i = 2; i < leaflets; ++i) {
            double t = static_cast<double>(i) / leaflets, px, py, tx, ty;
            Bezier(x, y, cx, cy, ex, ey, t, px, py, tx, ty);
            double len = std::sqrt(tx * tx + ty * ty);
            tx /= len;
            ty /= len;
            // Leaflets hang from the spine, longest in the middle.
            double l = length * 0.3 * std::sin(3.14159 * std::min(1.0, t * 1.15)) * rng.Range(0.8, 1.1);
            // The normal flips with `side`, so the two passes grow leaflets on opposite sides of
            // the spine.
            double nx = -ty * side, ny = tx * side;
            // The leaflet leans outward and toward the frond's tip, and the extra half length
            // added to y makes it hang.
            double lx = px + (nx * 0.6 + tx * 0.5) * l, ly = py + (ny * 0.6 + ty * 0.5) * l + l * 0.5;
            double w = length * 0.022;
            // Each leaflet a slim blade with a curved edge, shaded from its lit upper edge to its
            // shadowed lower one, a fold line down its middle, and a few tips browned by the sun.
            double mx = (px + lx) * 0.5 + nx * l * 0.06 - tx * l * 0.05, my = (py + ly) * 0.5 - l * 0.08;
            cairo_move_to(cr, px - tx * w, py - ty * w);
            cairo_curve_to(cr, mx - tx * w, my - ty * w, lx, ly, lx, ly);
            cairo_curve_to(cr, lx, ly, mx + tx * w * 2, my + ty * w * 2, px + tx * w * 3, py + ty * w * 3);
            cairo_close_path(cr);
            // Picks the leaflets on the spine's upper side. For a frond pointing right the cosine
            // is positive, so side -1 is lit, and its normal points up the canvas; for one
            // pointing left it is side +1.
            bool sunny = side * std::cos(angle) < 0;
            Rgb c = sunny ? lit : dark;
            c = Mix(c, dark, static_cast<float>(rng.Range(0, 0.35)));
            if (rng.Chance(0.03)) c = Mix(c, Rgb{0.62f, 0.55f, 0.25f}, 0.45f);
            cairo_pattern_t* blade = cairo_pattern_create_linear(px, py, lx, ly);
            Rgb tip = Mix(c, Rgb{0.85f, 0.95f, 0.55f}, sunny ? 0.35f : 0.1f);
            cairo_pattern_add_color_stop_rgb(blade, 0, c.r * 0.75, c.g * 0.75, c.b * 0.75);
            cairo_pattern_add_color_stop_rgb(blade, 0.5, c.r, c.g, c.b);
            cairo_pattern_add_color_stop_rgb(blade, 1, tip.r, tip.g, tip.b);
            cairo_set_source(cr, blade);
            cairo_fill(cr);
            cairo_pattern_destroy(blade);
            cairo_move_to(cr, px, py);
            cairo_line_to(cr, mx, my);
            cairo_line_to(cr, lx, ly);
            cairo_set_source_rgba(cr, dark.r * 0.6, dark.g * 0.6, dark.b * 0.6, 0.5);
            cairo_set_line_width(cr, w * 0.5);
            cairo_stroke(cr);
        }
    }
    // The spine goes on last to cover the leaflets' roots. Cairo has only cubic curves, so the
    // control points sit about two thirds of the way from each end toward the quadratic's control,
    // closely matching the curve the leaflets follow.
    cairo_set_line_width(cr, length * 0.02);
    cairo_set_source_rgb(cr, dark.r * 0.8, dark.g * 0.8, dark.b * 0.8);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + (cx - x) * 0.66, y + (cy - y) * 0.66, ex + (cx - ex) * 0.66, ey + (cy - ey) * 0.66,
                   ex, ey);
    cairo_stroke(cr);
}

}  // namespace

void DrawPalm(cairo_t* cr, double x, double baseY, double height, double lean, Rgb trunk, Rgb frond,
              Rgb frondLit, Rng& rng) {
    double topX = x + lean, topY = baseY - height;
    // The control point lies almost above the root, so the trunk rises nearly upright and does
    // most of its leaning higher up.
    double cx = x + lean * 0.15, cy = baseY - height * 0.55;
    // Trunk: stacked rings, each a little narrower, darker on the shaded side.
    int rings = 34;
    // Rings go from the root upward, each overlapping the one before it.
    for (int i = 0; i < rings; ++i) {
        double t = static_cast<double>(i) / rings, px, py, tx, ty;
        Bezier(x, baseY, cx, cy, topX, topY, t, px, py, tx, ty);
        // Half the trunk's width: for a palm 200 high, 9 pixels at the root and about 5.5 at the
        // last ring.
        double w = height * (0.045 - 0.018 * t);
        double len = std::sqrt(tx * tx + ty * ty);
        double nx = -ty / len, ny = tx / len;
        // A quarter more than an even share of the height, so neighbouring rings overlap and no
        // gaps open along the bend.
        double step = height / rings * 1.25;
        cairo_save(cr);
        cairo_translate(cr, px, py);
        // Turns the axes so that local -y follows the trunk upward; where the trunk is vertical
        // the angle is 0.
        cairo_rotate(cr, std::atan2(ny, nx));
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, -w, 0, w);
        Rgb light = Mix(trunk, Rgb{1, 0.95f, 0.85f}, 0.25f), dark = trunk * 0.55f;
        cairo_pattern_add_color_stop_rgb(shade, 0, dark.r, dark.g, dark.b);
        cairo_pattern_add_color_stop_rgb(shade, 0.6, light.r, light.g, light.b);
        cairo_pattern_add_color_stop_rgb(shade, 1, trunk.r * 0.8, trunk.g * 0.8, trunk.b * 0.8);
        cairo_set_source(cr, shade);
        cairo_move_to(cr, -w, 0);
        // The upper edge is 5% wider than the lower, so each ring juts out a little and the
        // outline looks notched.
        cairo_line_to(cr, -w * 1.05, -step);
        cairo_line_to(cr, w * 1.05, -step);
        cairo_line_to(cr, w, 0);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(shade);
        cairo_restore(cr);
    }
    // Coconuts under the crown, then the fronds all round.
    for (int i = 0; i < 4; ++i) {
        // Each nut round and glossy, lit from above.
        const double bunch[4][2] = {{-0.9, -0.2}, {0.9, -0.1}, {0.1, 0.8}, {-0.1, -0.9}};
        double nr = height * 0.021;
        // Offsets are multiples of the nut's radius, so the bunch keeps its shape at any palm
        // size, with a small random shift.
        double nx = topX + bunch[i][0] * nr * 1.5 + rng.Range(-0.1, 0.1) * nr;
        double ny = topY + height * 0.035 + bunch[i][1] * nr * 1.3 + rng.Range(-0.1, 0.1) * nr;
        cairo_arc(cr, nx, ny, nr, 0, 6.2832);
        // The inner circle of the gradient sits up and to the left of the centre, which puts the
        // highlight there.
        cairo_pattern_t* nut =
            cairo_pattern_create_radial(nx - nr * 0.3, ny - nr * 0.4, nr * 0.1, nx, ny, nr);
        cairo_pattern_add_color_stop_rgb(nut, 0, 0.62, 0.52, 0.25);
        cairo_pattern_add_color_stop_rgb(nut, 0.5, 0.4, 0.3, 0.12);
        cairo_pattern_add_color_stop_rgb(nut, 1, 0.18, 0.12, 0.05);
        cairo_set_source(cr, nut);
        cairo_fill(cr);
        cairo_pattern_destroy(nut);
    }
    int fronds = 11;
    for (int i = 0; i < fronds; ++i) {
        // Spreads the fronds from left, through straight up at i = 5, to right. Each shifts by up
        // to 0.3 of the spacing, so neighbours can close up but not change places.
        double a = -3.14159 + 3.14159 * (i + rng.Range(-0.3, 0.3)) / (fronds - 1);
        double len = height * rng.Range(0.38, 0.5);
        // Drawn after the trunk and nuts, so the fronds hang in front of both.
        Frond(cr, topX, topY, a, len, frond, frondLit, rng);
    }
}

}  // namespace forge::pictures
