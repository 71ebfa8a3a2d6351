// An autumn beech wood: a leaf-strewn path into the mist, sunlight slanting through the trees.
#include <cmath>
#include <vector>

#include "noise.h"
#include "random.h"
#include "scenes.h"
#include "vector_layer.h"

namespace forge::pictures {

namespace {

constexpr double kHorizon = 318;
constexpr double kSunX = 372, kSunY = 230;
constexpr Rgb kMist = Hex(0xf2d6a2);

const Rgb kLeaves[] = {Hex(0xd9480f), Hex(0xf08c00), Hex(0xc92a2a),
                       Hex(0xf2b33d), Hex(0x9a4a12), Hex(0xe8702a)};

double PathCentre(double y) {
    double f = (y - kHorizon) / (kPictureHeight - kHorizon);
    return kSunX + 120 * std::sin(f * 2.6 + 0.4) * f - 40 * f;
}

double PathHalfWidth(double y) {
    return 4 + (y - kHorizon) * 0.9;
}

void Trunk(cairo_t* cr, double x, double base, double top, double width, Rgb bark, Rgb lit, Rng& rng) {
    double bend = rng.Range(-0.1, 0.1) * (base - top);
    cairo_move_to(cr, x - width * 0.7, base);
    cairo_curve_to(cr, x - width * 0.5, base - (base - top) * 0.3, x - width * 0.4 + bend,
                   top + (base - top) * 0.3, x - width * 0.3 + bend, top);
    cairo_line_to(cr, x + width * 0.3 + bend, top);
    cairo_curve_to(cr, x + width * 0.4 + bend, top + (base - top) * 0.3, x + width * 0.5,
                   base - (base - top) * 0.3, x + width * 0.7, base);
    cairo_close_path(cr);
    // Smooth grey beech bark, lit on the side toward the sun.
    double toward = x < kSunX ? 1 : -1;
    cairo_pattern_t* p = cairo_pattern_create_linear(x - width * toward, 0, x + width * toward, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, bark.r * 0.7, bark.g * 0.7, bark.b * 0.7);
    cairo_pattern_add_color_stop_rgb(p, 0.6, bark.r, bark.g, bark.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lit.r, lit.g, lit.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A few limbs reaching up and out.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(cr, bark.r * 0.8, bark.g * 0.8, bark.b * 0.8);
    for (int i = 0; i < 4; ++i) {
        double y0 = top + (base - top) * rng.Range(0.05, 0.4);
        double side = rng.Chance(0.5) ? 1 : -1;
        cairo_set_line_width(cr, width * 0.25);
        cairo_move_to(cr, x + bend * (1 - (y0 - top) / (base - top)), y0);
        cairo_curve_to(cr, x + side * width * 1.5, y0 - width * 2, x + side * width * 3, y0 - width * 3,
                       x + side * width * rng.Range(3, 6), y0 - width * rng.Range(4, 7));
        cairo_stroke(cr);
    }
}

}  // namespace

void PaintAutumnForest(Canvas& canvas, uint32_t seed) {
    const int w = canvas.Width(), h = canvas.Height();
    // Low sun behind the trees, glowing through mist.
    canvas.ForEach([&](double x, double y, Rgb& p) {
        double d = std::sqrt((x - kSunX) * (x - kSunX) + (y - kSunY) * (y - kSunY) * 1.6);
        p = Mix(Hex(0xfff3d0), Hex(0xc7793a), Clamp01(static_cast<float>(d / 420)));
    });
    // The forest floor: leaf litter, and the path.
    for (int y = static_cast<int>(kHorizon) - 4; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double below = y + 1 - kHorizon;
            if (below <= 0) continue;
            double depth = 120 / (below + 4);
            double gx = (x - kSunX) * depth / 40, gz = depth * 5;
            float litter = Fbm(gx, gz, seed + 1, 4);
            // Fallen leaves: small overlapping cells, each its own colour, darker at the edges.
            Cell leaf = Worley(gx * 6 + 0.3 * litter, gz * 6, seed + 2);
            float fine = Clamp01(static_cast<float>(below / 60));
            Rgb ground = Mix(Hex(0x8a3a12), Hex(0xd8782a), Clamp01(0.5f + litter));
            Rgb fallen = kLeaves[leaf.id % 6] * (0.8f + 0.2f * Smoothstep(0.0f, 0.2f, leaf.f2 - leaf.f1));
            ground = Mix(ground, fallen, 0.4f * fine);
            double off = std::fabs(x + 0.5 - PathCentre(y + 0.5)) / PathHalfWidth(y + 0.5);
            float path =
                Smoothstep(1.1f, 0.8f, static_cast<float>(off + 0.15 * Fbm(x / 14.0, y / 6.0, seed + 3, 3)));
            ground = Mix(ground, Mix(Hex(0xb8875a), Hex(0xe0b889), Clamp01(0.5f + litter)), path * 0.85f);
            float mist = std::exp(-static_cast<float>(below) / 60.0f);
            canvas.Blend(x, y, Mix(ground, kMist, mist * 0.85f), Clamp01(static_cast<float>(below)));
        }

    Rng rng(seed + 4);
    VectorLayer layer(w, h);
    cairo_t* cr = layer.Cr();
    const int layers = 5;
    for (int L = 0; L < layers; ++L) {
        float near = static_cast<float>(L) / (layers - 1);
        float mist = 0.85f * (1 - near) * (1 - near) + 0.05f;
        double base = kHorizon + 6 + std::pow(near, 1.6) * 260;
        double width = 4 + near * near * 46;
        int count = 20 - L * 3;
        for (int i = 0; i < count; ++i) {
            double x = rng.Range(-30, w + 30);
            // Keep the path open.
            if (std::fabs(x - PathCentre(std::min(base, h - 1.0))) <
                PathHalfWidth(std::min(base, h - 1.0)) + width)
                continue;
            double b = base + rng.Range(-8, 8) * (1 + near * 3);
            Rgb bark = Mix(Hex(0x5a4a40), kMist, mist);
            Rgb lit = Mix(Hex(0xd8b890), kMist, mist);
            Trunk(cr, x, b, -20, width, bark, lit, rng);
        }
        layer.CompositeOnto(canvas);
        // Beech bark: smooth grey, mottled with darker patches and faint rings.
        std::vector<float> trunks = layer.Alpha();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float a = trunks[static_cast<size_t>(y) * w + x];
                if (a <= 0) continue;
                float mottle = Fbm(x / 4.0, y / 18.0, seed + 50 + L, 3);
                float ring = Smoothstep(0.55f, 0.7f, Fbm(x / 30.0, y / 2.5, seed + 60 + L, 2) + 0.5f);
                float tone = Lerp(1.0f, 0.9f + 0.3f * mottle - 0.12f * ring, (1 - mist) * a);
                canvas.At(x, y) = canvas.At(x, y) * tone;
            }
        layer.Clear();
        // This layer's canopy: clumps of leaves thinning out downward, lit on their sunward side.
        double scale = 14 + near * 40;
        double bottom = kHorizon - 70 + near * 40;
        for (int y = 0; y < std::min(h, static_cast<int>(bottom + 40)); ++y)
            for (int x = 0; x < w; ++x) {
                double fx = x / scale, fy = y / (scale * 0.8);
                float n = Fbm(fx, fy, seed + 20 + L, 5);
                float bias = Smoothstep(static_cast<float>(bottom + 30),
                                        static_cast<float>(bottom - 150 - 60 * near), static_cast<float>(y)) *
                                 0.9f -
                             0.55f + 0.12f * near;
                float d = n + bias;
                if (d <= 0) continue;
                float cover = Clamp01(d * scale * 0.6f);
                float lightSide =
                    Fbm(fx - 0.05 * (x - kSunX) / scale, fy - 0.05 * (y - kSunY) / scale, seed + 20 + L, 5) -
                    n;
                float hue = Clamp01(0.5f + 1.2f * Fbm(fx * 0.25, fy * 0.25, seed + 30 + L, 3));
                Rgb leaf = Ramp({{0, kLeaves[2]},
                                 {0.3f, kLeaves[0]},
                                 {0.55f, kLeaves[5]},
                                 {0.8f, kLeaves[1]},
                                 {1, kLeaves[3]}})(hue);
                leaf = leaf * (0.75f + 0.5f * Clamp01(0.5f - lightSide * 8) +
                               0.25f * Fbm(x / 2.5, y / 2.5, seed + 40, 2));
                float glow = static_cast<float>(std::exp(-std::hypot(x - kSunX, y - kSunY) / 260.0)) * 0.5f;
                leaf = Mix(leaf, Hex(0xffe6a8), glow);
                canvas.Blend(x, y, Mix(leaf, kMist, mist), cover);
            }
        // Mist gathers between the layers.
        if (L < layers - 1)
            canvas.ForEach([&](double x, double y, Rgb& p) {
                float veil = 0.18f * (1 - near) * Clamp01(0.6f + Fbm(x / 200, y / 90 + L, seed + 5 + L, 3));
                p = Mix(p, kMist, veil);
            });
    }
    // Broad soft sunbeams fanning down from behind the trees, strongest in the mist near the sun.
    canvas.ForEach([&](double x, double y, Rgb& p) {
        double angle = std::atan2(y - kSunY, x - kSunX);
        double dist = std::sqrt((x - kSunX) * (x - kSunX) + (y - kSunY) * (y - kSunY));
        float beam = Smoothstep(0.0f, 0.6f, Fbm(angle * 4, 0.5, seed + 11, 2));
        float fall = static_cast<float>(std::exp(-dist / 300));
        float ground = y > kHorizon ? std::exp(-static_cast<float>(y - kHorizon) / 40.0f) : 1.0f;
        p += Hex(0xffe2a8) * (beam * fall * ground * 0.22f);
    });
    // Leaves drifting down.
    for (int i = 0; i < 90; ++i) {
        double x = rng.Range(0, w), y = rng.Range(0, h), s = rng.Range(2, 6);
        double a = rng.Range(0, 3.14);
        Rgb c = kLeaves[rng.Int(6)];
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        cairo_scale(cr, s, s * 0.5);
        cairo_arc(cr, 0, 0, 1, 0, 6.2832);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
        cairo_fill(cr);
    }
    layer.CompositeOnto(canvas);
    canvas.Vignette(0.35f);
    canvas.Grain(seed, 0.014f);
}

}  // namespace forge::pictures
