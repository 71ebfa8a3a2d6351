// The seven enemies, each looking like what it does: the firebug, a burning spiked ball that sets track
// alight; the warden, an electric orb for the claimed ground; the eater, chomping; the spinner, a fast
// blade; the gunner, a turret that fires; the ghost, translucent; and the runner, a beetle that runs the
// grid (one row per direction).
#include <cmath>

#include "gfx/art.h"
#include "gfx/sheet.h"

namespace forge {

namespace {

using namespace layout;

constexpr Rgb kInk = Hex(0x140A10);
constexpr double kC = kMonsterSize / 2.0;

void Eyes(cairo_t* cr, double cx, double cy, double spread, double r, double lookX, double lookY, bool angry,
          Rgb white = Hex(0xF4F0E8)) {
    for (int side = -1; side <= 1; side += 2) {
        const double ex = cx + side * spread;
        Circle(cr, ex, cy, r);
        SetColour(cr, kInk);
        cairo_fill_preserve(cr);
        Circle(cr, ex, cy, r - 0.6);
        SetColour(cr, white);
        cairo_fill(cr);
        Circle(cr, ex + lookX * r * 0.35, cy + lookY * r * 0.35, r * 0.5);
        SetColour(cr, kInk);
        cairo_fill(cr);
        if (angry) {
            cairo_move_to(cr, ex - side * (r + 0.6), cy - r - 0.9);
            cairo_line_to(cr, ex + side * (r * 0.6), cy - r * 0.35);
            cairo_set_line_width(cr, 1.3);
            SetColour(cr, kInk);
            cairo_stroke(cr);
        }
    }
}

// A lit sphere with a dark rim.
void Ball(cairo_t* cr, double cx, double cy, double r, Rgb light, Rgb mid, Rgb dark) {
    Circle(cr, cx, cy, r);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r / 255.0, light.g / 255.0, light.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 0.55, mid.r / 255.0, mid.g / 255.0, mid.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r / 255.0, dark.g / 255.0, dark.b / 255.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Kind 1: the firebug, a burning spiked ball; its spikes turn and its flames flicker.
void FireBall(cairo_t* cr, int f, int frames) {
    const double t = static_cast<double>(f) / frames;
    for (int i = 0; i < 10; ++i) {  // flames licking outward
        const double a = i * 2 * M_PI / 10 + t * 2 * M_PI / 10;
        const double len = 10.4 + 1.3 * std::sin(t * 2 * M_PI * 3 + i * 1.7);
        cairo_move_to(cr, kC + std::cos(a - 0.36) * 5, kC + std::sin(a - 0.36) * 5);
        cairo_line_to(cr, kC + std::cos(a) * len, kC + std::sin(a) * len);
        cairo_line_to(cr, kC + std::cos(a + 0.36) * 5, kC + std::sin(a + 0.36) * 5);
        cairo_close_path(cr);
        SetColour(cr, Hex(0x5A1004));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke_preserve(cr);
        SetColour(cr, i % 2 ? Hex(0xFFD040) : Hex(0xFF7A18));
        cairo_fill(cr);
    }
    StarPath(cr, kC, kC, 8, 8.4, 5.8, t * 2 * M_PI / 8);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke_preserve(cr);
    LinearSource(cr, 0, 2, 0, 22, {{0, Hex(0xFFD060)}, {1, Hex(0xC02810)}});
    cairo_fill(cr);
    Ball(cr, kC, kC, 6.0, Hex(0xFFE8A0), Hex(0xF05A18), Hex(0x8A1808));
    Eyes(cr, kC, kC - 0.5, 2.6, 1.9, std::cos(t * 2 * M_PI), 0.3, true);
}

// Kind 2: the warden of the claimed ground, an electric orb circled by a ring.
void GuardOrb(cairo_t* cr, int f, int frames) {
    const double t = static_cast<double>(f) / frames;
    auto ringHalf = [&](bool back) {
        cairo_save(cr);
        cairo_translate(cr, kC, kC);
        cairo_rotate(cr, -0.5);
        cairo_scale(cr, 1.0, 0.38);
        cairo_new_path(cr);
        if (back)
            cairo_arc(cr, 0, 0, 10.6, M_PI, 2 * M_PI);
        else
            cairo_arc(cr, 0, 0, 10.6, 0, M_PI);
        cairo_restore(cr);
        cairo_set_line_width(cr, 3.0);
        SetColour(cr, kInk);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 1.4);
        SetColour(cr, back ? Hex(0x2A8AB0) : Hex(0x9AF4FF));
        cairo_stroke(cr);
    };
    ringHalf(true);
    Ball(cr, kC, kC, 7.2, Hex(0xE8FFFF), Hex(0x28B8E8), Hex(0x0A3A78));
    ringHalf(false);
    // A spark running around the ring.
    const double a = t * 2 * M_PI;
    const double sx = std::cos(a) * 10.6, sy = std::sin(a) * 10.6 * 0.38;
    const double px = kC + sx * std::cos(-0.5) - sy * std::sin(-0.5),
                 py = kC + sx * std::sin(-0.5) + sy * std::cos(-0.5);
    StarPath(cr, px, py, 4, 3.0, 1.0, a);
    SetColour(cr, Hex(0xFFFFB0));
    cairo_fill(cr);
    Eyes(cr, kC, kC - 0.8, 2.7, 1.9, std::sin(a), 0.2, false);
}

// Kind 3: the eater, a round mouth full of teeth that chomps open and shut.
void Eater(cairo_t* cr, int f, int frames) {
    const double t = static_cast<double>(f) / frames;
    const double open = 0.1 + 0.62 * (0.5 - 0.5 * std::cos(t * 2 * M_PI));  // half the gape, radians
    const double cx = kC - 0.5, cy = kC + 1.0, r = 10.0;
    Circle(cr, cx, cy, r - 0.5);  // the inside of the mouth
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke_preserve(cr);
    RadialSource(cr, cx + 4, cy, 7, {{0, {Hex(0x200408), 1}}, {1, {Hex(0x7A1028), 1}}});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 1.0, cy);
    cairo_arc(cr, cx, cy, r, open, 2 * M_PI - open);
    cairo_close_path(cr);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 4, cy - 4, 1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.75, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 0.62, 0.25, 0.86);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.28, 0.06, 0.45);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Teeth standing on both jaws, pointing into the mouth.
    for (int jaw = -1; jaw <= 1; jaw += 2) {
        const double a = jaw * open;
        const double ux = std::cos(a), uy = std::sin(a);  // along the jaw
        const double nx = -uy * jaw, ny = ux * jaw;       // into the mouth
        for (int i = 0; i < 3; ++i) {
            const double d = 3.4 + i * 2.6;
            const double x = cx + ux * d, y = cy + uy * d;
            cairo_move_to(cr, x - ux * 1.1, y - uy * 1.1);
            cairo_line_to(cr, x + ux * 1.1, y + uy * 1.1);
            cairo_line_to(cr, x - nx * 2.6, y - ny * 2.6);
            cairo_close_path(cr);
        }
        SetColour(cr, kInk);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke_preserve(cr);
        SetColour(cr, Hex(0xF8F4E0));
        cairo_fill(cr);
    }
    // Crumbs of eaten ground spraying from the open mouth.
    if (open > 0.35) {
        SetColour(cr, Hex(0x9A6A38));
        cairo_rectangle(cr, cx + 7.5, cy - 0.5, 1.6, 1.6);
        cairo_rectangle(cr, cx + 10.0, cy + 1.8, 1.3, 1.3);
        cairo_fill(cr);
    }
    Eyes(cr, cx - 1.5, cy - 5.6, 2.6, 2.0, 0.8, -0.2, true);
}

