// Northern lights over a snowy spruce forest, mirrored in a still lake, a cabin's windows lit.
#include <algorithm>
#include <cmath>
#include <vector>

#include "exact_math.h"
#include "noise.h"
#include "random.h"
#include "scenes.h"
#include "sky.h"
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

struct Curtain {
    double base, tilt, swing, wavelength, phase, height;
    float strength;
    uint32_t seed;
};

Rgb AuroraColour(float up) {
    // Green oxygen light low down, red and violet higher where the air is thinner.
    static const Ramp ramp({{0, Hex(0xc8ffb8)},
                            {0.08f, Hex(0x48f590)},
                            {0.4f, Hex(0x1fc890)},
                            {0.65f, Hex(0x2a8ca0)},
                            {0.85f, Hex(0x7a4cd0)},
                            {1, Hex(0xc84aa8)}});
    return ramp(up);
}

// The lower hem of a curtain across the sky: a slow sway, folds, and a wander of its own.
double Hem(const Curtain& c, double xs) {
    return c.base + (xs - 344) * c.tilt + c.swing * Sin(xs / c.wavelength * 6.2832 + c.phase) +
           18 * Fbm(xs / 110.0, c.phase, c.seed, 3);
}

// Light of one curtain at a pixel: a bright hem that pulses along its length and flares where the
// sheet folds edge-on to us, rays of two widths climbing from it to ragged tops, a glow under it.
Rgb CurtainLight(const Curtain& c, double x, double y) {
    double fold = 60 * Fbm(x / 170.0, y / 110.0 + c.phase, c.seed + 1, 3);
    double xs = x + fold;
    double hem = Hem(c, xs);
    double up = hem - y;
    if (up < -40 || up > c.height * 2.4) return {};
    double slope = (Hem(c, xs + 3) - Hem(c, xs - 3)) / 6;
    float edgeOn = 1 + 1.3f * Smoothstep(0.4f, 2.0f, static_cast<float>(std::fabs(slope)));
    float pulse = 0.55f + 0.45f * Smoothstep(-0.4f, 0.4f, Fbm(xs / 55.0, c.phase + 7, c.seed + 2, 3));
    float patch = Smoothstep(-0.35f, 0.3f, Fbm(xs / 150.0, 3.3 + c.phase, c.seed + 3, 3));
    // Rays of uneven length: where a bundle reaches higher, its top is ragged too.
    float bundle = Fbm(xs / 24.0, up / 500.0, c.seed + 4, 2);
    double reach = c.height * (0.75 + 0.6 * bundle);
    float rise = static_cast<float>(up / reach);
    float body;
    if (up < 0) {
        body = static_cast<float>(Exp(-up * up / 10)) * 0.9f + 0.1f * static_cast<float>(Exp(up / 14));
    } else {
        body = (0.2f + 0.8f * static_cast<float>(Exp(-rise * 6.0))) * static_cast<float>(Exp(-rise * 1.3)) *
               (1 - Smoothstep(0.8f, 1.9f, rise));
    }
    float fine = Clamp01(0.5f + 1.2f * Fbm(xs / 3.5, up / 240.0, c.seed + 5, 2));
    float rays = 0.3f + 0.7f * (0.55f * fine * fine + 0.45f * Clamp01(0.5f + bundle));
    float glow = body * rays * patch * pulse * edgeOn * c.strength;
    // Where the display is strongest its lower border burns pink under the green.
    float strong = Smoothstep(0.3f, 0.8f, static_cast<float>(patch * pulse * edgeOn * c.strength) * 0.6f);
    float fringe = Smoothstep(0, -3.5f, static_cast<float>(up)) * strong;
    return Mix(AuroraColour(Clamp01(rise * 0.75f)), Hex(0xff3078), fringe * 0.8f) * glow;
}

// A spruce built branch by branch: a narrow spire of drooping limbs of uneven length on both sides of
// the trunk, each hanging a fringe of branchlets and carrying its own clumps of snow.
struct Spruce {
    double x, base, height, width;
    float lean;  // sideways drift of the top, in tree widths
    float snow;  // 0 bare .. 1 heavily loaded
    Rgb dark, lit;
    uint32_t seed;
};

