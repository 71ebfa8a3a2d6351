// Fixture files for the presentation tests.
#include "fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "manifest/sprites.h"
#include "platform/image_io.h"
#include "presentation/bitmaps.h"
#include "presentation/display.h"
#include "presentation/font.h"

namespace quillane::test {

namespace fs = std::filesystem;

namespace {

// The column and row counts of sprite table entry n (1..29).
const manifest::SheetDef& SpriteDims(int32_t n) {
    return manifest::kSheets[n - 1];
}

// Returns count rising columns, which enclose count - 1 glyphs, since neighbouring glyphs share a
// boundary. Boundaries(37, 2, 5) begins 2, 7, 13, 20 and ends at 2 + 12 * 18 = 218.
std::vector<int32_t> Boundaries(int32_t count, int32_t start, int32_t step_base) {
    std::vector<int32_t> row;
    int32_t x = start;
    for (int32_t i = 0; i < count; ++i) {
        row.push_back(x);
        x += step_base + i % 3;  // glyphs 5, 6 and 7 pixels wide in turn for step_base 5
    }
    return row;
}

}  // namespace

void WriteBitmap(const std::string& name, int32_t width, int32_t height, const Pattern& pattern) {
    platform::Image image;
    image.width = width;
    image.height = height;
    image.rgb.resize(static_cast<size_t>(width) * height * 3);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const Rgb c = pattern(x, y);
            uint8_t* p = &image.rgb[(static_cast<size_t>(y) * width + x) * 3];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    const fs::path path = DiskPath(name);
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // Stops the whole test program, so that no test goes on to fail for want of its artwork.
    if (!platform::WriteBmp(path.string(), image)) std::abort();
}

void WriteGameFile(const std::string& name, const std::string& text) {
    const fs::path path = DiskPath(name);
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    testing::WriteFile(path.string(), text);
}

uint16_t To565(Rgb c) {
    return platform::Pack565(c.r, c.g, c.b);
}

// The coloured channels stay below 200, so white appears only where the formula puts it. Tests
// rely on this to tell transparent pixels from glyph pixels, by a red of 255 or a packed value of
// 0xFFFF.
Rgb FontPixel(int32_t x, int32_t y) {
    if ((7 * x + 3 * y) % 5 == 0) return {255, 255, 255};
    return {static_cast<uint8_t>((x * 37) % 200), static_cast<uint8_t>((x + y * 29) % 200),
            static_cast<uint8_t>((x * 11 + y * 5) % 200)};
}

// Each font holds 52 glyphs: 36 + 16 in the two long rows, or 52 in the single row of font 1. The
// heights divide evenly by the row counts, giving glyph rows 20 pixels high, and 15 in font 3.
std::vector<FontSpec> DefaultFonts() {
    std::vector<FontSpec> fonts(4);
    fonts[0] = {"big.bmp", 300, 40, {Boundaries(37, 2, 5), Boundaries(17, 3, 5)}};
    fonts[1] = {"menu.bmp", 400, 20, {Boundaries(53, 1, 5)}};
    fonts[2] = {"panel.bmp", 300, 60, {Boundaries(37, 2, 5), {4}, Boundaries(17, 1, 5)}};
    fonts[3] = {"small.bmp", 300, 30, {Boundaries(37, 0, 5), Boundaries(17, 0, 5)}};
    return fonts;
}

// A record is an empty line, the file name, a line with two numbers of which the second is the row
// count, and one line per row. The expected fault messages name line numbers, so a change to this
// layout changes them too.
std::string FontsDat(const std::vector<FontSpec>& fonts) {
    std::string text;
    for (const FontSpec& f : fonts) {
        text += "\r\n" + f.file + "\r\n7 " + std::to_string(f.rows.size()) + "\r\n";
        for (const std::vector<int32_t>& row : f.rows) {
            for (size_t i = 0; i < row.size(); ++i) text += (i ? " " : "") + std::to_string(row[i]);
            text += "\r\n";
        }
    }
    return text;
}

void WriteFonts(const std::vector<FontSpec>& fonts) {
    for (const FontSpec& f : fonts) WriteBitmap("Data\\Fonts\\" + f.file, f.width, f.height, FontPixel);
    WriteGameFile("Data\\Fonts\\fonts.dat", FontsDat(fonts));
}

int32_t SpriteFrameWidth(int32_t n) {
    return 6 + n % 4;
}
int32_t SpriteFrameHeight(int32_t n) {
    return 5 + n % 3;
}
// Fewer pixels than there are columns (rows) are left over, so whole frames keep their size.
int32_t SpriteLeftoverX(int32_t n) {
    // Sprite 27 gets one extra pixel: with 5 columns of 9 that would be 46, and 46 / 5 is still 9.
    // A sheet of one column gets none, as any extra pixel would widen its only frame.
    return std::min(1 + n % 3, SpriteDims(n).columns - 1);
}
int32_t SpriteLeftoverY(int32_t n) {
    return SpriteDims(n).rows > 1 ? 1 : 0;
}

Rgb SpritePixel(int32_t n, int32_t x, int32_t y) {
    const manifest::SheetDef& d = SpriteDims(n);
    const int32_t fw = SpriteFrameWidth(n), fh = SpriteFrameHeight(n);
    // The leftover test comes first, so the magenta pattern never reaches the strips outside the
    // frames.
    if (x >= d.columns * fw || y >= d.rows * fh) return kLeftover;
    if ((x + y) % 4 == 0) return {255, 0, 255};
    // Red steps by 8 per sprite, green by 16 per frame column and 4 per frame row, and blue by 8
    // per pixel column, so these differences survive packing to 565. Sprite 27 at 29, 0 is frame
    // 3, column 2: red 216, green 48, blue 56.
    return {static_cast<uint8_t>(8 * n), static_cast<uint8_t>(16 * (x / fw) + 4 * (y / fh)),
            static_cast<uint8_t>(40 + 8 * (x % fw) + y % fh)};
}

Rgb TilePixel(int32_t tile, int32_t x, int32_t y) {
    return {static_cast<uint8_t>(60 * tile), static_cast<uint8_t>(3 * x), static_cast<uint8_t>(3 * y)};
}

void WriteArtwork() {
    WriteBitmap("Data\\Game\\gamefield.bmp", 800, 600, [](int32_t x, int32_t y) {
        // The field is 688 x 512 pixels, and its corner 56, 44 is the offset the effect tests add
        // to positions.
        const bool field = x >= 56 && x < 744 && y >= 44 && y < 556;
        return field ? Rgb{255, 0, 255} : Rgb{20, 40, static_cast<uint8_t>(80 + y % 100)};
    });
    WriteBitmap("Data\\characters.bmp", 320, 540, [](int32_t x, int32_t y) {
        return (x + y) % 9 == 0 ? Rgb{255, 255, 255}
                                : Rgb{static_cast<uint8_t>(x % 200), 100, static_cast<uint8_t>(y % 200)};
    });
    WriteBitmap("Data\\Game\\bg.bmp", 240, 80,
                [](int32_t x, int32_t y) { return TilePixel(x / 80 + 1, x % 80, y); });
    for (int32_t n = 1; n <= 29; ++n) {
        const manifest::SheetDef& d = SpriteDims(n);
        WriteBitmap(SpriteBitmapFile(n), d.columns * SpriteFrameWidth(n) + SpriteLeftoverX(n),
                    d.rows * SpriteFrameHeight(n) + SpriteLeftoverY(n),
                    [n](int32_t x, int32_t y) { return SpritePixel(n, x, y); });
    }
    for (const char* menu : {"Data\\Menu\\intro.bmp", "Data\\Menu\\menu.bmp", "Data\\Menu\\help.bmp"})
        WriteBitmap(menu, 800, 600, [](int32_t x, int32_t y) {
            return Rgb{90, static_cast<uint8_t>(x % 256), static_cast<uint8_t>(y % 256)};
        });
    WriteFonts(DefaultFonts());
}

void StartPresentation(Game& g) {
    // WriteArtwork must have run in the current folder before this, because the loaders read those
    // files.
    InitDirectDraw(g);
    LoadFonts(g);
    LoadSpriteBitmaps(g);
}

}  // namespace quillane::test
