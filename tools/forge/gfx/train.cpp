// The train: a small red steam locomotive seen from above, one row per direction with turning wheels and
// sliding rods, and its eleven-frame death (glowing, bursting, burning out to a smoking wreck).
#include <cmath>

#include "gfx/art.h"
#include "gfx/sheet.h"

namespace forge {

namespace {

using namespace layout;

constexpr Rgb kOutline = Hex(0x1A0C08);
constexpr Rgb kRed = Hex(0xD8322A);
constexpr Rgb kRedDark = Hex(0x7A1410);
constexpr Rgb kRedLight = Hex(0xFF8A6A);
constexpr Rgb kGold = Hex(0xF4C542);
constexpr Rgb kGoldDark = Hex(0x9A6A12);
constexpr Rgb kSteel = Hex(0xC8D2DC);
constexpr Rgb kIron = Hex(0x2C2C34);
constexpr Rgb kLamp = Hex(0xFFF2A0);

// Angles turn the right-facing drawing. Cairo's y axis points down, so a positive angle turns
// clockwise on screen and up needs the negative quarter turn.
double RotationFor(int direction) {
    switch (direction) {
        case kLeft:
            return M_PI;
        case kUp:
            return -M_PI / 2;
        case kDown:
            return M_PI / 2;
        default:
            return 0;
    }
}

// The locomotive facing left, shaken by dx and tinted toward a colour.
void HotLocomotive(cairo_t* cr, double dx, Rgb tint, double amount) {
    // The group keeps the engine on its own transparent layer, so the tint below cannot reach
    // anything already drawn in the frame. Popping it also restores the transform and operator
    // changed in between.
    cairo_push_group(cr);
    // Half a turn about (11, 11) makes the right-facing engine look left. The shake is applied
    // outside the rotation, so a positive dx still moves it right on screen.
    cairo_translate(cr, 11 + dx, 11);
    cairo_rotate(cr, M_PI);
    cairo_translate(cr, -11, -11);
    art::Locomotive(cr, 0);
    cairo_identity_matrix(cr);
    // ATOP colours only where the engine has coverage, in proportion to amount: 0.25 leaves three
    // quarters of the original colour.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    SetColour(cr, tint, amount);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void Debris(cairo_t* cr, double spread, double size, Rgb colour, int seed) {
    // The generator restarts from the seed on each call. Frames 4 to 6 share seed 4, so each chip
    // keeps its angle while the spread grows from 7 to 10.5 and the pieces seem to fly outward.
    Rng rng(seed);
    for (int i = 0; i < 9; ++i) {
        // Nine chips sit 40 degrees apart, each shifted by up to 0.3 radians (about 17 degrees) so
        // the ring looks uneven.
        const double a = i * 2 * M_PI / 9 + rng.Range(-0.3, 0.3);
        const double r = spread * rng.Range(0.7, 1.0);
        cairo_save(cr);
        cairo_translate(cr, 11 + std::cos(a) * r, 11 + std::sin(a) * r);
        cairo_rotate(cr, a * 3);
        cairo_rectangle(cr, -size / 2, -size / 3, size, size * 0.66);
        SetColour(cr, i % 3 == 0 ? kGold : colour);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void Fireball(cairo_t* cr, double r, double heat) {
    // Heat changes only the two inner stops. The rim fades to full transparency exactly at r, so
    // the circle filled below has no hard edge.
    RadialSource(cr, 11, 11, r,
                 {{0, {Mix(Hex(0xFF9A20), Hex(0xFFF8D0), heat), 1}},
                  {0.5, {Mix(Hex(0xC02A10), Hex(0xFFC040), heat), 1}},
                  {0.85, {Hex(0x7A1A0A), 0.9}},
                  {1, {Hex(0x3A0A04), 0}}});
    Circle(cr, 11, 11, r);
    cairo_fill(cr);
}

void Smoke(cairo_t* cr, double r, double alpha, int seed) {
    Rng rng(seed);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 + rng.Range(0, 0.5);
        // Six puffs sit on a ring of 0.55 r with that same radius, so they meet in the middle and
        // overlap their neighbours. For r = 10 the centres lie 5.5 out and the smoke reaches 11
        // from the middle.
        const double px = 11 + std::cos(a) * r * 0.55, py = 11 + std::sin(a) * r * 0.55;
        RadialSource(cr, px, py, r * 0.55, {{0, {Hex(0x605A58), alpha}}, {1, {Hex(0x2A2626), 0}}});
        Circle(cr, px, py, r * 0.55);
        cairo_fill(cr);
    }
}

void Embers(cairo_t* cr, int count, double spread, int seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // The angle is drawn before the distance, and changing the order of draws would change
        // every pattern. Distances start at 2, so spread is expected to be larger.
        const double a = rng.Range(0, 2 * M_PI), r = rng.Range(2, spread);
        SetColour(cr, rng.Int(2) ? Hex(0xFFB030) : Hex(0xFF6020));
        // Rounding down to whole coordinates makes each ember cover one full pixel instead of
        // smearing faintly over four.
        cairo_rectangle(cr, std::floor(11 + std::cos(a) * r), std::floor(11 + std::sin(a) * r), 1, 1);
        cairo_fill(cr);
    }
}

void Wreck(cairo_t* cr) {
    // What is left: a charred frame with two glowing coals.
    RoundedRect(cr, 5, 7.5, 12, 7, 2);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 1.5);
    // The path is kept for the fill below, which covers the inner half of the stroke and leaves
    // about 0.75 of outline outside the body.
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0x3A302C));
    cairo_fill(cr);
    cairo_rectangle(cr, 7, 9.5, 8, 1);
    SetColour(cr, Hex(0x5A4A40));
    cairo_fill(cr);
    Circle(cr, 9, 12, 1.2);
    SetColour(cr, Hex(0xFF7A20));
    cairo_fill(cr);
    Circle(cr, 14, 11.5, 0.9);
    SetColour(cr, Hex(0xFFB040));
    cairo_fill(cr);
}

