// Shots and one-off effects: the monsters' plasma ball, the train's bolt (a row per direction), the rebound
// spark, smoke puffs, reveal twinkles, bullet and track bursts, the train's arrival glow, and the menu's
// star pointer.
#include <cmath>

#include "gfx/sheet.h"

namespace forge {

namespace {

using namespace layout;

double Ease(double t) {
    return 1 - (1 - t) * (1 - t);
}

// Monster bullet: a pulsing ball of red plasma with two sparks circling it, centred in its frame.
void Plasma(cairo_t* cr, int f, int frames) {
    const double t = static_cast<double>(f) / frames, c = kBulletSize / 2.0;
    const double r = 4.2 + 0.6 * std::sin(t * 4 * M_PI);
    Circle(cr, c, c, r + 1.0);
    SetColour(cr, Hex(0x3A0408));
    cairo_fill(cr);
    Circle(cr, c, c, r);
    RadialSource(cr, c - 1, c - 1, r + 1,
                 {{0, {Hex(0xFFFFD0), 1}}, {0.35, {Hex(0xFFB030), 1}}, {1, {Hex(0xD0201A), 1}}});
    cairo_fill(cr);
    for (int i = 0; i < 2; ++i) {
        const double a = t * 2 * M_PI + i * M_PI;
        Circle(cr, c + std::cos(a) * 6.2, c + std::sin(a) * 6.2, 1.2);
        SetColour(cr, Hex(0xFFD060));
        cairo_fill(cr);
    }
}

// Train bullet facing right: a cyan bolt with a flickering tail. The game starts it 2 pixels left of the
// train's centre when flying up or down and 1 pixel low when flying sideways; the art is moved back by the
// same amount so the bolt leaves along the train's centre line.
void Bolt(cairo_t* cr, int f, int frames, int direction) {
    const double t = static_cast<double>(f) / frames, c = kBulletSize / 2.0;
    const bool vertical = direction == kUp || direction == kDown;
    cairo_translate(cr, vertical ? 2 : 0, vertical ? 0 : -1);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, direction == kLeft   ? M_PI
                     : direction == kUp   ? -M_PI / 2
                     : direction == kDown ? M_PI / 2
                                          : 0);
    Rng rng(300 + f);
    for (int i = 0; i < 3; ++i) {  // tail sparks
        const double x = -3.5 - i * 2.2 - rng.Range(0, 1.2), y = rng.Range(-1.6, 1.6);
        cairo_rectangle(cr, x, y - 0.6, 1.4, 1.2);
        SetColour(cr, i == 0 ? Hex(0xA0F0FF) : Hex(0x40A8E8));
        cairo_fill(cr);
    }
    const double pulse = 1.0 + 0.15 * std::sin(t * 2 * M_PI * 2);
    cairo_save(cr);
    cairo_scale(cr, pulse, 1.0);
    cairo_move_to(cr, 6.0, 0);
    cairo_curve_to(cr, 4, -3.2, -2, -3.0, -4.5, 0);
    cairo_curve_to(cr, -2, 3.0, 4, 3.2, 6.0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    SetColour(cr, Hex(0x08203A));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke_preserve(cr);
    LinearSource(cr, -4, 0, 6, 0, {{0, Hex(0x2A90E0)}, {0.6, Hex(0x9AF0FF)}, {1, Hex(0xF4FFFF)}});
    cairo_fill(cr);
    Circle(cr, 2.8, 0, 1.3);
    SetColour(cr, Hex(0xFCFFF0));
    cairo_fill(cr);
}

void Rays(cairo_t* cr, double cx, double cy, int count, double r0, double r1, double width, Rgb colour,
          double turn) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        const double a = turn + i * 2 * M_PI / count;
        cairo_move_to(cr, cx + std::cos(a) * r0, cy + std::sin(a) * r0);
        cairo_line_to(cr, cx + std::cos(a) * r1, cy + std::sin(a) * r1);
    }
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Rebound spark, centred where the monster touched the edge.
void Spark(cairo_t* cr, int f) {
    const double c = kSparkSize / 2.0, t = f / 6.0, grow = Ease(t);
    if (f < 2) {
        StarPath(cr, c, c, 4, 5 + f * 3, 1.5, 0.2);
        SetColour(cr, Hex(0xFFFFE0));
        cairo_fill(cr);
    }
    const Rgb hot = Mix(Hex(0xFFF8B0), Hex(0xE04010), t);
    Rays(cr, c, c, 8, 2 + grow * 6.5, 6 + grow * 6.5, 2.6 - t, hot, 0.3);
    Rays(cr, c, c, 8, 3 + grow * 4, 6 + grow * 3.5, 1.8 - t * 0.4, Mix(hot, Hex(0xFFC040), 0.5),
         0.3 + M_PI / 8);
    if (f < 5) {
        Circle(cr, c, c, 2.5 - f * 0.4);
        SetColour(cr, Hex(0xFFFFF0));
        cairo_fill(cr);
    }
}

// Smoke puff: grows and thins out (drawn with dithering, so it reads translucent).
void Puff(cairo_t* cr, int f) {
    const double c = kSmokeSize / 2.0, r = 2.2 + f * 0.65, a = 0.95 - f * 0.17;
    RadialSource(cr, c - 0.5, c - 0.5, r,
                 {{0, {Hex(0xE4E6EC), a}}, {0.7, {Hex(0xA8ACB8), a * 0.9}}, {1, {Hex(0x7A7E8A), 0}}});
    Circle(cr, c, c, r);
    cairo_fill(cr);
}

// Reveal twinkle over a freshly claimed cell.
void Twinkle(cairo_t* cr, int f) {
    const double c = kRevealSize / 2.0, t = f / 8.0;
    const double size = std::sin(t * M_PI);
    if (size <= 0.05) {
        cairo_rectangle(cr, c - 1, c - 1, 2, 2);
        SetColour(cr, Hex(0xFFF4C0));
        cairo_fill(cr);
        return;
    }
    StarPath(cr, c, c, 4, 1.5 + 4.5 * size, 0.6 + 0.6 * size, t * M_PI / 2);
    SetColour(cr, Hex(0x6A4A00));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke_preserve(cr);
    SetColour(cr, Mix(Hex(0xFFD040), Hex(0xFFFCE0), size));
    cairo_fill(cr);
}

// An explosion around (cx, cy) of radius scale: flash, fireball, flying sparks, smoke (dithered).
void Burst(cairo_t* cr, int f, double cx, double cy, double scale, int seed) {
    if (f <= 2) {
        StarPath(cr, cx, cy, 8, scale * (0.35 + 0.25 * f), scale * 0.15, 0.2 * f);
        SetColour(cr, Hex(0xFFFFE8));
        cairo_fill(cr);
    }
    if (f >= 1 && f <= 9) {
        const double r = scale * (0.3 + 0.6 * Ease(std::min(1.0, f / 6.0)));
        const double heat = 1 - f / 9.0;
        RadialSource(cr, cx, cy, r,
                     {{0, {Mix(Hex(0xE04018), Hex(0xFFF6C0), heat), 1}},
                      {0.55, {Mix(Hex(0x9A2008), Hex(0xFFA020), heat), 1}},
                      {0.85, {Mix(Hex(0x5A1004), Hex(0xE05010), heat), 1}},
                      {1, {Hex(0x5A1004), 0.5}}});
        Circle(cr, cx, cy, r);
        cairo_fill(cr);
    }
    if (f >= 6) {
        Rng rng(seed);
        const double s = (f - 6) / 9.0;
        for (int i = 0; i < 5; ++i) {
            const double a = rng.Range(0, 2 * M_PI), d = scale * (0.15 + 0.35 * s) * rng.Range(0.5, 1.0);
            const double px = cx + std::cos(a) * d, py = cy + std::sin(a) * d - s * scale * 0.2;
            const double r = scale * (0.3 + 0.2 * s);
            RadialSource(cr, px, py, r,
                         {{0, {Hex(0xA8A2A8), 1.1 - s}},
                          {0.6, {Hex(0x7A7478), 0.9 - s * 0.8}},
                          {1, {Hex(0x5A5458), 0}}});
            Circle(cr, px, py, r);
            cairo_fill(cr);
        }
    }
    if (f >= 2 && f <= 12) {
        Rng rng(seed + 1);
        const double s = (f - 2) / 10.0;
        for (int i = 0; i < 10; ++i) {
            const double a = i * 2 * M_PI / 10 + rng.Range(-0.25, 0.25);
            const double d = scale * (0.3 + 0.65 * Ease(s)) * rng.Range(0.75, 1.0);
            cairo_rectangle(cr, std::floor(cx + std::cos(a) * d), std::floor(cy + std::sin(a) * d),
                            1.0 + (s < 0.5), 1.0 + (s < 0.5));
            SetColour(cr, Mix(Hex(0xFFE070), Hex(0xC03010), s));
            cairo_fill(cr);
        }
    }
}

// The arrival glow, blended over the train by the game: a ring of light closing in, with four sparkles
// circling it. Its centre is where the game's placement puts the train's centre.
void Glow(cairo_t* cr, int f) {
    const double t = f / 15.0;
    const double c = kHeroSize / 2.0 - (kGlowSize - kHeroSize) / 2 + 9;  // the train's centre in the frame
    const double fade = f < 12 ? 1.0 : 1.0 - (f - 11) / 5.0;
    const double r = 14.5 - 2.5 * Ease(t);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    cairo_set_line_width(cr, 2.6 - t);
    SetColour(cr, Hex(0xFFE890), fade);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, r - 2.2, 0, 2 * M_PI);
    cairo_set_line_width(cr, 1.0);
    SetColour(cr, Hex(0xA0F0FF), fade * 0.8);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        const double a = t * 2 * M_PI + i * M_PI / 2;
        StarPath(cr, c + std::cos(a) * r, c + std::sin(a) * r, 4, 3.6 * fade + 0.5, 1.0, a);
        SetColour(cr, Hex(0xFFFFF0));
        cairo_fill(cr);
    }
}

