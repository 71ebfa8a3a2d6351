// Rolling farmland on a summer afternoon: a patchwork of fields, hedgerows and a red barn.
#include <cmath>
#include <vector>

#include "noise.h"
#include "random.h"
#include "scenes.h"
#include "sky.h"
#include "terrain.h"
#include "vector_layer.h"

namespace forge::pictures {

namespace {

// Scale of the field pattern in world units. The height and shade functions both divide by it and
// pass Worley the same seed and last argument; if they differed, hedges would no longer stand on
// the colour borders.
constexpr double kFieldSize = 55;

// `alt` is used only when `rows` is above 0; other crops show plain `base`.
struct Crop {
    Rgb base, alt;
    double rows;  // spacing of drill rows or furrows in world units; 0 for none
};

// kCropShare holds indices into this table, so moving an entry changes how often it appears: index
// 0 has 3 of the 16 slots, index 1 has 5.
const Crop kCrops[] = {
    {Hex(0xd9b44a), Hex(0xe8cc6a), 1.6},  // ripe wheat
    {Hex(0x6aa23a), Hex(0x84b84a), 0},    // pasture
    {Hex(0x3f7a2a), Hex(0x5a9a3a), 2.4},  // green crop in rows
    {Hex(0x8a5a3a), Hex(0xa06a44), 1.2},  // ploughed
    {Hex(0xf0d41a), Hex(0xf6e24a), 0},    // rapeseed in flower
    {Hex(0x8a70b8), Hex(0xa890d0), 2.0},  // lavender
    {Hex(0xb8c46a), Hex(0xc8d47a), 3.0},  // mown hay in swathes
};
// How often each crop comes up, out of 16: mostly greens and golds, a little colour.
constexpr int kCropShare[16] = {0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5, 6};

// Bare ground without hedges or trees. The height function builds on it, the shading subtracts it
// to find what stands above, and the farmstead is placed with it, so all three must use the same
// formula and seed.
double Ground(double x, double z, double foot, uint32_t seed) {
    double hills = 45 * Fbm(x / 520, z / 520, seed, foot < 8 ? 5 : 3);
    return hills + 18 * Fbm(x / 180 + 3, z / 180, seed + 1, 3);
}

}  // namespace

// Paints from back to front: sky, clouds, terrain, farmstead, then the finishing effects. The
// clouds, the terrain view and the farmstead's projection share `horizon` and `focal`, so changing
// one copy alone would break the perspective.
void PaintFarmland(Canvas& canvas, uint32_t seed) {
    const double horizon = 168, focal = 640, eyeY = 95;
    VerticalGradient(canvas, Ramp({{0, Hex(0x2f78d0)}, {0.7f, Hex(0x7ab4e8)}, {1, Hex(0xcfe6f4)}}), 0,
                     horizon);
    CloudDeck cumulus;
    cumulus.horizon = horizon;
    cumulus.focal = focal;
    cumulus.height = 60;
    cumulus.scale = 0.004;
    cumulus.stretch = 1.5;
    cumulus.coverage = 0.42f;
    cumulus.softness = 0.18f;
    cumulus.billow = 1;
    cumulus.lit = Hex(0xffffff);
    cumulus.shade = Hex(0x98a8c4);
    cumulus.sunX = -0.5;
    cumulus.sunY = -1;
    cumulus.horizonFade = 30;
    cumulus.seed = seed + 2;
    Clouds(canvas, cumulus);

    HeightFn height = [seed](double x, double z, double foot) {
        double g = Ground(x, z, foot, seed);
        // Hedges and trees are dropped for a coarse foot, which also saves the Worley call.
        if (foot > 6) return g;
        // Hedgerows stand along the field edges, with trees here and there in them.
        Cell c = Worley(x / kFieldSize, z / kFieldSize, seed + 3, 0.85f);
        // The two nearest cell distances are equal on a border, so their difference grows from 0
        // into the field. A difference of 0.02 gives an edge of 1.1 units and a hedge 0.5 high.
        double edge = (c.f2 - c.f1) * kFieldSize;
        double hedge = edge < 1.6 ? 1.6 * (1 - edge / 1.6) : 0;
        // The hash takes the 9-unit grid square and not the point, so the whole square agrees on
        // whether it holds a tree.
        float treeChance = HashUnit(static_cast<int32_t>(std::floor(x / 9)),
                                    static_cast<int32_t>(std::floor(z / 9)), seed + 4);
        if (edge < 3 && treeChance > 0.8f) {
            // Centre of the grid square: x = 20 lies in square 2, whose centre is 22.5.
            double tx = (std::floor(x / 9) + 0.5) * 9, tz = (std::floor(z / 9) + 0.5) * 9;
            double d = std::hypot(x - tx, z - tz);
            // A dome 6 high at the centre, falling to 0 at 4.5, half a square, so it can't spill
            // into the next one. 20.25 is 4.5 squared, and the test on d keeps the root real; d =
            // 2.7 gives 4.8.
            if (d < 4.5) hedge = std::max(hedge, 6 * std::sqrt(1 - d * d / 20.25));
        }
        return g + hedge;
    };
    Vec3 sun = Normalize({-0.55, 0.7, 0.3});
    Rgb sunLight = Hex(0xfff0d8) * 1.05f, skyLight = Hex(0x8aa8d8) * 0.45f;
    Rgb haze = Hex(0xb8d0e6);
    TerrainShadeFn shade = [&](const TerrainPoint& p) {
        double x = p.position.x, z = p.position.z;
        double g = Ground(x, z, p.footprint, seed);
        Cell c = Worley(x / kFieldSize, z / kFieldSize, seed + 3, 0.85f);
        double edge = (c.f2 - c.f1) * kFieldSize;
        // The low bits of the id choose the crop, while the row direction below uses bits from 8
        // up, so fields of one crop need not run the same way.
        const Crop& crop = kCrops[kCropShare[c.id % 16]];
        Rgb albedo = crop.base;
        if (crop.rows > 0) {
            // Rows run one way per field; they blur out where a pixel spans several.
            double angle = (c.id >> 8) % 628 / 100.0;
            // Distance measured across the rows; the sine below completes one cycle every
            // crop.rows units.
            double along = x * std::cos(angle) + z * std::sin(angle);
            float stripes = 0.5f + 0.5f * std::sin(static_cast<float>(along / crop.rows * 6.2832));
            // For rows 1.6 apart, stripes are full up to a footprint of 0.24 and gone by 0.72,
            // where the colour settles on an even blend of base and alt. Unfaded, distant rows
            // would alias into false patterns.
            float fade = Smoothstep(static_cast<float>(crop.rows * 0.45),
                                    static_cast<float>(crop.rows * 0.15), static_cast<float>(p.footprint));
            albedo = Mix(crop.base, crop.alt, Lerp(0.5f, stripes, fade));
        }
        albedo = albedo * (0.92f + 0.16f * Fbm(x / 14, z / 14, seed + 5, 3));
        float raised = static_cast<float>(p.position.y - g);
        // The edge test keeps borders green even where the height function has left the hedges
        // out.
        if (raised > 0.2f || edge < 1.2) {
            float leafy = Fbm(x / 1.5, z / 1.5, seed + 6, 2);
            albedo = Mix(Hex(0x24481e), Hex(0x3a6a2a), Clamp01(0.5f + leafy + raised * 0.05f));
        }
        // Slopes turned from the sun are held at 0, and the sky light alone keeps them from going
        // black.
        float diffuse = std::max(0.0f, static_cast<float>(Dot(p.normal, sun)));
        Rgb col = albedo * (sunLight * diffuse + skyLight);
        // The haze share is about 63% at depth 2200 and 90% at the far limit of 5000.
        double fog = 1 - std::exp(-p.depth / 2200);
        return Mix(col, haze, static_cast<float>(fog));
    };
    TerrainView view;
    view.eye = {0, eyeY, 0};
    view.horizon = horizon;
    view.focal = focal;
    view.nearDepth = 20;
    view.farDepth = 5000;
    view.maxHeight = 80;
    view.step = 0.01;
    std::vector<float> depth(static_cast<size_t>(canvas.Width()) * canvas.Height(), 0);
    RenderTerrain(canvas, view, height, shade, nullptr, &depth);

    // A farmstead: red barn, white house, a silo, drawn where the ground is in view.
    VectorLayer layer(canvas.Width(), canvas.Height());
    cairo_t* cr = layer.Cr();
    const double fx = -40, fz = 330;
    double g = Ground(fx, fz, 1, seed);
    // Perspective by hand, using the eye and focal length given to the view: 640 / 330 is about
    // 1.94 pixels per unit, so the farmstead sits about 78 pixels left of centre. Ground below eye
    // level lands under the horizon row.
    double sx = canvas.Width() * 0.5 + fx * focal / fz, sy = horizon - (g - eyeY) * focal / fz;
    double s = focal / fz;  // pixels per unit there
    // Draws a front wall from x0 to x0 + w standing on row sy, a side wall slanting 0.35 w to the
    // right, and a roof over both. The roof comes last to cover the wall tops. Arguments are in
    // pixels, so callers multiply by s.
    auto box = [&](double x0, double w, double hgt, double roof, Rgb wall, Rgb side, Rgb top) {
        layer.Colour(side);
        cairo_move_to(cr, x0 + w, sy);
        cairo_line_to(cr, x0 + w * 1.35, sy - w * 0.12);
        cairo_line_to(cr, x0 + w * 1.35, sy - hgt - w * 0.12);
        cairo_line_to(cr, x0 + w, sy - hgt);
        cairo_close_path(cr);
        cairo_fill(cr);
        layer.Colour(wall);
        cairo_rectangle(cr, x0, sy - hgt, w, hgt);
        cairo_fill(cr);
        layer.Colour(top);
        cairo_move_to(cr, x0 - w * 0.05, sy - hgt);
        cairo_line_to(cr, x0 + w * 0.5, sy - hgt - roof);
        cairo_line_to(cr, x0 + w * 0.85, sy - hgt - roof - w * 0.12);
        cairo_line_to(cr, x0 + w * 1.4, sy - hgt - w * 0.12);
        cairo_line_to(cr, x0 + w * 1.05, sy - hgt);
        cairo_close_path(cr);
        cairo_fill(cr);
    };
    // The barn's roof reaches 5.6 units right of sx, which leaves a gap before the house at 8.
    box(sx - 14 * s, 14 * s, 8 * s, 5 * s, Hex(0xb0302a), Hex(0x7a1e1a), Hex(0x4a3a36));
    box(sx + 8 * s, 9 * s, 6 * s, 4 * s, Hex(0xf2eee4), Hex(0xbab4a8), Hex(0x5a3a30));
    layer.Colour(Hex(0xc8c8c8));
    cairo_rectangle(cr, sx - 20 * s, sy - 14 * s, 4 * s, 14 * s);
    cairo_fill(cr);
    // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle, a dome
    // as wide as the silo.
    cairo_arc(cr, sx - 18 * s, sy - 14 * s, 2 * s, 3.1416, 6.2832);
    cairo_fill(cr);
    layer.Colour(Hex(0xffffff));
    // Lies within the barn's front wall, so it has to be drawn after the barn.
    cairo_rectangle(cr, sx - 9 * s, sy - 5 * s, 4 * s, 5 * s);
    cairo_fill(cr);
    // Composited before the vignette and grain so that they cover the farmstead like the rest of
    // the picture.
    layer.CompositeOnto(canvas);
    canvas.Vignette(0.2f);
    canvas.Grain(seed, 0.01f);
}

}  // namespace forge::pictures