// Within a frame, later calls paint over earlier ones, which is why smoke comes first and embers
// last. Frames 0 to 3 raise the tint from 0.25 to 0.85 while dx jumps between 1 and -1 to make the
// engine shudder.
void DeathFrame(cairo_t* cr, int f) {
    switch (f) {
        case 0:
            HotLocomotive(cr, 0, Hex(0xFFE0A0), 0.25);
            break;
        case 1:
            HotLocomotive(cr, 1, Hex(0xFF7030), 0.45);
            break;
        case 2:
            HotLocomotive(cr, -1, Hex(0xFFA040), 0.65);
            Embers(cr, 5, 10, 2);
            break;
        case 3:
            HotLocomotive(cr, 1, Hex(0xFFF0B0), 0.85);
            Embers(cr, 8, 11, 3);
            break;
        case 4:
            Fireball(cr, 9, 1.0);
            Debris(cr, 7, 2.2, kRed, 4);
            break;
        case 5:
            Fireball(cr, 11, 0.6);
            Debris(cr, 9, 2.4, kRed, 4);
            break;
        case 6:
            Smoke(cr, 9, 0.7, 6);
            Fireball(cr, 8, 0.2);
            Debris(cr, 10.5, 2.0, kRedDark, 4);
            break;
        case 7:
            Smoke(cr, 10, 0.85, 7);
            Fireball(cr, 5, 0.0);
            Embers(cr, 10, 10, 7);
            break;
        case 8:
            Smoke(cr, 11, 0.75, 8);
            Wreck(cr);
            Embers(cr, 6, 10, 8);
            break;
        case 9:
            Smoke(cr, 11, 0.5, 9);
            Wreck(cr);
            Embers(cr, 4, 9, 9);
            break;
        // Takes the last frame, 10, and would repeat the thin smoke over the wreck for any higher
        // number.
        default:
            Smoke(cr, 10, 0.3, 10);
            Wreck(cr);
            break;
    }
}

}  // namespace