struct Branch {
    double x, y, length, droop;
    int side;  // -1 left, 1 right
};

void PaintBranch(Canvas& canvas, const Spruce& t, const Branch& b, uint32_t seed, bool fine) {
    const double thick = std::max(1.1, b.length * 0.3);
    int x0 = static_cast<int>(std::min(b.x, b.x + b.side * b.length)) - 1;
    int x1 = static_cast<int>(std::max(b.x, b.x + b.side * b.length)) + 1;
    int y0 = static_cast<int>(b.y - thick - 2),
        y1 = static_cast<int>(b.y + b.length * b.droop + thick * 2 + 2);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double along = (x + 0.5 - b.x) * b.side / b.length;
            if (along < 0 || along > 1.05) continue;
            double spine = b.y + b.length * (-0.12 * along + b.droop * along * along);
            double v = y + 0.5 - spine;
            double taper = Pow(std::max(0.0, 1 - along * 0.95), 0.6);
            // Branchlets hang below the limb in ragged strands; the upper face is shorter.
            float strands = Noise(along * b.length / 1.6, b.y * 0.37, seed);
            double below = thick * taper * (1.1 + 0.7 * strands), above = thick * taper * 0.45 + 0.3;
            float cover = Clamp01(static_cast<float>(std::min(v + above, below - v) + 0.5));
            if (along > 1) cover *= Clamp01(static_cast<float>((1.05 - along) * 20));
            if (cover <= 0) continue;
            // The upper face takes the sky's green light; the hanging fringe is the darkest.
            float sky = Clamp01(static_cast<float>(0.6 - v / (thick + 0.5) * 0.5));
            float needles = fine ? 0.85f + 0.3f * Noise((x + 0.5) / 1.3, (y + 0.5) / 1.1, seed + 1) : 1;
            Rgb c = Mix(t.dark, t.lit, sky * 0.55f) * needles;
            // Snow lies along the top of the limb in clumps, thickest near the trunk.
            float clumps = Noise(along * b.length / 3.0, b.y * 0.51, seed + 2);
            float load = t.snow * static_cast<float>(0.3 + 1.1 * along * (1.6 - along)) + 0.4f * clumps;
            float snowLine = static_cast<float>(-above + thick * taper * 0.9 * load);
            float snow = Smoothstep(0.35f, 0.55f, load) * Clamp01(static_cast<float>(snowLine - v + 0.5));
            if (snow > 0) {
                float topSide = Clamp01(static_cast<float>((v + above) / (thick * taper + 0.5)));
                Rgb white = Mix(Hex(0xe4f4f0), Hex(0x45708c), Clamp01(topSide * 1.2f - 0.1f * clumps));
                c = Mix(c, white, snow);
            }
            canvas.Blend(x, y, c, cover);
        }
}

