// A spiral galaxy seen at a slant, filling the frame: a golden core, blue arms strung with pink
// star-forming knots and a faint outer disc; about it an emission nebula of veils and filaments, a ring
// nebula, a dwarf companion, a star cluster and far galaxies to find, over a dusty, star-thick sky.
#include <cmath>

#include "exact_math.h"
#include "noise.h"
#include "random.h"
#include "scenes.h"
#include "sky.h"

namespace forge::pictures {

namespace {

constexpr double kCx = 352, kCy = 262;
constexpr double kTilt = 0.6;  // cosine of the inclination: the disc looks this flat
constexpr double kTurnCos = 0.90045, kTurnSin = -0.43497;  // position angle on the sky, -0.45 rad
constexpr double kPitch = 0.42;                            // tangent of the arms' pitch
constexpr double kTwoPi = 6.283185307179586;

// Galaxy-plane coordinates of a screen point, in pixels of the untilted disc.
void ToDisc(double x, double y, double& u, double& v) {
    double dx = x - kCx, dy = y - kCy;
    u = dx * kTurnCos + dy * kTurnSin;
    v = (-dx * kTurnSin + dy * kTurnCos) / kTilt;
}

void ToScreen(double u, double v, double& x, double& y) {
    v *= kTilt;
    x = kCx + u * kTurnCos - v * kTurnSin;
    y = kCy + u * kTurnSin + v * kTurnCos;
}

// 1 on an arm's ridge falling to 0 between arms; phase shifts the ridge (for the dust lanes).
float ArmDensity(double r, double theta, double phase, double width) {
    if (r < 1) return 0;
    double spiral = Log(r / 30) / kPitch;
    float best = 0;
    for (int arm = 0; arm < 2; ++arm) {
        double d = theta - spiral - arm * (kTwoPi / 2) - phase;
        d = d - kTwoPi * std::floor(d / kTwoPi + 0.5);
        best = std::max(best, static_cast<float>(Exp(-d * d / width)));
    }
    return best;
}

// The emission nebula's density at a screen point: soft veils cut by bright, twisting filaments.
struct Nebula {
    float veil, filament, dust;
};
Nebula NebulaAt(double x, double y, uint32_t seed) {
    // Domain-warped so the cloud streams and curls instead of sitting in round blobs.
    double wx = x + 38 * Fbm(x / 90, y / 90, seed + 20, 3),
           wy = y + 38 * Fbm(x / 90 + 7, y / 90, seed + 21, 3);
    double dx = (wx - 70) / 230, dy = (wy - 70) / 170;
    float reach = static_cast<float>(Exp(-(dx * dx + dy * dy) * 1.3));
    Nebula n{};
    n.veil = reach * Smoothstep(-0.35f, 0.55f, Fbm(wx / 70, wy / 70, seed + 22, 4) + 0.6f * reach - 0.3f);
    float r1 = Ridged(wx / 55, wy / 55, seed + 23, 4);
    n.filament = reach * Smoothstep(0.55f, 0.95f, r1);
    n.dust = reach * Smoothstep(0.1f, 0.45f, Fbm(wx / 40 + 3, wy / 40, seed + 24, 4)) *
             Smoothstep(0.2f, 0.6f, reach);
    return n;
}

}  // namespace

void PaintSpiralGalaxy(Canvas& canvas, uint32_t seed) {
    // The sky behind: deep blue-violet, with faint clouds of our own galaxy's dust lit brown and grey.
    canvas.ForEach([&](double x, double y, Rgb& p) {
        float n = Fbm(x / 220, y / 220, seed, 4);
        float wisp = Smoothstep(0.3f, 0.95f, Ridged(x / 140, y / 140, seed + 6, 4));
        p = Hex(0x0a0c1c) + Hex(0x16142e) * Smoothstep(-0.4f, 0.7f, n) + Hex(0x2a2434) * (wisp * 0.45f);
    });
    StarField far;
    far.count = 900;
    far.brightness = 0.6f;
    far.seed = seed + 1;
    Stars(canvas, far);

    // The galaxy's light: bulge, a disc that reaches the frame's edges, arms and the dust along them.
    canvas.ForEach([&](double x, double y, Rgb& p) {
        double u, v;
        ToDisc(x, y, u, v);
        double r = std::sqrt(u * u + v * v), theta = Atan2(v, u);
        double wob = 0.35 * Fbm(r / 60, theta * 2, seed + 2, 3);
        float arms = ArmDensity(r, theta + wob, 0, 0.55);
        float spurs = ArmDensity(r * 1.15, theta + wob + 1.3, 0, 0.25) * 0.3f;  // feathers between arms
        float fine = Clamp01(0.5f + 1.2f * Fbm(u / 34, v / 34, seed + 3, 2));
        float disc = static_cast<float>(Exp(-r / 230));
        float bulge = static_cast<float>(Exp(-Pow(r / 38, 1.1)));
        float dust = ArmDensity(r, theta + wob, -0.32, 0.06) * Smoothstep(35, 110, static_cast<float>(r)) *
                     Clamp01(0.3f + 1.2f * Fbm(u / 14, v / 14, seed + 4, 2));
        float halo = static_cast<float>(1 / (1 + r * r / 90000));
        float inner = Smoothstep(0, 120, static_cast<float>(r));  // the arms wind out of the bulge
        Rgb light = Hex(0xfff0c8) * (bulge * 1.2f) +
                    Hex(0x8aa8ff) * (disc * (0.1f + 1.3f * (arms + spurs) * fine * inner)) +
                    Hex(0xffd8a0) * (disc * 0.2f) + Hex(0x383a5c) * (halo * 0.3f);
        light = light * (1 - 0.75f * dust);
        p = p * (1 - Clamp01(disc * 1.5f) * 0.45f - 0.55f * dust * disc) + light;
    });

    // The emission nebula in the upper left: red hydrogen veils, teal oxygen toward its heart, bright
    // rims along the filaments and dark dust threading through it.
    canvas.ForEach([&](double x, double y, Rgb& p) {
        if (x > 520 || y > 400) return;
        Nebula n = NebulaAt(x, y, seed);
        if (n.veil + n.filament < 0.003f) return;
        double dx = (x - 95) / 90, dy = (y - 85) / 70;
        float heart = static_cast<float>(Exp(-(dx * dx + dy * dy)));
        Rgb red = Mix(Hex(0xa0204a), Hex(0xff7060), n.filament);
        Rgb glow = red * (n.veil * 0.55f + n.filament * 0.6f) + Hex(0x48c8c0) * (heart * n.veil * 0.4f);
        p = p * (1 - 0.55f * n.dust) + glow * (1 - 0.7f * n.dust) + Hex(0x3a2218) * (0.25f * n.dust);
    });

    // A ring nebula, teal inside an orange rim, in the lower right.
    canvas.ForEach([&](double x, double y, Rgb& p) {
        double rx = x - 600, ry = (y - 432) * 1.25;
        double rr = std::sqrt(rx * rx + ry * ry);
        if (rr > 60) return;
        float a = static_cast<float>((rr - 22) / 7), b = static_cast<float>((rr - 29) / 4);
        float shell = static_cast<float>(Exp(-a * a)), rim = static_cast<float>(Exp(-b * b));
        float inner = Smoothstep(24, 0, static_cast<float>(rr));
        float clump = 0.7f + 0.3f * Fbm(x / 5.0, y / 5.0, seed + 12, 3);
        p += (Hex(0x40d0c8) * (shell * 0.55f + inner * 0.2f) + Hex(0xff7a3a) * (rim * 0.55f)) * clump;
    });
    canvas.Glow(600, 432, 1.4, Hex(0xe8f0ff), 0.9f);  // the white dwarf at its heart

    // Far galaxies: small spirals, edge-on streaks and round ellipticals in the gaps.
    Rng far_rng(seed + 13);
    for (int i = 0; i < 36; ++i) {
        double gx = far_rng.Range(20, 668), gy = far_rng.Range(20, 492);
        double gu, gv;
        ToDisc(gx, gy, gu, gv);
        double size = far_rng.Range(2.5, 7), angle = far_rng.Range(0, 3.1416),
               flat = far_rng.Range(0.15, 0.9);
        Rgb tint = far_rng.Chance(0.5) ? Hex(0xffe0b8) : Hex(0xc8d4ff);
        if (std::sqrt(gu * gu + gv * gv) < 330 || NebulaAt(gx, gy, seed).veil > 0.05f) continue;
        double ca = Cos(angle), sa = Sin(angle);
        int x0 = std::max(0, static_cast<int>(gx - size * 3)),
            x1 = std::min(687, static_cast<int>(gx + size * 3));
        int y0 = std::max(0, static_cast<int>(gy - size * 3)),
            y1 = std::min(511, static_cast<int>(gy + size * 3));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                double dx = x + 0.5 - gx, dy = y + 0.5 - gy;
                double a = dx * ca + dy * sa, b = (-dx * sa + dy * ca) / flat;
                double r = std::sqrt(a * a + b * b);
                float arm = flat > 0.5 ? 0.5f + 0.5f * static_cast<float>(Sin(Atan2(b, a) * 2 - r * 1.2)) : 1;
                canvas.At(x, y) +=
                    tint * (static_cast<float>(Exp(-r / (size * 0.35))) * (0.35f + 0.3f * arm));
            }
    }
    // A dwarf companion galaxy above the disc, an irregular cloud of young blue stars.
    canvas.ForEach([&](double x, double y, Rgb& p) {
        double dx = (x - 598) / 34, dy = (y - 58) / 22;
        float reach = static_cast<float>(Exp(-(dx * dx + dy * dy)));
        if (reach < 0.02f) return;
        float clumps = Clamp01(0.4f + Fbm(x / 8.0, y / 8.0, seed + 14, 4));
        p += Hex(0x9ab8ff) * (reach * clumps * 0.65f);
    });

