// Checks of the forged graphics: the game's table of sprite bitmaps, characters.bmp, the screens, the
// fonts under the loader's rules, the transparent colours, and that forging is repeatable.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "forge.h"
#include "gfx/bitmap_font.h"
#include "gfx/image.h"
#include "manifest/sprites.h"

namespace {

namespace fs = std::filesystem;
using forge::Image;
using forge::Rgb;

// Tests read the forged files of the build from here; paths from the manifest and the lists below
// are relative and get this folder put in front.
const fs::path kGame = QUILLANE_GAME_DIR;
// The key of the sprite sheets, the game field and the window icon; characters.bmp and the fonts
// use white instead, so a check must be given the key that belongs to its file.
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kWhite{255, 255, 255};

namespace manifest = quillane::manifest;

// A sheet of the game's table as it lies in the game folder.
fs::path SheetFile(int sheet) {
    return manifest::OnDisk(manifest::kSheets[sheet].file);
}

// A file that cannot be opened gives an empty string, so callers check the size before reading at
// an offset. Binary mode keeps each carriage return, which the fonts.dat test depends on.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian fields of a file's bytes.
uint32_t U16(const std::string& bytes, size_t at) {
    // The cast to uint8_t comes first because char may be signed: a byte 0x80 would otherwise
    // widen to a negative number and spill ones over the high byte. Both bytes must lie inside the
    // string, since nothing is checked here.
    return static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8;
}
uint32_t U32(const std::string& bytes, size_t at) {
    // The shift binds tighter than the or, so the second half lands in bits 16 to 31: bytes 28 00
    // 00 00 give 40.
    return U16(bytes, at) | U16(bytes, at + 2) << 16;
}

// The bitmap, after checking the header the game's loader expects.
Image Load(const fs::path& file) {
    // Assertions that leave a function need one returning void, so this one uses EXPECT and
    // returns an empty image by hand. Callers that divide by the size or read pixels assert the
    // dimensions first.
    const std::string bytes = ReadAll(file);
    EXPECT_GE(bytes.size(), 54u) << file;
    // The 14 bytes of the file header and 40 of the info header must be there before the fields at
    // 14 and 22 are read.
    if (bytes.size() < 54) return {};
    EXPECT_EQ(U32(bytes, 14), 40u) << file << ": BITMAPINFOHEADER";
    // The height is signed in a BMP, and a negative one means rows stored from the top. Read as
    // unsigned it would never be below zero, hence the cast.
    EXPECT_GT(static_cast<int32_t>(U32(bytes, 22)), 0) << file << ": bottom-up rows";
    std::string error;
    auto bmp = forge::ReadBmp(file, &error);
    EXPECT_TRUE(bmp.has_value()) << error;
    if (!bmp) return {};
    EXPECT_EQ(bmp->bitsPerPixel, 24) << file;
    return bmp->image;
}

// The area runs up to but not including x + w and y + h, and must lie inside the image. An area
// without pixels counts as blank.
bool Blank(const Image& image, int x, int y, int w, int h, Rgb key) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            if (!(image.At(xx, yy) == key)) return false;
    return true;
}

// Compares two equally large areas of one image, given by their top left corners, and stops at the
// first pixel that differs.
bool SameArea(const Image& image, int ax, int ay, int bx, int by, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!(image.At(ax + x, ay + y) == image.At(bx + x, by + y))) return false;
    return true;
}

// A colour that a 15- or 16-bit surface would store as the key, without being the key.
bool FoldsIntoKey(Rgb p, Rgb key) {
    // The key itself is the intended transparent colour, so only its near neighbours count.
    if (p == key) return false;
    // Only the top bits survive in such a surface. With 5 bits, 250 and 255 both become 31 and
    // fold, while 247 becomes 30 and does not.
    auto same = [](int v, int k, int bits) { return (v >> (8 - bits)) == (k >> (8 - bits)); };
    // Green is compared in 5 bits although 16-bit surfaces often keep 6: whatever agrees in 6 bits
    // agrees in 5 too, so this one test covers both depths. Against magenta, a green of 5 folds in
    // 5 bits but not in 6.
    return same(p.r, key.r, 5) && same(p.b, key.b, 5) && same(p.g, key.g, 5);
}

// The count is only expected here, so a test that indexes the result must assert the size again.
std::vector<forge::BitmapFont> Fonts() {
    std::string error;
    auto fonts = forge::LoadBitmapFonts(kGame, &error);
    EXPECT_EQ(fonts.size(), 4u) << error;
    return fonts;
}