// Menu pointer: a spinning gold star with a trail on its outer side; top row left of the text (pointing
// right), second row right of it.
void Pointer(cairo_t* cr, int f, bool pointsRight) {
    const double t = f / 8.0;
    const double cy = 16.5;  // level with the middle of the large font's capitals
    const double cx = pointsRight ? kStarWidth - 12.5 : 12.5;
    const double dir = pointsRight ? -1 : 1;  // the trail streams away from the text
    for (int i = 0; i < 3; ++i) {
        const double x = cx + dir * (9 + i * 4.2), s = 3.6 - i * 0.8;
        const double bob = std::sin(t * 2 * M_PI + i * 1.3) * 1.5;
        StarPath(cr, x, cy + bob, 4, s, s * 0.4, t * M_PI);
        SetColour(cr, Hex(0x4A1C06));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke_preserve(cr);
        SetColour(cr, Mix(Hex(0xFFF0A0), Hex(0xF09020), i / 2.0));
        cairo_fill(cr);
    }
    const double pulse = 1.0 + 0.08 * std::sin(t * 4 * M_PI);
    StarPath(cr, cx, cy, 5, 10.5 * pulse, 4.6 * pulse, t * 2 * M_PI / 5);
    SetColour(cr, Hex(0x4A1C06));
    cairo_set_line_width(cr, 2.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    LinearSource(cr, 0, cy - 10, 0, cy + 10, {{0, Hex(0xFFF8C0)}, {0.55, Hex(0xFFC030)}, {1, Hex(0xD87010)}});
    cairo_fill(cr);
    Circle(cr, cx - 2, cy - 2.5, 1.6);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_fill(cr);
}

}  // namespace