    // Star-forming knots and bright blue clusters along the arms, thinning outward.
    Rng rng(seed + 5);
    for (int i = 0; i < 5200; ++i) {
        double r = 45 + 560 * Pow(rng.Uniform(), 1.25);
        double theta = rng.Range(0, kTwoPi);
        float arms = ArmDensity(r, theta, 0, 0.22);
        if (rng.Uniform() > arms * 0.9) continue;
        double x, y;
        ToScreen(r * Cos(theta), r * Sin(theta), x, y);
        if (x < -4 || x > 692 || y < -4 || y > 516) continue;
        float fade = static_cast<float>(Exp(-r / 420));
        if (rng.Chance(0.25))
            canvas.Glow(x, y, rng.Range(1.2, 2.8), Hex(0xff6aa8), 0.45f * fade);
        else
            canvas.Glow(x, y, rng.Range(0.6, 1.3), Hex(0xc8d8ff), 0.32f * fade);
    }
    // Young stars sprinkled through the nebula, and an open cluster in the foreground, lower left.
    for (int i = 0; i < 40; ++i) {
        double x = rng.Range(10, 300), y = rng.Range(10, 220);
        if (NebulaAt(x, y, seed).veil < 0.15f) continue;
        canvas.Glow(x, y, rng.Range(0.7, 1.5), Hex(0xe0e8ff), rng.RangeF(0.5f, 0.9f));
    }
    for (int i = 0; i < 70; ++i) {
        double x = 150 + rng.Triangle(-1, 1) * 45, y = 440 + rng.Triangle(-1, 1) * 32;
        canvas.Glow(x, y, rng.Range(0.6, 1.6), Hex(0xc8dcff), rng.RangeF(0.4f, 0.9f));
    }
    // A few bright foreground stars with diffraction spikes.
    for (int i = 0; i < 6; ++i) {
        double x = rng.Range(20, 668), y = rng.Range(20, 492);
        Rgb tint = rng.Chance(0.5) ? Hex(0xffe8c8) : Hex(0xd8e4ff);
        canvas.Glow(x, y, 2.5, tint, 0.9f);
        canvas.Line(x - 14, y, x + 14, y, 0.8, tint, 0.35f);
        canvas.Line(x, y - 14, x, y + 14, 0.8, tint, 0.35f);
    }
    canvas.Bloom(0.7f, 12, 0.35f);
    canvas.Vignette(0.15f);
    canvas.Grain(seed, 0.0f);
}

}  // namespace forge::pictures
