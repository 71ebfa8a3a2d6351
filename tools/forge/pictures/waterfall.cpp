// A jungle waterfall: a white fall down a mossy cliff into a green pool, mist, a rainbow, big leaves,
// macaws and blue butterflies.
#include <cmath>
#include <vector>

#include "exact_math.h"
#include "noise.h"
#include "random.h"
#include "scenes.h"
#include "vector_layer.h"
#include "water.h"

namespace forge::pictures {

namespace {

// Paints the gorge from back to front: sky, far jungle, cliff, fall, pool, mist and then the drawn
// foreground. Everything up to the pool goes straight onto the canvas, because ReflectWater
// mirrors what is already there. Birds, leaves, butterflies and vines are drawn with Cairo on one
// VectorLayer, which is composited, cleared and used again. The three constants place the fall's
// centre line, its top and the pool's edge, and the cliff, fall, mist and reflection are all set
// out from them.
constexpr double kFallX = 330, kFallTop = 70, kPool = 388;

double FallHalfWidth(double y) {
    // The fall widens as it drops, from a half width of 26 at its top to about 55 at the pool.
    return 26 + (y - kFallTop) * 0.09;
}

// A broad jungle leaf painted pixel by pixel from its stalk at (x, y) along `angle`: a drooping midrib,
// one half turned to the light and the other in shade, side veins, a gloss along the lit half and
// darker curling edges; banana leaves are torn along their veins.
struct Leaf {
    double x, y, angle, length, width;
    double droop;  // how far the tip sags across the leaf, as a share of its length
    Rgb colour;
    float light;  // 0 deep in the shade .. 1 in the sun
    bool torn;
    uint32_t seed;
};

void PaintLeaf(Canvas& canvas, const Leaf& l) {
    const double ca = Cos(l.angle), sa = Sin(l.angle), reach = l.width + std::fabs(l.droop) * l.length + 2;
    const double ex = l.x + ca * l.length, ey = l.y + sa * l.length;
    int x0 = std::max(0, static_cast<int>(std::min(l.x, ex) - reach)),
        x1 = std::min(canvas.Width() - 1, static_cast<int>(std::max(l.x, ex) + reach));
    int y0 = std::max(0, static_cast<int>(std::min(l.y, ey) - reach)),
        y1 = std::min(canvas.Height() - 1, static_cast<int>(std::max(l.y, ey) + reach));
    const double spacing = std::max(4.0, l.length / 13);
    const Rgb vein = Mix(l.colour, Hex(0xd8f0a0), 0.55f);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double dx = x + 0.5 - l.x, dy = y + 0.5 - l.y;
            double u = dx * ca + dy * sa, v = -dx * sa + dy * ca;
            if (u <= 0 || u >= l.length) continue;
            double t = u / l.length;
            double across = v - l.droop * t * t * l.length;
            double half = l.width * Pow(Sin(3.14159265 * Pow(t, 0.8)), 0.75);
            if (half < 0.3) continue;
            double a = std::fabs(across) / half;
            float cover = Clamp01(static_cast<float>(half - std::fabs(across) + 0.5));
            if (cover <= 0) continue;
            // Side veins sweep out and forward from the midrib.
            double sweep = (u - std::fabs(across) * 0.9) / spacing;
            double f = sweep - std::floor(sweep);
            if (l.torn && a > 0.2) {
                int k = static_cast<int>(std::floor(sweep));
                if (HashUnit(k, across < 0, l.seed) < 0.4f && std::fabs(f - 0.5) * spacing < 0.7 + a)
                    cover *= Clamp01(static_cast<float>(std::fabs(f - 0.5) * spacing - a * 0.8));
            }
            float side = across < 0 ? 1.0f : -1.0f;  // the upper half faces the light
            float shade =
                (0.72f + 0.2f * side * static_cast<float>(1 - a)) * static_cast<float>(1 - 0.4 * a * a);
            float veinLine = Smoothstep(1.0f, 0.2f, static_cast<float>(std::fabs(f - 0.5) * spacing)) *
                             static_cast<float>(a > 0.05);
            float midrib = Smoothstep(1.4f, 0.3f, static_cast<float>(std::fabs(across)));
            float gloss = static_cast<float>(Exp(-(a - 0.4) * (a - 0.4) / 0.02)) * (side > 0 ? 0.22f : 0.05f);
            float mottle = 0.93f + 0.07f * Fbm(u / 9, v / 9, l.seed + 1, 2);
            Rgb c = l.colour * (shade * mottle * (0.55f + 0.6f * l.light));
            c = Mix(c, vein * (0.6f + 0.5f * l.light), veinLine * 0.22f + midrib * 0.6f);
            c += Hex(0xeaf8d0) * (gloss * l.light);
            canvas.Blend(x, y, c, cover);
        }
}

}  // namespace