// Kind 4: the spinner, a four-bladed saw spinning with speed streaks.
void Blade(cairo_t* cr, int f, int frames) {
    const double t = static_cast<double>(f) / frames;
    const double turn = t * M_PI / 2;
    auto blades = [&](double angle, bool ghost) {
        cairo_save(cr);
        cairo_translate(cr, kC, kC);
        cairo_rotate(cr, angle);
        for (int b = 0; b < 4; ++b) {
            cairo_save(cr);
            cairo_rotate(cr, b * M_PI / 2);
            cairo_move_to(cr, -2.5, -2.5);
            cairo_curve_to(cr, 1, -7, 6, -9, 11, -8.5);
            cairo_curve_to(cr, 7, -5, 5, -2, 2.5, 2.5);
            cairo_close_path(cr);
            cairo_restore(cr);
        }
        if (ghost) {
            SetColour(cr, Hex(0x9A8A20));  // the blur of the blades a moment ago
            cairo_fill(cr);
        } else {
            SetColour(cr, kInk);
            cairo_set_line_width(cr, 1.8);
            cairo_stroke_preserve(cr);
            LinearSource(cr, -10, -10, 10, 10,
                         {{0, Hex(0xFFFFA0)}, {0.5, Hex(0xE8E020)}, {1, Hex(0x7A8A10)}});
            cairo_fill(cr);
        }
        cairo_restore(cr);
    };
    blades(turn - 0.45, true);
    blades(turn, false);
    Ball(cr, kC, kC, 4.0, Hex(0xFFB0A0), Hex(0xE02828), Hex(0x600808));
    Circle(cr, kC, kC, 1.3);
    SetColour(cr, kInk);
    cairo_fill(cr);
}

