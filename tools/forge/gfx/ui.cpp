// Panels, wells, key caps and lettering styles of the game's interface.
#include "gfx/ui.h"

#include <cmath>

#include "gfx/fonts.h"

namespace forge::ui {

// Draws the interface's panels, wells and key caps with cairo and builds the lettering styles that
// go with them. Shapes are stacks of rounded rectangles painted back to front, so the order of the
// fills decides what stays visible. ArrowKeys goes through ArrowKey to Keycap, which takes its
// label style from Body. Title and Body return a Lettering by value, and CentredLines passes such
// a style on for each of its lines.
void Panel(cairo_t* cr, double x, double y, double w, double h, double radius) {
    cairo_save(cr);
    // Dark edge, gold rim lit from above, then the navy body with a faint top sheen.
    RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
    SetColour(cr, kInk);
    cairo_fill(cr);
    RoundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, radius - 1);
    LinearSource(cr, 0, y, 0, y + h,
                 {{0, Hex(0xFFE9A0)}, {0.25, kGold}, {0.7, Hex(0xC08A28)}, {1, kGoldDark}});
    cairo_fill(cr);
    // The radius shrinks along with the inset, 1 at 1.5, 4 at 4.5 and so on, which keeps the
    // corners of all layers concentric.
    RoundedRect(cr, x + 4.5, y + 4.5, w - 9, h - 9, radius - 4);
    SetColour(cr, Hex(0x3A2406));
    cairo_fill(cr);
    RoundedRect(cr, x + 5.5, y + 5.5, w - 11, h - 11, radius - 5);
    LinearSource(cr, 0, y + 5, 0, y + h - 5, {{0, kNavyTop}, {1, kNavyBottom}});
    cairo_fill(cr);
    RoundedRect(cr, x + 6.5, y + 6.5, w - 13, (h - 13) * 0.5, radius - 6);
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, y + 6, 0, y + 6 + (h - 13) * 0.5);
    cairo_pattern_add_color_stop_rgba(sheen, 0, 0.45, 0.55, 0.85, 0.45);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 0.45, 0.55, 0.85, 0.0);
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
    // The context holds its own reference to the source pattern, so this drops only the one made
    // by the create call.
    cairo_pattern_destroy(sheen);
    cairo_restore(cr);
}

void Well(cairo_t* cr, double x, double y, double w, double h, double radius) {
    RoundedRect(cr, x, y, w, h, radius);
    LinearSource(cr, 0, y, 0, y + h, {{0, Hex(0x02040A)}, {1, Hex(0x0C1428)}});
    cairo_fill(cr);
    // The half-pixel inset centres the 1-pixel stroke on a pixel row, so at whole coordinates the
    // rim stays sharp.
    RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
    LinearSource(cr, 0, y, 0, y + h, {{0, Hex(0x000000)}, {1, Hex(0x5A6A90)}});
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void Keycap(cairo_t* cr, const Typefaces& faces, double cx, double cy, double w, double h,
            std::string_view label, double labelSize) {
    const double x = cx - w / 2, y = cy - h / 2;
    RoundedRect(cr, x, y + 2, w, h, 4);
    SetColour(cr, Hex(0x05070E));
    cairo_fill(cr);
    RoundedRect(cr, x, y, w, h, 4);
    LinearSource(cr, 0, y, 0, y + h, {{0, Hex(0x8A98B8)}, {1, Hex(0x4A5678)}});
    cairo_fill(cr);
    // The face ends 3.5 above the cap's bottom but starts only 1.5 below its top, which leaves a
    // thicker front edge.
    RoundedRect(cr, x + 2, y + 1.5, w - 4, h - 5, 3);
    LinearSource(cr, 0, y, 0, y + h, {{0, Hex(0xE8EEF8)}, {1, Hex(0xA8B4CC)}});
    cairo_fill(cr);
    Lettering l = Body(faces, labelSize, Hex(0x1A2038), true);
    const double cap = l.face->CapHeight(l.size);
    // The baseline lies half a capital's height below the middle of the top h - 3 pixels, so
    // capitals sit centred on the face.
    DrawTextCentred(cr, l, cx, y + (h - 3) / 2 + cap / 2, label);
}

void ArrowKey(cairo_t* cr, const Typefaces& faces, double cx, double cy, double angle) {
    Keycap(cr, faces, cx, cy, 23, 22, "");
    cairo_save(cr);
    // The shift of 1.5 matches Keycap's label centre, (h - 3) / 2 below the top.
    cairo_translate(cr, cx, cy - 1.5);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 4.5, 0);
    cairo_line_to(cr, -3.5, -4.5);
    cairo_line_to(cr, -3.5, 4.5);
    cairo_close_path(cr);
    // Cairo keeps the path in device space, so the restore undoes the rotation without moving the
    // triangle.
    cairo_restore(cr);
    SetColour(cr, Hex(0x1A2038));
    cairo_fill(cr);
}

void ArrowKeys(cairo_t* cr, const Typefaces& faces,
               const std::array<quillane::manifest::KeyCapPlace, 7>& caps) {
    // With y down, a negative quarter turn points up; the order is up, left, down, right.
    const double angles[4] = {-M_PI / 2, M_PI, M_PI / 2, 0};
    for (size_t i = 0; i < 4; ++i) ArrowKey(cr, faces, caps[i].cx, caps[i].cy, angles[i]);
}

Lettering Title(const Typefaces& faces, double size, int look) {
    Lettering l = FontLettering(look, faces);
    // Taken before l.size is overwritten, so that outline and shadow grow in proportion to the
    // text.
    const double k = size / l.size;
    l.size = size;
    l.xscale = 0.95;  // a title has the room the big fonts' narrow columns lack
    l.outline = std::max(1.5, l.outline * k);
    l.shadowX = l.shadowY = std::max(1.0, std::round(l.shadowX * k));
    return l;
}

Lettering Body(const Typefaces& faces, double size, Rgb colour, bool bold) {
    Lettering l;
    // The style only borrows the face, so faces must outlive it.
    l.face = bold ? faces.sansBold.get() : faces.sans.get();
    l.size = size;
    l.top = l.bottom = colour;
    return l;
}

void CentredLines(cairo_t* cr, const Lettering& style, double cx, double y, double lineHeight,
                  std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) {
        DrawTextCentred(cr, style, cx, y, line);
        y += lineHeight;
    }
}

}  // namespace forge::ui