TEST(ForgeGraphics, SpriteSheetsMatchTheGameTableAndAnimate) {
    for (const manifest::SheetDef& s : manifest::kSheets) {
        SCOPED_TRACE(s.file);
        const Image image = Load(kGame / manifest::OnDisk(s.file));
        // This guards the divisions and pixel reads below. A failed assertion ends the whole test,
        // so the sheets after it are not looked at.
        ASSERT_GT(image.width, 0);
        EXPECT_EQ(image.width % s.columns, 0);
        EXPECT_EQ(image.height % s.rows, 0);
        // The frame size comes from the bitmap, the table giving only columns and rows: a sheet
        // 308 wide with 11 columns has frames of 28. The two remainder checks above show that
        // nothing is cut off.
        const int fw = image.width / s.columns, fh = image.height / s.rows;
        int transparent = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) transparent += image.At(x, y) == kMagenta;
        EXPECT_GT(transparent, 0) << "no magenta: nothing is transparent";
        for (int r = 0; r < s.rows; ++r)
            for (int c = 0; c < s.columns; ++c) {
                // A frame is compared only with the one to its left and the one above it, so an
                // animation may return to an earlier picture later in its row.
                EXPECT_FALSE(Blank(image, c * fw, r * fh, fw, fh, kMagenta)) << "frame " << c << " row " << r;
                if (c > 0) {
                    EXPECT_FALSE(SameArea(image, c * fw, r * fh, (c - 1) * fw, r * fh, fw, fh))
                        << "frame " << c << " repeats";
                }
                if (r > 0) {
                    EXPECT_FALSE(SameArea(image, c * fw, r * fh, c * fw, (r - 1) * fh, fw, fh))
                        << "row " << r << " repeats";
                }
            }
    }
}

// The two speed bonuses are badges of one family: a full disc in every frame, unlike the spiky enemies,
// and told apart by colour.
TEST(ForgeGraphics, BothSpeedBonusesAreBadges) {
    const Image hero = Load(kGame / "Data/Bonuses/fasthero.bmp");
    const Image enemies = Load(kGame / "Data/Bonuses/FastMonsters.bmp");
    // Eleven frames of 28 pixels make 308. Both widths are asserted because the loops below
    // address frames by these fixed numbers.
    ASSERT_EQ(enemies.width, 11 * 28);
    ASSERT_EQ(hero.width, enemies.width);
    for (int f = 0; f < 11; ++f) {
        int holes = 0;
        long red_hero = 0, red_enemies = 0;
        for (int y = 0; y < 28; ++y)
            for (int x = 0; x < 28; ++x) {
                // Distances are taken from pixel centres to the frame's middle, so columns 13 and
                // 14 lie at -0.5 and +0.5 and the disc is symmetric.
                const double dx = x + 0.5 - 14, dy = y + 0.5 - 14;
                // A radius of 11.5 in a half frame of 14 leaves a margin of 2.5 pixels, so the
                // badge's outline may be soft or uneven without counting as a hole.
                if (dx * dx + dy * dy > 11.5 * 11.5) continue;
                holes += enemies.At(f * 28 + x, y) == kMagenta;
                // Red minus green measures the hue rather than the brightness: a grey or white
                // pixel adds nothing to either sum.
                red_hero += hero.At(f * 28 + x, y).r - hero.At(f * 28 + x, y).g;
                red_enemies += enemies.At(f * 28 + x, y).r - enemies.At(f * 28 + x, y).g;
            }
        EXPECT_EQ(holes, 0) << "frame " << f << " is not a full disc";
        // The margin is 31360 for the frame. The disc has about 415 pixels, so the enemies' badge
        // must be redder by some 75 levels a pixel on average.
        EXPECT_GT(red_enemies, red_hero + 28 * 28 * 40)
            << "frame " << f << ": the enemies' badge is the red one";
    }
}

struct Size {
    int w, h;
};
// An unreadable sheet gives 0 by 0, which fails the comparisons with fixed sizes. The division
// drops a remainder; the test of the sprite sheets checks that there is none.
Size FrameSize(manifest::Sheet sheet) {
    const manifest::SheetDef& s = manifest::kSheets[sheet];
    auto bmp = forge::ReadBmp(kGame / SheetFile(sheet), nullptr);
    return bmp ? Size{bmp->image.width / s.columns, bmp->image.height / s.rows} : Size{0, 0};
}

