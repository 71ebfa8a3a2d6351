// An autumn beech wood: a leaf-strewn path into the mist, the low sun glowing through the leaves behind
// the trees, a deer on the path and toadstools at the foot of a trunk.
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
constexpr int kLayers = 5;

const Rgb kLeaves[] = {Hex(0xd9480f), Hex(0xf08c00), Hex(0xc92a2a),
                       Hex(0xf2b33d), Hex(0x9a4a12), Hex(0xe8702a)};

double PathCentre(double y) {
    double f = (y - kHorizon) / (kPictureHeight - kHorizon);
    return kSunX + 120 * std::sin(f * 2.6 + 0.4) * f - 40 * f;
}

double PathHalfWidth(double y) {
    return 4 + (y - kHorizon) * 0.9;
}

struct Tree {
    double x, base, width;
    int layer;
};

// The lowest row of a layer's canopy; trunks fork below it and their limbs climb into the leaves.
double CanopyBottom(float near) {
    return kHorizon - 70 + near * 40;
}

// A limb from (x, y) climbing toward angle (0 = straight up), tapering and forking twice.
void Limb(cairo_t* cr, double x, double y, double angle, double length, double width, int depth, Rng& rng) {
    double ex = x + std::sin(angle) * length, ey = y - std::cos(angle) * length;
    double bend = rng.Range(-0.25, 0.25) * length;
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + std::sin(angle) * length * 0.4 + bend, y - std::cos(angle) * length * 0.4,
                   ex - bend * 0.5, ey + length * 0.2, ex, ey);
    cairo_stroke(cr);
    if (depth == 0) return;
    for (int side = -1; side <= 1; side += 2)
        Limb(cr, ex, ey, angle + side * rng.Range(0.25, 0.6), length * rng.Range(0.55, 0.8), width * 0.62,
             depth - 1, rng);
}

// A trunk tapering up to a fork hidden in the leaves; dark against the mist with a bright rim on the
// side toward the sun, as bark looks with the light behind it.
void Trunk(cairo_t* cr, const Tree& t, Rgb bark, Rgb rim, Rng& rng) {
    double fork = CanopyBottom(static_cast<float>(t.layer) / (kLayers - 1)) - rng.Range(10, 40);
    double lean = rng.Range(-0.06, 0.06) * (t.base - fork);
    double w0 = t.width, w1 = t.width * 0.62;
    cairo_move_to(cr, t.x - w0 * 0.6, t.base);
    cairo_curve_to(cr, t.x - w0 * 0.5, t.base - (t.base - fork) * 0.15, t.x - w1 * 0.5 + lean,
                   fork + (t.base - fork) * 0.4, t.x - w1 * 0.5 + lean, fork);
    cairo_line_to(cr, t.x + w1 * 0.5 + lean, fork);
    cairo_curve_to(cr, t.x + w1 * 0.5 + lean, fork + (t.base - fork) * 0.4, t.x + w0 * 0.5,
                   t.base - (t.base - fork) * 0.15, t.x + w0 * 0.6, t.base);
    cairo_close_path(cr);
    double toward = t.x < kSunX ? 1 : -1;
    cairo_pattern_t* p = cairo_pattern_create_linear(t.x - w0 * 0.6 * toward, 0, t.x + w0 * 0.6 * toward, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, bark.r * 0.9, bark.g * 0.9, bark.b * 0.9);
    cairo_pattern_add_color_stop_rgb(p, 0.45, bark.r * 0.75, bark.g * 0.75, bark.b * 0.75);
    cairo_pattern_add_color_stop_rgb(p, 0.86, bark.r * 1.15, bark.g * 1.1, bark.b * 1.05);
    cairo_pattern_add_color_stop_rgb(p, 0.95, rim.r, rim.g, rim.b);
    cairo_pattern_add_color_stop_rgb(p, 1, rim.r * 0.85, rim.g * 0.85, rim.b * 0.85);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Roots flaring into the litter.
    cairo_set_source_rgb(cr, bark.r * 0.8, bark.g * 0.8, bark.b * 0.8);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, t.x + side * w0 * 0.35, t.base - w0 * 0.8);
        cairo_curve_to(cr, t.x + side * w0 * 0.6, t.base - w0 * 0.2, t.x + side * w0 * 0.9, t.base,
                       t.x + side * w0 * 1.2, t.base + w0 * 0.08);
        cairo_line_to(cr, t.x + side * w0 * 0.2, t.base + w0 * 0.08);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    // The crown's limbs, climbing out of the fork into the canopy.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(cr, bark.r * 0.85, bark.g * 0.85, bark.b * 0.85);
    int limbs = 2 + rng.Int(2);
    for (int i = 0; i < limbs; ++i) {
        double angle = (i - (limbs - 1) * 0.5) * 0.5 + rng.Range(-0.15, 0.15);
        Limb(cr, t.x + lean + (i - (limbs - 1) * 0.5) * w1 * 0.3, fork + 2, angle, (fork + 40) * 0.35,
             w1 * 0.6, 2, rng);
    }
}