// Kind 5: the gunner, an armoured turret whose barrel sweeps round and whose lens charges.
void Turret(cairo_t* cr, int f, int frames) {
    const double t = static_cast<double>(f) / frames;
    const double a = t * 2 * M_PI;
    // Base plate with rivets.
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        const double q = i * M_PI / 4 + M_PI / 8;
        if (i == 0)
            cairo_move_to(cr, kC + std::cos(q) * 10.4, kC + std::sin(q) * 10.4);
        else
            cairo_line_to(cr, kC + std::cos(q) * 10.4, kC + std::sin(q) * 10.4);
    }
    cairo_close_path(cr);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke_preserve(cr);
    LinearSource(cr, 0, 2, 0, 22, {{0, Hex(0x7ACF5A)}, {1, Hex(0x24602A)}});
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        const double q = i * M_PI / 4 + M_PI / 8;
        Circle(cr, kC + std::cos(q) * 8.3, kC + std::sin(q) * 8.3, 0.8);
        SetColour(cr, Hex(0x183A1C));
        cairo_fill(cr);
    }
    // Barrel.
    cairo_save(cr);
    cairo_translate(cr, kC, kC);
    cairo_rotate(cr, a);
    RoundedRect(cr, 2, -1.8, 10, 3.6, 1);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke_preserve(cr);
    LinearSource(cr, 0, -1.8, 0, 1.8, {{0, Hex(0x50505A)}, {0.5, Hex(0xC8CCD4)}, {1, Hex(0x40404A)}});
    cairo_fill(cr);
    cairo_restore(cr);
    // Dome with a lens that glows brighter and brighter, then flashes.
    Ball(cr, kC, kC, 5.6, Hex(0xC8F0A8), Hex(0x4A9A3A), Hex(0x163A18));
    const double charge = t;
    Circle(cr, kC, kC, 2.6);
    SetColour(cr, kInk);
    cairo_fill(cr);
    Circle(cr, kC, kC, 1.9);
    SetColour(cr, Mix(Hex(0x600810), Hex(0xFF5040), charge));
    cairo_fill(cr);
    if (f == frames - 1) {
        StarPath(cr, kC, kC, 4, 4.5, 1.2, 0.4);
        SetColour(cr, Hex(0xFFF0A0));
        cairo_fill(cr);
    }
}

// Kind 6: the ghost, pale and bobbing, its hem rippling and its edge ringed; the game draws it
// translucent.
void Ghost(cairo_t* cr, int f, int frames) {
    const double t = static_cast<double>(f) / frames;
    const double bob = std::sin(t * 2 * M_PI) * 1.0;
    const double top = 2.5 + bob, hem = 19.5 + bob;
    cairo_translate(cr, kC, kC);  // a little smaller, to leave room for the halo
    cairo_scale(cr, 0.9, 0.9);
    cairo_translate(cr, -kC, -kC);
    cairo_new_path(cr);
    cairo_move_to(cr, 3.5, hem);
    cairo_line_to(cr, 3.5, top + 8);
    cairo_arc(cr, kC, top + 8.5, 8.5, M_PI, 2 * M_PI);
    cairo_line_to(cr, 20.5, hem);
    for (int i = 0; i <= 16; ++i) {  // the rippling hem, right to left
        const double x = 20.5 - i * 17.0 / 16;
        const double y = hem + 1.6 * std::sin(i * M_PI / 4 + t * 2 * M_PI);
        cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    // A pale halo outside a near-black outline: after the blend one of the two stands out from any
    // ground, light or dark, busy or plain.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, Hex(0xE4F8FF));
    cairo_set_line_width(cr, 5.0);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0x0C0820));
    cairo_set_line_width(cr, 2.8);
    cairo_stroke_preserve(cr);
    LinearSource(cr, 0, top, 0, hem, {{0, Hex(0xFCFAFF)}, {0.6, Hex(0xDCD6FC)}, {1, Hex(0xA098EC)}});
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, kC + side * 3.4 + std::cos(t * 2 * M_PI) * 0.7, top + 8.0);
        cairo_scale(cr, 1.0, 1.45);
        Circle(cr, 0, 0, 1.9);
        cairo_restore(cr);
        SetColour(cr, Hex(0x1A1040));
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, kC, top + 13.5);
    cairo_scale(cr, 1.0, 0.7 + 0.3 * std::sin(t * 2 * M_PI));
    Circle(cr, 0, 0, 1.6);
    cairo_restore(cr);
    SetColour(cr, Hex(0x1A1040));
    cairo_fill(cr);
}

