// Northern lights over a snowy spruce forest, mirrored in a still lake, a cabin's window lit.
#include <cmath>
#include <vector>

#include "flora.h"
#include "noise.h"
#include "random.h"
#include "scenes.h"
#include "sky.h"
#include "vector_layer.h"
#include "water.h"

namespace forge::pictures {

namespace {

// Builds the night scene back to front on one canvas, because later paint covers or brightens what
// lies beneath. Sky, Milky Way, stars and aurora come first, then the far hills, trees and cabin,
// then the water that mirrors them, and finally the near snow, front spruces and finishing passes.
// One vector layer serves the trees, the cabin and the front spruces in turn, composited after
// each group and cleared before the next. Noise calls use small offsets from the seed to stay
// independent; an offset appears twice only where two shapes must agree.
constexpr double kLakeTop = 338;

// Positions are in pixels with y growing downward: base is the hem's row at mid-picture before
// sway and noise, and height scales how fast the rays fade rather than capping them.
struct Curtain {
    double base, swing, wavelength, phase, height;
    float strength;
};

// Expects up within 0 to 1, which the caller ensures by clamping. The ramp is static, so it is
// built once rather than for each pixel.
Rgb AuroraColour(float up) {
    // Green oxygen light low down, red and violet higher where the air is thinner.
    static const Ramp ramp({{0, Hex(0x9dffc8)},
                            {0.12f, Hex(0x33f08c)},
                            {0.45f, Hex(0x1fbf8f)},
                            {0.75f, Hex(0x6f4fd8)},
                            {1, Hex(0xc04fb0)}});
    return ramp(up);
}

}  // namespace

void PaintAuroraForest(Canvas& canvas, uint32_t seed) {
    const int w = canvas.Width(), h = canvas.Height();
    VerticalGradient(canvas, Ramp({{0, Hex(0x01030a)}, {0.7f, Hex(0x06142a)}, {1, Hex(0x0e2a3c)}}), 0,
                     kLakeTop);
    // A faint Milky Way across the top.
    canvas.ForEach([&](double x, double y, Rgb& p) {
        // Rotates the pixel into axes along and across the band; 0.8 and 0.6 form a unit vector,
        // so distances stay in pixels. The band's centre crosses the top row near x = 333, where
        // across is 0, and brightness falls to 1/e at 90 pixels either side.
        double along = (x * 0.8 + y * 0.6) / 700, across = (y * 0.8 - x * 0.6 + 200) / 90;
        float band = std::exp(-static_cast<float>(across * across));
        float cloud = Clamp01(0.5f + Fbm(along * 6, across * 1.5, seed, 5));
        p += Rgb{0.5f, 0.55f, 0.7f} * (band * cloud * 0.12f);
    });
    StarField stars;
    stars.count = 2600;
    stars.yMax = kLakeTop;
    stars.fadeToward = 0.35f;
    stars.brightness = 0.6f;
    stars.seed = seed + 1;
    Stars(canvas, stars);

    // Curtains: a bright lower hem, rays climbing from it, folding as they sway.
    const Curtain curtains[] = {{225, 60, 300, 0.6, 170, 1.3f}, {135, 45, 220, 2.4, 120, 0.7f}};
    for (int y = 0; y < kLakeTop; ++y)
        for (int x = 0; x < w; ++x) {
            Rgb light{};
            for (const Curtain& c : curtains) {
                // The sideways shift is applied before the hem and rays are worked out, so both
                // bend together and the curtain seems to fold.
                double fold = 70 * Fbm(x / 180.0, y / 120.0 + c.phase, seed + 2, 3);
                double xs = x + fold;
                // The second term tilts the curtain: 100 pixels right of centre the hem sits 18
                // rows higher on screen.
                double hem = c.base - (x - w * 0.5) * 0.18 +
                             c.swing * std::sin(xs / c.wavelength * 6.2832 + c.phase) +
                             16 * Fbm(xs / 110.0, c.phase, seed + 3, 3);
                double up = hem - y;
                // The cut-offs are invisible: Smoothstep has already taken the body to zero at 2.2
                // heights, and 40 rows below the hem the glow is only about 0.002.
                if (up < -40 || up > c.height * 2.3) continue;
                float rise = static_cast<float>(up / c.height);
                // Brightest along the hem, a soft glow just under it, rays fading upward.
                float body = up < 0 ? std::exp(-static_cast<float>(up * up) / 14.0f) * 0.8f +
                                          0.12f * std::exp(static_cast<float>(up) / 10.0f)
                                    : (0.25f + 0.75f * std::exp(-rise * 7.0f)) * std::exp(-rise * 1.6f) *
                                          (1 - Smoothstep(1.0f, 2.2f, rise));
                // The noise varies quickly across the curtain and very slowly up it, which
                // stretches it into vertical streaks. Squaring then sharpens them, with a floor of
                // 0.25 so gaps never go black.
                float rays = Clamp01(0.5f + 1.1f * Fbm(xs / 5.0, up / 260.0, seed + 4, 2));
                rays = 0.25f + 0.75f * rays * rays;
                float patch = Smoothstep(-0.25f, 0.35f, Fbm(xs / 160.0, 3.3 + c.phase, seed + 5, 3));
                float glow = body * rays * patch * c.strength;
                // Scaling rise by 0.7 delays the colour change, so the top of the ramp is reached
                // at about 1.43 curtain heights.
                light += AuroraColour(Clamp01(rise * 0.7f)) * glow;
            }
            // Light is added rather than blended, so stars still show through and overlapping
            // curtains brighten each other.
            canvas.At(x, y) += light * 1.6f;
        }

    // The far shore: rolling snowy hills under a dark treeline.
    Rng rng(seed + 6);
    VectorLayer layer(w, h);
    cairo_t* cr = layer.Cr();
    for (int x = 0; x < w; ++x) {
        double top = kLakeTop - 22 - 18 * Fbm(x / 150.0, 0.5, seed + 7, 4);
        for (int y = static_cast<int>(top); y < kLakeTop; ++y)
            canvas.Blend(x, y, Mix(Hex(0x2a4a5a), Hex(0x3f7a78), 0.3f),
                         Clamp01(static_cast<float>(y + 1 - top)));
    }
    for (int i = 0; i < 420; ++i) {
        double x = rng.Range(-10, w + 10);
        // Repeats the ridge formula, with the same noise and seed, so trees follow the hills: feet
        // land 2 to 20 rows below the ridge. Change both together. Feet that dip below the lake's
        // top are hidden when the lake is filled.
        double ground = kLakeTop - 20 - 18 * Fbm(x / 150.0, 0.5, seed + 7, 4) + rng.Range(0, 18);
        double th = rng.Range(12, 30);
        DrawLitConifer(cr, x, ground, th, th * 0.36, Hex(0x050b10), Hex(0x1a4a40), -0.4f, 0.35f, rng);
    }
    layer.CompositeOnto(canvas);
    // Without this, the next composite would paint the trees a second time.
    layer.Clear();

    // The cabin on the far right shore, its window warm.
    {
        double cx = 560, base = kLakeTop - 6, cw = 36, ch = 20;
        layer.Colour(Hex(0x140d0a));
        cairo_rectangle(cr, cx - cw / 2, base - ch, cw, ch);
        cairo_fill(cr);
        layer.Colour(Hex(0xdfe8f0));
        cairo_move_to(cr, cx - cw / 2 - 5, base - ch + 1);
        cairo_line_to(cr, cx, base - ch - 15);
        cairo_line_to(cr, cx + cw / 2 + 5, base - ch + 1);
        cairo_close_path(cr);
        cairo_fill(cr);
        layer.Colour(Hex(0x140d0a));
        // Drawn after the roof so it stands in front of the slope, with its top about 5 rows above
        // the roof line there.
        cairo_rectangle(cr, cx + 8, base - ch - 14, 5, 9);
        cairo_fill(cr);
        layer.Colour(Hex(0xffc060));
        cairo_rectangle(cr, cx - 11, base - ch + 7, 7, 6);
        cairo_rectangle(cr, cx + 3, base - ch + 7, 7, 6);
        cairo_fill(cr);
        layer.CompositeOnto(canvas);
        layer.Clear();
        // The glows go straight on the canvas after the cabin is composited; any earlier and the
        // walls would cover them.
        canvas.Glow(cx - 7, base - ch + 10, 8, Hex(0xffa040), 0.35f);
        canvas.Glow(cx + 6, base - ch + 10, 8, Hex(0xffa040), 0.35f);
        // Smoke drifting from the chimney.
        for (int i = 0; i < 60; ++i) {
            double f = i / 60.0;
            // The sideways drift grows with f squared while the rise is linear, so the plume
            // leaves the chimney upright and then bends: halfway along it is 35 rows up but only
            // 10 pixels over.
            canvas.Disc(cx + 10 + 40 * f * f + 4 * std::sin(f * 9), base - ch - 16 - 70 * f, 2 + 7 * f,
                        Hex(0x6a7f8a), 0.05f * static_cast<float>(1 - f));
        }
    }

    // The lake, still and dark, then a snowfield in front.
    for (int y = static_cast<int>(kLakeTop); y < h; ++y)
        for (int x = 0; x < w; ++x) canvas.At(x, y) = Hex(0x03080e);
    WaterMap water(w, h);
    water.FlatSheet(kLakeTop, kLakeTop - 4, 650, 6);
    WaterLook look;
    look.deep = Hex(0x02060a);
    // Horizon, focal length and eye height repeat the values given to FlatSheet, so the sheet and
    // its look share one perspective. Change them together.
    look.horizon = kLakeTop - 4;
    look.focal = 650;
    look.eyeHeight = 6;
    look.rippleAmount = 1.5f;
    look.reflectNear = 0.7f;
    look.reflectFar = 0.9f;
    look.seed = seed + 8;
    // Must follow the far shore and cabin, which it mirrors, and precede the snow and front
    // spruces, which cover the water.
    ReflectWater(canvas, water, look);
    for (int y = static_cast<int>(kLakeTop); y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Row where the snow begins. Left of x = 250 it climbs steadily, reaching about row
            // 332 at x = 0 before noise, so snow closes off the lake there.
            double edge = 420 - 50 * std::sin(x / 688.0 * 3.1416) * 0.6 +
                          22 * Fbm(x / 110.0, 1, seed + 9, 4) + (x < 250 ? (250 - x) * -0.35 : 0);
            // Testing y + 1 keeps the row the edge passes through: with an edge at 400.3, row 400
            // is blended at 0.7 opacity, giving a smooth outline.
            if (y + 1 < edge) continue;
            float drift = Fbm(x / 160.0, y / 40.0, seed + 10, 3);
            float up = static_cast<float>((y - edge) / 110);
            // Snow takes the aurora's green near the shore and the sky's blue in the hollows.
            Rgb snow = Mix(Hex(0x7fb0b0), Hex(0x2a4266), Clamp01(up * 0.8f + 0.2f - drift * 0.6f));
            if (HashUnit(x, y, seed + 11) > 0.996f) snow = snow + Rgb{0.5f, 0.6f, 0.6f};
            canvas.Blend(x, y, snow, Clamp01(static_cast<float>(y + 1 - edge)));
        }
    // Big spruces in the near left corner, snow on their boughs.
    const double front[][2] = {{40, 520}, {105, 500}, {10, 470}, {150, 468}};
    for (const auto& t : front) {
        // Height grows with how low the foot stands, which reads as nearness: a foot at row 520
        // gives 330 pixels, one at 468 gives 252.
        double th = (t[1] - 300) * 1.5;
        DrawLitConifer(cr, t[0], t[1], th, th * 0.4, Hex(0x040a0c), Hex(0x2a6a58), 0.6f, 0.18f, rng);
    }
    layer.CompositeOnto(canvas);
    canvas.Bloom(0.5f, 14, 0.4f);
    canvas.Vignette(0.3f);
    // Grain comes last so that the bloom does not blur it.
    canvas.Grain(seed, 0.012f);
}

}  // namespace forge::pictures