TEST(ForgeGraphics, FrameSizesFitWhereTheGamePlacesThem) {
    for (int kind = 1; kind <= 6; ++kind) {
        EXPECT_EQ(FrameSize(manifest::MonsterSheet(kind)).w, 24) << kind;
        EXPECT_EQ(FrameSize(manifest::MonsterSheet(kind)).h, 24) << kind;
    }
    EXPECT_EQ(FrameSize(manifest::kMonster7).w, 16);
    EXPECT_EQ(FrameSize(manifest::kMonster7).h, 16);
    const Size hero = FrameSize(manifest::kHero);
    EXPECT_GT(hero.w, 16);     // a little larger than two cells
    // An even width differs from the 16 pixels of two cells by an even number, so half the
    // difference is a whole pixel on each side.
    EXPECT_EQ(hero.w % 2, 0);  // centred exactly on its cell
    EXPECT_EQ(hero.h, hero.w);
    // Dying keeps the train's place: same frame size.
    EXPECT_EQ(FrameSize(manifest::kHeroDeath).w, hero.w);
    EXPECT_EQ(FrameSize(manifest::kHeroDeath).h, hero.h);
    // The glow's corner is Hero + (W - HeroW) div 2 - 9: centred best when W = HeroW + 9.
    EXPECT_EQ(FrameSize(manifest::kHeroBright).w, hero.w + 9);
    // With W = HeroW + 9 the division gives 4 and the corner lies 5 pixels before the hero's,
    // while the far edge ends 4 beyond it: half a pixel off centre, the nearest whole pixels
    // allow.
    EXPECT_EQ(FrameSize(manifest::kHeroBright).h, hero.h + 9);
    // A rebound spark's corner is 13 up and left of the contact point.
    EXPECT_EQ(FrameSize(manifest::kSimple).w, 26);
    // Twice 13, so the contact point falls in the middle of the spark.
    EXPECT_EQ(FrameSize(manifest::kSimple).h, 26);
    // Bullet bursts start at the bullet's corner; train bullets start centred on the train.
    EXPECT_EQ(FrameSize(manifest::kBurstBullet).w, FrameSize(manifest::kBulletMonster).w);
    // One burst serves both kinds of bullet from the same corner, so all three widths have to
    // change together.
    EXPECT_EQ(FrameSize(manifest::kBurstBullet).w, FrameSize(manifest::kBulletHero).w);
    // An even difference halves without rounding, which keeps the bullet in the middle of the
    // train.
    EXPECT_EQ((hero.w - FrameSize(manifest::kBulletHero).w) % 2, 0);
    // The menu pointer stands level with items 40 pixels apart.
    EXPECT_LE(FrameSize(manifest::kStar).h, 40);
    EXPECT_EQ(FrameSize(manifest::kTutorial).w, 492);
    EXPECT_EQ(FrameSize(manifest::kTutorial).h, 204);
}

TEST(ForgeGraphics, NoColourFoldsIntoTheTransparentKey) {
    // Each file is paired with its own key; the sheets and the font bitmaps are added from the
    // manifest and fonts.dat, so new entries there are covered without a change here.
    std::vector<std::pair<fs::path, Rgb>> files = {{"Data/characters.bmp", kWhite},
                                                   {"Data/Game/gamefield.bmp", kMagenta}};
    for (int sheet = 0; sheet < manifest::kSheetCount; ++sheet) files.push_back({SheetFile(sheet), kMagenta});
    for (const auto& record : forge::ParseFontsDat(ReadAll(kGame / "Data/Fonts/fonts.dat")))
        files.push_back({fs::path("Data/Fonts") / record.file, kWhite});
    for (const auto& [file, key] : files) {
        const Image image = Load(kGame / file);
        // Each pixel counted here would turn into a hole on a surface of 15 or 16 bits.
        int folded = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) folded += FoldsIntoKey(image.At(x, y), key);
        EXPECT_EQ(folded, 0) << file;
    }
}

// Right and bottom are exclusive: the bar from 155 to 333 is 178 pixels wide.
struct Area {
    const char* name;
    int left, top, right, bottom;
};

