// An old treasure map: an island drawn in ink and wash on stained parchment, with something in every
// corner — a galleon, a sea serpent, a whale, a compass rose, mountains, forests, a lagoon, a wreck, a
// skull rock and the trail to the red cross.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "noise.h"
#include "random.h"
#include "scenes.h"
#include "vector_layer.h"

namespace forge::pictures {

namespace {

// Paints a whole picture in two stages: a per-pixel pass colours paper, sea and land, then cairo
// drawings gather on a vector layer that is composited over it before the finishing passes.
// LandField links the two stages, since the wash, the mountains, the trees and the waves all test
// the same function with the same seed and so agree on where the coast runs. The drawing helpers
// share one cairo context and its current path, so each must leave that path empty for the next.
constexpr Rgb kInk = Hex(0x3a2614);
constexpr double kIslandX = 330, kIslandY = 262;

// Above 0 on land. The main island, a small islet to the north-east and a lagoon cut into the south.
float LandField(double x, double y, uint32_t seed) {
    // Elliptical distance from the island's centre gives 1 in the middle, 0 on the ellipse and
    // negative values beyond; the noise then pushes the coast in and out.
    double dx = (x - kIslandX) / 230, dy = (y - kIslandY) / 165;
    float f = static_cast<float>(1 - std::sqrt(dx * dx + dy * dy));
    f += 0.42f * Fbm(x / 130.0, y / 130.0, seed, 4) + 0.12f * Fbm(x / 28.0, y / 28.0, seed + 1, 3);
    double ix = (x - 560) / 38, iy = (y - 92) / 26;
    // Taking the larger of the two fields joins the islet to the map without raising the main
    // island.
    f = std::max(f, static_cast<float>(0.9 - std::sqrt(ix * ix + iy * iy)) +
                        0.15f * Fbm(x / 20.0, y / 20.0, seed + 2, 3));
    // The lagoon is subtracted last so that it cuts whatever land is there. At its centre (300,
    // 360) the island ellipse alone gives about 0.39, and taking away 0.9 leaves about -0.51,
    // which is water. Outside its own ellipse it subtracts nothing.
    double lx = (x - 300) / 40, ly = (y - 360) / 26;
    f -= static_cast<float>(std::max(0.0, 1 - std::sqrt(lx * lx + ly * ly))) * 0.9f;
    return f;
}

// Inks the current path and clears it, so a shape that needs both must be filled first. The width
// is measured in the transform active at this call, not the one the path was built in.
void Stroke(cairo_t* cr, double width) {
    cairo_set_source_rgba(cr, kInk.r, kInk.g, kInk.b, 0.9);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Keeps the path so that Stroke can outline the same shape. When no Stroke follows, the caller has
// to call cairo_new_path, or the shape joins the next one drawn.
void Fill(cairo_t* cr, Rgb c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
    cairo_fill_preserve(cr);
}

void Mountain(cairo_t* cr, double x, double base, double s, Rng& rng) {
    double peak = x + rng.Range(-0.15, 0.15) * s;
    // The triangle is left open on purpose of the outline: filling closes it implicitly, while the
    // stroke inks the two slopes and leaves no line along the base.
    cairo_move_to(cr, x - s, base);
    cairo_line_to(cr, peak, base - s * 1.1);
    cairo_line_to(cr, x + s, base);
    Fill(cr, Hex(0xc8a878), 0.9);
    Stroke(cr, 1.2);
    // Hatching on the shaded east face, snow on the top.
    for (int i = 1; i < 6; ++i) {
        // Each hatch starts on the east slope and runs down and inward to just above the base. For
        // i = 3, f is 0.5, so it starts 45% of the way down the slope and ends a quarter of the
        // way from the peak to the east foot.
        double f = i / 6.0;
        cairo_move_to(cr, peak + (x + s - peak) * f * 0.9, base - s * 1.1 * (1 - f * 0.9));
        cairo_line_to(cr, peak + (x + s - peak) * f * 0.5, base - s * 0.05);
    }
    Stroke(cr, 0.6);
    // The snow comes after the hatching because it has to cover the upper ends of the first
    // hatches.
    cairo_move_to(cr, peak, base - s * 1.1);
    cairo_line_to(cr, peak - s * 0.28, base - s * 0.8);
    cairo_line_to(cr, peak - s * 0.1, base - s * 0.85);
    cairo_line_to(cr, peak + s * 0.05, base - s * 0.78);
    cairo_line_to(cr, peak + s * 0.26, base - s * 0.82);
    cairo_close_path(cr);
    Fill(cr, Hex(0xf6eedc));
    cairo_new_path(cr);
}

void Tree(cairo_t* cr, double x, double base, double s, bool palm) {
    if (palm) {
        cairo_move_to(cr, x, base);
        cairo_curve_to(cr, x + s * 0.2, base - s * 0.5, x + s * 0.1, base - s * 0.8, x + s * 0.3, base - s);
        Stroke(cr, 1.0);
        for (int i = 0; i < 5; ++i) {
            // The five angles run from -2.8 to -0.2 radians, all pointing upward since y grows
            // downward; each frond then droops to the same height, a quarter of s below the crown.
            double a = -2.8 + i * 0.65;
            cairo_move_to(cr, x + s * 0.3, base - s);
            cairo_curve_to(cr, x + s * 0.3 + std::cos(a) * s * 0.3, base - s + std::sin(a) * s * 0.4,
                           x + s * 0.3 + std::cos(a) * s * 0.55, base - s + std::sin(a) * s * 0.2 + s * 0.1,
                           x + s * 0.3 + std::cos(a) * s * 0.6, base - s + s * 0.25);
            Stroke(cr, 0.9);
        }
        return;
    }
    cairo_move_to(cr, x, base);
    cairo_line_to(cr, x, base - s * 0.4);
    Stroke(cr, 1.0);
    // The crown's lower edge is 0.34 s above the base and the trunk reaches 0.4 s, so the two
    // overlap and no gap shows.
    cairo_arc(cr, x, base - s * 0.7, s * 0.36, 0, 6.2832);
    Fill(cr, Hex(0x6a8a3a), 0.85);
    Stroke(cr, 0.9);
    cairo_new_path(cr);
}

void Galleon(cairo_t* cr, double x, double y, double s) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    cairo_move_to(cr, -1.2, -0.3);
    cairo_line_to(cr, 1.3, -0.35);
    cairo_curve_to(cr, 1.0, 0.1, 0.7, 0.25, 0, 0.25);
    cairo_curve_to(cr, -0.7, 0.25, -1.0, 0.1, -1.2, -0.3);
    cairo_close_path(cr);
    Fill(cr, Hex(0x8a5a30));
    // Cairo's save and restore leave the path alone, so the hull keeps its scaled shape while the
    // pen returns to pixel units. Stroked under the scale of 22 used below, a width of 1.2 would
    // come out 26.4 pixels thick.
    cairo_restore(cr);
    Stroke(cr, 1.2);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    for (int m = 0; m < 3; ++m) {
        double mx = -0.6 + m * 0.6, tall = m == 1 ? 1.6 : 1.25;
        cairo_move_to(cr, mx, -0.3);
        cairo_line_to(cr, mx, -0.3 - tall);
        for (int k = 0; k < 2; ++k) {
            // k = 0 is the upper sail and k = 1 the lower. On the middle mast, where tall is 1.6,
            // they span -1.9 to about -1.23 and -1.1 to about -0.43, which leaves a strip of bare
            // mast between them.
            double top = -0.4 - tall * (0.5 + 0.5 * (1 - k)) + 0.1, bot = top + tall * 0.42;
            cairo_move_to(cr, mx - 0.25, top);
            cairo_curve_to(cr, mx - 0.1, (top + bot) / 2, mx - 0.1, (top + bot) / 2, mx - 0.25, bot);
            cairo_line_to(cr, mx + 0.25, bot);
            cairo_curve_to(cr, mx + 0.4, (top + bot) / 2, mx + 0.4, (top + bot) / 2, mx + 0.25, top);
            cairo_close_path(cr);
        }
    }
    cairo_restore(cr);
    Fill(cr, Hex(0xf4ead0));
    Stroke(cr, 0.9);
    cairo_new_path(cr);
    // The 1.9 matches the top of the middle mast, 0.3 + 1.6 in hull units, so a change to the mast
    // height must be repeated here.
    cairo_move_to(cr, x, y - s * 1.9);  // a red pennant on the main mast
    cairo_line_to(cr, x + s * 0.45, y - s * 1.8);
    cairo_line_to(cr, x, y - s * 1.7);
    cairo_close_path(cr);
    Fill(cr, Hex(0xb02a1a));
    cairo_new_path(cr);
}

void CompassRose(cairo_t* cr, double x, double y, double r) {
    for (int i = 0; i < 16; ++i) {
        // Subtracting a quarter turn makes i = 0 point up the page. Multiples of 4 are the long
        // main points, the other even ones reach 0.7 r and the odd ones 0.45 r.
        double a = i * 6.2832 / 16 - 1.5708;
        double len = i % 4 == 0 ? r : (i % 2 == 0 ? r * 0.7 : r * 0.45);
        double side = a + (i % 4 == 0 ? 0.2 : 0.3);
        for (int half = 0; half < 2; ++half) {
            // Each point is two triangles mirrored about its axis, one dark and one pale, which
            // makes it look folded.
            double sa = half ? a - (side - a) : side;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + std::cos(a) * len, y + std::sin(a) * len);
            cairo_line_to(cr, x + std::cos(sa) * len * 0.25, y + std::sin(sa) * len * 0.25);
            cairo_close_path(cr);
            Fill(cr, half ? Hex(0xf0e2c0) : (i % 4 == 0 ? Hex(0xa02818) : Hex(0x5a4024)));
            Stroke(cr, 0.7);
            cairo_new_path(cr);
        }
    }
    // The hub hides the crowded centre; its radius of 0.12 r just covers the shoulders of the
    // shortest points, which lie at 0.45 * 0.25 = 0.1125 r.
    cairo_arc(cr, x, y, r * 0.12, 0, 6.2832);
    Fill(cr, Hex(0xe0b040));
    Stroke(cr, 0.8);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r * 0.82, 0, 6.2832);
    Stroke(cr, 0.6);
    // The north mark: a fleur above the north point.
    cairo_move_to(cr, x, y - r * 1.08);
    cairo_line_to(cr, x - r * 0.08, y - r * 1.22);
    cairo_line_to(cr, x, y - r * 1.36);
    cairo_line_to(cr, x + r * 0.08, y - r * 1.22);
    cairo_close_path(cr);
    Fill(cr, Hex(0xa02818));
    Stroke(cr, 0.7);
    cairo_new_path(cr);
}

}  // namespace

