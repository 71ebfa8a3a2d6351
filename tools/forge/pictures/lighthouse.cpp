// A lighthouse on a headland in a storm at dusk: heavy cloud, lightning, breaking seas and a boat
// running for harbour.
#include <cmath>

#include "exact_math.h"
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
    double f = std::max(0.0, (x - 420) / 268);
    double drop = x < 420 ? (420 - x) * 0.5 : 0;
    return 300 - 140 * std::sqrt(std::min(1.0, f * 1.6)) + 14 * Fbm(x / 30.0, 0.5, seed, 4) + 10 * f + drop;
}

// The seaward face: leaning out toward its foot, broken into buttresses.
double CliffFace(double y, uint32_t seed) {
    return 452 - (y - 180) * 0.22 + 18 * Sin(y / 31.0) + 14 * Fbm(0.5, y / 22.0, seed + 12, 4);
}

bool InRock(double x, double y, uint32_t seed) {
    if (y >= CliffTop(x, seed) && x >= CliffFace(y, seed)) return true;
    // Fallen boulders along the waterline.
    if (y > 292 && y < 350) {
        double reach = 402 + 30 * Fbm(y / 18.0, 2.5, seed + 13, 3) + (350 - y) * 0.6;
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
                           {0.55f, Hex(0x343e4a)},
                           {0.82f, Hex(0x56606a)},
                           {0.93f, Hex(0x8a8078)},
                           {1, Hex(0xa8988a)}}),
                     0, kHorizon);
    // The sun has set behind the storm: only a dull glow low in a gap of the cloud.
    SunGlow(canvas, 150, kHorizon - 6, Hex(0xc87a50), 120, 0.25f);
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
        float warm = static_cast<float>(Exp(-(kHorizon - 30 - y) / 90) * Exp(-std::fabs(x - 150) / 260));
        cloud = cloud + Hex(0xa87a60) * (rim * 0.25f * warm + 0.12f * warm * (1 - mass));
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
    band.lit = Hex(0x8a8080);
    band.shade = Hex(0x3a3038);
    band.sunX = -0.3;
    band.sunY = 1;
    band.horizonFade = 14;
    band.yTop = kHorizon - 80;
    band.seed = seed + 11;
    Clouds(canvas, band);

    // The sea in the gale: long swells marching in from the left with steep, sharpened crests, their
    // faces green where the light comes through, foam breaking on the crests and drawn out in streaks
    // by the wind, and the sunset's path broken across it.
    auto swellAt = [&](double wx, double wz) {
        // Short-crested: each wave rises and dies away along its length, and the crests wander.
        double phase = wz * 0.09 + wx * 0.03 + 2.2 * Fbm(wx * 0.015, wz * 0.02, seed + 2, 3);
        double crest = 0.5 + 0.5 * Sin(phase * 6.283185307179586);
        double reach = Smoothstep(-0.35f, 0.45f, Fbm(wx * 0.025 + 5, wz * 0.05, seed + 5, 3));
        return crest * crest * crest * (0.3 + 0.7 * reach);
    };
    for (int y = static_cast<int>(kHorizon); y < h; ++y) {
        double below = y + 0.5 - kHorizon;
        double t = kEye * kFocal / below;
        for (int x = 0; x < w; ++x) {
            double wx = (x + 0.5 - w * 0.5) * t / kFocal;
            double crest = swellAt(wx, t), behind = swellAt(wx, t * 1.02 + 0.1);
            float chop = Fbm(wx * 0.15, t * 0.5, seed + 3, 3);
            // The face turned toward us rises to the crest: dark in the trough, lit green near the top.
            float face = Clamp01(static_cast<float>(crest + (crest - behind) * 2) + 0.25f * chop);
            Rgb sea = Mix(Hex(0x0a161c), Hex(0x3e6a66), face);
            float path = static_cast<float>(Exp(-Pow(std::fabs(x - 150) / (40 + below * 0.9), 2)));
            float facet = Smoothstep(0.05f, 0.35f, chop) * path;
            sea =
                sea + Hex(0xb08a70) * (facet * 0.45f * static_cast<float>(Exp(-below / 120)) + path * 0.05f);
            // Foam: breaking on the crests, and streaks blown downwind over the backs of the waves.
            float streaks = Fbm(wx * 0.05, t * 0.9, seed + 4, 3);
            float breaking = Smoothstep(0.7f, 0.9f, static_cast<float>(crest) + 0.25f * chop);
            float lace =
                Smoothstep(0.25f, 0.5f, streaks) * Smoothstep(0.15f, 0.5f, static_cast<float>(crest));
            float near = Smoothstep(3, 40, static_cast<float>(below));
            sea = Mix(sea, Hex(0xd0d8da), Clamp01(breaking * 0.85f + lace * 0.35f) * near);
            float haze = static_cast<float>(Exp(-below / 12));
            canvas.At(x, y) = Mix(sea, Hex(0x6a6e70), haze * 0.7f);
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
            // Relief: a height field of ledges and blocks, lit from the glow low in the west, so the
            // face reads as broken rock stepping back rather than a flat wall.
            auto relief = [&](double px, double py) {
                return 0.5 * Fbm(px / 36.0, py / 9.0, seed + 5, 4) +
                       0.35 * Ridged(px / 22.0, py / 50.0, seed + 18, 3) +
                       0.25 * Fbm(px / 8.0, py / 8.0, seed + 19, 2);
            };
            float gx = static_cast<float>(relief(x + 1.5, y) - relief(x - 1.5, y));
            float gy = static_cast<float>(relief(x, y + 1.5) - relief(x, y - 1.5));
            float lit = Clamp(0.55f - 3.2f * gx - 2.2f * gy + 0.6f * facet, 0.1f, 1.3f);
            // Bands of dark basalt and paler sandstone, cut by gullies, spotted with lichen above and
            // streaked white below the ledges where the seabirds nest.
            float sandstone = Smoothstep(0.0f, 0.3f, Fbm(x / 260.0, (y - x * 0.18) / 45.0, seed + 22, 2));
            Rgb dark = Mix(Hex(0x1a191c), Hex(0x5e5650), Clamp01(0.45f + strata * 0.4f + grain * 0.3f));
            Rgb pale = Mix(Hex(0x4a3e34), Hex(0x9a8468), Clamp01(0.45f + strata * 0.4f + grain * 0.3f));
            Rgb rock = Mix(dark, pale, sandstone);
            rock = rock * (0.55f + 0.6f * lit) * (0.65f + 0.35f * seam);
            float gully = Smoothstep(0.82f, 0.97f, Ridged(x / 26.0 + 0.3 * strata, y / 140.0, seed + 23, 3));
            rock = rock * (1 - 0.55f * gully);
            float lichen = Smoothstep(0.3f, 0.55f, Fbm(x / 14.0, y / 10.0, seed + 24, 3)) *
                           Smoothstep(260, 180, static_cast<float>(y));
            rock = Mix(rock, Hex(0xa87a34) * (0.6f + 0.5f * lit), lichen * 0.4f);
            float guano = Smoothstep(0.55f, 0.8f, Noise(x / 2.5, y / 30.0, seed + 25)) *
                          Smoothstep(0.15f, 0.35f, Fbm(x / 60.0, y / 24.0, seed + 26, 2));
            rock = Mix(rock, Hex(0xcfcbc0), guano * 0.5f * static_cast<float>(y < 290));
            // The foot, wet from the seas breaking on it: darker, with glints.
            float wet = Smoothstep(255, 300, static_cast<float>(y));
            rock = rock * (1 - 0.35f * wet) + Hex(0x8a9aa0) * (wet * Smoothstep(0.4f, 0.7f, grain) * 0.2f);
            // Deeper into the headland, away from the sea, the rock falls into shadow.
            float inland = static_cast<float>(Clamp01((x - CliffFace(y, seed)) / 260.0));
            rock = rock * (1 - 0.45f * inland);
            // The faces toward the sunset are warmer.
            bool seaward = !InRock(x - 5, y, seed);
            if (seaward) rock = rock + Hex(0xb06a40) * 0.18f;
            float grass = Smoothstep(10, 2, static_cast<float>(y - CliffTop(x + 0.5, seed)));
            rock = Mix(rock, Hex(0x3a4a2a), grass * 0.8f);
            rock = rock +
                   Hex(0xffd890) *
                       (0.12f *
                        static_cast<float>(
                            Exp(-std::sqrt((x - kLampX) * (x - kLampX) + (y - kLampY) * (y - kLampY)) / 90)));
            canvas.Blend(x, y, rock, inside / 4.0f);
        }
    // Surf seething along the foot of the cliff, thinning out to sea.
    for (int y = static_cast<int>(kHorizon) + 8; y < h; ++y)
        for (int x = std::max(0, static_cast<int>(CliffFace(y, seed)) - 40); x < w; ++x) {
            if (InRock(x + 0.5, y + 0.5, seed)) break;
            float off = static_cast<float>(CliffFace(y, seed) - x) / 40.0f;
            float froth = Fbm(x / 5.0, y / 3.0, seed + 27, 3);
            float foam = Smoothstep(1.0f, 0.1f, off + 0.4f * froth);
            canvas.Blend(x, y, Mix(Hex(0x9aa6aa), Hex(0xe4eaec), Clamp01(0.5f + froth)), foam * 0.8f);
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
        float beam = static_cast<float>(Exp(-off * off / (spread * spread)) * Exp(-along / 520));
        float rainLit = 0.75f + 0.25f * Fbm(x / 6.0 + y / 3.0, y / 40.0, seed + 7, 2);
        p += Hex(0xfff0c0) * (beam * 0.55f * rainLit);
    });
    canvas.Glow(kLampX, kLampY + 2, 16, Hex(0xfff0c0), 0.9f);
    canvas.Glow(kLampX, kLampY + 2, 50, Hex(0xffd080), 0.15f);

    // Surf bursting against the foot of the headland: a plume of white water thrown up and blown
    // landward, thick at its root and tearing into spray and droplets at its edges.
    const double sx = 432, sy = 322;
    canvas.ForEach([&](double x, double y, Rgb& p) {
        double dx = x - sx, dy = y - sy;
        if (dy > 12 || dy < -170 || dx < -150 || dx > 40) return;
        double up = std::max(0.0, -dy);
        // The plume leans left as it rises, widening.
        double centre = -up * 0.45 - up * up * 0.0015;
        double half = 12 + up * 0.55;
        float across = static_cast<float>(std::fabs(dx - centre) / half);
        float body = Smoothstep(1.1f, 0.2f, across) * static_cast<float>(Exp(-up / 115)) *
                     Smoothstep(14.0f, 0.0f, static_cast<float>(dy));
        float puff = Fbm(x / 14.0, y / 12.0, seed + 9, 5);
        float fine = Fbm(x / 4.0, y / 4.0, seed + 10, 3);
        float d = Clamp01(body * (2.0f + 1.8f * puff) - 0.3f + 0.25f * fine);
        if (d <= 0) return;
        float shade = Clamp01(0.75f + 0.5f * (puff - Fbm((x + 5) / 14.0, (y + 5) / 12.0, seed + 9, 5)) * 4);
        Rgb spray = Mix(Hex(0x8a969c), Hex(0xf2f6f8), shade);
        p = Mix(p, spray, d * 0.92f);
    });
    Rng rng(seed + 8);
    for (int i = 0; i < 900; ++i) {  // flung droplets, filling the fan rather than ringing it
        double up = 170 * Pow(rng.Uniform(), 1.4);
        double centre = -up * 0.45 - up * up * 0.0015, half = 18 + up * 0.75;
        double x = sx + centre + rng.Triangle(-1, 1) * half, y = sy - up + rng.Range(-6, 6);
        canvas.Disc(x, y, rng.Range(0.5, 1.5), Hex(0xeef2f4), rng.RangeF(0.15f, 0.6f));
    }
    // A fishing boat running for harbour through the swell, its masthead lamp lit, and a fork of
    // lightning far out over the sea.
    {
        VectorLayer boat(w, h);
        cairo_t* bc = boat.Cr();
        const double bx = 205, by = 352;
        cairo_save(bc);
        cairo_translate(bc, bx, by);
        cairo_rotate(bc, -0.12);
        boat.Colour(Hex(0x141a1e));
        cairo_move_to(bc, -24, -8);
        cairo_line_to(bc, 26, -10);
        cairo_curve_to(bc, 20, 0, 14, 3, 0, 3);
        cairo_line_to(bc, -18, 2);
        cairo_close_path(bc);
        cairo_fill(bc);
        cairo_rectangle(bc, -10, -18, 14, 9);  // wheelhouse
        cairo_fill(bc);
        cairo_set_line_width(bc, 1.2);
        cairo_move_to(bc, 8, -9);
        cairo_line_to(bc, 10, -34);
        cairo_move_to(bc, 10, -32);
        cairo_line_to(bc, -18, -9);
        cairo_stroke(bc);
        boat.Colour(Hex(0xffd890));
        cairo_rectangle(bc, -7, -16, 3, 3);
        cairo_rectangle(bc, -2, -16, 3, 3);
        cairo_fill(bc);
        cairo_restore(bc);
        // Foam at the bow and along the hull.
        for (int i = 0; i < 30; ++i) {
            double fx = bx + 24 - i * 1.4, fy = by - 6 + i * 0.25;
            canvas.Disc(fx, fy + 4, 2.0 + (i < 6 ? 2 : 0), Hex(0xd8e0e2), 0.35f);
        }
        boat.CompositeOnto(canvas);
        canvas.Glow(bx + 6, by - 37, 3, Hex(0xfff0c0), 0.9f);
        canvas.Glow(bx + 6, by - 37, 14, Hex(0xffd080), 0.12f);
        double lx = 70, ly = 60;
        Rng bolt(seed + 30);
        for (int i = 0; i < 40; ++i) {
            double nx = lx + bolt.Range(-9, 7), ny = ly + bolt.Range(10, 17);
            canvas.Line(lx, ly, nx, ny, 1.6, Hex(0xf0f4ff), 0.95f);
            canvas.Glow(nx, ny, 10, Hex(0xa0b4ff), 0.05f);
            if (i == 5) {
                double fx = nx, fy = ny;
                for (int k = 0; k < 5; ++k) {
                    double gx = fx + bolt.Range(2, 11), gy = fy + bolt.Range(6, 12);
                    canvas.Line(fx, fy, gx, gy, 0.9, Hex(0xe0e8ff), 0.8f);
                    fx = gx, fy = gy;
                }
            }
            lx = nx, ly = ny;
            if (ly > kHorizon - 2) break;
        }
        canvas.Glow(70, 80, 90, Hex(0x8a9ac8), 0.12f);
    }
    // Rain slanting across everything.
    for (int i = 0; i < 1350; ++i) {
        double x = rng.Range(-40, w), y = rng.Range(0, h), len = rng.Range(6, 16);
        canvas.Line(x, y, x + len * 0.35, y + len, 0.6, Hex(0xc0c8d0), rng.RangeF(0.08f, 0.25f));
    }
    canvas.Vignette(0.35f);
    canvas.Grain(seed, 0.005f);
}

}  // namespace forge::pictures
