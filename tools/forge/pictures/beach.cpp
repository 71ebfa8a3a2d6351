// A tropical beach at noon: turquoise shallows, a curving strand of white sand, leaning palms and the
// small life of the tideline.
#include <cmath>
#include <iterator>
#include <vector>

#include "flora.h"
#include "noise.h"
#include "random.h"
#include "scenes.h"
#include "sky.h"
#include "vector_layer.h"

namespace forge::pictures {

namespace {

constexpr double kHorizon = 200, kFocal = 600, kEye = 6;

// Screen row where the sand begins, a gentle curve from the left edge down to the bottom right.
double ShoreRow(double x, uint32_t seed) {
    double f = x / kPictureWidth;
    return 300 + 175 * f * f + 6 * Fbm(x / 90, 0.5, seed, 3);
}

}  // namespace

void PaintTropicalBeach(Canvas& canvas, uint32_t seed) {
    VerticalGradient(canvas, Ramp({{0, Hex(0x1f5fbf)}, {0.6f, Hex(0x4d9be0)}, {1, Hex(0xc4ebf7)}}), 0,
                     kHorizon);
    SunGlow(canvas, 600, -40, Hex(0xfff3d0), 260, 0.35f);
    // Fair-weather cumulus, puffy and bright, thinning toward the horizon haze.
    CloudDeck cumulus;
    cumulus.focal = 0;
    cumulus.scale = 1.0 / 150;
    cumulus.stretch = 1.7;
    cumulus.coverage = 0.6f;
    cumulus.softness = 0.16f;
    cumulus.billow = 1;
    cumulus.lit = Hex(0xffffff);
    cumulus.shade = Hex(0x9fb2cc);
    cumulus.sunX = 0.5;
    cumulus.sunY = -1;
    cumulus.lightReach = 0.5f;
    cumulus.yBottom = kHorizon - 25;
    cumulus.seed = seed + 1;
    Clouds(canvas, cumulus);
    for (int y = 0; y < kHorizon; ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            canvas.Blend(x, y, Hex(0xd4eef8),
                         Smoothstep(static_cast<float>(kHorizon - 70), static_cast<float>(kHorizon),
                                    static_cast<float>(y)) *
                             0.6f);

    // An island far off on the horizon.
    for (int x = 0; x < canvas.Width(); ++x) {
        double hump = 1 - std::pow((x - 470) / 120.0, 2.0);
        if (hump <= 0) continue;
        double h = 16 * std::sqrt(hump) + 3 * Fbm(x / 14.0, 0, seed + 4, 3);
        for (int y = static_cast<int>(kHorizon - h); y < kHorizon; ++y)
            canvas.Blend(x, y, Mix(Hex(0x4f8f7c), Hex(0x8fb9c0), 0.45f),
                         Clamp01(static_cast<float>(y + 1 - (kHorizon - h))));
    }

    // The sea: deep blue far out, turquoise over the sand, foam where it meets the beach.
    Ramp sea({{0, Hex(0x8ff0dc)},
              {0.18f, Hex(0x3fd0c8)},
              {0.45f, Hex(0x1aa3c0)},
              {0.8f, Hex(0x1673b8)},
              {1, Hex(0x12539a)}});
    for (int y = static_cast<int>(kHorizon); y < canvas.Height(); ++y) {
        double below = y + 0.5 - kHorizon;
        double t = kEye * kFocal / below;
        for (int x = 0; x < canvas.Width(); ++x) {
            double shore = ShoreRow(x + 0.5, seed);
            if (y + 0.5 > shore + 1) continue;
            double wx = (x + 0.5 - kPictureWidth * 0.5) * t / kFocal;
            // Distance out from the sand, in world units.
            double out = (shore - (y + 0.5)) / below * t * 0.5;
            float shallow = Clamp01(static_cast<float>(out / 70));
            Rgb c = sea(shallow + 0.25f * Smoothstep(40, 200, static_cast<float>(t)));
            float wave = Fbm(wx * 0.25, t * 0.9, seed + 7, 5);
            float swell = Fbm(wx * 0.05, t * 0.2, seed + 8, 3);
            c = c * (0.92f + 0.16f * wave + 0.08f * swell);
            // Sky reflected on the far water.
            float sheen = Smoothstep(60, 400, static_cast<float>(t));
            c = Mix(c, Hex(0xb8dcf0), sheen * 0.45f);
            // Glitter of the sun on wave facets, toward its side of the sky.
            float toward = std::exp(-std::pow((x - 560) / 120.0f, 2.0f));
            float spark = Smoothstep(0.42f, 0.55f, wave + 0.25f * Noise(wx * 2.5, t * 6, seed + 9));
            c += Rgb{1, 1, 0.95f} * (spark * toward * 0.8f);
            // Breaking lines of foam in the shallows.
            double band = out - 4 * Fbm(wx * 0.2, 1.5, seed + 10, 3);
            float foam = Smoothstep(0.6f, 0.0f,
                                    static_cast<float>(std::fabs(std::fmod(band + 100, 9.0) - 4.5) - 3.6)) *
                         (1 - Smoothstep(5, 22, static_cast<float>(out)));
            float lace = Clamp01(0.5f + Fbm(wx * 0.6, out * 0.6, seed + 11, 4));
            c = Mix(c, Hex(0xf4fbfb), foam * lace * 0.8f);
            float edge = Smoothstep(3.0f, 0.0f, static_cast<float>(out)) * (0.6f + 0.4f * lace);
            c = Mix(c, Hex(0xffffff), edge * 0.85f);
            canvas.At(x, y) = c;
        }
    }

    // A yacht far out, its sail catching the sun.
    {
        VectorLayer boat(canvas.Width(), canvas.Height());
        cairo_t* cr = boat.Cr();
        const double bx = 488, by = kHorizon + 6;
        boat.Colour(Hex(0xf8f8f4));
        cairo_move_to(cr, bx, by - 3);
        cairo_line_to(cr, bx + 1, by - 27);
        cairo_line_to(cr, bx + 12, by - 4);
        cairo_close_path(cr);
        cairo_fill(cr);
        boat.Colour(Hex(0xd8dce4));
        cairo_move_to(cr, bx - 1, by - 4);
        cairo_line_to(cr, bx - 1, by - 20);
        cairo_line_to(cr, bx - 8, by - 4);
        cairo_close_path(cr);
        cairo_fill(cr);
        boat.Colour(Hex(0x2a3a5a));
        cairo_move_to(cr, bx - 10, by - 3);
        cairo_line_to(cr, bx + 15, by - 3);
        cairo_line_to(cr, bx + 11, by);
        cairo_line_to(cr, bx - 7, by);
        cairo_close_path(cr);
        cairo_fill(cr);
        boat.CompositeOnto(canvas);
    }

    // Sand, darker where the last wave has wet it, rippled by the wind.
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            double shore = ShoreRow(x + 0.5, seed);
            double into = y + 0.5 - shore;
            if (into < -1) continue;
            double scale = (y + 0.5 - kHorizon) / 300.0;
            float grains = HashUnit(x, y, seed + 12) - 0.5f;
            float dunes = Fbm(x / (220 * scale), y / (60 * scale), seed + 13, 4);
            float ripples =
                std::sin(static_cast<float>((y + 6 * Fbm(x / 60.0, y / 60.0, seed + 14, 3)) / (3.2 * scale)));
            Rgb c = Mix(Hex(0xe9d2a0), Hex(0xfaedcc), Clamp01(0.55f + 0.5f * dunes));
            c = c * (0.97f + 0.03f * ripples + 0.05f * grains);
            float wet = Smoothstep(22, 4, static_cast<float>(into / scale));
            c = Mix(c, Hex(0xc2a77a), wet * 0.7f);
            canvas.Blend(x, y, c, Clamp01(static_cast<float>(into + 0.5)));
        }

    // Little things on the sand: footprints down to the water, shells, a starfish and a crab.
    Rng rng(seed + 20);
    {
        VectorLayer bits(canvas.Width(), canvas.Height());
        cairo_t* cr = bits.Cr();
        for (int i = 0; i < 16; ++i) {
            double f = i / 15.0, y = 505 - f * 150, x = 420 - f * 40 + (i % 2 ? 5 : -5) * (1 - f * 0.5);
            if (y < ShoreRow(x, seed) + 6) break;
            double s = 4.5 * (1 - f * 0.6);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, s * 0.5, s * 0.28);
            cairo_arc(cr, 0, 0, 1, 0, 6.2832);
            cairo_restore(cr);
            bits.Colour(Hex(0xb89a6a), 0.6f);
            cairo_fill(cr);
        }
        auto shell = [&](double x, double y, double s, Rgb c) {
            for (int k = 0; k < 7; ++k) {
                double a = 3.1416 + k * 3.1416 / 6;
                cairo_move_to(cr, x, y + s * 0.3);
                cairo_line_to(cr, x + std::cos(a - 0.22) * s, y + std::sin(a - 0.22) * s * 0.8);
                cairo_line_to(cr, x + std::cos(a + 0.22) * s, y + std::sin(a + 0.22) * s * 0.8);
                cairo_close_path(cr);
            }
            bits.Colour(c);
            cairo_fill(cr);
        };
        shell(330, 420, 6, Hex(0xf4c8b0));
        shell(505, 470, 5, Hex(0xfff0e0));
        shell(220, 468, 7, Hex(0xe8a890));
        // The starfish.
        const double fx = 470, fy = 430;
        cairo_move_to(cr, fx + 12, fy);
        for (int k = 1; k <= 10; ++k) {
            double a = k * 3.1416 / 5, r = k % 2 ? 4.0 : 12.0;
            cairo_line_to(cr, fx + std::cos(a) * r, fy + std::sin(a) * r * 0.6);
        }
        cairo_close_path(cr);
        bits.Colour(Hex(0xe8702a));
        cairo_fill_preserve(cr);
        bits.Colour(Hex(0x9a3a10), 0.6f);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        // The crab, sideways on, claws up.
        const double cx = 360, cy = 470;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        bits.Colour(Hex(0xb02a10));
        cairo_set_line_width(cr, 1.6);
        for (int side = -1; side <= 1; side += 2)
            for (int leg = 0; leg < 3; ++leg) {
                cairo_move_to(cr, cx + side * 5, cy + leg * 1.5 - 1);
                cairo_line_to(cr, cx + side * (10 + leg), cy + leg * 2 - 3);
                cairo_line_to(cr, cx + side * (12 + leg * 1.5), cy + 4 + leg);
                cairo_stroke(cr);
            }
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, cx + side * 6, cy - 2);
            cairo_line_to(cr, cx + side * 10, cy - 8);
            cairo_stroke(cr);
            cairo_arc(cr, cx + side * 11, cy - 10, 3.2, 0, 6.2832);
            cairo_fill(cr);
        }
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 8, 5);
        cairo_arc(cr, 0, 0, 1, 0, 6.2832);
        cairo_restore(cr);
        cairo_pattern_t* shell_shade = cairo_pattern_create_linear(0, cy - 5, 0, cy + 5);
        cairo_pattern_add_color_stop_rgb(shell_shade, 0, 0.95, 0.4, 0.2);
        cairo_pattern_add_color_stop_rgb(shell_shade, 1, 0.6, 0.15, 0.05);
        cairo_set_source(cr, shell_shade);
        cairo_fill(cr);
        cairo_pattern_destroy(shell_shade);
        for (int side = -1; side <= 1; side += 2) {
            cairo_arc(cr, cx + side * 2.5, cy - 6, 1.3, 0, 6.2832);
            bits.Colour(Hex(0x1a1010));
            cairo_fill(cr);
        }
        bits.CompositeOnto(canvas);
    }

    // The palms, each drawn alone first so that its own outline, trunk and fronds, can be laid on the
    // sand as its noon shadow: short, toward the viewer and a little to the right.
    struct Palm {
        double x, base, height, lean;
    };
    const Palm grove[] = {{262, 352, 120, 28}, {615, 498, 250, -75}, {95, 535, 430, 150}};
    const double shadowX = 0.32, shadowY = 0.2;
    VectorLayer palms(canvas.Width(), canvas.Height());
    cairo_t* cr = palms.Cr();
    const int w = canvas.Width(), h = canvas.Height();
    for (size_t i = 0; i < std::size(grove); ++i) {
        const Palm& p = grove[i];
        Rng shape(seed + 30 + i);
        DrawPalm(cr, p.x, p.base, p.height, p.lean, Hex(0x9a7a55), Hex(0x1f5a2a), Hex(0x77b04a), shape);
        std::vector<float> alpha = palms.Alpha();
        palms.Clear();
        for (int y = static_cast<int>(p.base) - 4; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (y + 0.5 < ShoreRow(x + 0.5, seed)) continue;
                // The point of the palm whose shadow falls here stands `rise` above the base.
                double rise = (y + 0.5 - p.base) / shadowY;
                if (rise < 0) continue;
                int sx = static_cast<int>(std::floor(x + 0.5 - rise * shadowX)),
                    sy = static_cast<int>(std::floor(p.base - rise));
                if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                float a = alpha[static_cast<size_t>(sy) * w + sx];
                if (a > 0) canvas.At(x, y) = canvas.At(x, y) * (1 - 0.38f * a);
            }
    }
    // Then the palms themselves, from the same strokes.
    for (size_t i = 0; i < std::size(grove); ++i) {
        const Palm& p = grove[i];
        Rng shape(seed + 30 + i);
        DrawPalm(cr, p.x, p.base, p.height, p.lean, Hex(0x9a7a55), Hex(0x1f5a2a), Hex(0x77b04a), shape);
    }
    palms.CompositeOnto(canvas);
    canvas.Vignette(0.15f);
    canvas.Grain(seed, 0.01f);
}

}  // namespace forge::pictures
