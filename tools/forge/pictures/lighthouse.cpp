// A lighthouse on a headland in a storm at dusk: heavy cloud, a last band of sunset, breaking seas.
#include <cmath>

#include "noise.h"
#include "random.h"
#include "scenes.h"
#include "sky.h"
#include "vector_layer.h"

namespace forge::pictures {

namespace {

constexpr double kHorizon = 300, kFocal = 620, kEye = 8;
constexpr double kLampX = 538, kLampY = 118;

// The headland's top edge on the right of the picture.
double CliffTop(double x, uint32_t seed) {
    double f = std::max(0.0, (x - 380) / 308);
    double drop = x < 380 ? (380 - x) * 0.5 : 0;
    return 300 - 140 * std::sqrt(std::min(1.0, f * 1.6)) + 14 * Fbm(x / 30.0, 0.5, seed, 4) + 10 * f + drop;
}

// The seaward face: leaning out toward its foot, broken into buttresses.
double CliffFace(double y, uint32_t seed) {
    return 410 - (y - 180) * 0.22 + 18 * std::sin(y / 31.0) + 14 * Fbm(0.5, y / 22.0, seed + 12, 4);
}

bool InRock(double x, double y, uint32_t seed) {
    if (y >= CliffTop(x, seed) && x >= CliffFace(y, seed)) return true;
    // Fallen boulders along the waterline.
    if (y > 292 && y < 350) {
        double reach = 360 + 30 * Fbm(y / 18.0, 2.5, seed + 13, 3) + (350 - y) * 0.6;
        double bump = 9 * std::fabs(Noise(x / 16.0, y / 16.0, seed + 14));
        return x > reach - bump && y > 296 + 8 * Fbm(x / 14.0, 1.5, seed + 15, 3);
    }
    return false;
}

}  // namespace

void PaintLighthouseStorm(Canvas& canvas, uint32_t seed) {
    const int w = canvas.Width(), h = canvas.Height();
    VerticalGradient(canvas,
                     Ramp({{0, Hex(0x1a2028)},
                           {0.55f, Hex(0x3a4450)},
                           {0.82f, Hex(0x8a6a5a)},
                           {0.93f, Hex(0xf09a50)},
                           {1, Hex(0xffd080)}}),
                     0, kHorizon);
    SunGlow(canvas, 150, kHorizon - 6, Hex(0xff9a40), 150, 0.5f);
    // Storm clouds: a turbulent ceiling, darkest overhead, its lower edges catching the sunset.
    canvas.ForEach([&](double x, double y, Rgb& p) {
        if (y > kHorizon - 30) return;
        double wx = x + 60 * Fbm(x / 300, y / 200, seed + 20, 3),
               wy = y + 30 * Fbm(x / 300 + 4, y / 200, seed + 21, 3);
        float d = Fbm(wx / 170, wy / 75, seed + 1, 6);
        float under = Fbm((wx + 8) / 170, (wy + 14) / 75, seed + 1, 6);
        float mass = Smoothstep(-0.25f, 0.35f, d);
        float rim = Clamp01((d - under) * 5);
        Rgb cloud = Mix(Hex(0x5a6270), Hex(0x12161e), mass);
        float warm =
            static_cast<float>(std::exp(-(kHorizon - 30 - y) / 90) * std::exp(-std::fabs(x - 150) / 260));
        cloud = cloud + Hex(0xd88a58) * (rim * 0.35f * warm + 0.25f * warm * (1 - mass));
        float veil = Smoothstep(static_cast<float>(kHorizon - 30), static_cast<float>(kHorizon - 90),
                                static_cast<float>(y));
        p = Mix(p, cloud, veil * 0.95f);
    });
    CloudDeck band;
    band.horizon = kHorizon;
    band.focal = kFocal;
    band.height = 25;
    band.scale = 0.02;
    band.stretch = 3;
    band.coverage = 0.05f;
    band.softness = 0.3f;
    band.lit = Hex(0xd08a60);
    band.shade = Hex(0x3a3038);
    band.sunX = -0.3;
    band.sunY = 1;
    band.horizonFade = 14;
    band.yTop = kHorizon - 80;
    band.seed = seed + 11;
    Clouds(canvas, band);

    // The sea: dark swell, whitecaps, the sunset's path on the water.
    for (int y = static_cast<int>(kHorizon); y < h; ++y) {
        double below = y + 0.5 - kHorizon;
        double t = kEye * kFocal / below;
        for (int x = 0; x < w; ++x) {
            double wx = (x + 0.5 - w * 0.5) * t / kFocal;
            float swell = Fbm(wx * 0.04, t * 0.12, seed + 2, 4);
            float chop = Fbm(wx * 0.15, t * 0.5, seed + 3, 4);
            float crest = swell * 0.6f + chop * 0.4f;
            Rgb sea = Mix(Hex(0x0f1c22), Hex(0x3a5a60), Clamp01(0.5f + crest * 1.3f));
            float path = std::exp(
                -std::pow(static_cast<float>(x - 150) / (40.0f + static_cast<float>(below) * 0.9f), 2.0f));
            float facet = Smoothstep(0.05f, 0.35f, chop) * path;
            sea = sea + Hex(0xffa050) *
                            (facet * 0.8f * std::exp(-static_cast<float>(below) / 120.0f) + path * 0.08f);
            float cap = Smoothstep(0.28f, 0.42f, crest + 0.15f * Noise(wx * 0.8, t * 2.5, seed + 4));
            sea = Mix(sea, Hex(0xc8d2d4), cap * 0.75f * Smoothstep(30, 4, static_cast<float>(t / 10)));
            float haze = std::exp(-static_cast<float>(below) / 12.0f);
            canvas.At(x, y) = Mix(sea, Hex(0x8a7a70), haze * 0.7f);
        }
    }

    // The headland: layered dark rock, a little grass on top, its faces catching the last light.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int inside = 0;
            for (int k = 0; k < 4; ++k)
                inside += InRock(x + 0.25 + (k % 2) * 0.5, y + 0.25 + (k / 2) * 0.5, seed) ? 1 : 0;
            if (inside == 0) continue;
            float strata = Fbm(x / 40.0, y / 8.0, seed + 5, 4);
            Cell block = Worley(x / 70.0 + 0.4 * strata, y / 26.0, seed + 6);
            float facet = HashUnit(static_cast<int32_t>(block.id), 1, seed) - 0.5f;
            float seam = Smoothstep(0.0f, 0.06f, block.f2 - block.f1);
            float grain = Fbm(x / 9.0, y / 22.0, seed + 17, 3);
            Rgb rock = Mix(Hex(0x16161a), Hex(0x4e4846),
                           Clamp01(0.45f + strata * 0.6f + facet * 0.5f + grain * 0.3f));
            rock = rock * (0.7f + 0.3f * seam);
            // The faces toward the sunset are warmer.
            bool seaward = !InRock(x - 5, y, seed);
            if (seaward) rock = rock + Hex(0xb06a40) * 0.18f;
            float grass = Smoothstep(10, 2, static_cast<float>(y - CliffTop(x + 0.5, seed)));
            rock = Mix(rock, Hex(0x3a4a2a), grass * 0.8f);
            rock = rock +
                   Hex(0xffd890) *
                       (0.12f * std::exp(-static_cast<float>(std::hypot(x - kLampX, y - kLampY)) / 90.0f));
            canvas.Blend(x, y, rock, inside / 4.0f);
        }
    // The tower: white with red bands, a lit lantern room and a gallery.
    VectorLayer layer(w, h);
    cairo_t* cr = layer.Cr();
    const double base = CliffTop(kLampX, seed) + 6, topY = kLampY + 18;
    cairo_move_to(cr, kLampX - 17, base);
    cairo_line_to(cr, kLampX - 11, topY);
    cairo_line_to(cr, kLampX + 11, topY);
    cairo_line_to(cr, kLampX + 17, base);
    cairo_close_path(cr);
    cairo_pattern_t* shade = cairo_pattern_create_linear(kLampX - 17, 0, kLampX + 17, 0);
    cairo_pattern_add_color_stop_rgb(shade, 0, 0.55, 0.55, 0.6);
    cairo_pattern_add_color_stop_rgb(shade, 0.45, 0.92, 0.9, 0.88);
    cairo_pattern_add_color_stop_rgb(shade, 1, 0.4, 0.4, 0.45);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_source_rgba(cr, 0.75, 0.1, 0.1, 0.85);
    for (int i = 0; i < 3; ++i) cairo_rectangle(cr, kLampX - 20, topY + 12 + i * 40, 40, 14);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(shade);
    layer.Colour(Hex(0x15151a));
    cairo_rectangle(cr, kLampX - 15, topY - 3, 30, 4);
    cairo_rectangle(cr, kLampX - 9, kLampY - 10, 18, 3);
    cairo_fill(cr);
    cairo_move_to(cr, kLampX - 10, kLampY - 10);
    cairo_line_to(cr, kLampX, kLampY - 22);
    cairo_line_to(cr, kLampX + 10, kLampY - 10);
    cairo_close_path(cr);
    cairo_fill(cr);
    layer.Colour(Hex(0xfff2c0));
    cairo_rectangle(cr, kLampX - 8, kLampY - 7, 16, 21);
    cairo_fill(cr);
    // A keeper's cottage beside it.
    layer.Colour(Hex(0xd8d4cc));
    double cb = CliffTop(600, seed) + 4;
    cairo_rectangle(cr, 582, cb - 22, 44, 22);
    cairo_fill(cr);
    layer.Colour(Hex(0x3a2a2a));
    cairo_move_to(cr, 578, cb - 21);
    cairo_line_to(cr, 604, cb - 36);
    cairo_line_to(cr, 630, cb - 21);
    cairo_close_path(cr);
    cairo_fill(cr);
    layer.Colour(Hex(0xffc870));
    cairo_rectangle(cr, 592, cb - 15, 6, 7);
    cairo_rectangle(cr, 610, cb - 15, 6, 7);
    cairo_fill(cr);
    layer.CompositeOnto(canvas);