void PaintJungleWaterfall(Canvas& canvas, uint32_t seed) {
    const int w = canvas.Width(), h = canvas.Height();
    // Bright hazy sky above the gorge.
    canvas.ForEach([&](double, double y, Rgb& p) {
        p = Mix(Hex(0xe8f4e0), Hex(0xa8d4b8), Clamp01(static_cast<float>(y / 200)));
    });
    // Far jungle canopy, pale with distance.
    for (int x = 0; x < w; ++x) {
        // A forested hill rises behind the fall, so its brink shows against jungle rather than sky.
        double top = 70 + 30 * Fbm(x / 120.0, 0.5, seed, 4) -
                     14 * std::fabs(Fbm(x / 20.0, 1.5, seed + 1, 3)) -
                     48 * Exp(-((x - kFallX) / 110.0) * ((x - kFallX) / 110.0));
        for (int y = static_cast<int>(top); y < h; ++y)
            canvas.Blend(
                x, y, Mix(Hex(0x7aa88a), Hex(0x9ac4a0), Clamp01(0.5f + Fbm(x / 12.0, y / 12.0, seed + 2, 3))),
                Clamp01(static_cast<float>(y + 1 - top)) * 0.9f);
    }
    // The cliff: dark wet basalt columns, moss and ferns on the ledges, jungle along the top.
    auto lipAt = [&](double x) {
        double notch = Exp(-((x - kFallX) / 45.0) * ((x - kFallX) / 45.0));
        return 52 + 14 * Fbm(x / 70.0, 0, seed + 3, 4) + (kFallTop - 52) * notch;
    };
    for (int y = 30; y < kPool + 6; ++y)
        for (int x = 0; x < w; ++x) {
            double lip = lipAt(x + 0.5);
            if (y + 1 < lip) continue;
            float columns = Fbm(x / 16.0, y / 90.0, seed + 4, 4);
            float ledges = Fbm(x / 40.0, y / 22.0, seed + 5, 5);
            float growth = static_cast<float>(std::fabs(x - kFallX) / 260) - 0.35f;
            float moss =
                Smoothstep(0.0f, 0.25f, ledges + growth + 0.2f * Fbm(x / 8.0, y / 30.0, seed + 11, 3));
            Rgb rock = Mix(Hex(0x1e201e), Hex(0x55564c), Clamp01(0.5f + columns * 1.2f));
            // Each column's left edge catches the light.
            float edge = Fbm((x + 2) / 16.0, y / 90.0, seed + 4, 4) - columns;
            rock = rock * (1 + Clamp(edge * 6, -0.3f, 0.4f));
            float leafy = Fbm(x / 5.0, y / 5.0, seed + 13, 3);
            rock = Mix(rock, Mix(Hex(0x1f4a18), Hex(0x6a9a34), Clamp01(0.45f + ledges + leafy * 0.8f)),
                       moss * 0.95f);
            float wet = static_cast<float>(Exp(-std::fabs(x - kFallX) / 80));
            rock = rock * (1 - 0.35f * wet);
            float haze =
                Smoothstep(static_cast<float>(kPool), static_cast<float>(kPool - 120), static_cast<float>(y));
            rock = Mix(rock, Hex(0x9ac4a8), 0.12f * (1 - haze));
            canvas.Blend(x, y, rock, Clamp01(static_cast<float>(y + 1 - lip)));
        }
    {
        Rng crowns(seed + 12);
        for (int i = 0; i < 120; ++i) {
            double x = crowns.Range(-10, w + 10);
            if (std::fabs(x - kFallX) < 40) continue;
            // A crown of leafy clumps, each lit on its upper left.
            double r = crowns.Range(6, 16), cy = lipAt(x) + 2 - crowns.Range(0, r);
            Rgb green = Mix(Hex(0x1f4a1e), Hex(0x3f7a2a), crowns.RangeF(0, 1));
            for (int k = 0; k < 7; ++k) {
                double a = k * 0.9 + crowns.Range(0, 0.8), d = k == 0 ? 0 : r * crowns.Range(0.4, 0.75);
                double kx = x + Cos(a) * d, ky = cy + Sin(a) * d * 0.7, kr = r * crowns.Range(0.4, 0.6);
                canvas.Disc(kx, ky, kr, green * 0.75f);
                canvas.Disc(kx - kr * 0.2, ky - kr * 0.25, kr * 0.75, green * 1.15f, 0.9f);
                canvas.Disc(kx - kr * 0.35, ky - kr * 0.4, kr * 0.35, Mix(green, Hex(0xb8e070), 0.4f), 0.7f);
            }
        }
    }
    // Sunlight slanting in from the upper left.
    canvas.ForEach([&](double x, double y, Rgb& p) {
        double across = x + y * 0.7;
        float beam = Smoothstep(0.1f, 0.6f, Fbm(across / 60.0, 0.5, seed + 6, 3));
        p += Hex(0xfff0c0) * (beam * 0.12f * static_cast<float>(Exp(-y / 400)));
    });
    // The fall: streaks racing down, thinning at the edges, foaming where it lands.
    for (int y = static_cast<int>(kFallTop) - 10; y < kPool + 4; ++y)
        for (int x = 0; x < w; ++x) {
            double half = FallHalfWidth(y);
            double off = (x + 0.5 - kFallX) / half;
            if (std::fabs(off) > 1.3) continue;
            float streak = Fbm(x / 2.2, y / 60.0, seed + 7, 3);
            float body =
                Smoothstep(1.25f, 0.75f,
                           static_cast<float>(std::fabs(off) + 0.15 * Fbm(x / 10.0, y / 30.0, seed + 8, 2)));
            // The river bulges over a rounded brink: glassy green where it slides over, breaking into
            // white streaks as it falls.
            double brink = kFallTop - 12 * std::sqrt(std::max(0.0, 1 - off * off)) +
                           1.5 * Fbm(x / 9.0, 0.5, seed + 14, 2);
            float start = Smoothstep(static_cast<float>(brink - 0.5), static_cast<float>(brink + 1.5),
                                     static_cast<float>(y));
            float glass = Smoothstep(static_cast<float>(brink + 24), static_cast<float>(brink + 1),
                                     static_cast<float>(y));
            Rgb water = Mix(Hex(0x9ac8c8), Hex(0xffffff), Clamp01(0.55f + streak * 1.4f));
            Rgb slick =
                Mix(Hex(0x3c7a68), Hex(0xc8ece0),
                    Clamp01(0.45f + streak * 0.8f + 0.5f * Smoothstep(4, 0, static_cast<float>(y - brink))));
            water = Mix(water, slick, glass * 0.95f);
            canvas.Blend(x, y, water,
                         body * start * (0.75f + 0.25f * Clamp01(0.5f + streak) + 0.25f * glass));
        }

    // Ferns and creepers spilling over the shoulders of the brink, and spray where it breaks.
    {
        Rng fronds(seed + 15);
        for (int i = 0; i < 26; ++i) {
            double side = i % 2 ? 1 : -1;
            double x = kFallX + side * fronds.Range(22, 60), y = lipAt(x) + fronds.Range(-6, 10);
            double r = fronds.Range(4, 9);
            Rgb green = Mix(Hex(0x24561e), Hex(0x5a9a30), fronds.RangeF(0, 1));
            canvas.Disc(x, y, r, green * 0.7f);
            canvas.Disc(x - r * 0.25, y - r * 0.3, r * 0.7, green * 1.15f, 0.9f);
        }
        for (int i = 0; i < 40; ++i)
            canvas.Glow(kFallX + fronds.Triangle(-1, 1) * 40, kFallTop + fronds.Range(-10, 30),
                        fronds.Range(3, 8), Hex(0xf4fbf6), 0.05f);
    }

    // The pool, green and clear, broken by the falling water.
    for (int y = static_cast<int>(kPool); y < h; ++y)
        for (int x = 0; x < w; ++x)
            canvas.At(x, y) =
                Mix(Hex(0x1a5a4a), Hex(0x0f3a32), Clamp01(static_cast<float>((y - kPool) / 120)));
    WaterMap water(w, h);
    water.FlatSheet(kPool, kPool - 30, 600, 12);
    WaterLook look;
    look.deep = Hex(0x0a2a22);
    look.horizon = kPool - 30;
    look.focal = 600;
    look.eyeHeight = 12;
    look.rippleAmount = 10;
    look.rippleScale = 0.5;
    look.reflectNear = 0.35f;
    look.reflectFar = 0.6f;
    look.seed = seed + 9;
    ReflectWater(canvas, water, look);
    // Mist boiling up from the plunge, and a rainbow in it.
    Rng rng(seed + 10);
    for (int i = 0; i < 120; ++i)
        canvas.Glow(kFallX + rng.Triangle(-1, 1) * 130, kPool - rng.Range(-10, 70), rng.Range(10, 28),
                    Hex(0xf4fbf6), 0.03f);
    canvas.ForEach([&](double x, double y, Rgb& p) {
        double r = std::sqrt((x - 470) * (x - 470) + (y - 470) * 1.05 * ((y - 470) * 1.05));
        float band = static_cast<float>((r - 200) / 26);
        if (band < 0 || band > 1) return;
        float mist = Smoothstep(240, 330, static_cast<float>(y)) *
                     Smoothstep(470, 400, static_cast<float>(y)) * static_cast<float>(x < 470);
        Rgb spectrum = Hsv(0.8f * band, 0.9f, 1);
        p = p + spectrum * (0.18f * mist * static_cast<float>(Sin(band * 3.14159265)));
    });

    // Jungle leaves framing the picture, and life in the gorge: two macaws crossing it and blue
    // butterflies among the leaves.
    VectorLayer layer(w, h);
    cairo_t* cr = layer.Cr();
    // A scarlet macaw in flight, facing right: a long tail of red feathers tipped blue, wings fanned
    // into separate flight feathers (red coverts, a yellow band, blue primaries), a white bare face
    // and a pale upper bill.
    auto feather = [&](double x0, double y0, double angle, double length, double width, Rgb a, Rgb b,
                       double at) {
        cairo_save(cr);
        cairo_translate(cr, x0, y0);
        cairo_rotate(cr, angle);
        cairo_move_to(cr, 0, -width * 0.5);
        cairo_curve_to(cr, length * 0.5, -width * 0.7, length * 0.9, -width * 0.5, length, 0);
        cairo_curve_to(cr, length * 0.9, width * 0.5, length * 0.5, width * 0.7, 0, width * 0.5);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, length, 0);
        cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
        cairo_pattern_add_color_stop_rgb(g, at, a.r, a.g, a.b);
        cairo_pattern_add_color_stop_rgb(g, std::min(1.0, at + 0.25), b.r, b.g, b.b);
        cairo_pattern_add_color_stop_rgb(g, 1, b.r * 0.6, b.g * 0.6, b.b * 0.6);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);  // the shaft and a dark rim part the feathers
        cairo_set_line_width(cr, 0.04);
        cairo_stroke(cr);
        cairo_restore(cr);
    };
    const Rgb red = Hex(0xd8201a), deepRed = Hex(0x9a1010), yellow = Hex(0xf4c020), blue = Hex(0x2050c8);
    auto macaw = [&](double x, double y, double s, double flap) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, s, s);
        for (int k = 0; k < 5; ++k)  // the tail, longest feathers in the middle
            feather(-0.25, 0.08, 2.95 - 0.05 * k, 1.0 + 0.3 * (k == 2) + 0.15 * (k == 1 || k == 3), 0.11, red,
                    blue, 0.55);
        for (int side = 0; side < 2; ++side) {  // the far wing in shadow, then the near one
            double reach = side ? flap : flap * 0.7, back = side ? 0.0 : 0.14;
            double up = reach < 0 ? -1 : 1;
            cairo_push_group(cr);
            for (int k = 0; k < 8; ++k) {
                double spread = 1.2 + 0.12 * k;
                feather(-0.15 + back, 0, up * spread, std::fabs(reach) * (0.75 + 0.05 * k), 0.13, yellow,
                        blue, 0.2);
            }
            for (int k = 0; k < 6; ++k)  // coverts over the base of the flight feathers
                feather(-0.15 + back, 0, up * (1.25 + 0.15 * k), std::fabs(reach) * 0.42, 0.16, red, yellow,
                        0.6);
            cairo_pattern_t* wing = cairo_pop_group(cr);
            cairo_set_source(cr, wing);
            cairo_paint(cr);
            if (side == 0) {
                cairo_set_source_rgba(cr, 0, 0.04, 0, 0.4);
                cairo_mask(cr, wing);
            }
            cairo_pattern_destroy(wing);
        }
        // Body and head, shaded underneath.
        cairo_save(cr);
        cairo_scale(cr, 0.48, 0.2);
        cairo_arc(cr, 0, 0, 1, 0, 6.2832);
        cairo_restore(cr);
        cairo_pattern_t* body = cairo_pattern_create_linear(0, -0.2, 0, 0.2);
        cairo_pattern_add_color_stop_rgb(body, 0, red.r * 1.1, red.g * 1.1, red.b * 1.1);
        cairo_pattern_add_color_stop_rgb(body, 1, deepRed.r, deepRed.g, deepRed.b);
        cairo_set_source(cr, body);
        cairo_fill(cr);
        cairo_pattern_destroy(body);
        cairo_arc(cr, 0.45, -0.04, 0.13, 0, 6.2832);
        cairo_set_source_rgb(cr, red.r, red.g, red.b);
        cairo_fill(cr);
        cairo_save(cr);  // the bare white face with its fine lines
        cairo_translate(cr, 0.5, -0.04);
        cairo_scale(cr, 0.07, 0.055);
        cairo_arc(cr, 0, 0, 1, 0, 6.2832);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.96, 0.94, 0.9);
        cairo_fill(cr);
        cairo_arc(cr, 0.49, -0.05, 0.022, 0, 6.2832);
        cairo_set_source_rgb(cr, 0.95, 0.85, 0.3);
        cairo_fill(cr);
        cairo_arc(cr, 0.49, -0.05, 0.011, 0, 6.2832);
        cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
        cairo_fill(cr);
        cairo_move_to(cr, 0.56, -0.1);  // pale hooked upper bill over a black lower one
        cairo_curve_to(cr, 0.68, -0.1, 0.71, -0.01, 0.64, 0.05);
        cairo_line_to(cr, 0.6, 0.0);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.9, 0.86, 0.76);
        cairo_fill(cr);
        cairo_move_to(cr, 0.56, 0.0);
        cairo_line_to(cr, 0.62, 0.02);
        cairo_line_to(cr, 0.57, 0.06);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_fill(cr);
        cairo_restore(cr);
    };
    macaw(430, 150, 30, -0.9);
    macaw(475, 124, 24, 0.75);
    layer.CompositeOnto(canvas);
    layer.Clear();
    // The framing leaves, painted back to front: the side clumps, then the fronds rising from below.
    for (int i = 0; i < 34; ++i) {
        bool left = i % 2 == 0;
        double x = left ? rng.Range(-40, 60) : rng.Range(w - 60, w + 40);
        double y = rng.Range(60, h + 20);
        double angle = left ? rng.Range(-0.9, 0.3) : 3.1416 + rng.Range(-0.3, 0.9);
        double len = rng.Range(90, 190);
        Rgb green = Mix(Hex(0x1e4a1a), Hex(0x4f8a2a), rng.RangeF(0, 1));
        Leaf leaf{x,
                  y,
                  angle,
                  len,
                  len * rng.Range(0.18, 0.3),
                  rng.Range(-0.12, 0.12) * (left ? 1 : -1),
                  green,
                  rng.RangeF(0.35f, 1.0f),
                  rng.Chance(0.35),
                  static_cast<uint32_t>(rng.Next())};
        PaintLeaf(canvas, leaf);
    }
    for (int i = 0; i < 14; ++i) {
        double x = rng.Range(100, w - 100), y = h + 10;
        double angle = -1.5708 + rng.Range(-0.9, 0.9);
        double len = rng.Range(60, 120);
        Rgb green = Mix(Hex(0x1e4a1a), Hex(0x4f8a2a), rng.RangeF(0, 1));
        Leaf leaf{x,          y,
                  angle,      len,
                  len * 0.22, rng.Range(-0.1, 0.1),
                  green,      rng.RangeF(0.3f, 0.8f),
                  false,      static_cast<uint32_t>(rng.Next())};
        PaintLeaf(canvas, leaf);
    }
    for (int i = 0; i < 4; ++i) {  // blue morphos
        double bx = i < 2 ? rng.Range(120, 250) : rng.Range(430, 560), by = rng.Range(300, 460);
        double s = rng.Range(7, 11), tilt = rng.Range(-0.5, 0.5);
        cairo_save(cr);
        cairo_translate(cr, bx, by);
        cairo_rotate(cr, tilt);
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, side * s * 0.6, -s * 1.1, side * s * 1.3, -s * 0.6, side * s * 1.0, 0);
            cairo_curve_to(cr, side * s * 1.0, s * 0.6, side * s * 0.4, s * 0.8, 0, 0.1 * s);
            cairo_close_path(cr);
            cairo_pattern_t* wing =
                cairo_pattern_create_radial(side * s * 0.4, -s * 0.2, 0, side * s * 0.4, -s * 0.2, s);
            cairo_pattern_add_color_stop_rgb(wing, 0, 0.5, 0.85, 1.0);
            cairo_pattern_add_color_stop_rgb(wing, 0.7, 0.1, 0.45, 0.95);
            cairo_pattern_add_color_stop_rgb(wing, 1, 0.05, 0.08, 0.2);
            cairo_set_source(cr, wing);
            cairo_fill(cr);
            cairo_pattern_destroy(wing);
        }
        cairo_restore(cr);
    }
    // Vines hanging from the top.
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 10; ++i) {
        double x = rng.Range(0, w), len = rng.Range(80, 260);
        cairo_set_source_rgb(cr, 0.15, 0.3, 0.12);
        cairo_move_to(cr, x, -5);
        cairo_curve_to(cr, x + rng.Range(-20, 20), len * 0.4, x + rng.Range(-20, 20), len * 0.7,
                       x + rng.Range(-10, 10), len);
        cairo_stroke(cr);
    }
    layer.CompositeOnto(canvas);
    canvas.Vignette(0.35f);
    canvas.Grain(seed, 0.005f);
}

}  // namespace forge::pictures
