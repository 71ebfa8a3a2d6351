// The four bitmap fonts: loading, text width and drawing, opaque or blended.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "manifest/fonts.h"
#include "platform/surface.h"

namespace quillane {

struct PresentationState;

struct PresentationState;

// Start-up, after the display and input: Data\Fonts\fonts.dat and the four font bitmaps it names. A
// missing or malformed file ends start-up through ReportFault with a text naming the file, the font
// and the fault.
void LoadFonts(PresentationState& g);
// A font bitmap by its name in fonts.dat: a new surface and the bitmap's size, or none.
using FontBitmapLoader = std::function<std::unique_ptr<platform::Surface>(const std::string& name,
                                                                          int32_t& width, int32_t& height)>;
// LoadFonts without the files: fonts.dat's bytes, each bitmap through `load`; faults as LoadFonts.
void ReadFontsDat(PresentationState& g, std::vector<uint8_t> bytes, const FontBitmapLoader& load);
void FreeFonts(PresentationState& g);
// After a display loss: reloads each lost font surface in order; the first failed Restore is returned.
platform::HResult RestoreFonts(PresentationState& g);

// Pixels the text takes in `font` (0..3): glyph widths, 20 for a space or a character without a glyph.
int32_t TextWidth(const PresentationState& g, const std::string& text, int32_t font);
// The height of a font's glyphs (0 while fonts are not loaded).
int32_t FontGlyphHeight(const PresentationState& g, int32_t font);
// Draws onto FDDSBack with the first glyph's top-left corner at (x, y). alpha 255 copies the glyphs with
// their white key; alpha 0..254 blends them, one pixel further left, clipped to the surface.
void WriteText(PresentationState& g, int32_t x, int32_t y, const std::string& text, int32_t font,
               int32_t alpha);

// The glyph number 1..52 of a character (lower case as upper case), 0 when it has none.
using manifest::GlyphNumber;
// The Bounds entry of glyph `glyph`'s left edge in `font`.
int32_t BoundaryEntry(const PresentationState& g, int32_t glyph, int32_t font);
// The rectangle of glyph `glyph` in the font bitmap.
platform::Rect GlyphRect(const PresentationState& g, int32_t glyph, int32_t font);

}  // namespace quillane