TEST(ForgeGraphics, CharactersHoldEveryPanelPieceAndStrip) {
    const Image image = Load(kGame / "Data/characters.bmp");
    const Area areas[] = {
        {"paused", 0, 176, 274, 287}, {"game over", 0, 404, 309, 535},
        {"quit", 0, 56, 274, 171},    {"password", 0, 288, 274, 404},
        {"bar", 155, 0, 333, 18},     {"bar selected", 155, 21, 333, 39},
        {"step", 283, 43, 299, 61},   {"step selected", 300, 43, 316, 61},
    };
    for (const Area& a : areas) {
        SCOPED_TRACE(a.name);
        // The bounds are asserted before any pixel of the area is read.
        ASSERT_LE(a.right, image.width);
        ASSERT_LE(a.bottom, image.height);
        EXPECT_FALSE(Blank(image, a.left, a.top, a.right - a.left, a.bottom - a.top, kWhite));
        // A panel is opaque in its middle.
        EXPECT_FALSE(image.At((a.left + a.right) / 2, (a.top + a.bottom) / 2) == kWhite);
    }
    // 178 by 18 is the size of both bars in the list above, and 16 by 18 that of both steps; if
    // those rectangles move, these numbers must follow.
    EXPECT_FALSE(SameArea(image, 155, 0, 155, 21, 178, 18)) << "selected bar looks the same";
    EXPECT_FALSE(SameArea(image, 283, 43, 300, 43, 16, 18)) << "selected step looks the same";
    struct StripCase {
        // The frames of a strip lie side by side, the first at x, y and each next one w pixels
        // further right.
        int number, x, y, w, h, frames;
        bool animated;  // drawn by the track
    };
    // Strips 3 and 7 lie within the rectangle of the quit panel (0 to 274 across, 56 to 171 down),
    // so a change to that part of the bitmap touches both lists.
    const StripCase strips[] = {{1, 93, 1, 48, 48, 1, false},  {2, 26, 38, 8, 8, 3, true},
                                {3, 0, 66, 32, 32, 4, false},  {4, 0, 38, 8, 8, 3, true},
                                {5, 0, 47, 8, 8, 3, true},     {6, 0, 30, 8, 8, 4, true},
                                {7, 0, 111, 25, 40, 8, false}, {8, 26, 47, 8, 8, 3, false}};
    for (const StripCase& s : strips) {
        SCOPED_TRACE("strip " + std::to_string(s.number));
        // The right edge of the last frame must fit: strip 7 ends at 0 + 25 * 8 = 200.
        ASSERT_LE(s.x + s.w * s.frames, image.width);
        ASSERT_LE(s.y + s.h, image.height);
        for (int f = 0; f < s.frames; ++f) {
            EXPECT_FALSE(Blank(image, s.x + f * s.w, s.y, s.w, s.h, kWhite)) << "frame " << f;
            // Only the strips marked as animated must change from each frame to the next; the
            // others may repeat a frame.
            if (s.animated && f > 0) {
                EXPECT_FALSE(SameArea(image, s.x + f * s.w, s.y, s.x + (f - 1) * s.w, s.y, s.w, s.h)) << f;
            }
        }
    }
    // The two pieces of track must not look alike: one runs across, the other down.
    EXPECT_FALSE(SameArea(image, 0, 38, 26, 38, 8, 8));
}

TEST(ForgeGraphics, PasswordTextLandsInsideItsPanel) {
    const auto fonts = Fonts();
    ASSERT_EQ(fonts.size(), 4u);
    const forge::BitmapFont& large = fonts[0];
    // As the game draws it: x = (810 - width of "Password") div 2, y = 305, over the panel at (263, 242).
    const int x = (810 - large.TextWidth("Password")) / 2, y = 305;
    // The text starts at the same x for each password, because x is worked out from the word
    // "Password" and not from what is shown.
    for (const char* password : {"00000000", "8K2P5QXA", "ZZZZZZZZ"}) {
        SCOPED_TRACE(password);
        // The panel is 274 by 116, as in characters.bmp, and 6 pixels are kept free at either
        // side: the text must stay between 269 and 531 across and end at or above 358.
        EXPECT_GE(x, 263 + 6);
        EXPECT_LE(x + large.TextWidth(password), 263 + 274 - 6);
        EXPECT_LE(y + large.glyphHeight(), 242 + 116);
    }
}

TEST(ForgeGraphics, GameFieldShowsTheFieldThroughMagentaOnly) {
    const Image frame = Load(kGame / "Data/Game/gamefield.bmp");
    ASSERT_EQ(frame.width, 800);
    ASSERT_EQ(frame.height, 600);
    int wrong = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            // The opening is 688 by 512, which leaves borders of 56 pixels left and right and 44
            // above and below.
            const bool field = x >= 56 && x < 744 && y >= 44 && y < 556;
            // The inequality of two bools counts both mistakes: magenta in the border and an
            // opaque pixel over the field.
            wrong += (frame.At(x, y) == kMagenta) != field;
        }
    EXPECT_EQ(wrong, 0);
}

TEST(ForgeGraphics, ScreensAndGroundHaveTheirSizes) {
    for (const char* file : {"Data/Menu/intro.bmp", "Data/Menu/menu.bmp", "Data/Menu/help.bmp"}) {
        const Image image = Load(kGame / file);
        EXPECT_EQ(image.width, 800) << file;
        EXPECT_EQ(image.height, 600) << file;
    }
    const Image ground = Load(kGame / "Data/Game/bg.bmp");
    // The tiles lie in a single row, each 80 by 80; at least twelve of them make the bitmap 960
    // wide or more.
    EXPECT_EQ(ground.height, 80);
    EXPECT_EQ(ground.width % 80, 0);
    EXPECT_GE(ground.width / 80, 12);
}