void Deer(cairo_t* cr, double x, double feet, double s, Rgb colour) {
    cairo_save(cr);
    cairo_translate(cr, x, feet);
    cairo_scale(cr, s, s);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_save(cr);  // body
    cairo_translate(cr, 0, -1.15);
    cairo_scale(cr, 0.62, 0.28);
    cairo_arc(cr, 0, 0, 1, 0, 6.2832);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_move_to(cr, 0.38, -1.3);  // neck up to the head, turned toward the viewer
    cairo_line_to(cr, 0.62, -2.0);
    cairo_line_to(cr, 0.8, -1.95);
    cairo_line_to(cr, 0.62, -1.15);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 0.72, -2.05);
    cairo_scale(cr, 0.15, 0.12);
    cairo_arc(cr, 0, 0, 1, 0, 6.2832);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.07);
    for (double lx : {-0.45, -0.32, 0.35, 0.48}) {  // legs
        cairo_move_to(cr, lx, -1.1);
        cairo_line_to(cr, lx + 0.03, 0);
        cairo_stroke(cr);
    }
    cairo_set_line_width(cr, 0.045);
    for (int side = -1; side <= 1; side += 2) {  // antlers
        double bx = 0.72 + side * 0.07;
        cairo_move_to(cr, bx, -2.12);
        cairo_curve_to(cr, bx + side * 0.2, -2.4, bx + side * 0.3, -2.55, bx + side * 0.25, -2.8);
        cairo_move_to(cr, bx + side * 0.17, -2.38);
        cairo_line_to(cr, bx + side * 0.05, -2.6);
        cairo_move_to(cr, bx + side * 0.26, -2.55);
        cairo_line_to(cr, bx + side * 0.4, -2.7);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void Toadstool(cairo_t* cr, double x, double base, double s, Rng& rng) {
    double lean = rng.Range(-0.15, 0.15) * s;
    cairo_set_source_rgb(cr, 0.93, 0.88, 0.78);
    cairo_move_to(cr, x - s * 0.12, base);
    cairo_line_to(cr, x - s * 0.09 + lean, base - s);
    cairo_line_to(cr, x + s * 0.09 + lean, base - s);
    cairo_line_to(cr, x + s * 0.12, base);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x + lean, base - s);
    cairo_scale(cr, s * 0.55, s * 0.38);
    cairo_arc(cr, 0, 0, 1, 3.1416, 6.2832);
    cairo_close_path(cr);
    cairo_restore(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x - s * 0.5, base - s * 1.4, x + s * 0.5, base - s);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.72, 0.06, 0.04);
    cairo_pattern_add_color_stop_rgb(p, 0.7, 0.95, 0.2, 0.08);
    cairo_pattern_add_color_stop_rgb(p, 1, 1.0, 0.55, 0.3);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_set_source_rgb(cr, 1, 0.97, 0.9);
    for (int i = 0; i < 5; ++i) {
        double a = 3.3 + i * 0.6 + rng.Range(-0.1, 0.1);
        cairo_arc(cr, x + lean + std::cos(a) * s * 0.36, base - s + std::sin(a) * s * 0.22, s * 0.05, 0,
                  6.2832);
        cairo_fill(cr);
    }
}

}  // namespace

