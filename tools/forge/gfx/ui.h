// The interface look shared by panels, the screen frame, the tutorial and the menu pictures: navy panels
// with gold rims, key caps, and the lettering styles that match the game's fonts.
#pragma once

#include <cairo.h>

#include <array>

#include <string_view>

#include "gfx/canvas.h"
#include "gfx/lettering.h"
#include "manifest/key_caps.h"

namespace forge::ui {

constexpr Rgb kNavyTop = Hex(0x1E2C52);
constexpr Rgb kNavyBottom = Hex(0x0A1128);
constexpr Rgb kGold = Hex(0xF2C14E);
constexpr Rgb kGoldDark = Hex(0x8A5A14);
constexpr Rgb kInk = Hex(0x0A0A14);
constexpr Rgb kText = Hex(0xD8E2F4);
constexpr Rgb kTextDim = Hex(0x8E9CC0);

// A rounded navy panel with a bevelled gold rim filling (x, y, w, h).
void Panel(cairo_t* cr, double x, double y, double w, double h, double radius = 14);
// A sunken display well, as behind the panel's counters.
void Well(cairo_t* cr, double x, double y, double w, double h, double radius = 5);
// A keyboard key with its label, centred on (cx, cy); w is its width.
void Keycap(cairo_t* cr, const Typefaces& faces, double cx, double cy, double w, double h,
            std::string_view label, double labelSize = 12);

// An arrow key pointing at angle (radians, 0 right, y down).
// The four arrow caps of the first four places (up, left, down, right).
void ArrowKeys(cairo_t* cr, const Typefaces& faces,
               const std::array<quillane::manifest::KeyCapPlace, 7>& caps);
void ArrowKey(cairo_t* cr, const Typefaces& faces, double cx, double cy, double angle);

// Lettering in the look of the game's fonts at any size: 0 bright gold, 1 quiet steel.
Lettering Title(const Typefaces& faces, double size, int look = 0);
// Plain small text for descriptions.
Lettering Body(const Typefaces& faces, double size, Rgb colour = kText, bool bold = false);

// Draws lines of text centred on cx, the first baseline at y.
void CentredLines(cairo_t* cr, const Lettering& style, double cx, double y, double lineHeight,
                  std::initializer_list<std::string_view> lines);

}  // namespace forge::ui
