// A spiral galaxy seen at a slant: a golden core, blue arms strung with pink star-forming knots.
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
    // Two distant galaxies, tiny smudges.
    canvas.Glow(90, 420, 5, Hex(0xffe0c0), 0.35f);
    canvas.Glow(610, 80, 3.5, Hex(0xd0d8ff), 0.3f);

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
