// The game's four bitmap fonts and their description file Data/Fonts/fonts.dat.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "gfx/lettering.h"
#include "manifest/fonts.h"

namespace forge {

// Glyphs in the order the game numbers them: digits, capitals, then the sixteen marks.
using quillane::manifest::kGlyphCount;
using quillane::manifest::kGlyphOrder;

struct FontMetrics {
    int glyphHeight;  // height of one glyph row in the bitmap
    int baseline;     // from the top of a glyph row
};

// 0 large and bright (selected items, titles), 1 the same size and quieter, 2 the game panel,
// 3 the small floating numbers.
Lettering FontLettering(int font, const Typefaces& faces);
FontMetrics GetFontMetrics(int font);
// What the game's TextWidth will measure for text in a forged font (artwork placed around texts the game
// draws uses it).
int ForgedTextWidth(const Typefaces& faces, int font, std::string_view text);

bool ForgeFonts(const Typefaces& faces, const std::filesystem::path& out, std::string* error);

}  // namespace forge
