// Emperor penguins painted pixel by pixel, lit by a low sun on the left.
#include "penguins.h"

#include <algorithm>
#include <cmath>

#include "colour.h"
#include "noise.h"
#include "random.h"

namespace forge::pictures {

// The long shadow a bird throws across the snow, away from the low sun.
void DrawPenguinShadow(Canvas& canvas, const Penguin& p) {
    const double s = p.size;
    for (int y = static_cast<int>(p.feet - 4); y < p.feet + 5; ++y)
        for (int x = static_cast<int>(p.x - s * 0.2); x < p.x + s * 1.9; ++x) {
            double d = EllipseDistance(x + 0.5, y + 0.5, p.x + s * 0.85, p.feet + 1, s * 0.95, s * 0.075);
            float fade = Clamp01(static_cast<float>(1.2 - (x - p.x) / (s * 1.9)));
            canvas.Blend(x, y, Hex(0x4a62a0), Cover(d) * 0.6f * fade);
        }
}

// An emperor penguin (or a downy chick) painted pixel by pixel: a rounded body lit from the sun on the
// left with a warm rim along its edge, the white front turned with the bird, gold ear patches, a beak
// with its orange streak, a flipper and the feet.
void DrawPenguin(Canvas& canvas, const Penguin& p) {
    const double s = p.size;
    const double lean = p.turn * p.bow * 0.12;
    const Rgb back = p.chick ? Hex(0x7a7c82) : Hex(0x161a24);
    const Rgb sheen = p.chick ? Hex(0xc4c2bc) : Hex(0x56688a);
    int x0 = static_cast<int>(p.x - s * 0.4), x1 = static_cast<int>(p.x + s * 0.4);
    int y0 = static_cast<int>(p.feet - s * 1.15), y1 = static_cast<int>(p.feet + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Local units: 1 is the bird's height, y up from the feet.
            double lx = (x + 0.5 - p.x) / s, ly = (p.feet - (y + 0.5)) / s;
            // A pear of a body: wider low down, narrowing into the shoulders.
            double girth = (p.chick ? 0.25 : 0.2) * (1.05 - 0.25 * Clamp01(static_cast<float>(ly / 0.8)));
            double body = EllipseDistance(lx, ly, lean * 0.4, 0.42, girth, 0.42) * s;
            double hx = lean + p.turn * 0.03, hy = p.chick ? 0.86 : 0.92;
            double head = EllipseDistance(lx, ly, hx, hy, 0.11, 0.115) * s;
            // The beak: a slim wedge pointing the way the bird faces, dipped a little.
            // Seen from the front it is foreshortened to a short dark point under the eyes.
            double reachOut = 0.05 + 0.19 * std::fabs(p.turn);
            double bx = (lx - hx) * (p.turn >= 0 ? 1 : -1), by = ly - (hy - 0.03);
            double along = bx / reachOut;
            bool beak = along > 0 && along < 1 && !p.chick &&
                        std::fabs(by + 0.04 * along * along) < 0.042 * (1 - along) + 0.006;
            double foot = EllipseDistance(lx, ly, p.turn * 0.06, 0.015, 0.13, 0.03) * s;
            double outline = std::min(body, head);
            float cover = std::max({Cover(outline * 0.8), beak ? 1.0f : 0.0f, Cover(foot)});
            if (cover <= 0) continue;
            // A rounded form: its surface turns toward the sun on the left.
            double nx = (lx - lean * 0.4) / 0.22;
            float lit = Clamp01(static_cast<float>(0.55 - 0.5 * nx + 0.15 * (ly - 0.4)));
            Rgb c = Mix(back, sheen, lit * 0.6f);
            // The white front: centred when it faces us, toward the side it faces in profile.
            double fx = lean * 0.4 + p.turn * 0.1, fw = 0.15 - 0.06 * std::fabs(p.turn);
            double front = EllipseDistance(lx, ly, fx, 0.38, fw, 0.36) * s;
            Rgb white = Mix(Hex(0x8498c0), Hex(0xfff6e8), lit);
            // Feathers: a fine scaly texture that breaks up the smooth shading.
            float feathers = Noise(lx * 40, ly * 60, 91u + static_cast<uint32_t>(p.x));
            if (p.chick) {
                // Grey down all over; a white mask around the eyes on the black head.
                white = Mix(Hex(0x9a9ca2), Hex(0xe4e0d8), lit);
                c = Mix(c, white, Cover(front));
                float mask = Cover(EllipseDistance(lx, ly, hx + p.turn * 0.03, hy - 0.01, 0.075, 0.055) * s);
                float crown = Cover(head);
                c = Mix(c, Mix(Hex(0x101216), Hex(0xf0ece4), mask), crown);
                c = c * (1 + 0.12f * feathers);
            } else {
                c = Mix(c, white, Cover(front));
                // Pale gold on the upper breast, deep gold at the ear.
                float breast = Cover(EllipseDistance(lx, ly, fx, 0.7, fw * 0.9, 0.1) * s) * 0.6f;
                c = Mix(c, Mix(c, Hex(0xf6d870), 0.7f), breast);
                // The ear patch is a comma of gold running down the side of the neck into the breast.
                double ex = hx - p.turn * 0.035;
                float ear = std::max(
                    Cover(EllipseDistance(lx, ly, ex, hy - 0.05, 0.04, 0.045) * s),
                    Cover(EllipseDistance(lx, ly, ex + p.turn * 0.02, hy - 0.14, 0.028, 0.08) * s) * 0.8f);
                c = Mix(c, Mix(Hex(0xe08a18), Hex(0xffd060), lit),
                        ear * static_cast<float>(std::fabs(p.turn) > 0.15 ? 1 : 0.6));
                // A flipper hanging at the shaded side.
                double flx = lean * 0.4 - p.turn * 0.04 - 0.12 * (p.turn >= 0 ? 0 : -1);
                float flipper = std::fabs(p.turn) > 0.2
                                    ? Cover(EllipseDistance(lx, ly, flx, 0.45, 0.045, 0.22) * s) * 0.85f
                                    : 0;
                c = Mix(c, Mix(back, sheen, 0.2f), flipper);
                c = c * (1 + 0.06f * feathers);
            }
            // The low sun rims the edge turned toward it, and the snow lights the belly from below.
            float rim = Smoothstep(-2.2f, -0.4f, static_cast<float>(outline)) *
                        Smoothstep(-0.3f, -0.9f, static_cast<float>(nx));
            c = Mix(c, Hex(0xffd8a0), rim * 0.7f);
            c = c + Hex(0x3a4a66) * (0.25f * Smoothstep(0.25f, 0.05f, static_cast<float>(ly)));
            if (beak) c = along > 0.15 && along < 0.7 && by < -0.012 ? Hex(0xf08848) : Hex(0x15171c);
            if (Cover(foot) > 0 && ly < 0.05) c = Hex(0x2a2a2c);
            canvas.Blend(x, y, c, cover);
        }
}

// A penguin tobogganing on its belly, head up and flippers out, facing `dir` (-1 left, 1 right), with
// snow kicked up behind it and its shadow under it.
void DrawSlidingPenguin(Canvas& canvas, double cx, double cy, double s, int dir, uint32_t seed) {
    canvas.Ellipse(cx + dir * s * 0.05, cy + 1, s * 0.5, s * 0.05, Hex(0x4a62a0), 0.5f);
    for (int y = static_cast<int>(cy - s * 0.36); y <= cy + 1; ++y)
        for (int x = static_cast<int>(cx - s * 0.7); x <= cx + s * 0.7; ++x) {
            double lx = (x + 0.5 - cx) / s * dir, ly = (cy - (y + 0.5)) / s;
            double body = EllipseDistance(lx, ly, 0, 0.12, 0.4, 0.12) * s;
            double head = EllipseDistance(lx, ly, 0.4, 0.23, 0.085, 0.08) * s;
            double flipper = EllipseDistance(lx, ly, -0.02, 0.06, 0.2, 0.03) * s;
            double along = (lx - 0.45) / 0.15;
            bool beak =
                along > 0 && along < 1 && std::fabs(ly - 0.22 + 0.02 * along) < 0.03 * (1 - along) + 0.005;
            float cover =
                std::max({Cover(std::min(body, head) * 0.8), Cover(flipper * 0.8), beak ? 1.0f : 0.0f});
            if (cover <= 0) continue;
            // Black back on top, the white belly pressed to the snow below, lit from the left.
            float lit = Clamp01(static_cast<float>(0.5 - 0.4 * lx * dir + 2 * (ly - 0.11)));
            float belly = Smoothstep(0.12f, 0.08f, static_cast<float>(ly - 0.02 * lx));
            Rgb c = Mix(Mix(Hex(0x161a24), Hex(0x56688a), lit * 0.6f), Mix(Hex(0x8498c0), Hex(0xfff6e8), lit),
                        belly);
            float ear = Cover(EllipseDistance(lx, ly, 0.37, 0.2, 0.04, 0.035) * s);
            c = Mix(c, Hex(0xf0a830), ear);
            if (Cover(flipper) > 0.5f) c = Mix(Hex(0x161a24), Hex(0x3a4866), lit);
            if (beak) c = along > 0.2 && ly < 0.215 ? Hex(0xf08848) : Hex(0x15171c);
            canvas.Blend(x, y, c, cover);
        }
    Rng rng(seed);
    for (int i = 0; i < 14; ++i)
        canvas.Disc(cx - dir * s * rng.Range(0.45, 0.8), cy - s * rng.Range(0, 0.12), rng.Range(0.5, 1.3),
                    Hex(0xfcfaf4), rng.RangeF(0.5f, 0.9f));
}

}  // namespace forge::pictures
