// A city at night: lit towers in three hazy layers, a suspension bridge and the river mirroring it all.
#include <cmath>
#include <vector>

#include "exact_math.h"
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

// How a tower's face is built and lit: punched windows, bands of glass, fins, dark glass with a few
// late offices, or flats with uneven windows.
enum class Facade { kPunched, kBands, kFins, kDarkGlass, kFlats };

struct Tower {
    double x, w, top, base;  // the front face
    double side;             // width of the shaded side face to its right
    Facade facade;
    float warmth, lit;  // window colour bias and share of rooms lit
    uint32_t seed;
};

Rgb WindowColour(float tint) {
    return tint > 0.8f ? Hex(0xbfe0ff) : (tint > 0.45f ? Hex(0xffe6a8) : Hex(0xffc070));
}

// Windows of one face: rooms are lit a few windows at a time, so offices and flats show as clusters
// rather than a salt-and-pepper grid; each facade spaces and shapes them its own way.
void Windows(Canvas& canvas, const Tower& t, double x0, double x1, double y0, double cell, float haze,
             Rgb glow, float shade) {
    double colW = cell * (t.facade == Facade::kFins ? 0.6 : t.facade == Facade::kFlats ? 1.1 : 0.8);
    int cols = std::max(1, static_cast<int>((x1 - x0) / colW));
    int rows = static_cast<int>((t.base - y0) / cell);
    double pitch = (x1 - x0) / cols;
    int room = t.facade == Facade::kFlats ? 2 : 3 + static_cast<int>(t.seed % 4);
    for (int r = 0; r < rows; ++r) {
        double wy = y0 + (r + 0.28) * cell;
        if (t.facade == Facade::kBands) {
            // A ribbon of glass along each floor, lit in stretches.
            for (int c = 0; c < cols; c += room) {
                float on = HashUnit(c / room, r, t.seed);
                if (on > t.lit) continue;
                double a = x0 + c * pitch, b = std::min(x1, a + room * pitch - pitch * 0.1);
                Rgb lamp = Mix(WindowColour(t.warmth + 0.3f * (on - 0.5f)), glow, haze) * (0.55f + 0.5f * on);
                FillRect(canvas, a, wy, b, wy + cell * 0.55, lamp * shade, 0.9f);
            }
            continue;
        }
        for (int c = 0; c < cols; ++c) {
            float roomLit = HashUnit(c / room, r, t.seed);
            float one = HashUnit(c, r, t.seed + 1);
            bool on = t.facade == Facade::kDarkGlass ? roomLit < t.lit * 0.35f : roomLit < t.lit;
            if (one < 0.12f) on = !on;  // a lamp left on, a blind drawn
            double wx = x0 + c * pitch + pitch * 0.18;
            double ww = pitch * (t.facade == Facade::kFins ? 0.5 : 0.6);
            double wh = cell * (t.facade == Facade::kFlats ? 0.45 + 0.15 * (one > 0.5f) : 0.52);
            if (!on) {
                // Unlit glass still shows against the wall, faintly catching the sky.
                if (cell > 3)
                    FillRect(canvas, wx, wy, wx + ww, wy + wh, Mix(Hex(0x1a2038), glow, haze), 0.5f);
                continue;
            }
            float tint = t.warmth + 0.35f * (HashUnit(c / room, r, t.seed + 2) - 0.5f);
            if (one > 0.97f) tint = 1;  // a television's blue
            Rgb lamp = Mix(WindowColour(tint), glow, haze) * (0.6f + 0.5f * one) * shade;
            FillRect(canvas, wx, wy, wx + ww, wy + wh, lamp, 0.95f);
        }
    }
}

