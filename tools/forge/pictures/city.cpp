// A city at night: lit towers in three hazy layers, a suspension bridge and the river mirroring it all.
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

// Builds the night view in depth order: sky, three rows of towers from far to near, street lights,
// the bridge, then the river. Skyline invents each row from a Layer's settings and draws through
// FillRect straight onto the canvas, while the bridge is drawn in cairo and composited before its
// lamps are added as glows. The river has to follow all of these, because ReflectWater works from
// the finished picture above the waterline. Bloom, vignette and grain close the sequence, so they
// act on the reflections too.
constexpr double kWaterline = 372;

// Filled by position in PaintCityNight, so the order of the fields matters. A haze of exactly 0
// marks the nearest row, the one that gets neon signs.
struct Layer {
    double base;     // bottom row of the buildings
    double scale;    // size of a storey in pixels
    float haze;      // how far the layer fades into the sky glow
    float litShare;  // share of windows lit
    // Skyline adds a further 4 storeys, so a value of 60 allows towers of almost 64.
    double tallest;  // tallest building, in storeys
};

// Accepts fractional edges and weights each pixel by the area covered, so windows smaller than a
// pixel still show faintly.
void FillRect(Canvas& c, double x0, double y0, double x1, double y1, Rgb colour, float alpha = 1) {
    for (int y = std::max(0, static_cast<int>(std::floor(y0)));
         y < std::min(c.Height(), static_cast<int>(std::ceil(y1))); ++y) {
        // The overlap of this row with the rectangle: when y0 is 10.25, row 10 gets 0.75.
        float cy = Clamp01(static_cast<float>(std::min(y1, y + 1.0) - std::max(y0, static_cast<double>(y))));
        for (int x = std::max(0, static_cast<int>(std::floor(x0)));
             x < std::min(c.Width(), static_cast<int>(std::ceil(x1))); ++x) {
            float cx =
                Clamp01(static_cast<float>(std::min(x1, x + 1.0) - std::max(x0, static_cast<double>(x))));
            c.Blend(x, y, colour, cx * cy * alpha);
        }
    }
}