// Replaces whatever the canvas held. The ship, trail, wreck and other landmarks sit at absolute
// pixel positions, so moving the island in LandField does not move them.
void PaintTreasureMap(Canvas& canvas, uint32_t seed) {
    const int w = canvas.Width(), h = canvas.Height();
    // Parchment, sea wash and land wash, with ripple lines echoing the coast out to sea.
    canvas.ForEach([&](double x, double y, Rgb& p) {
        float stain = Fbm(x / 90.0, y / 90.0, seed + 3, 5);
        float fibre = Fbm(x / 3.0, y / 14.0, seed + 4, 2);
        Rgb paper = Mix(Hex(0xc8a86e), Hex(0xf0ddb0), Clamp01(0.6f + 0.8f * stain + 0.08f * fibre));
        float land = LandField(x, y, seed);
        if (land < 0) {
            // Ripple is 0 where -land * 14 is halfway between whole numbers, so rings fall at land
            // values of about -0.036, -0.107, -0.179 and so on, growing fainter until they vanish
            // at -0.35.
            float ripple = std::fabs(std::fmod(-land * 14.0f, 1.0f) - 0.5f);
            float rings = Smoothstep(0.1f, 0.02f, ripple) * Smoothstep(-0.35f, -0.05f, land);
            float sea = Smoothstep(-0.02f, -0.25f, land);
            paper = Mix(paper, Hex(0x4a94b4) * (0.9f + 0.15f * stain), 0.3f + 0.3f * sea);
            paper = Mix(paper, kInk, rings * 0.45f);
        } else {
            float high = Smoothstep(0.15f, 0.7f, land);
            Rgb wash = Mix(Hex(0xd8c080), Hex(0x9ab060), Smoothstep(0.04f, 0.2f, land));
            wash = Mix(wash, Hex(0xb89860), high * 0.6f);
            paper = Mix(paper, wash, 0.55f);
            paper = Mix(paper, kInk, Smoothstep(0.03f, 0.0f, land) * 0.85f);  // the inked coast
        }
        // Folds, one down and one across, and burnt, darkened edges.
        float fold = std::exp(-std::pow(static_cast<float>(x - w * 0.5) / 3.0f, 2.0f)) +
                     std::exp(-std::pow(static_cast<float>(y - h * 0.5) / 3.0f, 2.0f));
        // The clamp matters where the folds cross: the two add up to 2 there, yet the paper still
        // darkens by only 12%.
        paper = paper * (1 - 0.12f * Clamp01(fold));
        double edge =
            std::min(std::min(x, w - x), std::min(y, h - y)) + 10 * Fbm(x / 25.0, y / 25.0, seed + 5, 3);
        paper = paper * (0.55f + 0.45f * Smoothstep(0.0f, 30.0f, static_cast<float>(edge)));
        p = paper;
    });

    // One generator feeds everything placed at random, in drawing order. An extra draw anywhere
    // shifts all the random placements after it for the same seed.
    Rng rng(seed + 6);
    VectorLayer layer(w, h);
    cairo_t* cr = layer.Cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Rhumb lines from the compass rose.
    const double roseX = 92, roseY = 420;
    // All the lines go into one path and one stroke, so the faint ink does not build up where they
    // meet.
    for (int i = 0; i < 16; ++i) {
        double a = i * 6.2832 / 16;
        cairo_move_to(cr, roseX, roseY);
        cairo_line_to(cr, roseX + std::cos(a) * 900, roseY + std::sin(a) * 900);
    }
    cairo_set_source_rgba(cr, kInk.r, kInk.g, kInk.b, 0.22);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    // Mountains along the island's spine, forests below them, palms along the shore.
    std::vector<std::pair<double, double>> peaks;
    // Random tries are capped, so a seed with little high ground gives fewer than 14 peaks instead
    // of looping forever. The second test, 20 pixels further down, keeps the feet of a mountain
    // off the shore.
    for (int i = 0; i < 400 && peaks.size() < 14; ++i) {
        double x = rng.Range(150, 520), y = rng.Range(140, 330);
        if (LandField(x, y, seed) < 0.32f || LandField(x, y + 20, seed) < 0.2f) continue;
        bool clear = true;
        for (auto& p : peaks) clear = clear && std::hypot(p.first - x, p.second - y) > 34;
        if (clear) peaks.push_back({x, y});
    }
    // Drawing from the top of the page down lets nearer mountains overlap those behind.
    std::sort(peaks.begin(), peaks.end(), [](auto& a, auto& b) { return a.second < b.second; });
    for (auto& p : peaks) Mountain(cr, p.first, p.second, rng.Range(14, 22), rng);
    std::vector<std::pair<double, double>> trees;
    for (int i = 0; i < 3000 && trees.size() < 120; ++i) {
        double x = rng.Range(80, 620), y = rng.Range(90, 450);
        float land = LandField(x, y, seed);
        // This band ends below the 0.32 that mountains require, so forest stays on the lower
        // ground.
        if (land < 0.04f || land > 0.3f) continue;
        bool clear = true;
        // The distance is taken from 8 pixels above the mountain's base, nearer the middle of its
        // body.
        for (auto& p : peaks) clear = clear && std::hypot(p.first - x, p.second - 8 - y) > 26;
        for (auto& t : trees) clear = clear && std::hypot(t.first - x, t.second - y) > 9;
        if (clear) trees.push_back({x, y});
    }
    std::sort(trees.begin(), trees.end(), [](auto& a, auto& b) { return a.second < b.second; });
    for (auto& t : trees) Tree(cr, t.first, t.second, 10, LandField(t.first, t.second, seed) < 0.1f);
    // A river from the mountains to the lagoon.
    cairo_move_to(cr, 355, 250);
    cairo_curve_to(cr, 330, 285, 350, 310, 318, 338);
    cairo_set_source_rgba(cr, 0.35, 0.55, 0.6, 0.9);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke_preserve(cr);
    Stroke(cr, 0.8);
    cairo_new_path(cr);
    // The trail: from the landing beach in the west, over the pass, to the cross by the skull rock.
    const double trail[][2] = {{150, 300}, {185, 285}, {215, 300}, {250, 280}, {300, 230},
                               {350, 215}, {400, 240}, {430, 280}, {470, 300}};
    cairo_move_to(cr, trail[0][0], trail[0][1]);
    // Each curve uses two points: the first, doubled as both controls, pulls the line towards it,
    // and the second is where the curve ends. The list therefore needs an odd number of points;
    // with an even number the last would be ignored.
    for (size_t i = 1; i + 1 < std::size(trail); i += 2)
        cairo_curve_to(cr, trail[i][0], trail[i][1], trail[i][0], trail[i][1], trail[i + 1][0],
                       trail[i + 1][1]);
    const double dash[] = {4, 5};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_source_rgba(cr, 0.6, 0.12, 0.08, 0.9);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // The dash pattern stays set on the context, so without this reset every later outline would
    // be dashed.
    cairo_set_dash(cr, nullptr, 0, 0);
    // The cross, and the skull rock above it.
    const double xx = 478, xy = 304;
    cairo_move_to(cr, xx - 9, xy - 9);
    cairo_line_to(cr, xx + 9, xy + 9);
    cairo_move_to(cr, xx + 9, xy - 9);
    cairo_line_to(cr, xx - 9, xy + 9);
    cairo_set_source_rgb(cr, 0.7, 0.08, 0.05);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_arc(cr, 505, 272, 10, 0, 6.2832);
    Fill(cr, Hex(0xf2ead6));
    Stroke(cr, 1.0);
    cairo_new_path(cr);
    cairo_rectangle(cr, 500, 279, 10, 6);
    Fill(cr, Hex(0xf2ead6));
    Stroke(cr, 0.8);
    cairo_new_path(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, 505 + side * 4, 271, 2.6, 0, 6.2832);
        Fill(cr, kInk);
        // Without clearing here, the second eye would be joined to the first by a line.
        cairo_new_path(cr);
    }
    // A rowboat drawn up on the landing beach.
    cairo_move_to(cr, 128, 304);
    cairo_curve_to(cr, 134, 312, 150, 312, 156, 304);
    cairo_close_path(cr);
    Fill(cr, Hex(0x8a5a30));
    Stroke(cr, 1.0);
    cairo_new_path(cr);
    // A hut and smoke on the islet; a wreck on the reef to the south-east.
    cairo_rectangle(cr, 552, 84, 14, 10);
    Fill(cr, Hex(0xb08858));
    Stroke(cr, 0.9);
    cairo_new_path(cr);
    cairo_move_to(cr, 549, 85);
    cairo_line_to(cr, 559, 76);
    cairo_line_to(cr, 569, 85);
    Fill(cr, Hex(0x8a6a3a));
    Stroke(cr, 0.9);
    cairo_new_path(cr);
    cairo_move_to(cr, 563, 74);
    cairo_curve_to(cr, 570, 66, 558, 60, 566, 50);
    Stroke(cr, 0.8);
    cairo_move_to(cr, 560, 440);  // the wreck: a broken hull and a leaning mast
    cairo_line_to(cr, 600, 436);
    cairo_line_to(cr, 594, 446);
    cairo_line_to(cr, 566, 447);
    cairo_close_path(cr);
    Fill(cr, Hex(0x6a4a2a));
    Stroke(cr, 1.0);
    cairo_new_path(cr);
    cairo_move_to(cr, 580, 438);
    cairo_line_to(cr, 592, 410);
    Stroke(cr, 1.4);
    for (int i = 0; i < 6; ++i) {
        double rx = 548 + i * 12 + rng.Range(-3, 3), ry = 452 + rng.Range(-3, 3);
        cairo_move_to(cr, rx - 4, ry);
        cairo_line_to(cr, rx, ry - 4);
        cairo_line_to(cr, rx + 4, ry);
        Stroke(cr, 0.8);
    }
    // The galleon under sail in the north-west, and waves about the sea.
    Galleon(cr, 130, 110, 22);
    for (int i = 0; i < 40; ++i) {
        double x = rng.Range(30, w - 30), y = rng.Range(30, h - 30);
        // Rejected positions are not retried, so 40 is an upper limit. The galleon's test is
        // centred 20 pixels above its drawing origin because the masts rise about 42 pixels and
        // the hull hangs only about 5 below.
        if (LandField(x, y, seed) > -0.2f || std::hypot(x - roseX, y - roseY) < 70 ||
            std::hypot(x - 130, y - 90) < 50 || std::hypot(x - 600, y - 330) < 50)
            continue;
        cairo_move_to(cr, x - 6, y);
        cairo_curve_to(cr, x - 4, y - 3, x - 2, y - 3, x, y);
        cairo_curve_to(cr, x + 2, y - 3, x + 4, y - 3, x + 6, y);
        Stroke(cr, 0.8);
    }
    // A sea serpent's coils in the east and a whale spouting in the south-west.
    const double sx = 610, sy = 330;
    for (int k = 0; k < 3; ++k) {
        // Coils are 18 pixels wide and 22 apart, leaving gaps of 4 that read as water between
        // them.
        double cx = sx - 30 + k * 22;
        cairo_move_to(cr, cx - 9, sy);
        cairo_curve_to(cr, cx - 8, sy - 14, cx + 8, sy - 14, cx + 9, sy);
        cairo_line_to(cr, cx + 5, sy);
        cairo_curve_to(cr, cx + 4, sy - 8, cx - 4, sy - 8, cx - 5, sy);
        cairo_close_path(cr);
        Fill(cr, Hex(0x3a7a5a));
        Stroke(cr, 0.9);
        cairo_new_path(cr);
    }
    cairo_move_to(cr, sx + 32, sy);
    cairo_curve_to(cr, sx + 34, sy - 20, sx + 44, sy - 26, sx + 52, sy - 22);
    cairo_curve_to(cr, sx + 56, sy - 18, sx + 50, sy - 14, sx + 44, sy - 16);
    cairo_curve_to(cr, sx + 42, sy - 8, sx + 40, sy - 4, sx + 40, sy);
    cairo_close_path(cr);
    Fill(cr, Hex(0x3a7a5a));
    Stroke(cr, 1.0);
    cairo_new_path(cr);
    cairo_arc(cr, sx + 48, sy - 21, 1.3, 0, 6.2832);
    Fill(cr, Hex(0xe8d040));
    cairo_new_path(cr);
    const double wx = 210, wy = 470;
    cairo_move_to(cr, wx - 30, wy);
    cairo_curve_to(cr, wx - 26, wy - 16, wx + 14, wy - 18, wx + 26, wy - 4);
    cairo_curve_to(cr, wx + 32, wy - 10, wx + 36, wy - 12, wx + 38, wy - 8);
    cairo_curve_to(cr, wx + 34, wy - 4, wx + 34, wy + 2, wx + 38, wy + 4);
    cairo_curve_to(cr, wx + 30, wy + 4, wx + 28, wy + 2, wx + 24, wy);
    cairo_close_path(cr);
    Fill(cr, Hex(0x5a6a7a));
    Stroke(cr, 1.0);
    cairo_new_path(cr);
    for (int j = -2; j <= 2; ++j) {
        cairo_move_to(cr, wx - 14, wy - 16);
        cairo_curve_to(cr, wx - 14 + j * 2, wy - 24, wx - 14 + j * 5, wy - 30, wx - 14 + j * 8, wy - 28);
    }
    Stroke(cr, 0.8);
    // Drawn long after the rhumb lines so that its solid points and hub cover the spot where they
    // converge.
    CompassRose(cr, roseX, roseY, 46);
    // A double frame ruled round the map.
    cairo_rectangle(cr, 14, 14, w - 28, h - 28);
    Stroke(cr, 1.6);
    cairo_rectangle(cr, 19, 19, w - 38, h - 38);
    Stroke(cr, 0.7);
    layer.CompositeOnto(canvas, 0.95f);
    // Ink soaked into the paper: a little uneven.
    canvas.ForEach(
        [&](double x, double y, Rgb& p) { p = p * (0.97f + 0.05f * Fbm(x / 30.0, y / 30.0, seed + 7, 3)); });
    canvas.Vignette(0.25f);
    canvas.Grain(seed, 0.016f);
}

}  // namespace forge::pictures
