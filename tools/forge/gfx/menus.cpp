// The front end's full-screen pictures: Data/Menu/intro.bmp (the title, and the game's idea in one scene:
// a train closing its track around land, uncovering a picture) and Data/Menu/menu.bmp (the same world,
// calmer, with a clear column for the menu, option and score screens).
#include <cmath>

#include "gfx/art.h"
#include "gfx/menus.h"
#include "gfx/sheet.h"
#include "gfx/ui.h"

namespace forge {

namespace menus {

void Backdrop(cairo_t* cr, double darkness) {
    cairo_rectangle(cr, 0, 0, 800, 600);
    LinearSource(cr, 0, 0, 0, 600, {{0, Hex(0x0A0E24)}, {0.55, Hex(0x1A1E4A)}, {1, Hex(0x2A1838)}});
    cairo_fill(cr);
    // Stars.
    Rng rng(4242);
    for (int i = 0; i < 140; ++i) {
        const double x = rng.Range(0, 800), y = rng.Range(0, 420), r = rng.Range(0.4, 1.3);
        Circle(cr, x, y, r);
        cairo_set_source_rgba(cr, 0.85, 0.9, 1.0, rng.Range(0.3, 0.9) * (1 - y / 600));
        cairo_fill(cr);
    }
    // A faint grid, the field's cells, fading toward the top.
    for (int x = 0; x <= 800; x += 32) {
        cairo_rectangle(cr, x, 300, 1, 300);
    }
    for (int y = 300; y <= 600; y += 32) cairo_rectangle(cr, 0, y, 800, 1);
    LinearSource(cr, 0, 300, 0, 600, {{0, Hex(0x6A7AC0)}, {1, Hex(0x8A9AE0)}}, 0.08);
    cairo_fill(cr);
    if (darkness > 0) {
        cairo_rectangle(cr, 0, 0, 800, 600);
        SetColour(cr, Hex(0x04060E), darkness);
        cairo_fill(cr);
    }
}

void Logo(cairo_t* cr, const Typefaces& faces, double cx, double baseline, double size) {
    Lettering l = ui::Title(faces, size);
    l.outline = size * 0.06;
    l.shadowX = l.shadowY = size * 0.05;
    l.gloss = 0.55;
    // A glow behind the letters.
    const double w = TextAdvance(l, "Quillane");
    cairo_save(cr);
    cairo_translate(cr, cx, baseline - size * 0.35);
    cairo_scale(cr, w * 0.62, size * 0.55);
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    RadialSource(cr, cx, baseline - size * 0.35, w * 0.62,
                 {{0, {Hex(0xFFB040), 0.35}}, {0.6, {Hex(0xC04080), 0.12}}, {1, {Hex(0x200830), 0}}});
    cairo_fill(cr);
    DrawTextCentred(cr, l, cx, baseline, "Quillane");
    // A rail sweeping under the name, with the train on it.
    const double y = baseline + size * 0.16;
    cairo_move_to(cr, cx - w * 0.52, y + size * 0.06);
    cairo_curve_to(cr, cx - w * 0.2, y - size * 0.04, cx + w * 0.2, y - size * 0.04, cx + w * 0.52,
                   y + size * 0.06);
    cairo_set_line_width(cr, size * 0.07);
    SetColour(cr, ui::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, size * 0.035);
    SetColour(cr, Hex(0xE4ECF4));
    cairo_stroke(cr);
    cairo_save(cr);
    const double scale = size / 40.0;
    cairo_translate(cr, cx + w * 0.38 - 11 * scale, y - 9 * scale);
    cairo_scale(cr, scale, scale);
    art::Locomotive(cr, 2);
    cairo_restore(cr);
}

void Sprite(cairo_t* cr, double x, double y, double scale, const std::function<void(cairo_t*)>& draw) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    draw(cr);
    cairo_restore(cr);
}

}  // namespace menus

