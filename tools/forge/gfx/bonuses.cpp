// The ten bonus icons, each a different shape and colour so a player tells them apart at a glance: a gold
// coin, a beating heart, green speed chevrons, red horned speed chevrons, an hourglass, a cartridge, a
// question box, a skull, a snowflake and a bomb.
#include <cmath>

#include "gfx/art.h"
#include "gfx/sheet.h"

namespace forge {

namespace {

using namespace layout;

// Draws ten animated icons as cairo vector shapes and writes them out as sprite sheets, one sheet
// per icon. ForgeBonuses hands WriteSheet a callback that turns a column into a time t, and
// art::Bonus picks the drawing routine for the kind. The routines share a centre and an ink
// colour, and mostly work in one rhythm: build a path, outline it, set a colour or gradient, fill.
// Path and source are state held by the cairo context, so the order of these steps matters.
constexpr Rgb kInk = Hex(0x100A12);
// 14 for the 28-pixel box. Many paths mix kC with plain coordinates such as 4 and 24, so another
// box size would pull their parts apart.
constexpr double kC = kBonusSize / 2.0;

// Strokes the current path and keeps it for the caller's fill. That fill hides the inner half of
// the stroke, so a width of 2 shows as about 1 pixel of ink outside the shape. The source is left
// as ink, so the caller must set its own colour before filling.
void Outline(cairo_t* cr, double width = 2.0) {
    SetColour(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
}

// A badge disc with a rim, for the icons that are signs rather than things.
void Badge(cairo_t* cr, Rgb light, Rgb dark, Rgb rim) {
    Circle(cr, kC, kC, 12.0);
    Outline(cr);
    SetColour(cr, rim);
    cairo_fill(cr);
    // The smaller disc covers all but a ring 1.8 wide, which remains as the rim.
    Circle(cr, kC, kC, 10.2);
    LinearSource(cr, 0, 4, 0, 24, {{0, light}, {1, dark}});
    cairo_fill(cr);
    // Gloss over the upper half.
    cairo_save(cr);
    Circle(cr, kC, kC, 10.2);
    cairo_clip(cr);
    cairo_new_path(cr);
    // The inner save limits the squash to building the ellipse, 8.5 wide and about 4.7 high from
    // its centre. The outer one undoes the clip, which would otherwise cut off whatever is drawn
    // after the badge.
    cairo_save(cr);
    cairo_translate(cr, kC, kC - 5);
    cairo_scale(cr, 1.0, 0.55);
    Circle(cr, 0, 0, 8.5);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A glint crossing the icon once per loop.
void Glint(cairo_t* cr, double t, double radius) {
    // The star starts at the left edge and moves 2.6 radii per loop, so it reaches the right edge
    // at t = 2 / 2.6, about 0.77. For the rest of the loop nothing is drawn, which leaves a pause
    // between glints.
    const double x = kC - radius + t * 2.6 * radius;
    if (x > kC + radius) return;
    StarPath(cr, x, kC - radius * 0.55, 4, 3.2, 0.9, 0);
    SetColour(cr, Hex(0xFFFDE8));
    cairo_fill(cr);
}

// A gold coin turning once per loop: "500" on its face, a star on its back. The quarter-frame offset
// keeps the turn from showing the same width in two frames running.
void Coin(cairo_t* cr, double t, const Typefaces& faces) {
    // At eleven frames without the offset, frames 5 and 6 would both give a cosine of -0.96; with
    // it they give about -0.99 and -0.91.
    const double turn = std::cos(2 * M_PI * (t + 0.25 / 11));
    // Ranges from 0.2 to 1. Edge-on, the coin is still 2.4 pixels wide each side of its centre,
    // and the scale stays clear of zero, which cairo rejects as an invalid matrix.
    const double squeeze = 0.2 + 0.8 * std::fabs(turn);
    cairo_save(cr);
    cairo_translate(cr, kC, kC);
    cairo_scale(cr, squeeze, 1.0);
    Circle(cr, 0, 0, 12.0);
    // The path keeps its squeezed shape after the restore, while the pen goes back to being round.
    // Stroking under the squeeze would thin the outline at the sides.
    cairo_restore(cr);
    Outline(cr, 2.0);
    LinearSource(cr, 0, 2, 0, 26, {{0, Hex(0xFFE27A)}, {1, Hex(0xB07010)}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, kC, kC);
    cairo_scale(cr, squeeze, 1.0);
    Circle(cr, 0, 0, 9.0);
    cairo_restore(cr);
    LinearSource(cr, 0, 5, 0, 23, {{0, Hex(0xF8C030)}, {1, Hex(0xFFE890)}});
    cairo_fill(cr);
    // The cosine's sign tells which side faces the viewer, and both designs are narrowed by the
    // same squeeze as the disc.
    if (turn > 0) {
        Lettering digits;
        digits.face = faces.sansBold.get();
        digits.size = 10;
        digits.xscale = 0.8 * squeeze;
        digits.top = Hex(0x8A4A00);
        digits.bottom = Hex(0x5A2A00);
        DrawTextCentred(cr, digits, kC, kC + 3.6, "500");
    } else {
        cairo_save(cr);
        cairo_translate(cr, kC, kC);
        cairo_scale(cr, squeeze, 1.0);
        StarPath(cr, 0, 0.5, 5, 6.5, 2.8, 0);
        cairo_restore(cr);
        SetColour(cr, Hex(0x9A5A08));
        cairo_fill(cr);
    }
    // Above 0.8 means the cosine exceeds 0.75 in size, so the glint is left out while the coin is
    // too narrow to carry it.
    if (squeeze > 0.8) Glint(cr, t, 10);
}

void Heart(cairo_t* cr, double t) {
    // Cutting off the negative half of the sine leaves a rest after each beat: the heart swells to
    // 1.14 at t = 0.125 and 0.625, and keeps its plain size from 0.25 to 0.5 and from 0.75 to 1.
    const double beat = std::max(0.0, std::sin(t * 4 * M_PI)) * 0.14;  // two beats per loop
    cairo_save(cr);
    cairo_translate(cr, kC, kC + 1);
    cairo_scale(cr, 1 + beat, 1 + beat);
    cairo_move_to(cr, 0, 10);
    cairo_curve_to(cr, -4, 6, -11.5, 2, -11.5, -4);
    cairo_curve_to(cr, -11.5, -9, -5.5, -11, 0, -5.5);
    cairo_curve_to(cr, 5.5, -11, 11.5, -9, 11.5, -4);
    cairo_curve_to(cr, 11.5, 2, 4, 6, 0, 10);
    cairo_close_path(cr);
    cairo_restore(cr);
    Outline(cr);
    LinearSource(cr, 0, 3, 0, 24, {{0, Hex(0xFF7A8A)}, {0.5, Hex(0xE81E3A)}, {1, Hex(0x8A0A1E)}});
    cairo_fill(cr);
    Circle(cr, kC - 5, kC - 4, 2.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_fill(cr);
    // A sparkle circling the heart keeps the rests between beats alive.
    const double a = t * 2 * M_PI;
    StarPath(cr, kC + std::cos(a) * 10.5, kC + 1 + std::sin(a) * 9.5, 4, 2.8, 0.8, 0);
    SetColour(cr, Hex(0xFFF4F8));
    cairo_fill(cr);
}

// Three arrows 6 apart move 6 per loop and wrap at 18, so at the end each stands where the next
// one began and the loop closes without a jump. Offsets are 0, 6, 12 at t = 0 and 3, 9, 15 at t =
// 0.5.
void Chevrons(cairo_t* cr, double t, Rgb colour) {
    for (int i = 0; i < 3; ++i) {
        double x = kC - 9 + std::fmod(i * 6.0 + t * 6.0, 18.0);
        // Zero at both ends of the track and 1 at its middle, offset 9. This hides the wrap from
        // 18 back to 0, since an arrow within about 0.9 of either end is skipped.
        const double fade = std::sin(std::fmod(i * 6.0 + t * 6.0, 18.0) / 18.0 * M_PI);
        if (fade < 0.15) continue;
        cairo_move_to(cr, x - 2.5, kC - 5.5);
        cairo_line_to(cr, x + 3, kC);
        cairo_line_to(cr, x - 2.5, kC + 5.5);
        cairo_set_line_width(cr, 3.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetColour(cr, kInk);
        // The wide dark stroke keeps the path, so the narrower one on top leaves an edge of 0.7 on
        // each side.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 2.0);
        // Fading blends towards a dull green rather than using transparency, so the ink edge keeps
        // its full strength.
        SetColour(cr, Mix(Hex(0x5A6A5A), colour, fade));
        cairo_stroke(cr);
    }
}

void FastTrain(cairo_t* cr, double t) {
    Badge(cr, Hex(0x7AE870), Hex(0x1A7A2A), Hex(0xCFF8B0));
    Chevrons(cr, t, Hex(0xFFFFE8));
}

// The enemies' speed-up: the Speed Up badge's warning twin, red with a pair of horns, so it reads as a
// bonus to beware of rather than as an enemy.
void FastEnemies(cairo_t* cr, double t) {
    // side mirrors the horn about the centre line. Both horns come before the badge, whose disc
    // then covers their lower ends.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, kC + side * 5.0, kC - 9.5);
        cairo_curve_to(cr, kC + side * 7.0, kC - 13.0, kC + side * 9.5, kC - 13.5, kC + side * 11.5,
                       kC - 13.5);
        cairo_curve_to(cr, kC + side * 10.5, kC - 11.0, kC + side * 10.5, kC - 9.0, kC + side * 9.5,
                       kC - 6.5);
        cairo_close_path(cr);
        Outline(cr, 1.6);
        LinearSource(cr, 0, kC - 14, 0, kC - 6, {{0, Hex(0xFFF0D0)}, {1, Hex(0xC8A070)}});
        cairo_fill(cr);
    }
    Badge(cr, Hex(0xFF8A5A), Hex(0xA01810), Hex(0xFFD0A0));
    Chevrons(cr, t, Hex(0xFFE040));
}

void Hourglass(cairo_t* cr, double t) {
    // Glass.
    cairo_move_to(cr, kC - 8, 4);
    cairo_line_to(cr, kC + 8, 4);
    cairo_curve_to(cr, kC + 8, 11, kC + 1.5, 12, kC + 1.5, kC);
    cairo_curve_to(cr, kC + 1.5, 16, kC + 8, 17, kC + 8, 24);
    cairo_line_to(cr, kC - 8, 24);
    cairo_curve_to(cr, kC - 8, 17, kC - 1.5, 16, kC - 1.5, kC);
    cairo_curve_to(cr, kC - 1.5, 12, kC - 8, 11, kC - 8, 4);
    cairo_close_path(cr);
    Outline(cr);
    LinearSource(cr, kC - 8, 0, kC + 8, 0, {{0, Hex(0x3A6AA8)}, {0.35, Hex(0xB8E4FF)}, {1, Hex(0x2A4A88)}});
    cairo_fill(cr);
    // Sand: the top drains, the bottom fills, a stream falls between.
    const double top = 1 - t, bottom = t;
    cairo_save(cr);
    cairo_move_to(cr, kC - 6.5, 5);
    cairo_line_to(cr, kC + 6.5, 5);
    cairo_curve_to(cr, kC + 6.5, 11, kC + 0.8, 12, kC + 0.8, kC);
    cairo_line_to(cr, kC - 0.8, kC);
    cairo_curve_to(cr, kC - 0.8, 12, kC - 6.5, 11, kC - 6.5, 5);
    cairo_close_path(cr);
    cairo_clip(cr);
    // The sand surface sinks from y = 5 at the start to 9.25 at t = 0.5 and close to 13.5 at the
    // end. The clip gives the plain rectangle the curved shape of the glass.
    cairo_rectangle(cr, 0, kC - 8.5 * top - 0.5, kBonusSize, 9.5 * top + 0.5);
    SetColour(cr, Hex(0xF4C040));
    cairo_fill(cr);
    cairo_restore(cr);
    // Clips can only shrink until restored. Without the restore above, the lower bulb's clip would
    // be cut down to its overlap with the upper one, and the pile would vanish.
    cairo_save(cr);
    cairo_move_to(cr, kC - 0.8, kC);
    cairo_line_to(cr, kC + 0.8, kC);
    cairo_curve_to(cr, kC + 0.8, 16, kC + 6.5, 17, kC + 6.5, 23);
    cairo_line_to(cr, kC - 6.5, 23);
    cairo_curve_to(cr, kC - 6.5, 17, kC - 0.8, 16, kC - 0.8, kC);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_move_to(cr, kC - 7, 23);
    // The tip of the pile rises from y = 21 through 18 at mid-loop towards 15.
    cairo_line_to(cr, kC, 23 - 2 - 6 * bottom);
    cairo_line_to(cr, kC + 7, 23);
    cairo_close_path(cr);
    SetColour(cr, Hex(0xE8A820));
    cairo_fill(cr);
    cairo_restore(cr);
    if (t < 0.95) {
        // The stream gets shorter as the pile grows, yet its lower end, 22 - 3t, stays below the
        // tip at 21 - 6t, so no gap opens between them. It stops at t = 0.95, when the upper sand
        // is nearly gone.
        cairo_rectangle(cr, kC - 0.5, kC, 1.0, 8 - 3 * bottom);
        SetColour(cr, Hex(0xF4C040));
        cairo_fill(cr);
    }
    // Wooden caps.
    for (double y : {2.0, 23.0}) {
        // Drawn last so the caps cover the flat ends of the glass at y = 4 and 24.
        RoundedRect(cr, kC - 10, y, 20, 3.2, 1.2);
        Outline(cr, 1.6);
        LinearSource(cr, 0, y, 0, y + 3, {{0, Hex(0xC88A48)}, {1, Hex(0x6A3A18)}});
        cairo_fill(cr);
    }
}

void Cartridge(cairo_t* cr, double t) {
    Badge(cr, Hex(0x6A7890), Hex(0x22283A), Hex(0xB8C4D8));
    // A brass cartridge standing upright, with a copper bullet.
    cairo_move_to(cr, kC - 3.2, 11);
    cairo_curve_to(cr, kC - 3.2, 6, kC - 1, 3.8, kC, 3.5);
    cairo_curve_to(cr, kC + 1, 3.8, kC + 3.2, 6, kC + 3.2, 11);
    cairo_close_path(cr);
    Outline(cr, 1.6);
    LinearSource(cr, kC - 3, 0, kC + 3, 0, {{0, Hex(0x8A3A18)}, {0.4, Hex(0xF0A070)}, {1, Hex(0x7A3010)}});
    cairo_fill(cr);
    // The case follows the bullet, so its outline covers the seam at y = 11.
    cairo_rectangle(cr, kC - 3.6, 11, 7.2, 11);
    Outline(cr, 1.6);
    LinearSource(cr, kC - 3.6, 0, kC + 3.6, 0,
                 {{0, Hex(0x9A7018)}, {0.4, Hex(0xFFE08A)}, {1, Hex(0x8A6010)}});
    cairo_fill(cr);
    cairo_rectangle(cr, kC - 4.2, 21.5, 8.4, 2.2);
    Outline(cr, 1.4);
    SetColour(cr, Hex(0xC89A30));
    cairo_fill(cr);
    // The glint slides down the case.
    cairo_rectangle(cr, kC - 2.6, 11 + t * 9, 1.4, 2);
    SetColour(cr, Hex(0xFFFBE0));
    cairo_fill(cr);
}

void QuestionBox(cairo_t* cr, double t, const Typefaces& faces) {
    // Swings 0.18 radians, about 10 degrees, either way. The box takes half of it and the mark all
    // of it in the opposite direction, so the two rock against each other.
    const double wobble = std::sin(t * 2 * M_PI) * 0.18;
    cairo_save(cr);
    cairo_translate(cr, kC, kC);
    cairo_rotate(cr, wobble * 0.5);
    RoundedRect(cr, -11.5, -11.5, 23, 23, 4);
    cairo_restore(cr);
    Outline(cr);
    // The sine is mapped to 0..1 for the mix and completes one cycle per loop, so the colour
    // returns to where it began.
    const Rgb hue = Mix(Hex(0x8A3AE8), Hex(0x3A6AF0), 0.5 + 0.5 * std::sin(t * 2 * M_PI));
    LinearSource(cr, 0, 2, 0, 26, {{0, Scale(hue, 1.5)}, {1, Scale(hue, 0.55)}});
    cairo_fill(cr);
    Lettering mark;
    mark.face = faces.sansBold.get();
    mark.size = 21;
    mark.outline = 1.5;
    mark.outlineColour = kInk;
    mark.top = Hex(0xFFFFD0);
    mark.bottom = Hex(0xFFC030);
    cairo_save(cr);
    // Moving to the centre, turning and moving back makes the mark pivot about the box's middle
    // while the text call keeps its usual coordinates.
    cairo_translate(cr, kC, kC);
    cairo_rotate(cr, -wobble);
    cairo_translate(cr, -kC, -kC);
    // The absolute sine lifts the mark by up to 1.5 pixels twice per loop, at both extremes of the
    // tilt: at t = 0.25 and 0.75 the baseline is at 20 instead of 21.5.
    DrawTextCentred(cr, mark, kC, kC + 7.5 + std::fabs(std::sin(t * 2 * M_PI)) * -1.5, "?");
    cairo_restore(cr);
}

void Skull(cairo_t* cr, double t) {
    // One pulse for both halo and pupils: 0.5 at t = 0, full at 0.25 and out at 0.75.
    const double glow = 0.5 + 0.5 * std::sin(t * 2 * M_PI);
    RadialSource(
        cr, kC, kC, 14,
        {{0, {Hex(0xC02040), 0.9 * glow}}, {0.7, {Hex(0x600820), 0.6 * glow}}, {1, {Hex(0x300010), 0}}});
    // Paint is not limited to a circle, so the glow relies on its last stop having zero alpha to
    // fade out by radius 14.
    cairo_paint(cr);
    // Cranium and jaw.
    cairo_new_path(cr);
    // The arc runs over the top and stops at the lower right, leaving the bottom open. The jaw's
    // right corner must therefore come first, or the lines would cross.
    cairo_arc(cr, kC, kC - 2, 10, M_PI * 0.85, M_PI * 2.15);
    cairo_line_to(cr, kC + 6, kC + 8);
    cairo_line_to(cr, kC - 6, kC + 8);
    cairo_close_path(cr);
    Outline(cr);
    LinearSource(cr, 0, 3, 0, 23, {{0, Hex(0xF0ECE0)}, {1, Hex(0xA8A090)}});
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, kC + side * 4.2, kC - 1.5);
        cairo_scale(cr, 1.0, 1.15);
        Circle(cr, 0, 0, 3.0);
        cairo_restore(cr);
        SetColour(cr, kInk);
        cairo_fill(cr);
        Circle(cr, kC + side * 4.2, kC - 1.2, 1.2);
        SetColour(cr, Mix(Hex(0x600010), Hex(0xFF3030), glow));
        cairo_fill(cr);
    }
    cairo_move_to(cr, kC, kC + 2);
    cairo_line_to(cr, kC - 1.6, kC + 4.5);
    cairo_line_to(cr, kC + 1.6, kC + 4.5);
    cairo_close_path(cr);
    SetColour(cr, kInk);
    cairo_fill(cr);
    // Five dark gaps, 2.4 apart, span about 5.3 each side of the centre and so stay inside the
    // jaw's half-width of 6.
    for (int i = -2; i <= 2; ++i) {
        cairo_rectangle(cr, kC + i * 2.4 - 0.5, kC + 5.5, 1.0, 2.8);
        SetColour(cr, kInk);
        cairo_fill(cr);
    }
}

void Snowflake(cairo_t* cr, double t) {
    Circle(cr, kC, kC, 12.5);
    RadialSource(cr, kC, kC, 12.5,
                 {{0, {Hex(0xD8F4FF), 0.9}}, {0.6, {Hex(0x5AB8F0), 0.75}}, {1, {Hex(0x1A5AA0), 0.0}}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, kC, kC);
    cairo_rotate(cr, t * M_PI / 3);  // a sixth of a turn per loop: seamless
    // The arms are gathered into one path, which a restore does not discard, and stroked together
    // below. Stroked one by one, the dark edge of a later arm would cut across the light lines of
    // earlier ones at the centre.
    for (int arm = 0; arm < 6; ++arm) {
        cairo_save(cr);
        cairo_rotate(cr, arm * M_PI / 3);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, -11);
        cairo_move_to(cr, 0, -6);
        cairo_line_to(cr, -3.2, -9);
        cairo_move_to(cr, 0, -6);
        cairo_line_to(cr, 3.2, -9);
        cairo_move_to(cr, 0, -2.8);
        cairo_line_to(cr, -2.4, -5);
        cairo_move_to(cr, 0, -2.8);
        cairo_line_to(cr, 2.4, -5);
        cairo_restore(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3.4);
    SetColour(cr, Hex(0x0A2A5A));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.6);
    SetColour(cr, Hex(0xF0FCFF));
    cairo_stroke(cr);
    cairo_restore(cr);
    // Three twinkles per loop. The sine grows the star from nothing to 3.5 and back: at t = 0.5
    // the fraction is 0.5, its largest size.
    const double twinkle = std::fmod(t * 3, 1.0);
    StarPath(cr, kC + 7, kC - 7, 4, 3.5 * std::sin(twinkle * M_PI), 0.8, 0.3);
    SetColour(cr, Hex(0xFFFFF0));
    cairo_fill(cr);
}

void Bomb(cairo_t* cr, double t) {
    // Fuse.
    cairo_move_to(cr, kC + 4, kC - 6);
    cairo_curve_to(cr, kC + 6, kC - 10, kC + 8, kC - 10, kC + 9, kC - 12);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0xC8A060));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The body goes over the lower end of the fuse, so the fuse seems to come out from behind it.
    Circle(cr, kC - 1.5, kC + 2, 9.5);
    Outline(cr);
    RadialSource(cr, kC - 4.5, kC - 1.5, 11,
                 {{0, {Hex(0x8A8AA0), 1}}, {0.4, {Hex(0x33334A), 1}}, {1, {Hex(0x0E0E18), 1}}});
    cairo_fill(cr);
    RoundedRect(cr, kC + 1.2, kC - 8.6, 5, 4, 1);
    cairo_save(cr);
    cairo_translate(cr, kC + 3.7, kC - 6.6);
    cairo_rotate(cr, 0.6);
    cairo_translate(cr, -(kC + 3.7), -(kC - 6.6));
    Outline(cr, 1.4);
    SetColour(cr, Hex(0x5A5A6A));
    cairo_fill(cr);
    cairo_restore(cr);
    // The spark at the fuse's end, flickering.
    Rng rng(900 + static_cast<int>(t * 100));
    // The seed depends on t alone, so a frame gets the same spark on every run while neighbouring
    // frames differ. The draws are taken in sequence, so adding or moving one changes the sparks
    // after it.
    const double r = 3.0 + rng.Range(0, 1.8);
    StarPath(cr, kC + 9.5, kC - 12, 6, r, r * 0.4, rng.Range(0, 1));
    SetColour(cr, Hex(0xFF8A20));
    cairo_fill(cr);
    StarPath(cr, kC + 9.5, kC - 12, 4, r * 0.6, r * 0.25, rng.Range(0, 1));
    SetColour(cr, Hex(0xFFF8B0));
    cairo_fill(cr);
}

}  // namespace

// Any kind outside 0 to 8 draws the bomb, so a wrong number shows up as a wrong icon and not as an
// error. The case order must match the order of the sheets that ForgeBonuses writes.
void art::Bonus(cairo_t* cr, const Typefaces& faces, int kind, double t) {
    switch (kind) {
        case 0:
            Coin(cr, t, faces);
            break;
        case 1:
            Heart(cr, t);
            break;
        case 2:
            FastTrain(cr, t);
            break;
        case 3:
            FastEnemies(cr, t);
            break;
        case 4:
            Hourglass(cr, t);
            break;
        case 5:
            Cartridge(cr, t);
            break;
        case 6:
            QuestionBox(cr, t, faces);
            break;
        case 7:
            Skull(cr, t);
            break;
        case 8:
            Snowflake(cr, t);
            break;
        default:
            Bomb(cr, t);
            break;
    }
}

bool ForgeBonuses(const Typefaces& faces, const std::filesystem::path& out, std::string* error) {
    for (int kind = 0; kind <= 9; ++kind) {
        // Relies on the ten bonus sheets following one another in the enum, starting at kScores.
        const Sheet sheet = static_cast<Sheet>(kScores + kind);
        const int frames = kSheets[sheet].columns;
        if (!WriteSheet(
                out, sheet,
                [&](cairo_t* cr, int column, int) {
                    // With 11 columns t goes from 0 to 10/11 and stops short of 1, which would
                    // repeat the first frame. The cast prevents an integer division that would
                    // give 0 throughout.
                    art::Bonus(cr, faces, kind, static_cast<double>(column) / frames);
                },
                error))
            return false;
    }
    return true;
}

}  // namespace forge
