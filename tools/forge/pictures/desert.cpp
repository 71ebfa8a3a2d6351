// Sand dunes raked by the setting sun, a camel caravan walking a crest against the glow.
#include <cmath>
#include <vector>

#include "noise.h"
#include "random.h"
#include "scenes.h"
#include "sky.h"
#include "terrain.h"
#include "vector_layer.h"

namespace forge::pictures {

namespace {

// One set of transverse dunes: a long windward rise to a crest, then a steep slip face. The crest is
// rounded by `soft`, so coarse looks (the shadow marches) see a smooth ridge and not a knife edge
// that their samples would catch or miss by turns.
double DuneRow(double along, double amplitude, double soft) {
    double p = along - std::floor(along);
    double windward = std::pow(p / 0.78, 1.7), lee = 1 - (p - 0.78) / 0.22;
    double profile = std::min(windward, lee);
    double gap = std::fabs(windward - lee);
    if (gap < 8 * soft) profile -= soft * std::log1p(std::exp(-gap / soft));
    return amplitude * std::max(0.0, profile);
}

// A camel walking to the left, feet at (x, y), s pixels per metre; the pose varies with stride.
void Camel(cairo_t* cr, double x, double y, double s, double stride, bool rider) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.13);
    // Legs, swinging in pairs.
    double legs[4][2] = {{-0.55, stride}, {-0.4, -stride}, {0.45, -stride}, {0.6, stride}};
    for (auto& l : legs) {
        cairo_move_to(cr, l[0], -1.25);
        cairo_line_to(cr, l[0] + l[1] * 0.25, -0.6);
        cairo_line_to(cr, l[0] + l[1] * 0.4, 0);
        cairo_stroke(cr);
    }
    // Body and hump.
    cairo_save(cr);
    cairo_translate(cr, 0, -1.5);
    cairo_scale(cr, 0.85, 0.38);
    cairo_arc(cr, 0, 0, 1, 0, 6.2832);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 0.05, -1.8);
    cairo_scale(cr, 0.42, 0.38);
    cairo_arc(cr, 0, 0, 1, 3.1416, 6.2832);
    cairo_restore(cr);
    cairo_fill(cr);
    // Neck curving forward and up to the head.
    cairo_set_line_width(cr, 0.24);
    cairo_move_to(cr, -0.7, -1.55);
    cairo_curve_to(cr, -1.1, -1.5, -1.15, -2.0, -1.25, -2.25);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, -1.42, -2.3);
    cairo_scale(cr, 0.28, 0.13);
    cairo_arc(cr, 0, 0, 1, 0, 6.2832);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, 0.08);
    cairo_move_to(cr, 0.82, -1.6);
    cairo_line_to(cr, 0.95, -1.1);
    cairo_stroke(cr);
    if (rider) {
        cairo_set_line_width(cr, 0.22);
        cairo_move_to(cr, 0.05, -2.05);
        cairo_line_to(cr, 0.0, -2.65);
        cairo_stroke(cr);
        cairo_arc(cr, 0.0, -2.85, 0.16, 0, 6.2832);
        cairo_fill(cr);
        cairo_move_to(cr, -0.15, -2.0);
        cairo_line_to(cr, 0.25, -2.0);
        cairo_line_to(cr, 0.12, -1.55);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace

void PaintDesertDunes(Canvas& canvas, uint32_t seed) {
    const double horizon = 205, focal = 560, eyeY = 62;
    VerticalGradient(canvas,
                     Ramp({{0, Hex(0x2a2350)},
                           {0.4f, Hex(0x6b3f6e)},
                           {0.72f, Hex(0xd26a4e)},
                           {0.9f, Hex(0xf4a35a)},
                           {1, Hex(0xfcd38a)}}),
                     0, horizon + 10);
    // The sun is just out of the picture on the left, low over the dunes.
    SunGlow(canvas, -60, horizon - 30, Hex(0xffb060), 380, 0.55f);
    CloudDeck streaks;
    streaks.horizon = horizon;
    streaks.focal = focal;
    streaks.height = 50;
    streaks.scale = 0.006;
    streaks.stretch = 7;
    streaks.coverage = 0.25f;
    streaks.softness = 0.35f;
    streaks.opacity = 0.8f;
    streaks.lit = Hex(0xffb27a);
    streaks.shade = Hex(0x7d4a72);
    streaks.sunX = -1;
    streaks.sunY = 0.2;
    streaks.seed = seed + 2;
    streaks.yBottom = horizon - 30;
    Clouds(canvas, streaks);

    HeightFn height = [seed](double x, double z, double foot) {
        double warp = 0.45 * Fbm(x / 260, z / 260, seed, 3);
        double a1 = 22 + 12 * Fbm(x / 400 + 7, z / 400, seed + 1, 2);
        double a2 = 40 + 18 * Fbm(x / 700, z / 700 + 3, seed + 2, 2);
        double soft = std::min(0.12, 0.015 + foot * 0.012);
        double h1 = DuneRow((x * 0.9 + z * 0.44) / 95 + warp, a1, soft);
        double h2 = DuneRow((x * 0.8 - z * 0.6) / 260 + warp * 0.6 + 0.3, a2, soft);
        double h = std::max(h1 * 0.9 + h2 * 0.35, h2) + 8 * Fbm(x / 500, z / 500, seed + 3, 3);
        if (foot < 0.25) h += 0.08 * std::sin((x * 0.98 + z * 0.2) * 3.1 + 2 * Noise(x / 6, z / 6, seed + 4));
        return h;
    };
    Vec3 sun = Normalize({-1, 0.3, 0.25});
    Rgb sunLight = Hex(0xffb070) * 1.6f, skyLight = Hex(0x6a5090) * 0.7f;
    Rgb haze = Hex(0xe89a70);
    TerrainView view;
    view.eye = {0, eyeY, 0};
    view.horizon = horizon;
    view.focal = focal;
    view.nearDepth = 4;
    view.farDepth = 3000;
    view.maxHeight = 90;
    view.step = 0.01;
    TerrainShadeFn shade = [&](const TerrainPoint& p) {
        Vec3 n = p.normal;
        float tone = Fbm(p.position.x / 40, p.position.z / 40, seed + 5, 3);
        Rgb albedo = Mix(Hex(0xc9743e), Hex(0xe39a58), Clamp01(0.5f + tone));
        float diffuse = std::max(0.0f, static_cast<float>(Dot(n, sun)));
        if (diffuse > 0) diffuse *= TerrainShadow(height, p.position + Vec3{0, 0.3, 0}, sun, 260, 16, 18);
        Rgb c = albedo * (sunLight * diffuse + skyLight * (0.45f + 0.4f * static_cast<float>(n.y)));
        double fog = 1 - std::exp(-p.depth / 1400);
        return Mix(c, haze, static_cast<float>(fog));
    };
    std::vector<float> depth(static_cast<size_t>(canvas.Width()) * canvas.Height(), 0);
    RenderTerrain(canvas, view, height, shade, nullptr, &depth);

    // The caravan follows the skyline between two columns, sized by the skyline's distance.
    VectorLayer layer(canvas.Width(), canvas.Height());
    cairo_set_source_rgb(layer.Cr(), 0.16, 0.08, 0.07);
    Rng rng(seed + 9);
    // A crest in the middle distance: where, going down a column, the ground suddenly comes nearer.
    auto crest = [&](int x, double& row, double& dist) {
        float above = 0;
        for (int y = 0; y < canvas.Height(); ++y) {
            float d = depth[static_cast<size_t>(y) * canvas.Width() + x];
            if (d <= 0) continue;
            if (above > 0 && d < above * 0.7f && d > 120 && d < 300) {
                row = y;
                dist = d;
                return true;
            }
            above = d;
        }
        return false;
    };
    double x = 250;
    int walked = 0;
    double lastRow = -1;
    while (walked < 6 && x < canvas.Width() - 20) {
        double row, dist;
        if (!crest(static_cast<int>(x), row, dist) || (lastRow >= 0 && std::fabs(row - lastRow) > 12)) {
            x += 4;
            continue;
        }
        double s = focal / dist * 2.2;  // larger than life, so they read at this size
        Camel(layer.Cr(), x, row + s * 0.1, s, (walked % 2 ? 0.35 : -0.35), walked % 3 == 0);
        lastRow = row;
        x += s * 3.2;
        ++walked;
    }
    layer.CompositeOnto(canvas);
    canvas.Vignette(0.3f);
    canvas.Grain(seed, 0.012f);
}

}  // namespace forge::pictures