TEST(ForgeGraphics, GroundTilesRepeatWithoutSeams) {
    const Image ground = Load(kGame / "Data/Game/bg.bmp");
    // The sum of the three channel differences, from 0 for equal colours to 765 between black and
    // white.
    auto diff = [](Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
    // The change from a tile's last column to its first (and last row to first) must not stand out from
    // the changes between the tile's own neighbouring columns (rows): the biggest of those is a pattern's
    // own edge, such as a brick's mortar.
    for (int t = 0; t * 80 < ground.width; ++t) {
        SCOPED_TRACE("tile " + std::to_string(t + 1));
        const int x0 = t * 80;
        // The total difference between two columns of the current tile over all 80 rows; row does
        // the same for two rows.
        auto column = [&](int a, int b) {
            int sum = 0;
            for (int y = 0; y < 80; ++y) sum += diff(ground.At(x0 + a, y), ground.At(x0 + b, y));
            return sum;
        };
        auto row = [&](int a, int b) {
            int sum = 0;
            for (int x = 0; x < 80; ++x) sum += diff(ground.At(x0 + x, a), ground.At(x0 + x, b));
            return sum;
        };
        int widestColumn = 0, widestRow = 0;
        // The 79 neighbouring pairs inside the tile, 0-1 to 78-79. The pair 79-0 is the seam
        // itself and stays out, or it would set its own limit.
        for (int k = 0; k < 79; ++k) {
            widestColumn = std::max(widestColumn, column(k, k + 1));
            widestRow = std::max(widestRow, row(k, k + 1));
        }
        // The seam may exceed the strongest inner change by a tenth plus 40: an inner 1000 allows
        // 1140. The 40 gives a tile of one flat colour some room, half a level per pixel.
        EXPECT_LE(column(79, 0), widestColumn * 11 / 10 + 40);
        EXPECT_LE(row(79, 0), widestRow * 11 / 10 + 40);
    }
}

TEST(ForgeGraphics, FontsDatFollowsTheLoaderRules) {
    const std::string text = ReadAll(kGame / "Data/Fonts/fonts.dat");
    ASSERT_FALSE(text.empty());
    for (size_t i = 0; i < text.size(); ++i) {
        // The index test comes first so that a line feed at the very start does not read before
        // the text.
        if (text[i] == '\n') {
            EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "line feed alone at " << i;
        }
        // A blank before a line end would make the reader join the next line to this one, so rows
        // would run together.
        if (text[i] == '\r') {
            EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "carriage return alone at " << i;
            EXPECT_TRUE(i == 0 || text[i - 1] != ' ') << "blank before a line end at " << i;
        }
    }
    const auto records = forge::ParseFontsDat(text);
    ASSERT_EQ(records.size(), 4u);
    for (const auto& record : records) {
        SCOPED_TRACE(record.file);
        const Image bitmap = Load(kGame / "Data/Fonts" / record.file);
        // An empty list must stop the test before the height is divided by it.
        ASSERT_FALSE(record.rows.empty());
        EXPECT_EQ(bitmap.height % static_cast<int>(record.rows.size()), 0);
        // The numbers of a row are glyph edges, so n of them enclose n - 1 glyphs: 1 5 9 holds
        // two, from 1 to 5 and from 5 to 9.
        size_t bounds = 0, glyphs = 0;
        for (const auto& row : record.rows) {
            // An empty row has no front or back, and its size minus one would wrap to a huge
            // unsigned number.
            ASSERT_FALSE(row.empty());
            bounds += row.size();
            glyphs += row.size() - 1;
            EXPECT_GE(row.front(), 0);
            EXPECT_LE(row.back(), bitmap.width);
            // Edges rise strictly, so each glyph is at least one pixel wide.
            for (size_t i = 1; i < row.size(); ++i) EXPECT_LT(row[i - 1], row[i]);
        }
        // Bounds less glyphs is the number of rows, so with 52 glyphs or more a font can have at
        // most seven rows.
        EXPECT_LE(bounds, 59u);
        EXPECT_GE(glyphs, 52u);
    }
}

TEST(ForgeGraphics, EveryGlyphIsDrawnAndEndsInABlankColumn) {
    // If no font loads, this loop does nothing, but Fonts has by then recorded the wrong count as
    // a failure.
    for (const forge::BitmapFont& font : Fonts()) {
        SCOPED_TRACE(font.record().file);
        const Image& b = font.bitmap();
        // Glyphs are numbered from 1, and these 52 are the least that the fonts.dat test demands.
        for (int g = 1; g <= 52; ++g) {
            const auto rect = font.Glyph(g);
            ASSERT_TRUE(rect.has_value()) << g;
            // Right and bottom are exclusive, so the last column, tested below, is right - 1.
            const int w = rect->right - rect->left, h = rect->bottom - rect->top;
            EXPECT_FALSE(Blank(b, rect->left, rect->top, w, h, kWhite)) << "glyph " << g;
            // The blended path draws each glyph one column to the left and without its last column.
            EXPECT_TRUE(Blank(b, rect->right - 1, rect->top, 1, h, kWhite)) << "glyph " << g;
        }
    }
}

TEST(ForgeGraphics, LargeFontsFitNamesAndMenuRows) {
    const auto fonts = Fonts();
    ASSERT_EQ(fonts.size(), 4u);
    EXPECT_LE(fonts[0].TextWidth("JONATHAN"), 160);
    // The menu's items stand 40 pixels apart, so taller letters would run into the next row.
    EXPECT_LE(fonts[0].glyphHeight(), 40);
    // Texts measured in font 0 and drawn in font 1 line up only if the two share every width.
    for (char c : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ:,!<>'-\"+/|=?@$."))
        EXPECT_EQ(fonts[0].TextWidth(std::string(1, c)), fonts[1].TextWidth(std::string(1, c))) << c;
    // The panel and the floating numbers are smaller than the menu lettering.
    EXPECT_LT(fonts[2].glyphHeight(), fonts[0].glyphHeight());
    EXPECT_LT(fonts[3].glyphHeight(), fonts[0].glyphHeight());
    // The score's six digits end inside the room between its place and the level's label.
    EXPECT_LT(178 + fonts[2].TextWidth("000000"), 400);
}

TEST(ForgeGraphics, FontsDatReaderFollowsTheGameRules) {
    // The expected rows nest as font, then row, then glyph edges.
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::vector<std::vector<int>>> rows;  // per font
    };
    // The second number after the file name says how many rows follow; the first varies between 0
    // and 7 here without changing the result. In the joined case "1 5 " and "9" count as one row,
    // so "2 4" is still the second of two.
    const Case cases[] = {
        {"plain", "a.bmp\r\n0 2\r\n1 5 9\r\n2 4\r\n", {{{1, 5, 9}, {2, 4}}}},
        {"blank before a line end joins the next line",
         "a.bmp\r\n0 2\r\n1 5 \r\n9\r\n2 4\r\n",
         {{{1, 5, 9}, {2, 4}}}},
        {"a line feed alone ends nothing", "a.bmp\r\n0 1\r\n1 5\n9\r\n", {{{1, 5, 9}}}},
        {"empty lines before a record are skipped",
         "\r\n\r\na.bmp\r\n7 1\r\n3 4\r\nb.bmp\r\n0 1\r\n5 6\r\n",
         {{{3, 4}}, {{5, 6}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto records = forge::ParseFontsDat(c.text);
        // Both lists are indexed together below, so their lengths must agree first.
        ASSERT_EQ(records.size(), c.rows.size());
        for (size_t f = 0; f < records.size(); ++f) EXPECT_EQ(records[f].rows, c.rows[f]);
    }
    // Rows of 37 and 17 numbers: "Z" (36) spans entries 36-37 of row 1, ":" (37) entries 38-39.
    forge::FontRecord record;
    record.file = "x.bmp";
    record.rows.resize(2);
    // The edges 0, 10, up to 360 enclose glyphs 1 to 36; the next row's edges 1, 11, up to 161
    // enclose 37 to 52. The offset of 1 shows which row a result came from.
    for (int i = 0; i < 37; ++i) record.rows[0].push_back(i * 10);
    for (int i = 0; i < 17; ++i) record.rows[1].push_back(i * 10 + 1);
    // Two rows share the bitmap's 20 pixels, so each is 10 high and the second starts at 10.
    const forge::BitmapFont font(record, Image(400, 20, kWhite));
    // The small letter must find the capital's glyph, the last of the first row, from 350 to 360.
    const auto z = font.Glyph(forge::BitmapFont::GlyphNumber('z'));
    const auto colon = font.Glyph(forge::BitmapFont::GlyphNumber(':'));
    ASSERT_TRUE(z && colon);
    EXPECT_EQ(z->left, 350);
    EXPECT_EQ(z->right, 360);
    EXPECT_EQ(z->top, 0);
    EXPECT_EQ(colon->left, 1);
    EXPECT_EQ(colon->top, 10);
    // Each letter is 10 wide; the blank and "#" count 20 each, which makes 60.
    EXPECT_EQ(font.TextWidth("a b#"), 10 + 20 + 10 + 20);
}

// Maps each file's path below root, with forward slashes, to its bytes. The map sorts by path, so
// two trees compare equal whatever order the folders are walked in.
std::map<std::string, std::string> Tree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).generic_string()] = ReadAll(entry.path());
    return files;
}

// Gives each test its own scratch folder, cleared before and removed after, so that forging never
// writes into the build's files.
class ForgeGraphicsRuns : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process number keeps tests that run side by side in separate processes out of each
        // other's folder; what an earlier process with the same number left is removed first.
        root_ = fs::temp_directory_path() / ("forge_graphics_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    // Only names the output folder without creating it, which lets a test put something else in
    // its place.
    forge::Options In(const std::string& name) const {
        forge::Options o;
        o.out = root_ / name;
        o.pictures = QUILLANE_PICTURE_DIR;
        o.sources = QUILLANE_CONTENT_DIR;
        return o;
    }
    fs::path root_;
};

TEST_F(ForgeGraphicsRuns, ForgingTwiceGivesIdenticalBytesAndTheBuiltFiles) {
    ASSERT_EQ(forge::ForgeGraphics(In("a")), 0);
    ASSERT_EQ(forge::ForgeGraphics(In("b")), 0);
    const auto a = Tree(root_ / "a"), b = Tree(root_ / "b");
    EXPECT_EQ(a.size(), 29u + 6u + 5u + 1u + 7u + 1u);  // the table, characters and five screens, four fonts
    // and fonts.dat, the window icon, the desktop icons and the Windows icon
    EXPECT_TRUE(a == b);
    // Only forged files are compared, so the game folder may hold others besides them.
    for (const auto& [name, bytes] : a)
        EXPECT_EQ(bytes, ReadAll(kGame / name)) << name << " differs from the build";
}

TEST(ForgeGraphics, IconsHaveTheirSizesWithTransparentCornersAndTheTrainInside) {
    const auto window = forge::ReadBmp(kGame / "Data/icon.bmp", nullptr);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->image.width, 64);
    ASSERT_EQ(window->image.height, 64);
    // Opposite corners must be the key and the centre must not, which tells a shaped icon from a
    // filled square or an empty one.
    EXPECT_EQ(window->image.At(0, 0), kMagenta);
    EXPECT_EQ(window->image.At(63, 63), kMagenta);
    EXPECT_NE(window->image.At(32, 32), kMagenta);
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string n = std::to_string(size);
        const fs::path file = kGame / "icons/hicolor" / (n + "x" + n) / "apps/quillane.png";
        SCOPED_TRACE(file.string());
        cairo_surface_t* s = cairo_image_surface_create_from_png(file.string().c_str());
        // Cairo returns a surface even when reading fails, with the error in its status, so this
        // must hold before the data is touched.
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_width(s), size);
        EXPECT_EQ(cairo_image_surface_get_height(s), size);
        const unsigned char* data = cairo_image_surface_get_data(s);
        // Rows are stepped by Cairo's stride, which may be larger than four bytes times the width.
        const int stride = cairo_image_surface_get_stride(s);
        auto alpha = [&](int x, int y) { return data[y * stride + x * 4 + 3]; };
        EXPECT_EQ(alpha(0, 0), 0);
        EXPECT_EQ(alpha(size - 1, size - 1), 0);
        EXPECT_EQ(alpha(size / 2, size / 2), 255);
        // The train's red body fills the middle.
        int red = 0;
        // The middle third each way: at size 48 that is 16 to 31, or 256 pixels, of which more
        // than 48 * 48 / 144 = 16 must be red.
        for (int y = size / 3; y < size * 2 / 3; ++y)
            for (int x = size / 3; x < size * 2 / 3; ++x) {
                const unsigned char* p = data + y * stride + x * 4;  // B, G, R, A
                red += p[2] > p[1] + 100 && p[2] > p[0] + 120;
            }
        EXPECT_GT(red, size * size / 144);  // a sixteenth of the middle ninth at least
        cairo_surface_destroy(s);
    }
}

