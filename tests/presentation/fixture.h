// Test fixtures for the presentation: a scratch folder and small artwork files
// (bitmaps with known pixel patterns and a fonts.dat) written the way the game reads them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/test_game.h"

namespace quillane::test {

using testing::TestGame;

// A fresh folder, current for the object's lifetime.
struct ScratchFolder {
    testing::TempDir dir;
    testing::ScopedCurrentDir cd{dir.path()};
};

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};
using Pattern = std::function<Rgb(int32_t x, int32_t y)>;

// Writes a 24-bit bitmap; `name` as the game names it (backslashes), folders created as needed.
void WriteBitmap(const std::string& name, int32_t width, int32_t height, const Pattern& pattern);
// Writes a text file; `name` as the game names it.
void WriteGameFile(const std::string& name, const std::string& text);
uint16_t To565(Rgb c);

// Font bitmaps: white where (7x + 3y) % 5 == 0, elsewhere a colour that encodes the position.
Rgb FontPixel(int32_t x, int32_t y);

struct FontSpec {
    std::string file;
    int32_t width = 0, height = 0;
    std::vector<std::vector<int32_t>> rows;  // boundary columns per glyph row
};
// Four fonts: font 0 has rows of 37 and 17 boundaries, font 1 one row of 53, font 2 rows of 37, 1 and
// 17, font 3 rows of 37 and 17 whose first glyphs start at column 0.
std::vector<FontSpec> DefaultFonts();
// fonts.dat for the fonts, CR LF line ends, with an empty line between records.
std::string FontsDat(const std::vector<FontSpec>& fonts);
void WriteFonts(const std::vector<FontSpec>& fonts);

// Sprite bitmap n (1..29): frames of FrameWidth x FrameHeight with a few pixels left over at the right
// and bottom (painted kLeftover); magenta where (x + y) % 4 == 0 inside frames.
int32_t SpriteFrameWidth(int32_t n);
int32_t SpriteFrameHeight(int32_t n);
int32_t SpriteLeftoverX(int32_t n);
int32_t SpriteLeftoverY(int32_t n);
constexpr Rgb kLeftover{255, 255, 0};
Rgb SpritePixel(int32_t n, int32_t x, int32_t y);
// Ground tiles of bg.bmp: three 80 x 80 tiles.
Rgb TilePixel(int32_t tile, int32_t x, int32_t y);

// Every bitmap start-up loads (display, fonts, sprite table, menu pictures) and fonts.dat.
void WriteArtwork();
// InitDirectDraw, LoadFonts and LoadSpriteBitmaps, as start-up runs them.
void StartPresentation(Game& g);

}  // namespace quillane::test
