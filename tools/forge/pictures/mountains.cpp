// Snowy peaks over a still lake at dawn, the first light pink on the summits.
#include <cmath>

#include "flora.h"
#include "noise.h"
#include "random.h"
#include "scenes.h"
#include "sky.h"
#include "terrain.h"
#include "vector_layer.h"
#include "water.h"

namespace forge::pictures {

namespace {

// Each octave halves the wavelength, so the count stops near the last one still two footprints
// wide; finer detail would only alias. For wavelength 700 and footprint 10, log2(700 / 20) is 5.1,
// giving 6 octaves. The floor on the footprint avoids division by zero, and a footprint wider than
// the wave still gets one octave.
int OctavesFor(double wavelength, double footprint, int most) {
    int n = static_cast<int>(std::log2(wavelength / std::max(1e-3, footprint * 2))) + 1;
    return std::max(1, std::min(most, n));
}

}  // namespace

// Paints back to front: sky, clouds, terrain, trees, lake, mist. RenderTerrain gets the water
// mask, the trees then cut their pixels out of it, and only after that does ReflectWater use it,
// so these steps must keep their order.
void PaintAlpineDawn(Canvas& canvas, uint32_t seed) {
    const double horizon = 292, focal = 620, eyeY = 9;
    VerticalGradient(canvas,
                     Ramp({{0.0f, Hex(0x1c2450)},
                           {0.35f, Hex(0x4a4f8c)},
                           {0.7f, Hex(0xc07f9a)},
                           {0.9f, Hex(0xf2b08a)},
                           {1.0f, Hex(0xf8d2a0)}}),
                     0, horizon);
    SunGlow(canvas, 620, 160, Hex(0xffa868), 230, 0.4f);
    CloudDeck cirrus;
    cirrus.horizon = horizon;
    cirrus.focal = focal;
    cirrus.height = 60;
    cirrus.scale = 0.004;
    cirrus.stretch = 5;
    cirrus.coverage = 0.02f;
    cirrus.softness = 0.45f;
    cirrus.opacity = 0.6f;
    cirrus.lit = Hex(0xffc3b0);
    cirrus.shade = Hex(0x8a6f9e);
    cirrus.sunX = 1;
    cirrus.sunY = 0.3;
    cirrus.seed = seed + 5;
    cirrus.yBottom = horizon - 40;
    Clouds(canvas, cirrus);

    // The ground: a lake in front, a forested shore down the left, a spur on the right, the range
    // behind with one summit standing out. Shores follow the view (x / z) so they frame the picture.
    HeightFn height = [seed](double x, double z, double foot) {
        double peaks = 0;
        // Ramps from 0 to 1 between depths 650 and 1100; the noise shifts that ramp along x so the
        // foot of the range is uneven. At 0 the costly peak noise is skipped.
        double range = Smoothstep(650, 1100, static_cast<float>(z + 150 * Fbm(x / 500, 0, seed + 3, 2)));
        if (range > 0) {
            int oct = OctavesFor(700, foot, 9);
            double ridge = Ridged(x / 700, z / 700, seed, oct, 0.5f);
            double broad = 0.5 + 0.5 * Fbm(x / 1400 + 3, z / 1400, seed + 11, std::min(oct, 3));
            // A Gaussian bump centred on x -260, z 1500 lifts one summit by up to 330 above the
            // ridges.
            double dx = (x + 260) / 380, dz = (z - 1500) / 420;
            double summit = 330 * std::exp(-(dx * dx + dz * dz));
            peaks = (380 * std::pow(ridge, 1.35) * (0.45 + 0.7 * broad) + summit) * range;
        }
        // The hills and shores matter only in front of this depth. Subtracting 4 puts ground
        // without peaks below the water level of 0.
        if (z > 1100) return peaks - 4;
        double hills = Fbm(x / 140, z / 140, seed + 23, OctavesFor(140, foot, 7));
        // The left shore comes into view a little way out and runs off toward the range; a rounded
        // spur closes the right.
        double inland = (-30 - 0.35 * z) - x + 12 * hills;
        // The bank climbs steeply at 0.6 per unit until the gentler slope takes over about 67
        // units inland, at height 40. Negative distances slope down under the lake.
        double left = inland > 0 ? std::min(inland * 0.6, 30 + inland * 0.15) + 4 * hills : inland * 0.3;
        double rx = (x - 250) / 210, rz = (z - 560) / 260;
        // With hills at 0 the spur tops out at 96, or 84 after the 12 taken off below; far from
        // its centre that same 12 leaves it under water.
        double spur = 120 * std::exp(-(rx * rx + rz * rz) * 1.4) * (0.8 + 0.3 * hills);
        double shore = std::max(left, spur - 12);
        return std::max(peaks - 4, shore + peaks * 0.3);
    };
    // The view looks along +z, so the negative z puts this low sun behind the viewer and to the
    // right, lighting the faces turned toward the picture.
    Vec3 sun = Normalize({0.75, 0.28, -0.45});
    Rgb sunLight = Hex(0xffb59a) * 1.25f, skyLight = Hex(0x5a6aa8);
    Rgb haze = Hex(0xd9a3a8);
    TerrainView view;
    view.eye = {0, eyeY, 0};
    view.horizon = horizon;
    view.focal = focal;
    view.nearDepth = 8;
    view.farDepth = 4000;
    view.maxHeight = 800;
    view.step = 0.012;
    view.waterLevel = 0;
    TerrainShadeFn shade = [&](const TerrainPoint& p) {
        double fog = 1 - std::exp(-p.depth / 2600);
        if (p.water) return Mix(Hex(0x1b2a40), haze, static_cast<float>(fog * 0.5));
        Vec3 n = p.normal;
        // The upward part of the unit normal: 1 on level ground, near 0 on a cliff.
        float slope = static_cast<float>(n.y);
        float alt = static_cast<float>(p.position.y);
        float streak = Fbm(p.position.x / 25, p.position.z / 25, seed + 31, 3);
        // Noise moves the snow line between roughly 50 and 190. Snow is full 35 above it, except
        // on steep faces, which stay bare.
        float snowLine = 120 + 70 * streak;
        float snow =
            Smoothstep(snowLine, snowLine + 35, alt) * Smoothstep(0.25f, 0.55f, slope + streak * 0.2f);
        Rgb rock = Mix(Hex(0x5c5350), Hex(0x8a7d72), Clamp01(0.5f + streak));
        Rgb forest = Mix(Hex(0x1f3326), Hex(0x34472c), Clamp01(0.5f + streak));
        // Rock replaces forest with height, but on nearly level ground its share is halved, so
        // green reaches further up there.
        Rgb ground =
            Mix(forest, rock,
                Smoothstep(40, 110, alt + streak * 30) * (1 - Smoothstep(0.8f, 0.95f, slope) * 0.5f));
        Rgb albedo = Mix(ground, Hex(0xf4f1f5), snow);
        float diffuse = std::max(0.0f, static_cast<float>(Dot(n, sun)));
        // The shadow test runs only for points that face the sun and stand above 30. Its ray
        // starts one unit above the ground so the surface does not shadow itself.
        if (diffuse > 0 && alt > 30)
            diffuse *= TerrainShadow(height, p.position + Vec3{0, 1, 0}, sun, 600, 10, 8);
        Rgb light = sunLight * diffuse + skyLight * (0.35f + 0.3f * slope);
        Rgb c = albedo * light;
        return Mix(c, haze, static_cast<float>(fog));
    };
    WaterMap water(canvas.Width(), canvas.Height());
    RenderTerrain(canvas, view, height, shade, &water);

    // Spruces on the near shoulders, far ones first.
    VectorLayer trees(canvas.Width(), canvas.Height());
    Rng rng(seed + 77);
    struct Tree {
        // Depth comes first, so the braced lists below are {z, x}.
        double z, x;
    };
    std::vector<Tree> stand;
    for (int i = 0; i < 1800; ++i) {
        // The exponent crowds trees toward the viewer: a draw of 0.5 gives z of about 384 instead
        // of 445.
        double z = 120 + 650 * std::pow(rng.Uniform(), 1.3);
        stand.push_back({z, -30 - 0.35 * z - rng.Range(-2, 0.6 * z)});
    }
    for (int i = 0; i < 900; ++i) {
        // The square root spreads points evenly over the disc, here stretched into an ellipse
        // around the spur's centre.
        double a = rng.Range(0, 6.2831853), r = std::sqrt(rng.Uniform());
        stand.push_back({560 + 200 * r * std::sin(a), 250 + 170 * r * std::cos(a)});
    }
    std::sort(stand.begin(), stand.end(), [](const Tree& a, const Tree& b) { return a.z > b.z; });
    for (const Tree& t : stand) {
        // Asking the terrain's own height function keeps each trunk on the ground that was
        // rendered.
        double g = height(t.x, t.z, 0.5);
        // Drops trees in the lake, at its very edge or too high up. Skipped trees draw no random
        // size, so changing these limits also changes the trees that follow.
        if (g < 0.8 || g > 110) continue;
        double sx = canvas.Width() * 0.5 + t.x * focal / t.z;
        if (sx < -20 || sx > canvas.Width() + 20) continue;
        // Perspective about the eye height: ground at 9 falls on the horizon, and ground at 40
        // seen from z = 200 lies about 96 pixels above it.
        double sy = horizon - (g - eyeY) * focal / t.z;
        double h = rng.Range(4, 8) * focal / t.z;
        float fog = static_cast<float>(1 - std::exp(-t.z / 1500));
        Rgb dark = Mix(Hex(0x0a1410), Hex(0x4a4860), fog);
        Rgb lit = Mix(Hex(0x4a5a30), Hex(0x9a8a90), fog);
        DrawLitConifer(trees.Cr(), sx, sy + h * 0.04, h, h * 0.42, dark, lit, 0.55f, 0.0f, rng);
    }
    trees.CompositeOnto(canvas);
    std::vector<float> covered = trees.Alpha();
    // Pixels covered by a tree stop counting as lake, in proportion to the tree's opacity.
    for (size_t i = 0; i < covered.size(); ++i) water.cover[i] *= 1 - covered[i];

    WaterLook look;
    look.deep = Hex(0x10202e);
    look.horizon = horizon;
    look.focal = focal;
    look.eyeHeight = eyeY;
    look.rippleScale = 0.35;
    look.rippleStretch = 6;
    look.rippleAmount = 5;
    look.reflectNear = 0.55f;
    look.reflectFar = 0.92f;
    look.seed = seed + 3;
    ReflectWater(canvas, water, look);

    // Morning mist lying on the water.
    for (int y = static_cast<int>(horizon) - 6; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            // The mist is densest 8 rows below the horizon and falls to 37 percent of that 14 rows
            // away.
            float band = std::exp(-std::pow((y - horizon - 8) / 14.0f, 2.0f));
            float wisp = Clamp01(0.5f + 0.8f * Fbm(x / 160.0, y / 12.0, seed + 41, 4));
            canvas.Blend(x, y, Hex(0xf6d0c4), band * wisp * 0.45f);
        }
    canvas.Vignette(0.25f);
    canvas.Grain(seed, 0.012f);
}

}  // namespace forge::pictures
