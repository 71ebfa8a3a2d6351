// Hot-air balloons drifting over misty hills at sunrise.
#include <cmath>
#include <vector>

#include "noise.h"
#include "random.h"
#include "scenes.h"
#include "sky.h"

namespace forge::pictures {

namespace {

// Paints the sunrise sky and sun, covers them with six hill layers from far to near with mist
// between, and then floats a flight of balloons in front. Balloon sizes, places and colours are
// drawn from the seed, one large balloon is added by hand, and the list is sorted by radius so
// that nearer ones overlap farther ones. Distance is shown the same way throughout: far things are
// paler, and small balloons are mixed toward the mist colour.
constexpr double kSunX = 560, kSunY = 212;
constexpr Rgb kMist = Hex(0xf6d8d0);

// The radius sets the scale of the whole balloon, including ropes and basket. Haze is the share of
// mist mixed into its colours, from 0 for none.
struct Balloon {
    double x, y, r;  // centre of the crown and its radius
    Rgb a, b, c;     // gore colours
    int gores;
    float haze;
};

// Half width of the envelope at height t (in radii below the crown's centre).
double HalfWidth(double t) {
    if (t < -1) return 0;
    if (t <= 0) return std::sqrt(1 - t * t);
    if (t > 1.35) return 0;
    // Equals 1 at t = 0, where it meets the semicircle above without a step, then narrows toward
    // 0.28 at the mouth. Halfway down, at t = 0.675, it gives about 0.83.
    return 0.28 + 0.72 * std::pow(std::cos(t / 1.35 * 1.5708), 0.8);
}

void DrawBalloon(Canvas& canvas, const Balloon& b) {
    // The box is clipped to the canvas, so a balloon partly outside costs nothing there and one
    // wholly outside leaves the loops empty.
    int x0 = std::max(0, static_cast<int>(b.x - b.r - 2)),
        x1 = std::min(canvas.Width() - 1, static_cast<int>(b.x + b.r + 2));
    int y0 = std::max(0, static_cast<int>(b.y - b.r - 2)),
        y1 = std::min(canvas.Height() - 1, static_cast<int>(b.y + b.r * 1.75));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Rgb sum{};
            float cover = 0;
            for (int k = 0; k < 4; ++k) {
                // Four samples at the quarter points of the pixel smooth the outline and the gore
                // edges.
                double px = x + 0.25 + (k % 2) * 0.5, py = y + 0.25 + (k / 2) * 0.5;
                double t = (py - b.y) / b.r;
                double half = HalfWidth(t);
                // u runs from -1 to 1 across the envelope at this height. The 1e-6 floor avoids
                // dividing by zero where there is no envelope, and the next test drops those
                // samples, also keeping asin and the square root below within their domain.
                double u = (px - b.x) / b.r / std::max(1e-6, half);
                if (half <= 0 || std::fabs(u) >= 1) continue;
                // Gores follow the envelope's longitude, so they bunch toward its sides.
                double lon = std::asin(u);
                // Maps the visible half turn onto 0 to gores. With 15 gores the centre line gives
                // 7.5, so gore 7, which takes the second colour.
                int gore = static_cast<int>(std::floor((lon / 3.1416 + 0.5) * b.gores));
                Rgb colour = gore % 3 == 0 ? b.a : (gore % 3 == 1 ? b.b : b.c);
                if (t > 1.1) colour = b.c * 0.7f;  // the skirt
                double nz = std::sqrt(1 - u * u);
                float light =
                    Clamp01(static_cast<float>(0.35 + 0.55 * (u * 0.7 + nz * 0.5) - std::max(0.0, t) * 0.15));
                // Distance from the gore's middle: 0 at its centre and 0.5 at a seam, where the
                // light drops by 15 percent.
                float seam =
                    static_cast<float>(std::fabs(std::fmod((lon / 3.1416 + 0.5) * b.gores, 1.0) - 0.5));
                light *= 0.85f + 0.15f * Smoothstep(0.5f, 0.4f, seam);
                // The warm tint acts only where u is positive, so it lights the right side.
                Rgb c = colour * (0.35f + light) + Hex(0xffc890) * (0.25f * Clamp01(static_cast<float>(u)));
                sum += Mix(c, kMist, b.haze);
                cover += 0.25f;
            }
            // Averages over the samples that hit and uses their share as opacity. With two hits of
            // four, the sum is halved and blended at 0.5, so edges do not darken.
            if (cover > 0) canvas.Blend(x, y, sum * (0.25f / cover), cover);
        }
    // Basket and its ropes.
    double mouth = b.y + 1.35 * b.r, basket = b.y + 1.62 * b.r, bw = 0.16 * b.r;
    Rgb rope = Mix(Hex(0x3a2a20), kMist, b.haze);
    canvas.Line(b.x - 0.28 * b.r, mouth, b.x - bw, basket, std::max(0.5, b.r * 0.012), rope);
    canvas.Line(b.x + 0.28 * b.r, mouth, b.x + bw, basket, std::max(0.5, b.r * 0.012), rope);
    Rgb wicker = Mix(Hex(0x6a4422), kMist, b.haze);
    for (int y = static_cast<int>(basket); y < basket + bw * 1.2; ++y)
        for (int x = static_cast<int>(b.x - bw); x <= b.x + bw; ++x)
            canvas.Blend(x, y, wicker * (0.8f + 0.2f * ((x + y) % 3 == 0)), 1);
}

}  // namespace