void Skyline(Canvas& canvas, const Layer& layer, Rgb body, Rgb glow, Rng& rng) {
    double x = -rng.Range(0, 30);
    while (x < canvas.Width()) {
        double w = rng.Range(5, 14) * layer.scale;
        // Towers cluster left of centre; the edges stay lower, and a few landmarks stand out.
        double d = (x + w / 2 - 280) / 190;
        double centre = Exp(-d * d);
        double storeys = 4 + layer.tallest * (0.25 + 0.75 * centre) * Pow(rng.Uniform(), 1.3);
        if (rng.Chance(0.1)) storeys *= 1.4;
        double h = storeys * layer.scale;
        double top = layer.base - h;
        Rgb wall = Mix(body, glow, layer.haze * 0.8f) * rng.RangeF(0.8f, 1.15f);
        Tower t{x,
                w,
                top,
                layer.base,
                w * rng.Range(0.1, 0.3),
                static_cast<Facade>(rng.Int(5)),
                rng.RangeF(0, 1),
                layer.litShare * rng.RangeF(0.6f, 1.5f),
                static_cast<uint32_t>(rng.Next())};
        // Tall towers step back as they rise: up to two narrower tiers on the main block.
        int tiers = storeys > 24 ? rng.Int(3) : 0;
        double tierTop[3] = {top, 0, 0}, inset[3] = {0, 0, 0};
        for (int k = 1; k <= tiers; ++k) {
            inset[k] = inset[k - 1] + w * rng.Range(0.08, 0.16);
            tierTop[k] = tierTop[k - 1] - h * rng.Range(0.08, 0.16);
        }
        for (int k = 0; k <= tiers; ++k) {
            double a = x + inset[k], b = x + w - inset[k];
            double below = k == 0 ? layer.base + 1 : tierTop[k - 1];
            // The front lit from the street below; the side face turned away, darker.
            for (int y = static_cast<int>(tierTop[k]); y < below; ++y) {
                float up = Clamp01(static_cast<float>((layer.base - y) / std::max(1.0, h)));
                Rgb face = Mix(wall * 1.25f, wall * 0.85f, up);
                FillRect(canvas, a, y, b, y + 1, face);
                FillRect(canvas, b, y, b + t.side * (1 - 0.3 * k), y + 1, face * 0.55f);
            }
            Windows(canvas, t, a + layer.scale * 0.3, b - layer.scale * 0.2, tierTop[k] + layer.scale * 0.4,
                    layer.scale, layer.haze, glow, 1);
            if (t.side > layer.scale * 1.5)
                Windows(canvas, t, b + layer.scale * 0.2, b + t.side * (1 - 0.3 * k) - layer.scale * 0.2,
                        tierTop[k] + layer.scale * 0.4, layer.scale, layer.haze, glow, 0.6f);
        }
        double roofY = tierTop[tiers], rx0 = x + inset[tiers], rx1 = x + w - inset[tiers];
        double cx = (rx0 + rx1) / 2, rw = rx1 - rx0;
        int roof = rng.Int(7);
        if (roof == 0) {  // a spire with a warning light
            for (int i = 0; i < 30; ++i) {
                double f = i / 30.0;
                FillRect(canvas, cx - (1 - f) * rw * 0.14, roofY - h * 0.22 * f, cx + (1 - f) * rw * 0.14,
                         roofY - h * 0.22 * f + 2, wall);
            }
            canvas.Glow(cx, roofY - h * 0.22, 2.5, Rgb{1.0f, 0.15f, 0.1f}, 0.9f * (1 - layer.haze));
        } else if (roof == 1) {  // an antenna mast
            FillRect(canvas, cx - 0.6, roofY - layer.scale * 4, cx + 0.6, roofY, wall);
            canvas.Glow(cx, roofY - layer.scale * 4, 2, Rgb{1.0f, 0.2f, 0.1f}, 0.7f * (1 - layer.haze));
        } else if (roof == 2) {  // a pyramid cap, its edges picked out in light
            for (int i = 0; i < 20; ++i) {
                double f = i / 20.0;
                FillRect(canvas, cx - (1 - f) * rw / 2, roofY - rw * 0.45 * f - 1, cx + (1 - f) * rw / 2,
                         roofY - rw * 0.45 * f, wall);
            }
            Rgb edge = Mix(Hex(0xfff0c0), glow, layer.haze);
            for (int side = -1; side <= 1; side += 2)
                for (int i = 0; i < 10; ++i)
                    canvas.Glow(cx + side * rw / 2 * (1 - i / 10.0), roofY - rw * 0.45 * i / 10.0, 0.8, edge,
                                0.5f * (1 - layer.haze));
        } else if (roof == 3) {  // a slanted top
            for (int i = 0; i < 16; ++i) {
                double f = i / 16.0;
                FillRect(canvas, rx0 + rw * f, roofY - rw * 0.35 * (1 - f), rx0 + rw * (f + 1.0 / 16), roofY,
                         wall);
            }
        } else if (roof == 4 && layer.haze < 0.5f) {  // plant and a water tank on a flat roof
            FillRect(canvas, rx0 + rw * 0.15, roofY - layer.scale * 1.2, rx0 + rw * 0.45, roofY, wall * 0.8f);
            FillRect(canvas, rx0 + rw * 0.6, roofY - layer.scale * 1.8, rx0 + rw * 0.75, roofY, wall * 0.9f);
        }
        // Some towers wear a floodlit crown; a few near ones carry a neon sign.
        double cell = layer.scale;
        if (rng.Chance(0.3) && storeys > 20) {
            Rgb crown = Mix(rng.Chance(0.5) ? Hex(0x9fd8ff) : Hex(0xffd0a0), glow, layer.haze);
            FillRect(canvas, rx0, roofY, rx1, roofY + cell * 0.6, crown, 0.7f);
            canvas.Glow(cx, roofY, rw * 0.6, crown, 0.12f * (1 - layer.haze));
        }
        if (layer.haze == 0 && rng.Chance(0.25)) {
            const Rgb neon[] = {Hex(0xff3aa0), Hex(0x3af0ff), Hex(0xa0ff3a), Hex(0xffa020)};
            Rgb sign = neon[rng.Int(4)];
            // A vertical blade down one corner, or a short band across the front.
            double sy = top + rng.Range(0.15, 0.5) * h;
            if (rng.Chance(0.5)) {
                double sx = x + w * 0.06, sh = cell * rng.Range(5, 9);
                FillRect(canvas, sx, sy, sx + cell * 0.9, sy + sh, sign, 0.85f);
                canvas.Glow(sx + cell * 0.45, sy + sh / 2, cell * 3, sign, 0.18f);
            } else {
                double sh = cell * 0.9;
                FillRect(canvas, x + w * 0.3, sy, x + w * 0.7, sy + sh, sign, 0.85f);
                canvas.Glow(x + w / 2, sy + sh / 2, w * 0.25, sign, 0.18f);
            }
        }
        x += w + t.side + rng.Range(-0.3, 1.5) * layer.scale;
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

    Rng rng(seed + 4);
    Skyline(canvas, {kWaterline - 40, 2.2, 0.7f, 0.25f, 60}, Hex(0x2b2550), Hex(0x9a5a78), rng);
    Skyline(canvas, {kWaterline - 16, 3.4, 0.35f, 0.35f, 55}, Hex(0x141431), Hex(0x9a5a78), rng);
    Skyline(canvas, {kWaterline + 1, 4.6, 0.0f, 0.45f, 34}, Hex(0x0a0a1a), Hex(0x9a5a78), rng);
    // The embankment: a stone wall along the river, lamps on posts along its top casting warm pools
    // down the stones.
    for (int y = static_cast<int>(kWaterline) - 7; y < kWaterline; ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            Cell stone = Worley(x / 5.0, y / 2.5, seed + 6, 0.6f);
            float joint = Smoothstep(0.0f, 0.12f, stone.f2 - stone.f1);
            float tone = 0.8f + 0.4f * HashUnit(static_cast<int32_t>(stone.id), 0, seed);
            canvas.At(x, y) = Hex(0x302a38) * (tone * (0.55f + 0.45f * joint));
        }
    for (double x = 6; x < canvas.Width(); x += rng.Range(20, 26)) {
        FillRect(canvas, x - 0.5, kWaterline - 15, x + 0.5, kWaterline - 7, Hex(0x2a2630));
        canvas.Glow(x, kWaterline - 15, 1.4, Hex(0xffd080), 1.0f);
        for (int y = static_cast<int>(kWaterline) - 7; y < kWaterline; ++y)
            for (int dx = -8; dx <= 8; ++dx) {
                int px = static_cast<int>(x) + dx;
                if (px < 0 || px >= canvas.Width()) continue;
                float fall = Clamp01(1 - std::fabs(dx) / 8.0f) * (1 - (y - (kWaterline - 7)) / 9.0f);
                canvas.At(px, y) += Hex(0x8a6038) * (fall * fall * 0.8f);
            }
    }

    // The bridge stands in front of the whole city: floodlit towers, and main cables strung with lamps
    // so that they read over the dark towers behind, as the lit deck does.
    VectorLayer bridge(canvas.Width(), canvas.Height());
    cairo_t* cr = bridge.Cr();
    const double deck = 330, towerTop = 205, left = 150, right = 520;
    for (double tx : {left, right}) {
        cairo_pattern_t* flood = cairo_pattern_create_linear(0, towerTop, 0, kWaterline);
        cairo_pattern_add_color_stop_rgb(flood, 0, 0.30, 0.26, 0.34);
        cairo_pattern_add_color_stop_rgb(flood, 0.6, 0.46, 0.36, 0.36);
        cairo_pattern_add_color_stop_rgb(flood, 1, 0.70, 0.52, 0.40);
        cairo_set_source(cr, flood);
        cairo_rectangle(cr, tx - 9, towerTop, 5, kWaterline - towerTop + 2);
        cairo_rectangle(cr, tx + 4, towerTop, 5, kWaterline - towerTop + 2);
        for (double y : {towerTop + 4, towerTop + 45.0, deck + 8}) cairo_rectangle(cr, tx - 9, y, 18, 5);
        cairo_fill(cr);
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
    auto cableRow = [](double x, double x0, double x1, double y0, double y1, double sag) {
        double f = (x - x0) / (x1 - x0);
        return y0 + (y1 - y0) * f + sag * 4 * f * (1 - f);
    };
    struct Span {
        double x0, x1, y0, y1, sag;
    };
    const Span spans[] = {{left, right, towerTop + 2, towerTop + 2, deck - towerTop - 12},
                          {-80, left, deck - 4, towerTop + 2, 40},
                          {right, canvas.Width() + 80.0, towerTop + 2, deck - 4, 40}};
    bridge.Colour(Hex(0x6a6078));
    cairo_set_line_width(cr, 1.8);
    for (const Span& s : spans) {
        cairo_move_to(cr, s.x0, s.y0);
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
    bridge.CompositeOnto(canvas);
    for (double x = 3; x < canvas.Width(); x += 9) canvas.Glow(x, deck + 2, 1.6, Hex(0xffd890), 0.9f);
    for (const Span& s : spans)
        for (double x = s.x0 + 7; x < s.x1 - 3; x += 9) {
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
    canvas.Bloom(0.6f, 10, 0.4f);
    canvas.Vignette(0.3f);
    canvas.Grain(seed, 0.012f);
}

}  // namespace forge::pictures