void PaintSpruce(Canvas& canvas, const Spruce& t) {
    Rng rng(t.seed);
    const bool fine = t.height > 50;
    // The trunk, seen between the lower limbs, and a dense core of short shoots hiding it higher up.
    canvas.Line(t.x, t.base, t.x + t.lean * t.width * 0.3, t.base - t.height * 0.3,
                std::max(0.8, t.width * 0.035), t.dark);
    for (int y = static_cast<int>(t.base - t.height * 0.97); y < t.base - t.height * 0.1; ++y) {
        double up = (t.base - y) / t.height, cx = t.x + t.lean * t.width * up;
        double half = std::max(0.6, t.width * (fine ? 0.09 : 0.26) * (1 - up) + 0.4);
        for (int x = static_cast<int>(cx - half - 1); x <= cx + half + 1; ++x)
            canvas.Blend(x, y, t.dark, Clamp01(static_cast<float>(half - std::fabs(x + 0.5 - cx) + 0.5)));
    }
    // Limbs from the foot to the top, closer together and shorter toward the leader.
    std::vector<Branch> limbs;
    double spacing = std::max(1.2, t.height / 46);
    for (double h = t.height * (fine ? 0.06 : 0.01); h < t.height * 0.94;
         h += spacing * rng.Range(0.5, 1.3)) {
        double up = h / t.height;
        double cone = t.width * 0.5 * Pow(1 - up, 0.85) * (0.9 + 0.25 * Noise(up * 5, 0.5, t.seed));
        int side = rng.Chance(0.5) ? -1 : 1;
        // Now and then a limb is missing or broken short, and the odd one reaches out past the rest.
        double length =
            cone * rng.Range(0.55, 1.1) * (rng.Chance(0.08) ? 0.35 : 1) * (rng.Chance(0.05) ? 1.35 : 1);
        if (length < 0.8) continue;
        limbs.push_back({t.x + t.lean * t.width * up, t.base - h, length, rng.Range(0.18, 0.42), side});
        // Most whorls have a limb on the other side too.
        if (rng.Chance(0.75))
            limbs.push_back({t.x + t.lean * t.width * up, t.base - h - spacing * 0.3,
                             cone * rng.Range(0.55, 1.05), rng.Range(0.18, 0.42), -side});
    }
    // From the top down, so lower, longer limbs hang in front of the ones above them.
    for (size_t i = limbs.size(); i-- > 0;)
        PaintBranch(canvas, t, limbs[i], t.seed + 17 * static_cast<uint32_t>(i), fine);
    // The leader: a thin spike above the last limbs.
    double tx = t.x + t.lean * t.width, ty = t.base - t.height;
    canvas.Line(tx, ty + t.height * 0.08, tx, ty, std::max(0.6, t.width * 0.02), t.dark);
}

// A log cabin on the far shore: snow heaped on its roof, smoke from the chimney, warm light in its
// windows spilling onto the snow in front.
void PaintCabin(Canvas& canvas, double cx, double base, uint32_t seed) {
    const double cw = 40, ch = 15, roof = 12;
    canvas.Glow(cx, base + 2, 26, Hex(0xff9a40), 0.12f);
    for (int y = static_cast<int>(base - ch - roof - 6); y <= base; ++y)
        for (int x = static_cast<int>(cx - cw / 2 - 8); x <= cx + cw / 2 + 8; ++x) {
            double px = x + 0.5, py = y + 0.5, lx = px - cx;
            // The walls: logs laid one on another, a dark seam between each.
            if (std::fabs(lx) < cw / 2 && py > base - ch) {
                double log = (base - py) / 2.6;
                float seam = Smoothstep(0.75f, 0.95f, static_cast<float>(log - std::floor(log)));
                float wood = 0.8f + 0.2f * Noise(px / 6, std::floor(log) * 3.1, seed);
                Rgb c = Mix(Hex(0x3a2618), Hex(0x120a06), seam) * wood;
                // Window glow lights the logs round each window.
                for (double wx : {-10.0, 8.0}) {
                    double d2 = (lx - wx) * (lx - wx) + (py - (base - ch * 0.55)) * (py - (base - ch * 0.55));
                    c = c + Hex(0xa05020) * (0.5f * static_cast<float>(Exp(-d2 / 40)));
                    if (std::fabs(lx - wx) < 3.5 && std::fabs(py - (base - ch * 0.55)) < 3) {
                        bool mullion = std::fabs(lx - wx) < 0.5 || std::fabs(py - (base - ch * 0.55)) < 0.45;
                        c = mullion ? Hex(0x2a1408)
                                    : Mix(Hex(0xffd890), Hex(0xff9a3a),
                                          static_cast<float>(std::fabs(lx - wx) / 3.5));
                    }
                }
                canvas.At(x, y) = c;
            }
            // The roof, hidden under a thick rounded load of snow that overhangs the eaves.
            double eave = base - ch + 1;
            double ridge = eave - roof;
            double halfAt = cw / 2 + 5 - (eave - py) * 0.35;
            double lump = 1.2 * Noise(px / 5, 0.5, seed + 1);
            if (py < eave + 2 + lump && py > ridge - 2 && std::fabs(lx) < halfAt) {
                float rise = static_cast<float>((eave - py) / roof);
                float edge = Clamp01(static_cast<float>(eave + 2 + lump - py));
                Rgb c = Mix(Hex(0x5a7c98), Hex(0xdceef0), Clamp01(0.4f + 0.6f * rise));
                canvas.Blend(x, y, c, edge * Clamp01(static_cast<float>(halfAt - std::fabs(lx))));
            }
        }
    // Icicles along the eaves and the chimney at the right end.
    Rng rng(seed);
    for (double x = cx - cw / 2 - 3; x < cx + cw / 2 + 3; x += rng.Range(2, 5))
        canvas.Line(x, base - ch + 3, x, base - ch + 3 + rng.Range(1, 4), 0.8, Hex(0xa8c8d8), 0.8f);
    canvas.Line(cx + 12, base - ch - 6, cx + 12, base - ch - roof - 3, 4, Hex(0x1a1010));
    canvas.Ellipse(cx + 12, base - ch - roof - 3, 3, 1.2, Hex(0xd0e4e8));
    // Smoke rising, then drifting off with the air.
    for (int i = 0; i < 70; ++i) {
        double f = i / 70.0;
        canvas.Disc(cx + 12 + 46 * f * f + 4 * Sin(f * 9), base - ch - roof - 6 - 72 * f, 1.5 + 8 * f,
                    Hex(0x6a8088), 0.05f * static_cast<float>(1 - f));
    }
    // A bank of drifted snow along the foot of the walls, down to the water.
    for (int x = static_cast<int>(cx - cw / 2 - 7); x <= cx + cw / 2 + 7; ++x) {
        double lx = (x + 0.5 - cx) / (cw / 2 + 7);
        double top = base - 3.5 * (1 - lx * lx) - 0.8 * Noise(x / 4.0, 0.5, seed + 2);
        for (int y = static_cast<int>(top); y < base + 6; ++y)
            canvas.Blend(x, y, Mix(Hex(0xb0d4d0), Hex(0x3a6478), Clamp01(static_cast<float>((y - top) / 8))),
                         Clamp01(static_cast<float>(y + 1 - top)));
    }
    // Lamplight on the snow below the windows.
    for (double wx : {-10.0, 8.0}) canvas.Glow(cx + wx, base + 3, 6, Hex(0xffa040), 0.18f);
}

}  // namespace

