// A tropical beach at noon: turquoise shallows, a curving strand of white sand and leaning palms.
#include <cmath>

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
    VectorLayer palms(canvas.Width(), canvas.Height());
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

    // Palm shadows first, cast toward the viewer and to the right.
    Rng rng(seed + 20);
    struct Palm {
        double x, base, height, lean;
    };
    const Palm grove[] = {{262, 352, 120, 28}, {615, 498, 250, -75}, {95, 535, 430, 150}};
    cairo_t* cr = palms.Cr();
    for (const Palm& p : grove) {
        // Noon: short shadows falling toward the viewer and a little right.
        double sx = p.x + p.lean * 0.5 + p.height * 0.18, sy = p.base + p.height * 0.12;
        cairo_set_source_rgba(cr, 0.45, 0.36, 0.25, 0.35);
        cairo_set_line_width(cr, p.height * 0.04);
        cairo_move_to(cr, p.x, p.base);
        cairo_line_to(cr, sx, sy);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, sx, sy);
        cairo_scale(cr, 1, 0.22);
        // The crown's shadow: a ragged star of frond shadows.
        for (int i = 0; i < 11; ++i) {
            double a = i * 0.571 + 0.2;
            cairo_save(cr);
            cairo_rotate(cr, a);
            cairo_scale(cr, p.height * 0.28, p.height * 0.07);
            cairo_arc(cr, 0.8, 0, 0.8, 0, 6.2832);
            cairo_restore(cr);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    palms.CompositeOnto(canvas);
    palms.Clear();
    for (const Palm& p : grove)
        DrawPalm(cr, p.x, p.base, p.height, p.lean, Hex(0x9a7a55), Hex(0x1f5a2a), Hex(0x77b04a), rng);
    palms.CompositeOnto(canvas);
    canvas.Vignette(0.15f);
    canvas.Grain(seed, 0.01f);
}

}  // namespace forge::pictures