namespace art {

// The locomotive facing right, centred on (11, 11); phase 0..3 turns the wheels, slides the rods and
// puffs the chimney.
void Locomotive(cairo_t* cr, int phase) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // This width serves all the outlines up to the cow-catcher. Line settings are left changed on
    // return, so callers wrap the drawing in a save or a group.
    cairo_set_line_width(cr, 2.0);
    // Wheels, three a side, showing beyond the running board; a bright tread mark walks along each.
    for (int side = -1; side <= 1; side += 2) {
        // side mirrors the wheels about the centre line y = 11, putting their middles at 3.6 and
        // 18.4.
        const double y = 11 + side * 7.4;
        for (int w = 0; w < 3; ++w) {
            const double x = 7.2 + w * 4.4;
            RoundedRect(cr, x - 1.9, y - 1.6, 3.8, 3.2, 1.0);
            SetColour(cr, kOutline);
            cairo_fill(cr);
            RoundedRect(cr, x - 1.3, y - 1.0, 2.6, 2.0, 0.6);
            SetColour(cr, Hex(0xA82018));
            cairo_fill(cr);
            SetColour(cr, kSteel);
            // The mark moves 0.65 per phase, a quarter of the 2.6 wide tread, so the step from
            // phase 3 back to 0 continues the same motion.
            cairo_rectangle(cr, x - 1.3 + (phase % 4) * 0.65, y - 1.0, 0.8, 2.0);
            cairo_fill(cr);
        }
    }
    // Running board.
    RoundedRect(cr, 2.5, 5.6, 17.5, 10.8, 1.5);
    SetColour(cr, kOutline);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0x3A3A44));
    cairo_fill(cr);
    // Coupling rods sliding fore and aft along both edges.
    const double shift = std::sin(phase * M_PI / 2) * 1.5;
    for (int side = -1; side <= 1; side += 2) {
        SetColour(cr, kSteel);
        // Phases 0 to 3 shift the rods by 0, 1.5, 0 and -1.5. Their rear ends start between 4.5
        // and 7.5, always beneath the cab, which is painted later and reaches to 8.5.
        cairo_rectangle(cr, 6.0 + shift, 11 + side * 4.7 - 0.5, 10.5, 1.0);
        cairo_fill(cr);
    }
    // Cab at the back with its roof.
    RoundedRect(cr, 1.5, 3.8, 7.0, 14.4, 1.8);
    SetColour(cr, kOutline);
    cairo_stroke_preserve(cr);
    LinearSource(cr, 0, 3.8, 0, 18.2, {{0, kRedDark}, {0.5, kRed}, {1, kRedDark}});
    cairo_fill(cr);
    RoundedRect(cr, 2.6, 5.2, 4.8, 11.6, 1.2);
    LinearSource(cr, 2, 0, 8, 0, {{0, Hex(0x5A1A14)}, {1, Hex(0x8A2A20)}});
    cairo_fill(cr);
    SetColour(cr, kGold);
    cairo_rectangle(cr, 3.5, 10.5, 3.0, 1.0);
    cairo_fill(cr);
    // Boiler: a cylinder lit along its ridge, banded in gold.
    RoundedRect(cr, 8.0, 7.0, 11.0, 8.0, 2.2);
    SetColour(cr, kOutline);
    cairo_stroke_preserve(cr);
    // The gradient runs across the boiler with its brightest stop at y = 11. It is set in engine
    // coordinates, so the highlight turns with the locomotive.
    LinearSource(cr, 0, 7, 0, 15, {{0, kRedDark}, {0.3, kRed}, {0.5, kRedLight}, {0.7, kRed}, {1, kRedDark}});
    cairo_fill(cr);
    for (double bx : {10.0, 14.4}) {
        // The bands use the boiler's own span of 7 to 15, which lines their bright middle up with
        // its ridge.
        LinearSource(cr, 0, 7, 0, 15, {{0, kGoldDark}, {0.5, kGold}, {1, kGoldDark}});
        cairo_rectangle(cr, bx, 7.2, 1.0, 7.6);
        cairo_fill(cr);
    }
    // Smokebox, dome and chimney.
    RoundedRect(cr, 17.3, 7.6, 2.4, 6.8, 1.0);
    SetColour(cr, kIron);
    cairo_fill(cr);
    Circle(cr, 12.2, 11.0, 1.5);
    // The gradient's centre lies up and to the left of the dome's, giving it an off-centre glint.
    RadialSource(cr, 11.8, 10.6, 1.9, {{0, {Hex(0xFFF4C0), 1}}, {1, {kGoldDark, 1}}});
    cairo_fill(cr);
    Circle(cr, 16.2, 11.0, 2.0);
    SetColour(cr, kOutline);
    cairo_fill(cr);
    Circle(cr, 16.2, 11.0, 1.0);
    SetColour(cr, Hex(0x5A5A62));
    cairo_fill(cr);
    // A puff leaving the chimney: none, small, large, fading.
    const double puff[4] = {0, 1.3, 2.3, 1.7};
    // phase indexes the four radii directly, so it must be 0 to 3 here, although the tread mark
    // wraps by itself. Phase 0 draws no puff, which also holds for the dying engine.
    if (puff[phase] > 0) {
        // The puff drifts 0.4 backward per phase, from 15.8 to 15.0, as if left behind by the
        // moving engine.
        Circle(cr, 16.2 - phase * 0.4, 11.0, puff[phase]);
        SetColour(cr, phase == 3 ? Hex(0xA8AEB8) : Hex(0xDCE2EA));
        cairo_fill(cr);
    }
    // Cow-catcher and lamp.
    cairo_move_to(cr, 19.8, 6.8);
    cairo_line_to(cr, 21.7, 11.0);
    cairo_line_to(cr, 19.8, 15.2);
    cairo_close_path(cr);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke_preserve(cr);
    SetColour(cr, kSteel);
    cairo_fill(cr);
    Circle(cr, 19.9, 11.0, 1.1);
    SetColour(cr, (phase % 2) ? kLamp : Hex(0xFFD040));
    cairo_fill(cr);
}

}  // namespace art

bool ForgeTrain(const std::filesystem::path& out, std::string* error) {
    const bool hero = WriteSheet(
        out, kHero,
        [](cairo_t* cr, int column, int row) {
            // Turning about the frame's centre keeps the engine in place in every row. The row
            // number is used as the direction, so the sheet's row order must match the direction
            // constants.
            cairo_translate(cr, 11, 11);
            cairo_rotate(cr, RotationFor(row));
            cairo_translate(cr, -11, -11);
            art::Locomotive(cr, column);
        },
        error);
    // If the first sheet fails, the second is not attempted and the reason already stored in error
    // stays.
    return hero && WriteSheet(
                       out, kHeroDeath, [](cairo_t* cr, int column, int) { DeathFrame(cr, column); }, error);
}

}  // namespace forge