// Walks from left to right, finishing each tower before the next. Every choice comes from the
// shared rng, so an added or removed draw alters all later towers and the rows in front.
void Skyline(Canvas& canvas, const Layer& layer, Rgb body, Rgb glow, Rng& rng) {
    // Starts up to 30 pixels outside so that the left edge can cut through a tower.
    double x = -rng.Range(0, 30);
    while (x < canvas.Width()) {
        double w = rng.Range(5, 14) * layer.scale;
        // Towers cluster left of centre; the edges stay lower.
        double centre = std::exp(-std::pow((x + w / 2 - 280) / 190, 2.0));
        // The position factor runs from 0.25 at the edges to 1 at the cluster. The power of 1.3
        // pulls the random part down, making low buildings commoner than tall ones.
        double storeys = 4 + layer.tallest * (0.25 + 0.75 * centre) * std::pow(rng.Uniform(), 1.3);
        double h = storeys * layer.scale;
        double top = layer.base - h;
        // Haze pulls the wall towards the sky glow, and the random factor separates neighbours
        // that would otherwise merge.
        Rgb wall = Mix(body, glow, layer.haze * 0.8f) * rng.RangeF(0.8f, 1.15f);
        FillRect(canvas, x, top, x + w, layer.base + 1, wall);
        int roof = rng.Int(6);
        if (roof == 0 && w > 4 * layer.scale) {  // stepped crown
            FillRect(canvas, x + w * 0.2, top - h * 0.06, x + w * 0.8, top, wall);
            FillRect(canvas, x + w * 0.38, top - h * 0.11, x + w * 0.62, top, wall);
        } else if (roof == 1) {  // spire with a warning light
            double cx = x + w / 2;
            // Tapers through 30 slices, each 2 pixels high. The tallest tower possible here, 59
            // storeys of 3.4, climbs about 1.7 pixels a slice, so the slices overlap without gaps.
            for (int i = 0; i < 30; ++i) {
                double f = i / 30.0;
                FillRect(canvas, cx - (1 - f) * w * 0.12, top - h * 0.25 * f, cx + (1 - f) * w * 0.12,
                         top - h * 0.25 * f + 2, wall);
            }
            canvas.Glow(cx, top - h * 0.25, 2.5, Rgb{1.0f, 0.15f, 0.1f}, 0.9f * (1 - layer.haze));
        } else if (roof == 2) {  // antenna mast
            FillRect(canvas, x + w * 0.5 - 0.6, top - layer.scale * 3, x + w * 0.5 + 0.6, top, wall);
            canvas.Glow(x + w * 0.5, top - layer.scale * 3, 2, Rgb{1.0f, 0.2f, 0.1f},
                        0.7f * (1 - layer.haze));
        }
        // Windows: a grid per storey, some floors dark, some bright all along.
        double cell = layer.scale;
        // One and a half columns per storey height: a tower 10 storeys wide gets 15.
        int cols = static_cast<int>(w / cell * 1.5);
        // Rows count down from the roof, and a leftover part of a storey stays dark at the foot.
        int rows = static_cast<int>(storeys);
        float warmth = rng.RangeF(0, 1);
        for (int r = 0; r < rows; ++r) {
            // 15% of floors are almost fully lit, a fifth of the others (17% overall) almost dark,
            // and the rest follow the layer's share.
            float floorLit = rng.Chance(0.15) ? 0.95f : (rng.Chance(0.2) ? 0.05f : layer.litShare);
            for (int c = 0; c < cols; ++c) {
                if (!rng.Chance(floorLit)) continue;
                // A window starts a quarter into its column and fills 55% of it, which leaves wall
                // showing on both sides.
                double wx = x + (c + 0.25) * (w / cols), wy = top + (r + 0.3) * cell;
                // Warmth is drawn once per tower and only nudged per window, so each building
                // keeps a lamp colour of its own.
                float tint = warmth + rng.RangeF(-0.2f, 0.2f);
                Rgb lamp = tint > 0.75f ? Hex(0xbfe0ff) : (tint > 0.4f ? Hex(0xffe6a8) : Hex(0xffc070));
                lamp = Mix(lamp, glow, layer.haze) * rng.RangeF(0.6f, 1.1f);
                FillRect(canvas, wx, wy, wx + w / cols * 0.55, wy + cell * 0.5, lamp, 0.95f);
            }
        }
        // Some towers wear a floodlit crown; a few near ones carry a neon sign.
        if (rng.Chance(0.3) && storeys > 20) {
            Rgb crown = Mix(rng.Chance(0.5) ? Hex(0x9fd8ff) : Hex(0xffd0a0), glow, layer.haze);
            // Painted over the top windows at 0.7, so they still shimmer through.
            FillRect(canvas, x, top, x + w, top + cell * 0.6, crown, 0.7f);
            canvas.Glow(x + w / 2, top, w * 0.6, crown, 0.12f * (1 - layer.haze));
        }
        // The haze test comes first, so the hazy rows use up no random number here.
        if (layer.haze == 0 && rng.Chance(0.25)) {
            const Rgb neon[] = {Hex(0xff3aa0), Hex(0x3af0ff), Hex(0xa0ff3a), Hex(0xffa020)};
            Rgb sign = neon[rng.Int(4)];
            // A vertical blade down one corner, or a short band across the front.
            double sy = top + rng.Range(0.15, 0.5) * h;
            if (rng.Chance(0.5)) {
                // Five to nine storeys tall, 23 to about 41 pixels in the near row.
                double sx = x + w * 0.06, sh = cell * rng.Range(5, 9);
                FillRect(canvas, sx, sy, sx + cell * 0.9, sy + sh, sign, 0.85f);
                canvas.Glow(sx + cell * 0.45, sy + sh / 2, cell * 3, sign, 0.18f);
            } else {
                double sh = cell * 0.9;
                FillRect(canvas, x + w * 0.3, sy, x + w * 0.7, sy + sh, sign, 0.85f);
                canvas.Glow(x + w / 2, sy + sh / 2, w * 0.25, sign, 0.18f);
            }
        }
        // A negative gap lets neighbours overlap by up to 0.3 of a storey. Towers are at least 5
        // wide, so x still advances and the loop ends.
        x += w + rng.Range(-0.3, 1.5) * layer.scale;
    }
}