// Kind 7: the runner, a beetle facing right (rotated per row), legs walking and jaws working.
void Beetle(cairo_t* cr, int f, int frames) {
    const double t = static_cast<double>(f) / frames;
    const double c = kRunnerSize / 2.0;
    const double step = std::sin(t * 2 * M_PI * 2);  // two strides per loop
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side = -1; side <= 1; side += 2)
        for (int leg = 0; leg < 3; ++leg) {
            const double swing = ((leg % 2 == 0) ? step : -step) * side * 1.4;
            const double x0 = c - 3 + leg * 2.6, y0 = c + side * 2.5;
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x0 + swing - 0.5 + (leg - 1) * 1.2, c + side * 6.6);
            SetColour(cr, kInk);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        }
    // Shell, split down the middle, with two spots.
    cairo_save(cr);
    cairo_translate(cr, c - 1.6, c);
    cairo_scale(cr, 1.0, 0.86);
    Circle(cr, 0, 0, 5.0);
    cairo_restore(cr);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke_preserve(cr);
    LinearSource(cr, 0, c - 4.3, 0, c + 4.3, {{0, Hex(0xFFB060)}, {0.45, Hex(0xF06A18)}, {1, Hex(0x8A2A08)}});
    cairo_fill(cr);
    cairo_move_to(cr, c + 3.0, c);
    cairo_line_to(cr, c - 6.2, c);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
        Circle(cr, c - 2.8, c + side * 2.0, 0.9);
        SetColour(cr, kInk);
        cairo_fill(cr);
    }
    // Jaws working in front of the head.
    const double gape = 0.35 + 0.3 * std::sin(t * 2 * M_PI * 3);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, c + 5.6, c + side * 0.9);
        cairo_line_to(cr, c + 7.6, c + side * (0.6 + gape * 2.4));
        SetColour(cr, kInk);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke_preserve(cr);
        SetColour(cr, Hex(0xF0E0B0));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    Circle(cr, c + 4.4, c, 2.3);
    SetColour(cr, kInk);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        Circle(cr, c + 5.0, c + side * 1.1, 0.65);
        SetColour(cr, Hex(0xFFF080));
        cairo_fill(cr);
    }
}

double Facing(int direction) {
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

}  // namespace

void art::Monster(cairo_t* cr, int kind, int frame) {
    using Art = void (*)(cairo_t*, int, int);
    static constexpr Art kArt[] = {FireBall, GuardOrb, Eater, Blade, Turret, Ghost, Beetle};
    const int frames = kSheets[kMonster1 + kind - 1].columns;
    kArt[kind - 1](cr, frame % frames, frames);
}

bool ForgeMonsters(const std::filesystem::path& out, std::string* error) {
    for (int kind = 1; kind <= 6; ++kind)
        if (!WriteSheet(
                out, static_cast<Sheet>(kMonster1 + kind - 1),
                [kind](cairo_t* cr, int column, int) { art::Monster(cr, kind, column); }, error))
            return false;
    return WriteSheet(
        out, kMonster7,
        [](cairo_t* cr, int column, int row) {
            const double c = kRunnerSize / 2.0;
            cairo_translate(cr, c, c);
            cairo_rotate(cr, Facing(row));
            cairo_translate(cr, -c, -c);
            art::Monster(cr, 7, column);
        },
        error);
}

}  // namespace forge