bool ForgeEffects(const std::filesystem::path& out, std::string* error) {
    const double trackCentre = kTrackBurstSize / 2.0 - 4;  // over the cell, not its lower right corner
    return WriteSheet(
               out, kBulletMonster, [](cairo_t* cr, int f, int) { Plasma(cr, f, 8); }, error) &&
           WriteSheet(
               out, kBulletHero, [](cairo_t* cr, int f, int row) { Bolt(cr, f, 11, row); }, error) &&
           WriteSheet(
               out, kSimple, [](cairo_t* cr, int f, int) { Spark(cr, f); }, error) &&
           WriteSheet(
               out, kSmoke, [](cairo_t* cr, int f, int) { Puff(cr, f); }, error, true) &&
           WriteSheet(
               out, kReveal, [](cairo_t* cr, int f, int) { Twinkle(cr, f); }, error) &&
           WriteSheet(
               out, kBurstBullet,
               [](cairo_t* cr, int f, int) { Burst(cr, f, kBulletSize / 2.0, kBulletSize / 2.0, 8.5, 41); },
               error, true) &&
           WriteSheet(
               out, kBurstTrack,
               [&](cairo_t* cr, int f, int) { Burst(cr, f, trackCentre, trackCentre, 13.0, 77); }, error,
               true) &&
           WriteSheet(
               out, kHeroBright, [](cairo_t* cr, int f, int) { Glow(cr, f); }, error, true) &&
           WriteSheet(
               out, kStar, [](cairo_t* cr, int f, int row) { Pointer(cr, f, row == 0); }, error);
}

}  // namespace forge