void PaintAuroraForest(Canvas& canvas, uint32_t seed) {
    const int w = canvas.Width(), h = canvas.Height();
    VerticalGradient(canvas, Ramp({{0, Hex(0x030714)}, {0.6f, Hex(0x0a1c36)}, {1, Hex(0x183c52)}}), 0,
                     kLakeTop);
    // A faint Milky Way across the top.
    canvas.ForEach([&](double x, double y, Rgb& p) {
        double along = (x * 0.8 + y * 0.6) / 700, across = (y * 0.8 - x * 0.6 + 200) / 90;
        float band = static_cast<float>(Exp(-across * across));
        float cloud = Clamp01(0.5f + Fbm(along * 6, across * 1.5, seed, 5));
        float dust = Smoothstep(0.1f, 0.5f, Fbm(along * 14, across * 3, seed + 20, 4));
        p += Rgb{0.5f, 0.55f, 0.7f} * (band * cloud * (0.16f - 0.08f * dust));
    });
    StarField stars;
    stars.count = 2600;
    stars.yMax = kLakeTop;
    stars.fadeToward = 0.3f;
    stars.brightness = 0.65f;
    stars.seed = seed + 1;
    Stars(canvas, stars);
    // The Plough high in the north: its bowl on the right, the bent handle trailing to the left.
    const double plough[][2] = {{600, 70}, {602, 88}, {582, 94}, {578, 79}, {560, 81}, {546, 84}, {528, 96}};
    for (const auto& star : plough) {
        canvas.Glow(star[0], star[1], 1.5, Hex(0xf0f4ff), 0.9f);
        canvas.Glow(star[0], star[1], 5, Hex(0xc0d0ff), 0.07f);
    }

    // Three curtains: the main one swirling low across the sky, a fainter one higher up, and a far
    // band low over the trees; a diffuse green glow lies over the whole display.
    const Curtain curtains[] = {{250, -0.16, 55, 290, 0.6, 150, 1.35f, seed + 2},
                                {120, 0.1, 40, 210, 2.4, 110, 0.65f, seed + 12},
                                {292, 0.02, 10, 160, 4.1, 45, 0.5f, seed + 22}};
    for (int y = 0; y < kLakeTop; ++y)
        for (int x = 0; x < w; ++x) {
            Rgb light{};
            for (const Curtain& c : curtains) light += CurtainLight(c, x + 0.5, y + 0.5);
            // Between the curtains faint rays of the diffuse glow, green low down; high up the sky
            // is stained with the red of the display's upper reaches.
            float diffuse = Smoothstep(-0.3f, 0.6f, Fbm(x / 260.0, y / 160.0, seed + 30, 3)) *
                            Smoothstep(40, 260, static_cast<float>(y));
            float faint =
                0.6f + 0.8f * Clamp01(0.5f + Fbm(x / 4.0 + 9 * Fbm(x / 90.0, y / 90.0, seed + 33, 2),
                                                 y / 160.0, seed + 31, 2));
            float crown = Smoothstep(0.0f, 0.6f, Fbm(x / 200.0, y / 70.0, seed + 32, 3)) *
                          Smoothstep(170, 10, static_cast<float>(y));
            canvas.At(x, y) += light * 1.5f + Hex(0x0c3a2c) * (0.55f * diffuse * faint) +
                               Hex(0x2e0a2a) * (0.9f * crown * faint);
        }

    // The far shore: rolling snowy hills, lit faintly by the green sky, under a ragged treeline.
    Rng rng(seed + 6);
    auto hill = [&](double x) { return kLakeTop - 22 - 18 * Fbm(x / 150.0, 0.5, seed + 7, 4); };
    for (int x = 0; x < w; ++x) {
        double top = hill(x + 0.5);
        float facing = Clamp01(static_cast<float>(0.5 + (hill(x - 1.5) - top) * 0.8));
        for (int y = static_cast<int>(top); y < kLakeTop; ++y) {
            float tex = Fbm(x / 9.0, y / 3.0, seed + 8, 2);
            Rgb snow = Mix(Hex(0x1e3e52), Hex(0x4a8a84), Clamp01(0.35f + 0.3f * facing + 0.15f * tex));
            canvas.Blend(x, y, snow, Clamp01(static_cast<float>(y + 1 - top)));
        }
    }
    // Far trees from the back row forward, so each stands in front of the ones behind it. They grow in
    // stands with clearings between, the tallest where the stand is thickest.
    std::vector<Spruce> treeline;
    for (int i = 0; i < 420; ++i) {
        double x = rng.Range(-10, w + 10);
        float stand = Fbm(x / 70.0, 0.3, seed + 9, 3);
        if (stand < -0.25f + 0.3f * static_cast<float>(rng.Uniform())) continue;
        double ground = hill(x) + 2 + rng.Range(0, 18);
        double th = rng.Range(10, 24) * (1 + 0.6 * Clamp01(stand)) * (rng.Chance(0.06) ? 1.5 : 1);
        treeline.push_back({x, ground, th, th * rng.Range(0.28, 0.42),
                            static_cast<float>(rng.Range(-0.1, 0.1)), 0.3f, Hex(0x040a0e), Hex(0x1c4c44),
                            static_cast<uint32_t>(rng.Next())});
    }
    std::stable_sort(treeline.begin(), treeline.end(),
                     [](const Spruce& a, const Spruce& b) { return a.base < b.base; });
    for (const Spruce& t : treeline) PaintSpruce(canvas, t);
    PaintCabin(canvas, 560, kLakeTop - 6, seed + 40);

    // The lake, still and dark, mirroring the sky, the shore and the lit windows.
    for (int y = static_cast<int>(kLakeTop); y < h; ++y)
        for (int x = 0; x < w; ++x) canvas.At(x, y) = Hex(0x03080e);
    WaterMap water(w, h);
    water.FlatSheet(kLakeTop, kLakeTop - 4, 650, 6);
    WaterLook look;
    look.deep = Hex(0x02060a);
    look.horizon = kLakeTop - 4;
    look.focal = 650;
    look.eyeHeight = 6;
    look.rippleAmount = 1.8f;
    look.reflectNear = 0.7f;
    look.reflectFar = 0.9f;
    look.seed = seed + 8;
    ReflectWater(canvas, water, look);
    // Thin new ice along the near shore, dulling the reflection in grey plates.
    for (int y = static_cast<int>(kLakeTop) + 20; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Cell plate = Worley(x / 30.0, y / 7.0, seed + 14, 0.9f);
            float ice = Smoothstep(0.0f, 0.3f, Fbm(x / 120.0, y / 30.0, seed + 15, 3)) *
                        Smoothstep(0.0f, 0.06f, plate.f2 - plate.f1);
            canvas.Blend(x, y, Hex(0x1a3440), ice * 0.35f);
        }

    // The snowfield: wind-carved drifts at three sizes with crisp crests, lit green-white on the faces
    // turned up to the aurora and deep blue in their lee, glittering here and there.
    auto edgeAt = [&](double x) {
        return 420 - 50 * Sin(x / 688.0 * 3.14159265) * 0.6 + 22 * Fbm(x / 110.0, 1, seed + 9, 4) +
               (x < 250 ? (250 - x) * -0.35 : 0);
    };
    // Height of the snow: broad drifts, and in patches sastrugi the wind has carved across them, each a
    // long gentle rise to a crest with a short steep lee face below it.
    auto drift = [&](double x, double y, double scale) {
        double gx = x / (120 * scale), gy = y / (42 * scale);
        float broad = Fbm(gx, gy, seed + 10, 3);
        double u = (gx * 2.4 + gy * 1.2) * 2.0 + 0.6 * Fbm(gx * 1.5, gy * 1.5, seed + 12, 2);
        double saw = u - std::floor(u);
        float ridge = static_cast<float>(saw < 0.82 ? saw / 0.82 : (1 - saw) / 0.18);
        float patch = Smoothstep(0.0f, 0.45f, Fbm(gx * 0.9, gy * 0.9 + 3, seed + 13, 3));
        return broad + 0.22f * ridge * patch;
    };
    for (int y = static_cast<int>(kLakeTop); y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double edge = edgeAt(x + 0.5);
            if (y + 1 < edge) continue;
            double scale = 1 + (y - 380) / 90.0;
            float hgt = drift(x, y, scale), above = drift(x, y - 1.5, scale);
            float facing = Clamp01(0.68f + (above - hgt) * 9);  // faces turned up to the sky are lit
            float far = Clamp01(static_cast<float>((h - y) / 140.0));
            // Under the brightest curtain the snow takes its green.
            float under = Smoothstep(0.5f, 0.0f, static_cast<float>(std::fabs(x - 300.0) / 300));
            Rgb litSnow = Mix(Mix(Hex(0x88bcc0), Hex(0xcce8e0), 1 - far), Hex(0xb8f0cc), under * 0.4f);
            Rgb snow = Mix(Hex(0x1c3462), litSnow, facing);
            snow = snow * (0.82f + 0.18f * far + 0.05f * Fbm(x / 2.0, y / 1.5, seed + 17, 2));
            // A lip of bright snow along the lake's edge.
            snow = Mix(snow, Hex(0xb0d8d4), Smoothstep(4, 0, static_cast<float>(y - edge)) * 0.6f);
            float glitter = HashUnit(x, y, seed + 11);
            if (glitter > 0.997f && facing > 0.5f)
                snow = snow + Rgb{0.5f, 0.6f, 0.6f} * ((glitter - 0.997f) * 300);
            canvas.Blend(x, y, snow, Clamp01(static_cast<float>(y + 1 - edge)));
        }
    // A hare's trail across the snow: the long hind feet landing side by side ahead of the fore feet.
    for (int i = 0; i < 13; ++i) {
        double f = i / 12.0;
        double tx = 640 - 330 * f + 20 * Sin(f * 7), ty = 505 - 70 * f - 10 * Sin(f * 4);
        double size = 2.6 - 1.4 * f;
        Rgb print = Hex(0x14264a);
        canvas.Ellipse(tx - size * 1.6, ty - size * 0.5, size * 1.2, size * 0.45, print, 0.6f);
        canvas.Ellipse(tx - size * 1.6, ty + size * 0.6, size * 1.2, size * 0.45, print, 0.6f);
        canvas.Ellipse(tx + size * 1.4, ty, size * 0.6, size * 0.4, print, 0.6f);
        canvas.Ellipse(tx + size * 2.8, ty + size * 0.2, size * 0.6, size * 0.4, print, 0.6f);
    }
    // At the trail's end the hare itself sits facing the lake, white on white but for its shaded flank,
    // the black tips of its ears and its eye.
    {
        const double hx = 308, hy = 442, s = 15;
        canvas.Ellipse(hx + s * 0.35, hy + 0.5, s * 0.75, s * 0.12, Hex(0x142650), 0.6f);
        canvas.Ellipse(hx, hy - s * 0.36, s * 0.5, s * 0.37, Hex(0x6a8ca8));
        canvas.Ellipse(hx - s * 0.06, hy - s * 0.46, s * 0.4, s * 0.27, Hex(0xd4ece6));
        canvas.Ellipse(hx - s * 0.46, hy - s * 0.66, s * 0.2, s * 0.17, Hex(0xc8e2dc));
        // The ears laid back in a V, dark at the tips.
        const double ears[][2] = {{-0.36, -0.12}, {-0.28, 0.06}};
        for (const auto& e : ears) {
            double bx = hx + e[0] * s, by = hy - s * 0.78, tx = hx + e[1] * s, ty = hy - s * 1.32;
            canvas.Line(bx, by, tx, ty, s * 0.11, Hex(0xbcd8d4));
            canvas.Line(bx + (tx - bx) * 0.8, by + (ty - by) * 0.8, tx, ty, s * 0.1, Hex(0x101418));
        }
        canvas.Disc(hx - s * 0.52, hy - s * 0.69, s * 0.045, Hex(0x080a0c));
    }
    // Tufts of dry grass and willow twigs poking through the drifts in front, each with its hollow.
    for (int i = 0; i < 16; ++i) {
        double gx = rng.Range(180, 640), gy = rng.Range(462, 510);
        if (gy < edgeAt(gx) + 14) continue;
        double near = (gy - 400) / 100;
        canvas.Ellipse(gx, gy + 0.8, 5 * near, 1.4 * near, Hex(0x10203e), 0.45f);
        for (int k = 0, stalks = 4 + rng.Int(5); k < stalks; ++k) {
            double tall = rng.Range(6, 17) * near, lean = rng.Range(-0.5, 0.5) * tall;
            double foot = gx + rng.Range(-3, 3) * near;
            Rgb stalk = Mix(Hex(0x1e1a12), Hex(0x5e5236), static_cast<float>(rng.Uniform()));
            canvas.Line(foot, gy, foot + lean * 0.4, gy - tall * 0.55, 0.8, stalk, 0.9f);
            canvas.Line(foot + lean * 0.4, gy - tall * 0.55, foot + lean, gy - tall, 0.6, stalk, 0.8f);
        }
    }
    // Big spruces in the near left corner and two at the right edge, snow heavy on their limbs.
    const double front[][3] = {{40, 522, 1.0},  {108, 500, 0.85}, {8, 470, 1.1},
                               {156, 470, 0.7}, {660, 516, 0.75}, {688, 490, 0.9}};
    for (const auto& t : front) {
        double th = (t[1] - 300) * 1.45 * t[2];
        // The hollow the snow leaves round a trunk under the lowest limbs.
        canvas.Ellipse(t[0], t[1] - 2, th * 0.2, th * 0.025, Hex(0x0c1a36), 0.6f);
        PaintSpruce(canvas,
                    {t[0], t[1], th, th * rng.Range(0.36, 0.46), static_cast<float>(rng.Range(-0.12, 0.12)),
                     static_cast<float>(rng.Range(0.6, 0.9)), Hex(0x030a0c), Hex(0x2a6a58),
                     static_cast<uint32_t>(rng.Next())});
    }
    canvas.Bloom(0.5f, 14, 0.4f);
    canvas.Vignette(0.3f);
}

}  // namespace forge::pictures
