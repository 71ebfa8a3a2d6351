// A jungle waterfall: a white fall down a mossy cliff into a green pool, mist, a rainbow, big leaves,
// macaws and blue butterflies.
#include <cmath>
#include <vector>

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

// A broad leaf from (x, y) pointing along angle, with a midrib and side veins.
void Leaf(cairo_t* cr, double x, double y, double angle, double length, double width, Rgb colour, Rgb vein) {
    // Saving the state here and restoring it at the end keeps this leaf's shift and rotation from
    // adding to the next one's.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    // The outline is drawn with the base at the origin and the tip at (length, 0); one curve runs
    // out along one side and the second returns along the other.
    cairo_curve_to(cr, length * 0.25, -width, length * 0.75, -width * 0.9, length, 0);
    cairo_curve_to(cr, length * 0.75, width * 0.9, length * 0.25, width, 0, 0);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -width, 0, width);
    cairo_pattern_add_color_stop_rgb(p, 0, colour.r * 1.25, colour.g * 1.25, colour.b * 1.25);
    cairo_pattern_add_color_stop_rgb(p, 0.5, colour.r, colour.g, colour.b);
    cairo_pattern_add_color_stop_rgb(p, 1, colour.r * 0.6, colour.g * 0.6, colour.b * 0.6);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // Cairo holds its own reference to the current source, so this only gives up the one made
    // here.
    cairo_pattern_destroy(p);
    cairo_set_source_rgba(cr, vein.r, vein.g, vein.b, 0.8);
    cairo_set_line_width(cr, std::max(0.8, width * 0.05));
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, length * 0.97, 0);
    cairo_stroke(cr);
    cairo_set_line_width(cr, std::max(0.5, width * 0.025));
    for (int i = 1; i < 9; ++i) {
        // The sine makes the side veins longest near the middle of the leaf and short at both
        // ends, following the outline.
        double f = i / 9.0, half = width * std::sin(f * 3.1416) * 0.85;
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, length * f, 0);
            // Each vein ends 0.08 of the length further on than it starts, so the veins sweep
            // toward the tip.
            cairo_line_to(cr, length * (f + 0.08), s * half);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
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
                     48 * std::exp(-std::pow((x - kFallX) / 110.0, 2.0));
        for (int y = static_cast<int>(top); y < h; ++y)
            canvas.Blend(
                x, y, Mix(Hex(0x7aa88a), Hex(0x9ac4a0), Clamp01(0.5f + Fbm(x / 12.0, y / 12.0, seed + 2, 3))),
                Clamp01(static_cast<float>(y + 1 - top)) * 0.9f);
    }
    // The cliff: dark wet basalt columns, moss and ferns on the ledges, jungle along the top.
    auto lipAt = [&](double x) {
        // The notch is 1 at the fall and fades to the sides, pulling the lip from about row 52
        // down to kFallTop where the water goes over.
        double notch = std::exp(-std::pow((x - kFallX) / 45.0, 2.0));
        return 52 + 14 * Fbm(x / 70.0, 0, seed + 3, 4) + (kFallTop - 52) * notch;
    };
    for (int y = 30; y < kPool + 6; ++y)
        for (int x = 0; x < w; ++x) {
            double lip = lipAt(x + 0.5);
            if (y + 1 < lip) continue;
            // Noise stretched along y gives upright columns, while the next line stretches it
            // along x to give level ledges.
            float columns = Fbm(x / 16.0, y / 90.0, seed + 4, 4);
            float ledges = Fbm(x / 40.0, y / 22.0, seed + 5, 5);
            // Rises from -0.35 at the fall to 0.65 at 260 pixels away, so moss stays thin beside
            // the water and thickens outward.
            float growth = static_cast<float>(std::fabs(x - kFallX) / 260) - 0.35f;
            float moss =
                Smoothstep(0.0f, 0.25f, ledges + growth + 0.2f * Fbm(x / 8.0, y / 30.0, seed + 11, 3));
            Rgb rock = Mix(Hex(0x1e201e), Hex(0x55564c), Clamp01(0.5f + columns * 1.2f));
            // Each column's left edge catches the light.
            float edge = Fbm((x + 2) / 16.0, y / 90.0, seed + 4, 4) - columns;
            // Edge is the column noise two pixels to the right minus the noise here, so it must
            // use the same scale, seed and octaves. The clamp limits the change to between 30%
            // darker and 40% brighter.
            rock = rock * (1 + Clamp(edge * 6, -0.3f, 0.4f));
            float leafy = Fbm(x / 5.0, y / 5.0, seed + 13, 3);
            rock = Mix(rock, Mix(Hex(0x1f4a18), Hex(0x6a9a34), Clamp01(0.45f + ledges + leafy * 0.8f)),
                       moss * 0.95f);
            float wet = std::exp(-static_cast<float>(std::fabs(x - kFallX) / 80));
            rock = rock * (1 - 0.35f * wet);
            float haze =
                Smoothstep(static_cast<float>(kPool), static_cast<float>(kPool - 120), static_cast<float>(y));
            // Here haze is 1 from 120 rows above the pool upward and 0 at the pool, so 1 - haze
            // puts the pale tint at the bottom, at up to 12%.
            rock = Mix(rock, Hex(0x9ac4a8), 0.12f * (1 - haze));
            canvas.Blend(x, y, rock, Clamp01(static_cast<float>(y + 1 - lip)));
        }
    {
        // Crowns have their own generator, so changing their number leaves the rest of the scene's
        // random choices alone.
        Rng crowns(seed + 12);
        for (int i = 0; i < 120; ++i) {
            double x = crowns.Range(-10, w + 10);
            // Leaves a gap of 40 pixels on each side of the fall's centre so that no crown covers
            // the brink.
            if (std::fabs(x - kFallX) < 40) continue;
            // A crown of leafy clumps, each lit on its upper left.
            double r = crowns.Range(6, 16), cy = lipAt(x) + 2 - crowns.Range(0, r);
            Rgb green = Mix(Hex(0x1f4a1e), Hex(0x3f7a2a), crowns.RangeF(0, 1));
            for (int k = 0; k < 7; ++k) {
                // The first clump sits at the crown's centre. The other six go round it, as steps
                // of 0.9 radians over seven clumps make about one full turn.
                double a = k * 0.9 + crowns.Range(0, 0.8), d = k == 0 ? 0 : r * crowns.Range(0.4, 0.75);
                double kx = x + std::cos(a) * d, ky = cy + std::sin(a) * d * 0.7,
                       kr = r * crowns.Range(0.4, 0.6);
                // Each clump is a dark disc with two smaller, lighter ones on top, moved up and
                // left; this order keeps the dark rim showing on the lower right.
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
        p += Hex(0xfff0c0) * (beam * 0.12f * std::exp(-static_cast<float>(y) / 400.0f));
    });
    // The fall: streaks racing down, thinning at the edges, foaming where it lands.
    for (int y = static_cast<int>(kFallTop) - 10; y < kPool + 4; ++y)
        for (int x = 0; x < w; ++x) {
            double half = FallHalfWidth(y);
            double off = (x + 0.5 - kFallX) / half;
            // Skips pixels well outside the fall before the costlier noise is worked out.
            if (std::fabs(off) > 1.3) continue;
            float streak = Fbm(x / 2.2, y / 60.0, seed + 7, 3);
            float body =
                Smoothstep(1.25f, 0.75f,
                           static_cast<float>(std::fabs(off) + 0.15 * Fbm(x / 10.0, y / 30.0, seed + 8, 2)));
            // The river bulges over a rounded brink: glassy green where it slides over, breaking into
            // white streaks as it falls.
            double brink = kFallTop - 12 * std::sqrt(std::max(0.0, 1 - off * off)) +
                           1.5 * Fbm(x / 9.0, 0.5, seed + 14, 2);
            // Fades the water in over the two rows around the brink, so nothing shows above the
            // curved lip.
            float start = Smoothstep(static_cast<float>(brink - 0.5), static_cast<float>(brink + 1.5),
                                     static_cast<float>(y));
            // Glass is 1 just below the brink and 0 from 24 rows under it, which hands the smooth
            // slick over to white streaks.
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
            // Taking the height from lipAt seats the ferns on the cliff's edge even where noise
            // has moved it.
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
    // The horizon, focal length and eye height given here must match those in look below, because
    // ReflectWater compares the map's depths with a near distance taken from look. The first pool
    // row lies 30.5 below the horizon, which gives a depth of 7200 / 30.5, or about 236.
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
    // Runs once the cliff and fall are painted, so they are mirrored, and before the mist, rainbow
    // and foreground, which are not.
    ReflectWater(canvas, water, look);
    // Mist boiling up from the plunge, and a rainbow in it.
    Rng rng(seed + 10);
    // Many glows at 0.03 build up a soft cloud where they overlap. The same generator goes on to
    // place the leaves, butterflies and vines, so changing this count moves them too.
    for (int i = 0; i < 120; ++i)
        canvas.Glow(kFallX + rng.Triangle(-1, 1) * 130, kPool - rng.Range(-10, 70), rng.Range(10, 28),
                    Hex(0xf4fbf6), 0.03f);
    canvas.ForEach([&](double x, double y, Rgb& p) {
        double r = std::hypot(x - 470, (y - 470) * 1.05);
        // Turns the ring between radius 200 and 226 around (470, 470) into 0 to 1; pixels outside
        // it are left alone.
        float band = static_cast<float>((r - 200) / 26);
        if (band < 0 || band > 1) return;
        // Fades the arc in between rows 240 and 330 and out between 400 and 470, and keeps only
        // the part left of x = 470.
        float mist = Smoothstep(240, 330, static_cast<float>(y)) *
                     Smoothstep(470, 400, static_cast<float>(y)) * static_cast<float>(x < 470);
        Rgb spectrum = Hsv(0.8f * band, 0.9f, 1);
        // The sine is zero at both edges of the band, so the arc has no hard border.
        p = p + spectrum * (0.18f * mist * std::sin(band * 3.1416f));
    });

    // Jungle leaves framing the picture, and life in the gorge: two macaws crossing it and blue
    // butterflies among the leaves.
    VectorLayer layer(w, h);
    // The context belongs to layer, so it is not destroyed here and must not be used after layer
    // goes away.
    cairo_t* cr = layer.Cr();
    // Draws in units of the bird's own size, scaled by s. As y points down, a negative flap raises
    // the wings and a positive one lowers them: flap -0.9 at size 26 puts the near wing's end
    // about 28 pixels up.
    auto macaw = [&](double x, double y, double s, double flap) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, s, s);
        cairo_move_to(cr, -0.2, 0.05);  // the long tail streaming behind
        cairo_line_to(cr, -1.6, 0.35);
        cairo_line_to(cr, -1.55, 0.5);
        cairo_line_to(cr, -0.2, 0.2);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.85, 0.12, 0.08);
        cairo_fill(cr);
        for (int side = 0; side < 2; ++side) {  // far wing, then near: red, a yellow band, blue tips
            // The far wing is shorter and set slightly forward. It is drawn first, so the near
            // wing overlaps it, and the body painted later covers both roots.
            double reach = side ? flap : flap * 0.7, back = side ? 0.0 : 0.12;
            cairo_move_to(cr, -0.15 + back, 0);
            cairo_curve_to(cr, -0.05 + back, reach * 0.5, 0.05 + back, reach * 0.9, -0.25 + back,
                           reach * 1.2);
            cairo_curve_to(cr, -0.4 + back, reach * 0.8, -0.45 + back, reach * 0.3, -0.3 + back, 0);
            cairo_close_path(cr);
            // The gradient runs along reach, so the colour bands stay in order from root to tip
            // whether the wing is up or down.
            cairo_pattern_t* wing = cairo_pattern_create_linear(0, 0, 0, reach * 1.2);
            cairo_pattern_add_color_stop_rgb(wing, 0, 0.85, 0.12, 0.08);
            cairo_pattern_add_color_stop_rgb(wing, 0.45, 0.95, 0.78, 0.1);
            cairo_pattern_add_color_stop_rgb(wing, 0.6, 0.15, 0.35, 0.85);
            cairo_pattern_add_color_stop_rgb(wing, 1, 0.1, 0.2, 0.6);
            cairo_set_source(cr, wing);
            cairo_fill(cr);
            cairo_pattern_destroy(wing);
            if (side == 0) {  // the far wing lies in shadow
                // Filling used up the path, so the outline is traced again for the shadow; its
                // points must stay the same as the wing's above.
                cairo_move_to(cr, -0.15 + back, 0);
                cairo_curve_to(cr, -0.05 + back, reach * 0.5, 0.05 + back, reach * 0.9, -0.25 + back,
                               reach * 1.2);
                cairo_curve_to(cr, -0.4 + back, reach * 0.8, -0.45 + back, reach * 0.3, -0.3 + back, 0);
                cairo_set_source_rgba(cr, 0, 0.05, 0, 0.35);
                cairo_fill(cr);
            }
        }
        cairo_save(cr);
        cairo_scale(cr, 0.45, 0.19);
        cairo_arc(cr, 0, 0, 1, 0, 6.2832);
        // Restoring before the fill undoes the squashed scale but keeps the path, so the circle is
        // filled as an ellipse.
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.9, 0.15, 0.1);
        cairo_fill(cr);
        cairo_arc(cr, 0.45, -0.03, 0.11, 0, 6.2832);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.95, 0.92, 0.85);
        cairo_arc(cr, 0.48, -0.05, 0.04, 0, 6.2832);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.15, 0.12, 0.1);
        cairo_move_to(cr, 0.55, -0.07);
        cairo_curve_to(cr, 0.66, -0.06, 0.68, 0.02, 0.6, 0.06);
        cairo_line_to(cr, 0.55, 0.02);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    };
    macaw(430, 150, 26, -0.9);
    macaw(470, 126, 21, 0.75);
    layer.CompositeOnto(canvas);
    // The birds are on the canvas by now; left in the layer, they would be blended a second time
    // with the leaves.
    layer.Clear();
    for (int i = 0; i < 34; ++i) {
        bool left = i % 2 == 0;
        double x = left ? rng.Range(-40, 60) : rng.Range(w - 60, w + 40);
        double y = rng.Range(60, h + 20);
        // Leaves on the left point near angle 0 and those on the right near half a turn, so both
        // sides reach into the picture.
        double angle = left ? rng.Range(-0.9, 0.3) : 3.1416 + rng.Range(-0.3, 0.9);
        double len = rng.Range(90, 190);
        Rgb green = Mix(Hex(0x1e4a1a), Hex(0x4f8a2a), rng.RangeF(0, 1));
        Leaf(cr, x, y, angle, len, len * rng.Range(0.18, 0.3), green, Mix(green, Hex(0xc8e8a0), 0.5f));
    }
    for (int i = 0; i < 14; ++i) {
        double x = rng.Range(100, w - 100), y = h + 10;
        // An angle of -1.5708 points straight up, so these leaves rise from just below the bottom
        // edge and lean up to 0.9 radians either way.
        double angle = -1.5708 + rng.Range(-0.9, 0.9);
        double len = rng.Range(60, 120);
        Rgb green = Mix(Hex(0x1e4a1a), Hex(0x4f8a2a), rng.RangeF(0, 1));
        Leaf(cr, x, y, angle, len, len * 0.22, green, Mix(green, Hex(0xc8e8a0), 0.5f));
    }
    for (int i = 0; i < 4; ++i) {  // blue morphos
        // Two butterflies go left of the fall and two right, outside the 275 to 385 span that the
        // water covers at the pool.
        double bx = i < 2 ? rng.Range(120, 250) : rng.Range(430, 560), by = rng.Range(300, 460);
        double s = rng.Range(7, 11), tilt = rng.Range(-0.5, 0.5);
        cairo_save(cr);
        cairo_translate(cr, bx, by);
        cairo_rotate(cr, tilt);
        // The sign of side mirrors one wing outline to make the pair, joined at the body.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, side * s * 0.6, -s * 1.1, side * s * 1.3, -s * 0.6, side * s * 1.0, 0);
            cairo_curve_to(cr, side * s * 1.0, s * 0.6, side * s * 0.4, s * 0.8, 0, 0.1 * s);
            cairo_close_path(cr);
            // The glow is centred inside the wing rather than on the body, so the colour darkens
            // toward the rim.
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
        // Starts above the picture so that the vine's upper end does not show.
        cairo_move_to(cr, x, -5);
        cairo_curve_to(cr, x + rng.Range(-20, 20), len * 0.4, x + rng.Range(-20, 20), len * 0.7,
                       x + rng.Range(-10, 10), len);
        cairo_stroke(cr);
    }
    // Leaves, butterflies and vines land over the birds, and before the vignette and grain, so
    // those effects cover them as well.
    layer.CompositeOnto(canvas);
    canvas.Vignette(0.35f);
    canvas.Grain(seed, 0.012f);
}

}  // namespace forge::pictures