void PaintBalloons(Canvas& canvas, uint32_t seed) {
    const int w = canvas.Width(), h = canvas.Height();
    VerticalGradient(
        canvas,
        Ramp({{0, Hex(0x7aa8d8)}, {0.45f, Hex(0xc8c4dc)}, {0.75f, Hex(0xf6c8b8)}, {1, Hex(0xffe0b0)}}), 0,
        300);
    // Painted before the hills so they can hide part of it: with zero noise the first ridge lies
    // at row 214, across the disc.
    SunGlow(canvas, kSunX, kSunY, Hex(0xffd0a0), 220, 0.5f);
    SunDisc(canvas, kSunX, kSunY, 20, Hex(0xfffbe8), Hex(0xffd8a0));

    // Hills in layers, mist pooled in each valley; far layers almost the colour of the sky.
    const int layers = 6;
    for (int L = 0; L < layers; ++L) {
        // Runs from 0 for the farthest layer to 1 for the nearest, and drives colour, fine ridge
        // detail, texture and sunlight.
        float near = static_cast<float>(L) / (layers - 1);
        double base = 250 + L * 44;
        Rgb hill = Mix(Hex(0xb8a8c8), Hex(0x2f4a3a), std::pow(near, 0.8f));
        for (int x = 0; x < w; ++x) {
            double top =
                base - 45 * (1 - near * 0.2) * (0.8 + 1.3 * Fbm(x / (340.0 - L * 40), L * 4.0, seed + L, 4)) -
                14 * near * std::fabs(Fbm(x / (5.0 + 6 * near), L * 7.0, seed + 20 + L, 3));
            for (int y = static_cast<int>(top); y < h; ++y) {
                float tex = Fbm(x / 16.0, y / 10.0, seed + 30 + L, 3) * 0.08f * near;
                float sunlit =
                    static_cast<float>(std::exp(-std::fabs(x - kSunX) / 300.0)) * 0.15f * (1 - near);
                canvas.Blend(x, y, hill * (1 + tex) + Hex(0xffb890) * sunlit,
                             Clamp01(static_cast<float>(y + 1 - top)));
            }
        }
        // Mist lying in front of this layer's foot.
        if (L < layers - 1)
            for (int y = static_cast<int>(base - 30); y < std::min(h, static_cast<int>(base + 30)); ++y)
                for (int x = 0; x < w; ++x) {
                    // Densest 8 rows below the layer's base, falling to 1/e at 16 rows from there.
                    float band = std::exp(-std::pow(static_cast<float>(y - base - 8) / 16.0f, 2.0f));
                    float wisp = Clamp01(0.55f + 0.9f * Fbm(x / 130.0, y / 14.0 + L, seed + 40 + L, 4));
                    canvas.Blend(x, y, kMist, band * wisp * 0.8f);
                }
    }

    Rng rng(seed + 50);
    const Rgb reds[] = {Hex(0xd8302a), Hex(0xf2c21a), Hex(0x2a6ad0), Hex(0x2aa06a),
                        Hex(0xf07a1a), Hex(0x8a3ab0), Hex(0xf4f0e8)};
    std::vector<Balloon> flight;
    for (int i = 0; i < 9; ++i) {
        // The power favours small, distant balloons: a draw of 0.5 gives a radius of only about 20
        // in a range of 8 to 78.
        double r = 8 + 70 * std::pow(rng.Uniform(), 2.5);
        double y = 60 + rng.Range(0, 1) * 200 + (80 - r) * 0.3;
        double x = rng.Range(30, w - 30);
        int ia = rng.Int(7), ib = rng.Int(7), ic = rng.Int(7);
        // A shift of 3 among 7 colours cannot return to the same index; 5 becomes 1, for instance.
        if (ib == ia) ib = (ia + 3) % 7;
        if (ic == ia || ic == ib) ic = (ib + 2) % 7;
        flight.push_back({x, y, r, reds[ia], reds[ib], reds[ic], 12 + 2 * rng.Int(5),
                          static_cast<float>(0.55 * (1 - r / 80))});
    }
    // The flagship, close and large, off centre.
    flight.push_back({200, 170, 95, Hex(0xd8302a), Hex(0xf2c21a), Hex(0x2a4ab0), 15, 0.0f});
    std::sort(flight.begin(), flight.end(), [](const Balloon& a, const Balloon& b) { return a.r < b.r; });
    for (const Balloon& b : flight) DrawBalloon(canvas, b);
    // The burner's flame in the big one.
    canvas.Glow(200, 170 + 1.4 * 95, 8, Hex(0xffb040), 0.8f);
    canvas.Vignette(0.2f);
    canvas.Grain(seed, 0.01f);
}

}  // namespace forge::pictures