    // The beam sweeping left through the rain, and the lamp's glare.
    canvas.ForEach([&](double x, double y, Rgb& p) {
        double dx = x - kLampX, dy = y - kLampY;
        if (dx > 0) return;
        double along = -dx, off = dy + along * 0.08;
        double spread = 4 + along * 0.16;
        float beam = std::exp(-static_cast<float>(off * off / (spread * spread))) *
                     std::exp(-static_cast<float>(along) / 520.0f);
        float rainLit = 0.75f + 0.25f * Fbm(x / 6.0 + y / 3.0, y / 40.0, seed + 7, 2);
        p += Hex(0xfff0c0) * (beam * 0.55f * rainLit);
    });
    canvas.Glow(kLampX, kLampY + 2, 16, Hex(0xfff0c0), 0.9f);
    canvas.Glow(kLampX, kLampY + 2, 50, Hex(0xffd080), 0.15f);

    // Surf bursting against the foot of the headland: a mist of spray and flung droplets.
    Rng rng(seed + 8);
    for (int i = 0; i < 160; ++i) {
        double a = rng.Range(-2.9, -0.9), r = std::pow(rng.Uniform(), 0.7) * 110;
        double x = 392 + std::cos(a) * r * 0.8, y = 318 + std::sin(a) * r;
        canvas.Disc(x, y, rng.Range(6, 16), Hex(0xd8e0e4), 0.06f);
    }
    for (int i = 0; i < 700; ++i) {
        double a = rng.Range(-2.8, -1.0), r = std::pow(rng.Uniform(), 0.6) * 130;
        canvas.Disc(392 + std::cos(a) * r * 0.8, 318 + std::sin(a) * r, rng.Range(0.5, 1.4), Hex(0xeef2f4),
                    rng.RangeF(0.1f, 0.45f));
    }
    for (int x = 300; x < 460; ++x)
        for (int y = 300; y < 340; ++y) {
            if (InRock(x, y, seed)) continue;
            float foam = Smoothstep(
                0.0f, 0.4f, Fbm(x / 10.0, y / 4.0, seed + 16, 4) + 0.3f - std::fabs(x - 380) / 120.0f);
            canvas.Blend(x, y, Hex(0xe8eef0), foam * 0.8f);
        }
    // Rain slanting across everything.
    for (int i = 0; i < 1500; ++i) {
        double x = rng.Range(-40, w), y = rng.Range(0, h), len = rng.Range(6, 16);
        canvas.Line(x, y, x + len * 0.35, y + len, 0.6, Hex(0xc0c8d0), rng.RangeF(0.08f, 0.25f));
    }
    canvas.Vignette(0.35f);
    canvas.Grain(seed, 0.015f);
}

}  // namespace forge::pictures