// The Windows icon holds every desktop size: the largest as the very PNG, the others as bitmaps with the
// same pixels (premultiplied here as Cairo premultiplies a PNG it reads) and a mask of the clear ones.
TEST(ForgeGraphics, TheWindowsIconHoldsTheDesktopIconsAtEverySize) {
    const std::string ico = ReadAll(kGame / "icons/quillane.ico");
    const std::vector<int> sizes = {16, 24, 32, 48, 64, 128, 256};
    // A header of 6 bytes and 16 for each of the seven entries make 118; a missing or short file
    // stops here, before the fields are read.
    ASSERT_GE(ico.size(), 6 + 16 * sizes.size());
    ASSERT_EQ(U16(ico, 0), 0u);
    ASSERT_EQ(U16(ico, 2), 1u);  // an icon, not a cursor
    ASSERT_EQ(U16(ico, 4), sizes.size());
    // Where the next image has to start; it moves past each image in turn and must finish at the
    // file's end.
    size_t end = 6 + 16 * sizes.size();
    for (size_t i = 0; i < sizes.size(); ++i) {
        const int s = sizes[i];
        const std::string n = std::to_string(s);
        const fs::path png = kGame / "icons/hicolor" / (n + "x" + n) / "apps/quillane.png";
        SCOPED_TRACE(png.string());
        const size_t entry = 6 + 16 * i, length = U32(ico, entry + 8), at = U32(ico, entry + 12);
        // Width and height have one byte each in the directory, so 256 is written as 0.
        EXPECT_EQ(static_cast<uint8_t>(ico[entry]), s % 256);
        EXPECT_EQ(static_cast<uint8_t>(ico[entry + 1]), s % 256);
        EXPECT_EQ(U16(ico, entry + 6), 32u);
        ASSERT_EQ(at, end);  // the images follow each other in the directory's order
        // Checked before the image is cut out, since substr would quietly shorten a piece that
        // runs past the end.
        ASSERT_LE(at + length, ico.size());
        end = at + length;
        const std::string image = ico.substr(at, length);
        if (s == 256) {
            EXPECT_TRUE(image == ReadAll(png));
            continue;
        }
        // The mask has one bit a pixel with rows padded to four bytes: 24 pixels take 4 bytes a
        // row, 48 take 8.
        const int maskStride = (s + 31) / 32 * 4;
        // Header, four bytes a pixel, then the mask: at size 16, 40 + 1024 + 64 = 1128 bytes.
        ASSERT_EQ(length, 40u + s * s * 4 + maskStride * s);
        EXPECT_EQ(U32(image, 0), 40u);
        EXPECT_EQ(U32(image, 4), static_cast<uint32_t>(s));
        // An icon's bitmap header counts the rows of colour and of mask together, hence twice the
        // height.
        EXPECT_EQ(U32(image, 8), static_cast<uint32_t>(2 * s));
        EXPECT_EQ(U16(image, 14), 32u);
        cairo_surface_t* surface = cairo_image_surface_create_from_png(png.string().c_str());
        ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        // Rounds c * a / 255 without a division. For c = 200 and a = 128, t is 25728, and (100 +
        // 25728) >> 8 gives 100. It has to round exactly as Cairo does, because the bytes are
        // compared for equality.
        auto premultiplied = [](uint32_t c, uint32_t a) {
            const uint32_t t = c * a + 0x80;
            return ((t >> 8) + t) >> 8;
        };
        int wrong = 0, wrongMask = 0;
        for (int y = 0; y < s; ++y)
            for (int x = 0; x < s; ++x) {
                // The top row of the picture is stored last: at size 16 the pixel 0, 0 lies at 40
                // + 240 * 4 = 1000.
                const size_t p = 40 + (static_cast<size_t>(s - 1 - y) * s + x) * 4;  // bottom-up BGRA
                const uint32_t a = static_cast<uint8_t>(image[p + 3]);
                for (int c = 0; c < 3; ++c)
                    wrong +=
                        premultiplied(static_cast<uint8_t>(image[p + c]), a) != data[y * stride + x * 4 + c];
                wrong += a != data[y * stride + x * 4 + 3];
                // The mask follows the colours and is bottom-up as well. The leftmost pixel of a
                // byte is its highest bit, so x = 10 is in byte 1, shifted down by 5.
                const size_t m = 40 + static_cast<size_t>(s) * s * 4 + (s - 1 - y) * maskStride + x / 8;
                // A mask bit must be set exactly where alpha is 0; a half-clear pixel has its bit
                // unset.
                wrongMask += ((static_cast<uint8_t>(image[m]) >> (7 - x % 8) & 1) != 0) != (a == 0);
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(wrongMask, 0);
        cairo_surface_destroy(surface);
    }
    // Nothing may follow the last image.
    EXPECT_EQ(end, ico.size());
}

TEST_F(ForgeGraphicsRuns, AFolderThatCannotBeWrittenIsReported) {
    const forge::Options options = In("blocked");
    // The temporary stream closes at the end of the statement, so the plain file is in place under
    // the output folder's name before forging begins.
    std::ofstream(options.out) << "a file where the folder should be";
    EXPECT_NE(forge::ForgeGraphics(options), 0);
}

TEST_F(ForgeGraphicsRuns, ContactSheetsShowTheBuiltFiles) {
    forge::Options options = In("unused");
    // The sheets are drawn from the build's own files, while the pictures themselves go to the
    // scratch folder given as the second argument.
    options.out = kGame;
    ASSERT_EQ(forge::WriteContactSheets(options, root_ / "sheets"), 0);
    // A PNG's signature has the letters PNG after its first byte, hence the three characters from
    // 1.
    for (const char* sheet :
         {"sprites.png", "characters.png", "screens.png", "menus.png", "fonts.png", "pictures.png"})
        EXPECT_EQ(ReadAll(root_ / "sheets" / sheet).substr(1, 3), "PNG") << sheet;
}

}  // namespace
