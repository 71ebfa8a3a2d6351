// A spiral galaxy seen at a slant: a golden core, blue arms strung with pink star-forming knots; about
// it a red nebula, a ring nebula, a dwarf companion, a star cluster and far galaxies to find.
#include <cmath>

#include "noise.h"
#include "random.h"
#include "scenes.h"
#include "sky.h"

namespace forge::pictures {

namespace {

constexpr double kCx = 344, kCy = 250;
constexpr double kTilt = 0.56;   // cosine of the inclination: the disc looks this flat
constexpr double kTurn = -0.45;  // position angle on the sky
constexpr double kPitch = 0.36;  // tangent of the arms' pitch

// Galaxy-plane coordinates of a screen point, in pixels of the untilted disc.
void ToDisc(double x, double y, double& u, double& v) {
    double dx = x - kCx, dy = y - kCy;
    double c = std::cos(kTurn), s = std::sin(kTurn);
    u = dx * c + dy * s;
    v = (-dx * s + dy * c) / kTilt;
}

// 1 on an arm's ridge falling to 0 between arms; phase shifts the ridge (for the dust lanes).
float ArmDensity(double r, double theta, double phase, double width) {
    if (r < 1) return 0;
    double spiral = std::log(r / 20) / kPitch;
    float best = 0;
    for (int arm = 0; arm < 2; ++arm) {
        double d = theta - spiral - arm * 3.14159265 - phase;
        d = d - 6.2831853 * std::floor(d / 6.2831853 + 0.5);
        best = std::max(best, static_cast<float>(std::exp(-d * d / width)));
    }
    return best;
}

}  // namespace

void PaintSpiralGalaxy(Canvas& canvas, uint32_t seed) {
    canvas.ForEach([&](double x, double y, Rgb& p) {
        float n = Fbm(x / 300, y / 300, seed, 5);
        p = Hex(0x020208) + Hex(0x1a1030) * (Smoothstep(0.0f, 0.6f, n) * 0.5f);
    });
    StarField far;
    far.count = 2200;
    far.brightness = 0.7f;
    far.seed = seed + 1;
    Stars(canvas, far);
    // Nebulae of our own galaxy in front of it: a red emission cloud veined with dust in the upper
    // left, and a small ring nebula, teal inside an orange rim, in the lower right.
    canvas.ForEach([&](double x, double y, Rgb& p) {
        double dx = (x - 100) / 150, dy = (y - 95) / 110;
        float reach = static_cast<float>(std::exp(-(dx * dx + dy * dy) * 1.6));
        if (reach > 0.02f) {
            float cloud = Smoothstep(-0.1f, 0.6f, Fbm(x / 60.0, y / 60.0, seed + 10, 6) + reach - 0.5f);
            float lane = Smoothstep(0.16f, 0.0f, std::fabs(Fbm(x / 80.0, y / 80.0, seed + 11, 3))) *
                         Clamp01(0.6f + Fbm(x / 12.0, y / 12.0, seed + 15, 3));
            float core = static_cast<float>(std::exp(-(dx * dx + dy * dy) * 6));
            Rgb glow = Mix(Hex(0xc02a5a), Hex(0xff8a6a), core) * (cloud * reach * 0.75f) +
                       Hex(0x4a8aff) * (core * cloud * 0.2f);
            p = p * (1 - 0.5f * lane * reach) + glow * (1 - 0.65f * lane);
        }
        double rx = x - 585, ry = (y - 425) * 1.25;
        double rr = std::sqrt(rx * rx + ry * ry);
        if (rr < 60) {
            float shell = std::exp(-std::pow(static_cast<float>(rr - 24) / 7.0f, 2.0f));
            float rim = std::exp(-std::pow(static_cast<float>(rr - 31) / 4.0f, 2.0f));
            float inner = Smoothstep(26, 0, static_cast<float>(rr));
            float clump = 0.75f + 0.25f * Fbm(x / 6.0, y / 6.0, seed + 12, 3);
            p += (Hex(0x40d0c8) * (shell * 0.55f + inner * 0.18f) + Hex(0xff7a3a) * (rim * 0.5f)) * clump;
        }
    });
    canvas.Glow(585, 425, 1.4, Hex(0xe8f0ff), 0.9f);  // the white dwarf at its heart
    // Far galaxies: small spirals, edge-on streaks and round ellipticals scattered through the dark.
    {
        Rng far(seed + 13);
        for (int i = 0; i < 40; ++i) {
            double gx = far.Range(20, 668), gy = far.Range(20, 492);
            double gu, gv;
            ToDisc(gx, gy, gu, gv);
            if (std::sqrt(gu * gu + gv * gv) < 300 || std::hypot(gx - 100, gy - 95) < 120) continue;
            double size = far.Range(3, 9), angle = far.Range(0, 3.1416), flat = far.Range(0.15, 0.9);
            Rgb tint = far.Chance(0.5) ? Hex(0xffe0b8) : Hex(0xc8d4ff);
            canvas.ForEach([&](double x, double y, Rgb& p) {
                double dx = x - gx, dy = y - gy;
                if (std::fabs(dx) > size * 3 || std::fabs(dy) > size * 3) return;
                double a = dx * std::cos(angle) + dy * std::sin(angle);
                double b = (-dx * std::sin(angle) + dy * std::cos(angle)) / flat;
                double r = std::sqrt(a * a + b * b);
                float arm = flat > 0.5
                                ? 0.5f + 0.5f * static_cast<float>(std::sin(std::atan2(b, a) * 2 - r * 1.2))
                                : 1;
                p += tint * (static_cast<float>(std::exp(-r / (size * 0.35))) * (0.35f + 0.3f * arm));
            });
        }
    }
    // A dwarf companion galaxy, an irregular cloud of young blue stars.
    canvas.ForEach([&](double x, double y, Rgb& p) {
        double dx = (x - 610) / 30, dy = (y - 50) / 20;
        float reach = static_cast<float>(std::exp(-(dx * dx + dy * dy)));
        if (reach < 0.02f) return;
        float clumps = Clamp01(0.4f + Fbm(x / 9.0, y / 9.0, seed + 14, 4));
        p += Hex(0x9ab8ff) * (reach * clumps * 0.6f);
    });

    canvas.ForEach([&](double x, double y, Rgb& p) {
        double u, v;
        ToDisc(x, y, u, v);
        double r = std::sqrt(u * u + v * v), theta = std::atan2(v, u);
        if (r > 560) return;
        // Clumps along the arms, stretched along the direction of rotation.
        double wob = 0.35 * Fbm(r / 50, theta * 2, seed + 2, 3);
        float arms = ArmDensity(r, theta + wob, 0, 0.45);
        float fine = Clamp01(0.55f + Fbm(u / 30, v / 30, seed + 3, 4));
        float disc = static_cast<float>(std::exp(-r / 175));
        float bulge = static_cast<float>(std::exp(-std::pow(r / 50, 1.1)));
        float dust = ArmDensity(r, theta + wob, -0.3, 0.05) * Smoothstep(30, 90, static_cast<float>(r)) *
                     Clamp01(0.4f + Fbm(u / 10, v / 10, seed + 4, 3));
        Rgb light = Hex(0xfff0c8) * (bulge * 1.4f) + Hex(0x8ab0ff) * (disc * (0.12f + 1.5f * arms * fine)) +
                    Hex(0xffd8a0) * (disc * 0.2f);
        light = light * (1 - 0.7f * dust);
        p = p * (1 - Clamp01(disc * 1.5f) * 0.6f) + light;
    });
    // Star-forming knots and bright blue clusters along the arms.
    Rng rng(seed + 5);
    for (int i = 0; i < 9000; ++i) {
        double r = 50 + 420 * std::pow(rng.Uniform(), 1.3);
        double theta = rng.Range(0, 6.2832);
        float arms = ArmDensity(r, theta, 0, 0.2);
        if (rng.Uniform() > arms * 0.9) continue;
        double u = r * std::cos(theta), v = r * std::sin(theta) * kTilt;
        double c = std::cos(kTurn), s = std::sin(kTurn);
        double x = kCx + u * c - v * s, y = kCy + u * s + v * c;
        float fade = static_cast<float>(std::exp(-r / 330));
        if (rng.Chance(0.25))
            canvas.Glow(x, y, rng.Range(1.2, 2.8), Hex(0xff6aa8), 0.45f * fade);
        else
            canvas.Glow(x, y, rng.Range(0.6, 1.3), Hex(0xc8d8ff), 0.3f * fade);
    }
    // A young open cluster in the foreground, lower left: a knot of hot blue stars.
    for (int i = 0; i < 70; ++i) {
        double x = 165 + rng.Triangle(-1, 1) * 45, y = 430 + rng.Triangle(-1, 1) * 32;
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
    canvas.Vignette(0.25f);
    canvas.Grain(seed, 0.008f);
}

}  // namespace forge::pictures