void PaintAutumnForest(Canvas& canvas, uint32_t seed) {
    const int w = canvas.Width(), h = canvas.Height();
    // Where the trees stand, layer by layer from the back, keeping the path open.
    Rng rng(seed + 4);
    std::vector<Tree> trees;
    for (int L = 0; L < kLayers; ++L) {
        float near = static_cast<float>(L) / (kLayers - 1);
        double base = kHorizon + 6 + std::pow(near, 1.6) * 260;
        double width = 4 + near * near * 46;
        int count = 20 - L * 3;
        for (int i = 0; i < count; ++i) {
            double x = rng.Range(-30, w + 30);
            double b = base + rng.Range(-8, 8) * (1 + near * 3);
            double yb = std::min(b, h - 1.0);
            if (std::fabs(x - PathCentre(yb)) < PathHalfWidth(yb) + width) continue;
            trees.push_back({x, b, width, L});
        }
    }

    // Low sun behind the trees, glowing through mist.
    canvas.ForEach([&](double x, double y, Rgb& p) {
        double d = std::sqrt((x - kSunX) * (x - kSunX) + (y - kSunY) * (y - kSunY) * 1.6);
        p = Mix(Hex(0xfff3d0), Hex(0xc7793a), Clamp01(static_cast<float>(d / 420)));
    });
    // The forest floor: crisp fallen leaves, a path of packed earth, dapples of sun, and the trunks'
    // shadows running toward the viewer from the light behind them.
    for (int y = static_cast<int>(kHorizon) - 4; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double below = y + 1 - kHorizon;
            if (below <= 0) continue;
            double depth = 120 / (below + 4);
            double gx = (x - kSunX) * depth / 40, gz = depth * 5;
            float litter = Fbm(gx, gz, seed + 1, 4);
            Cell leaf = Worley(gx * 7 + 0.3 * litter, gz * 7, seed + 2);
            float fine = Clamp01(static_cast<float>(below / 40));
            Rgb ground = Mix(Hex(0x6a2c10), Hex(0xb85a20), Clamp01(0.5f + litter));
            float shade = 0.75f + 0.45f * HashUnit(static_cast<int32_t>(leaf.id), 1, seed);
            float vein = Smoothstep(0.0f, 0.12f, leaf.f2 - leaf.f1);
            Rgb fallen = kLeaves[leaf.id % 6] * (shade * (0.55f + 0.45f * vein));
            ground = Mix(ground, fallen, 0.85f * fine);
            double off = std::fabs(x + 0.5 - PathCentre(y + 0.5)) / PathHalfWidth(y + 0.5);
            float path =
                Smoothstep(1.1f, 0.8f, static_cast<float>(off + 0.15 * Fbm(x / 14.0, y / 6.0, seed + 3, 3)));
            Rgb earth =
                Mix(Hex(0x8a5a36), Hex(0xd8ae7e), Clamp01(0.5f + 1.2f * Fbm(gx * 3, gz * 3, seed + 6, 4)));
            float strewn =
                Smoothstep(0.25f, 0.1f, leaf.f1) * (HashUnit(static_cast<int32_t>(leaf.id), 2, seed) < 0.45f);
            ground = Mix(ground, Mix(earth, fallen, strewn * fine), path * 0.9f);
            float dapple = Smoothstep(0.15f, 0.35f, Fbm(gx * 0.8, gz * 0.8, seed + 7, 3));
            float light = 0.8f + 0.45f * dapple;
            // Shadows: the line from the sun's foot on the horizon through a trunk's base, beyond it.
            for (const Tree& t : trees) {
                if (t.base > y + 0.5 || t.base - kHorizon < 2) continue;
                double s = (y + 0.5 - kHorizon) / (t.base - kHorizon);
                double cx = kSunX + (t.x - kSunX) * s;
                double half = t.width * 0.45 * s;
                double d = std::fabs(x + 0.5 - cx) / half;
                if (d < 1.4) light *= 1 - 0.45f * Smoothstep(1.4f, 0.8f, static_cast<float>(d));
            }
            ground = ground * light;
            float mist = std::exp(-static_cast<float>(below) / 60.0f);
            canvas.Blend(x, y, Mix(ground, kMist, mist * 0.85f), Clamp01(static_cast<float>(below)));
        }

    VectorLayer layer(w, h);
    cairo_t* cr = layer.Cr();
    for (int L = 0; L < kLayers; ++L) {
        float near = static_cast<float>(L) / (kLayers - 1);
        float mist = 0.85f * (1 - near) * (1 - near) + 0.05f;
        Rgb bark = Mix(Hex(0x3a2818), kMist, mist);
        Rgb rim = Mix(Hex(0xf0a860), kMist, mist * 0.5f);
        for (const Tree& t : trees)
            if (t.layer == L) Trunk(cr, t, bark, rim, rng);
        layer.CompositeOnto(canvas);
        // Bark: fine vertical furrows, darker patches of moss and lichen.
        std::vector<float> trunks = layer.Alpha();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float a = trunks[static_cast<size_t>(y) * w + x];
                if (a <= 0) continue;
                float furrow = Ridged(x / (1.2 + near * 1.8), y / 22.0, seed + 50 + L, 3);
                float moss = Smoothstep(0.1f, 0.5f, Fbm(x / 9.0, y / 14.0, seed + 60 + L, 3));
                float tone = Lerp(1.0f, 0.75f + 0.4f * furrow, (1 - mist) * a);
                Rgb& p = canvas.At(x, y);
                p = Mix(p * tone, Hex(0x4a5a2a) * (0.6f + 0.4f * furrow), moss * 0.35f * (1 - mist) * a);
            }
        layer.Clear();
        // This layer's canopy, leaf by leaf: clumps on the limbs, lit through from the sun behind, the
        // ragged edges made of whole leaves and gaps where the mist shows through.
        double scale = 14 + near * 40, leafSize = 1.6 + near * 3.2;
        double bottom = CanopyBottom(near);
        for (int y = 0; y < std::min(h, static_cast<int>(bottom + 50)); ++y)
            for (int x = 0; x < w; ++x) {
                double fx = x / scale, fy = y / (scale * 0.8);
                float n = Fbm(fx, fy, seed + 20 + L, 4);
                float bias = Smoothstep(static_cast<float>(bottom + 30),
                                        static_cast<float>(bottom - 150 - 60 * near), static_cast<float>(y)) *
                                 0.9f -
                             0.5f + 0.12f * near;
                float d = n + bias;
                if (d < -0.15f) continue;
                Cell lf = Worley(x / leafSize + 0.4 * n, y / leafSize, seed + 70 + L);
                float own = HashUnit(static_cast<int32_t>(lf.id), 5, seed);
                float cover = Smoothstep(-0.02f, 0.02f, d + 0.14f * (own - 0.5f)) *
                              Smoothstep(0.0f, 0.06f, lf.f2 - lf.f1 + 0.03f);
                if (cover <= 0) continue;
                // Clump shading: leaves deep in a clump are darker, those facing the sun glow.
                Cell clump = Worley(x / (scale * 0.9), y / (scale * 0.8), seed + 80 + L);
                float dome = Clamp01(1 - clump.f1 * 1.1f);
                float hue =
                    Clamp01(0.5f + 1.2f * Fbm(fx * 0.25, fy * 0.25, seed + 30 + L, 3) + 0.3f * (own - 0.5f));
                Rgb leaf = Ramp({{0, kLeaves[2]},
                                 {0.3f, kLeaves[0]},
                                 {0.55f, kLeaves[5]},
                                 {0.8f, kLeaves[1]},
                                 {1, kLeaves[3]}})(hue);
                float edge = Smoothstep(0.0f, 0.25f, d);
                leaf = leaf * (0.55f + 0.35f * dome + 0.25f * own) * (0.75f + 0.25f * edge);
                float glow = static_cast<float>(std::exp(-std::hypot(x - kSunX, y - kSunY) / 220.0)) *
                             (0.35f + 0.4f * (1 - edge));
                leaf = Mix(leaf, Hex(0xffe6a8), glow);
                canvas.Blend(x, y, Mix(leaf, kMist, mist), cover);
            }
        // Mist gathers between the layers.
        if (L < kLayers - 1)
            canvas.ForEach([&](double x, double y, Rgb& p) {
                float veil = 0.18f * (1 - near) * Clamp01(0.6f + Fbm(x / 200, y / 90 + L, seed + 5 + L, 3));
                p = Mix(p, kMist, veil);
            });
        if (L == 1) {  // a stag standing on the path in the mist
            double y = kHorizon + 22;
            Deer(cr, PathCentre(y) + 6, y, 13, Mix(Hex(0x4a3020), kMist, 0.45f));
            layer.CompositeOnto(canvas);
            layer.Clear();
        }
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
    // Toadstools at the foot of the nearest trunk beside the path.
    for (const Tree& t : trees)
        if (t.layer >= kLayers - 2 && t.x > 60 && t.x < w - 100) {
            for (int i = 0; i < 4; ++i)
                Toadstool(cr, t.x + t.width * (0.7 + i * 0.35), t.base + rng.Range(-4, 6), rng.Range(9, 17),
                          rng);
            break;
        }
    // Leaves drifting down, each with a lit and a shaded half.
    for (int i = 0; i < 90; ++i) {
        double x = rng.Range(0, w), y = rng.Range(0, h), s = rng.Range(2, 6);
        double a = rng.Range(0, 3.14);
        Rgb c = kLeaves[rng.Int(6)];
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        cairo_scale(cr, s, s * 0.5);
        cairo_arc(cr, 0, 0, 1, 0, 6.2832);
        cairo_set_source_rgb(cr, c.r * 0.7, c.g * 0.7, c.b * 0.7);
        cairo_fill(cr);
        cairo_arc(cr, 0, 0, 1, 3.1416, 6.2832);
        cairo_close_path(cr);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
        cairo_fill(cr);
    }
    layer.CompositeOnto(canvas);
    canvas.Vignette(0.35f);
    canvas.Grain(seed, 0.014f);
}

}  // namespace forge::pictures
