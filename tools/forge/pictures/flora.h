// Plants shared by several scenes, drawn as Cairo paths.
#pragma once

#include <cairo.h>
#include <cstdint>

#include "colour.h"
#include "random.h"

namespace forge::pictures {

// A spruce standing on (x, baseY): tiers of drooping, ragged boughs up a thin trunk.
void DrawConifer(cairo_t* cr, double x, double baseY, double height, double width, Rgb colour, Rng& rng);
// The same with a lit side and a shaded side, and snow on the boughs when snow > 0.
void DrawLitConifer(cairo_t* cr, double x, double baseY, double height, double width, Rgb dark, Rgb lit,
                    float lightSide, float snow, Rng& rng);

}  // namespace forge::pictures

namespace forge::pictures {

// A palm rooted at (x, baseY): a curved ringed trunk leaning by `lean` (crown offset in pixels)
// and a crown of drooping fronds. Colours: trunk, fronds dark and lit.
void DrawPalm(cairo_t* cr, double x, double baseY, double height, double lean, Rgb trunk, Rgb frond,
              Rgb frondLit, Rng& rng);

}  // namespace forge::pictures
