// Strokes added to glyphs of the display face that would otherwise pass for one another in a password:
// a bar across the zero, serifs on the I, a full bar through the Z.
#pragma once

#include <cairo.h>

#include "gfx/lettering.h"

namespace forge {

// The glyph's ink box with its marks, relative to its origin (y up), as Typeface::InkBox gives it.
Typeface::Box MarkedInkBox(const Typeface& face, char c, double size, double xscale);
// Appends the marks of c to the path, wound like the glyph's own outer contours so that filling the
// path joins each mark to the glyph instead of cutting it out.
void AddGlyphMarks(cairo_t* cr, const Typeface& face, char c, double x, double baseline, double size,
                   double xscale);

}  // namespace forge
