// Test fixtures for the presentation: a headless game, a scratch folder, and small artwork files
// (bitmaps with known pixel patterns and a fonts.dat) written the way the game reads them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "shell/game.h"

namespace quillane::test {

struct HeadlessRig {
    platform::HeadlessDisplay display;
    platform::ScriptedInput input;
    platform::HeadlessAudio audio;
    platform::VirtualClock clock;
    platform::QueuedEvents events;
    platform::Platform platform{display, input, audio, clock, events};
};

struct TestGame : HeadlessRig {
    Game g{platform};
};

// A fresh folder, current for the object's lifetime, removed afterwards.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    std::string previous_;
};

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};
using Pattern = std::function<Rgb(int32_t x, int32_t y)>;

// Writes a 24-bit bitmap; `name` as the game names it (backslashes), folders created as needed.
void WriteBitmap(const std::string& name, int32_t width, int32_t height, const Pattern& pattern);
void WriteText(const std::string& name, const std::string& text);
std::string ReadText(const std::string& path);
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

// Every file the display, the fonts and the sprite table load at start-up.
void WriteArtwork();
// InitDirectDraw, LoadFonts and LoadSpriteBitmaps, as start-up runs them.
void StartPresentation(Game& g);

}  // namespace quillane::test