// A catenary-like main cable between two tower tops, sagging to `sag` rows below them.
double CableRow(double x, double x0, double x1, double top, double sag) {
    // Maps x to -1 at the left tower, 0 at mid-span and 1 at the right, so the parabola is zero at
    // both towers and deepest between them.
    double f = (x - x0) / (x1 - x0) * 2 - 1;
    return top + sag * (1 - f * f);
}

}  // namespace

void PaintCityNight(Canvas& canvas, uint32_t seed) {
    VerticalGradient(
        canvas, Ramp({{0, Hex(0x070a1f)}, {0.45f, Hex(0x1a1c46)}, {0.8f, Hex(0x4a2d5e)}, {1, Hex(0xa2506a)}}),
        0, kWaterline);
    StarField stars;
    stars.count = 500;
    stars.yMax = 250;
    stars.fadeToward = 0.6f;
    stars.brightness = 0.7f;
    stars.seed = seed + 1;
    Stars(canvas, stars);
    Moon(canvas, 560, 80, 26, Hex(0xfff4dc), 0.6f, seed + 2);
    CloudDeck wisps;
    wisps.focal = 0;
    wisps.scale = 1.0 / 180;
    wisps.stretch = 3;
    wisps.coverage = 0.15f;
    wisps.softness = 0.5f;
    wisps.opacity = 0.35f;
    wisps.lit = Hex(0x8a6c9a);
    wisps.shade = Hex(0x2a2345);
    wisps.seed = seed + 3;
    wisps.yBottom = 260;
    Clouds(canvas, wisps);

    // One generator serves all three rows and the spacing of the street lights.
    Rng rng(seed + 4);
    // Each nearer row has less haze, larger storeys and a lower base (332, 356, 373), so it covers
    // the feet of the row behind.
    Skyline(canvas, {kWaterline - 40, 2.2, 0.7f, 0.25f, 60}, Hex(0x2b2550), Hex(0x9a5a78), rng);
    Skyline(canvas, {kWaterline - 16, 3.4, 0.35f, 0.35f, 55}, Hex(0x141431), Hex(0x9a5a78), rng);
    Skyline(canvas, {kWaterline + 1, 4.6, 0.0f, 0.45f, 34}, Hex(0x0a0a1a), Hex(0x9a5a78), rng);
    // Street lights along the embankment.
    for (double x = 4; x < canvas.Width(); x += rng.Range(9, 16))
        canvas.Glow(x, kWaterline - 2, 2.2, Hex(0xffc46a), 0.9f);

    // The bridge stands in front of the whole city: floodlit towers, and main cables strung with lamps
    // so that they read over the dark towers behind, as the lit deck does.
    VectorLayer bridge(canvas.Width(), canvas.Height());
    cairo_t* cr = bridge.Cr();
    const double deck = 330, towerTop = 205, left = 150, right = 520;
    for (double tx : {left, right}) {
        // The gradient is fixed to picture rows rather than to a shape, so legs and crossbars
        // share one light that strengthens towards the foot.
        cairo_pattern_t* flood = cairo_pattern_create_linear(0, towerTop, 0, kWaterline);
        cairo_pattern_add_color_stop_rgb(flood, 0, 0.30, 0.26, 0.34);
        cairo_pattern_add_color_stop_rgb(flood, 0.6, 0.46, 0.36, 0.36);
        cairo_pattern_add_color_stop_rgb(flood, 1, 0.70, 0.52, 0.40);
        cairo_set_source(cr, flood);
        cairo_rectangle(cr, tx - 9, towerTop, 5, kWaterline - towerTop + 2);
        cairo_rectangle(cr, tx + 4, towerTop, 5, kWaterline - towerTop + 2);
        for (double y : {towerTop + 4, towerTop + 45.0, deck + 8}) cairo_rectangle(cr, tx - 9, y, 18, 5);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so this gives up only the one made
        // here.
        cairo_pattern_destroy(flood);
        // The shaded inner faces of the legs.
        bridge.Colour(Hex(0x1a1626), 0.8f);
        cairo_rectangle(cr, tx - 5.5, towerTop, 1.5, kWaterline - towerTop + 2);
        cairo_rectangle(cr, tx + 7.5, towerTop, 1.5, kWaterline - towerTop + 2);
        cairo_fill(cr);
    }
    bridge.Colour(Hex(0x14121e));
    cairo_rectangle(cr, -5, deck, canvas.Width() + 10, 7);
    cairo_fill(cr);
    bridge.Colour(Hex(0x5a4c5c));
    cairo_rectangle(cr, -5, deck, canvas.Width() + 10, 1.5);
    cairo_fill(cr);
    // A straight line between ends of different height plus a parabola that reaches sag halfway.
    // With level ends it equals CableRow, which is why the hangers below meet the main cable.
    auto cableRow = [](double x, double x0, double x1, double y0, double y1, double sag) {
        double f = (x - x0) / (x1 - x0);
        return y0 + (y1 - y0) * f + sag * 4 * f * (1 - f);
    };
    struct Span {
        double x0, x1, y0, y1, sag;
    };
    // The main cable dips from row 207 to 320, ten above the deck. The side spans end 80 pixels
    // outside the picture, so their anchorages stay out of sight.
    const Span spans[] = {{left, right, towerTop + 2, towerTop + 2, deck - towerTop - 12},
                          {-80, left, deck - 4, towerTop + 2, 40},
                          {right, canvas.Width() + 80.0, towerTop + 2, deck - 4, 40}};
    bridge.Colour(Hex(0x6a6078));
    cairo_set_line_width(cr, 1.8);
    for (const Span& s : spans) {
        cairo_move_to(cr, s.x0, s.y0);
        // Sixty straight pieces, about 6 pixels each on the main span, pass for a curve.
        for (int i = 1; i <= 60; ++i) {
            double x = s.x0 + (s.x1 - s.x0) * i / 60.0;
            cairo_line_to(cr, x, cableRow(x, s.x0, s.x1, s.y0, s.y1, s.sag));
        }
        cairo_stroke(cr);
    }
    bridge.Colour(Hex(0x4a4258));
    cairo_set_line_width(cr, 0.8);
    for (double x = left + 12; x < right - 6; x += 12) {
        cairo_move_to(cr, x, CableRow(x, left, right, towerTop + 2, deck - towerTop - 12));
        cairo_line_to(cr, x, deck);
        cairo_stroke(cr);
    }
    // Must come before the lamps: they go straight onto the canvas and would be covered by the
    // cables and deck.
    bridge.CompositeOnto(canvas);
    for (double x = 3; x < canvas.Width(); x += 9) canvas.Glow(x, deck + 2, 1.6, Hex(0xffd890), 0.9f);
    for (const Span& s : spans)
        for (double x = s.x0 + 7; x < s.x1 - 3; x += 9) {
            // The side spans run past both edges, so lamps centred out there are skipped.
            if (x < 0 || x > canvas.Width()) continue;
            canvas.Glow(x, cableRow(x, s.x0, s.x1, s.y0, s.y1, s.sag), 1.4, Hex(0xfff0d0), 0.85f);
        }
    for (double tx : {left, right}) {
        canvas.Glow(tx, towerTop - 2, 2.5, Rgb{1, 0.2f, 0.1f}, 1.0f);
        canvas.Glow(tx, kWaterline - 4, 14, Hex(0xffb070), 0.25f);  // the floodlights at the foot
    }

    // The river.
    for (int y = static_cast<int>(kWaterline); y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) canvas.At(x, y) = Hex(0x080a18);
    WaterMap water(canvas.Width(), canvas.Height());
    // The water sheet and the look have to agree on these two, and on the eye height of 8.
    const double horizon = kWaterline - 6, focal = 700;
    water.FlatSheet(kWaterline, horizon, focal, 8);
    WaterLook look;
    look.deep = Hex(0x05060f);
    look.horizon = horizon;
    look.focal = focal;
    look.eyeHeight = 8;
    look.rippleScale = 0.9;
    look.rippleStretch = 8;
    look.rippleAmount = 18;
    look.streaks = 30;
    look.reflectNear = 0.45f;
    look.reflectFar = 0.8f;
    look.seed = seed + 5;
    ReflectWater(canvas, water, look);
    // Runs after the reflection so that bright streaks on the river get a halo like the lamps
    // above.
    canvas.Bloom(0.55f, 10, 0.6f);
    canvas.Vignette(0.3f);
    canvas.Grain(seed, 0.012f);
}

}  // namespace forge::pictures