namespace {

using namespace menus;

// A sunset valley, the kind of picture the game hides under its ground.
void Scene(cairo_t* cr, double top) {
    cairo_rectangle(cr, 0, top, 800, 600 - top);
    LinearSource(cr, 0, top, 0, 600,
                 {{0, Hex(0xFF9A4A)}, {0.35, Hex(0xE8507A)}, {0.7, Hex(0x7A3A8A)}, {1, Hex(0x2A1A4A)}});
    cairo_fill(cr);
    Circle(cr, 560, top + 70, 46);
    RadialSource(cr, 560, top + 70, 46,
                 {{0, {Hex(0xFFF4C0), 1}}, {0.8, {Hex(0xFFC060), 1}}, {1, {Hex(0xFF9A4A), 0.0}}});
    cairo_fill(cr);
    const Rgb hills[3] = {Hex(0x6A2A6A), Hex(0x3A1A4A), Hex(0x1A1030)};
    for (int layer = 0; layer < 3; ++layer) {
        const double base = top + 110 + layer * 55;
        cairo_move_to(cr, 0, 600);
        for (int x = 0; x <= 800; x += 10) {
            const double y = base - 30 * std::sin(x * 0.008 + layer * 1.9) - 16 * std::sin(x * 0.021 + layer);
            cairo_line_to(cr, x, y);
        }
        cairo_line_to(cr, 800, 600);
        cairo_close_path(cr);
        SetColour(cr, hills[layer]);
        cairo_fill(cr);
    }
}

// Open ground: dark mossy cells, covering the scene where the land is not yet claimed.
void OpenGround(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    SetColour(cr, Hex(0x16241A));
    cairo_fill(cr);
    Rng rng(77);
    for (double yy = y; yy < y + h; yy += 4)
        for (double xx = x; xx < x + w; xx += 4) {
            cairo_rectangle(cr, xx, yy, 4, 4);
            SetColour(cr, Mix(Hex(0x1A2E1C), Hex(0x2E4A26), rng.Uniform()));
            cairo_fill(cr);
        }
}

// A railway along a polyline, drawn at scale like the game's track pieces.
void Rails(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, double width) {
    auto path = [&] {
        bool first = true;
        for (const auto& [x, y] : points) {
            if (first)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
            first = false;
        }
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    path();
    cairo_set_line_width(cr, width + 2);
    SetColour(cr, Hex(0x1A1410));
    cairo_stroke(cr);
    path();
    cairo_set_line_width(cr, width);
    SetColour(cr, Hex(0x4A4038));
    cairo_stroke(cr);
    path();
    const double dash[] = {width * 0.25, width * 0.25};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, width);
    SetColour(cr, Hex(0xB8804A));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    for (double off : {-width * 0.22, width * 0.22}) {
        // The segments are axis-aligned, so each rail is its segment moved across by off.
        cairo_set_line_width(cr, width * 0.14);
        SetColour(cr, Hex(0xE4ECF4));
        cairo_new_path(cr);
        std::pair<double, double> prev{};
        bool first = true;
        for (const auto& p : points) {
            if (!first) {
                const bool horizontal = std::fabs(p.second - prev.second) < 0.5;
                const double dx = horizontal ? 0 : off, dy = horizontal ? off : 0;
                cairo_move_to(cr, prev.first + dx, prev.second + dy);
                cairo_line_to(cr, p.first + dx, p.second + dy);
            }
            prev = p;
            first = false;
        }
        cairo_stroke(cr);
    }
}

void Intro(cairo_t* cr, const Typefaces& faces) {
    Backdrop(cr, 0);
    // A board like the game's field: the picture uncovered where the land is claimed, open ground where
    // it is not, and the train's track closing around the claimed part.
    const double left = 40, top = 258, right = 760, bottom = 522;
    RoundedRect(cr, left - 7, top - 7, right - left + 14, bottom - top + 14, 6);
    SetColour(cr, ui::kInk);
    cairo_fill(cr);
    RoundedRect(cr, left - 6, top - 6, right - left + 12, bottom - top + 12, 5);
    LinearSource(cr, 0, top - 6, 0, bottom + 6,
                 {{0, Hex(0xFFE9A0)}, {0.1, ui::kGold}, {0.9, Hex(0xB07A20)}, {1, ui::kGoldDark}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_clip(cr);
    Scene(cr, top);
    OpenGround(cr, 520, top, right - 520, bottom - top);
    OpenGround(cr, left, top, 104, 80);
    OpenGround(cr, 344, top, 176, 144);
    Rails(cr,
          {{144, top}, {144, top + 80}, {344, top + 80}, {344, top + 144}, {520, top + 144}, {520, bottom}},
          14);
    Sprite(cr, 520 - 27.5, 440, 2.5, [](cairo_t* c) {
        cairo_translate(c, 11, 11);
        cairo_rotate(c, -M_PI / 2);
        cairo_translate(c, -11, -11);
        art::Locomotive(c, 1);
    });
    // Enemies roaming the open ground.
    Sprite(cr, 610, 290, 2.0, [](cairo_t* c) { art::Monster(c, 1, 2); });
    Sprite(cr, 680, 430, 2.0, [](cairo_t* c) { art::Monster(c, 3, 4); });
    Sprite(cr, 410, 282, 2.0, [](cairo_t* c) { art::Monster(c, 4, 1); });
    Sprite(cr, 58, 284, 2.0, [](cairo_t* c) { art::Monster(c, 7, 3); });
    Sprite(cr, 230, 420, 2.0, [](cairo_t* c) { art::Monster(c, 2, 5); });
    cairo_restore(cr);
    Logo(cr, faces, 400, 150, 104);
    DrawTextCentred(cr, ui::Title(faces, 22, 1), 400, 222, "Claim the land - uncover the picture");
}

void Menu(cairo_t* cr, const Typefaces& faces) {
    Backdrop(cr, 0.15);
    Scene(cr, 330);
    cairo_rectangle(cr, 0, 330, 800, 270);
    SetColour(cr, Hex(0x060818), 0.55);
    cairo_fill(cr);
    Logo(cr, faces, 400, 112, 76);
    // The column the menu, options, password and hall of fame screens write into.
    ui::Panel(cr, 205, 166, 390, 340, 18);
    // Characters standing guard at both sides.
    Sprite(cr, 50, 230, 3.0, [](cairo_t* c) { art::Monster(c, 1, 0); });
    Sprite(cr, 90, 360, 3.0, [](cairo_t* c) { art::Monster(c, 6, 2); });
    Sprite(cr, 640, 240, 3.0, [](cairo_t* c) { art::Monster(c, 5, 3); });
    Sprite(cr, 660, 370, 3.0, [](cairo_t* c) { art::Monster(c, 3, 5); });
    Sprite(cr, 40, 470, 3.5, [](cairo_t* c) { art::Locomotive(c, 0); });
    Sprite(cr, 680, 470, 3.0, [&](cairo_t* c) { art::Bonus(c, faces, 0, 0.0); });
    // A quiet band for the hints at the foot of the screens.
    cairo_rectangle(cr, 0, 538, 800, 54);
    cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, 800, 0);
    cairo_pattern_add_color_stop_rgba(band, 0, 0.02, 0.03, 0.08, 0);
    cairo_pattern_add_color_stop_rgba(band, 0.1, 0.02, 0.03, 0.08, 0.7);
    cairo_pattern_add_color_stop_rgba(band, 0.9, 0.02, 0.03, 0.08, 0.7);
    cairo_pattern_add_color_stop_rgba(band, 1, 0.02, 0.03, 0.08, 0);
    cairo_set_source(cr, band);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
}

}  // namespace

bool ForgeMenus(const Typefaces& faces, const std::filesystem::path& out, std::string* error) {
    Canvas intro(800, 600), menu(800, 600);
    Intro(intro.cr(), faces);
    Menu(menu.cr(), faces);
    return WriteBmp(out / "Data" / "Menu" / "intro.bmp", Flatten(intro, Rgb{}), error) &&
           WriteBmp(out / "Data" / "Menu" / "menu.bmp", Flatten(menu, Rgb{}), error) &&
           ForgeHelp(faces, out, error);
}

}  // namespace forge
