// The game's characters drawn at any place and scale, for the pictures that show them (menus, help,
// tutorial, emblem) as well as for their own sprite sheets.
#pragma once

#include <cairo.h>

#include "gfx/lettering.h"

namespace forge::art {

// The locomotive facing right in a 22 x 22 box; phase 0..3 turns its wheels.
void Locomotive(cairo_t* cr, int phase);
// Monster of kind 1..7 in its own frame box (24 x 24, the runner 16 x 16, facing right).
void Monster(cairo_t* cr, int kind, int frame);
// Bonus icon of kind 0..9 in a 28 x 28 box; t runs from 0 to 1 over its animation.
void Bonus(cairo_t* cr, const Typefaces& faces, int kind, double t);

}  // namespace forge::art
