// The bitmap fonts: glyph lookup across rows, text widths, opaque and blended drawing, fonts.dat checks
// and the restore of lost font surfaces.
#include <gtest/gtest.h>

#include "fixture.h"
#include "presentation/font.h"
#include "shell/startup.h"

namespace quillane::test {
namespace {

// Checks the bitmap fonts from fonts.dat to the screen: how a character becomes a glyph number, a
// boundary entry and a rectangle, how widths add up, and how the two ways of drawing place the
// pixels. The fixture loads the four default fonts and blackens the back surface, so a pixel of 0
// means untouched or transparent. Alpha 255 takes the keyed copy and lower values take the blend,
// which is why several tests write the same text both ways. The second half gives LoadFonts a
// damaged fonts.dat per case and expects one exact line in Debug.txt.
class FontTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteArtwork();
        StartPresentation(t.game);
        t.game.FDDSBack->Fill(nullptr, 0);
    }
    // The pixel the back surface holds.
    uint16_t Back(int32_t x, int32_t y) const { return t.game.FDDSBack->Pixel(x, y); }

    ScratchFolder folder;
    TestGame t;
};

TEST_F(FontTest, GlyphsOfLaterRowsSkipOneBoundaryPerEarlierRow) {
    const std::vector<FontSpec> fonts = DefaultFonts();
    // Font 0: rows of 37 and 17 boundaries. "Z" is glyph 36, the last of row 1; ":" the first of row 2.
    EXPECT_EQ(BoundaryEntry(t.game, GlyphNumber('Z'), 0), 36);
    // Entries count boundaries from 1 across the rows. A row of 37 boundaries holds 36 glyphs,
    // because each glyph lies between two of them, so glyph 37 opens row 2 at entry 37 + 1 = 38.
    EXPECT_EQ(BoundaryEntry(t.game, GlyphNumber(':'), 0), 38);
    const platform::Rect colon = GlyphRect(t.game, GlyphNumber(':'), 0);
    EXPECT_EQ(colon.left, fonts[0].rows[1][0]);
    EXPECT_EQ(colon.right, fonts[0].rows[1][1]);
    // The rows share the bitmap's height equally: 40 pixels in two rows are 20 each.
    EXPECT_EQ(colon.top, 20);
    EXPECT_EQ(colon.bottom, 40);
    // Font 2: a middle row of one boundary holds no glyph and does not shift the numbering after it.
    EXPECT_EQ(BoundaryEntry(t.game, GlyphNumber(':'), 2), 39);
    // The last row's 17 boundaries hold 16 glyphs, from ":" to ".", so the dot lies between the
    // last two. Glyphs number 36 + 0 + 16 = 52.
    const platform::Rect dot = GlyphRect(t.game, GlyphNumber('.'), 2);
    EXPECT_EQ(dot.left, fonts[2].rows[2][15]);
    EXPECT_EQ(dot.right, fonts[2].rows[2][16]);
    EXPECT_EQ(dot.top, 40);
    // Font 1: everything in one row.
    EXPECT_EQ(BoundaryEntry(t.game, GlyphNumber('.'), 1), 52);
}

TEST_F(FontTest, WidthsCountGlyphsAndTwentyForEachGap) {
    const int32_t a = TextWidth(t.game, "A", 0), b = TextWidth(t.game, "B", 0);
    EXPECT_GT(a, 0);
    EXPECT_EQ(TextWidth(t.game, "a b", 0), a + 20 + b);
    // None of these four has a glyph, so each advances 20 like a space: 4 * 20 = 80.
    EXPECT_EQ(TextWidth(t.game, "#%*;", 0), 80);
    EXPECT_EQ(TextWidth(t.game, "", 3), 0);
    EXPECT_EQ(TextWidth(t.game, "Hello, World!", 1), TextWidth(t.game, "HELLO, WORLD!", 1));
    // These signs do have glyphs, so their own widths add up instead of 20 each. The numbers are
    // written out to pin the order of the glyphs.
    EXPECT_EQ(TextWidth(t.game, "|$@", 2), GlyphRect(t.game, 47, 2).Width() +
                                               GlyphRect(t.game, 51, 2).Width() +
                                               GlyphRect(t.game, 50, 2).Width());
}

// The keyed copy puts glyph column c at pen + c; the blend puts bitmap column left - 1 + c at
// pen - 1 + c, so it sits one pixel further left and shows the column before the cell.
TEST_F(FontTest, BlendedTextSitsOnePixelLeftOfOpaqueText) {
    const platform::Rect r = GlyphRect(t.game, GlyphNumber('K'), 0);
    const int32_t x = 100, y = 50;
    WriteText(t.game, x, y, "K", 0, 255);
    int32_t mismatches = 0;
    for (int32_t l = 0; l < r.Height(); ++l)
        for (int32_t c = 0; c < r.Width(); ++c) {
            const Rgb s = FontPixel(r.left + c, r.top + l);
            // White is the key, so the black background shows through there.
            const uint16_t want = s.r == 255 ? 0 : To565(s);
            if (Back(x + c, y + l) != want) ++mismatches;
        }
    EXPECT_EQ(mismatches, 0);
    // The columns just left and right of the cell stay black: the keyed copy keeps to the cell's
    // width.
    EXPECT_EQ(Back(x - 1, y), 0);
    EXPECT_EQ(Back(x + r.Width(), y + 3), 0);

    // Clears the first K, which would otherwise be the background of the blend.
    t.game.FDDSBack->Fill(nullptr, 0);
    WriteText(t.game, x, y, "K", 0, 128);
    mismatches = 0;
    for (int32_t l = 0; l < r.Height(); ++l)
        for (int32_t c = 0; c < r.Width(); ++c) {
            // What shifts is the window, not the picture: bitmap column left still lands on x, as
            // in the opaque copy. The blend starts one column earlier, at x - 1, and ends one
            // earlier.
            const uint16_t s = To565(FontPixel(r.left - 1 + c, r.top + l));
            const uint16_t want = s == 0xFFFF ? 0 : platform::BlendPixel(s, 0, 128, {11, 63});
            if (Back(x - 1 + c, y + l) != want) ++mismatches;
        }
    EXPECT_EQ(mismatches, 0);
    // The glyph's own last column is therefore missing from the blended text, and the screen
    // column where the opaque copy put it stays black.
    for (int32_t l = 0; l < r.Height(); ++l) EXPECT_EQ(Back(x + r.Width() - 1, y + l), 0);
}

TEST_F(FontTest, AlphaZeroLeavesTheScreenAndAlpha254ComesWithinOneStep) {
    t.game.FDDSBack->Fill(nullptr, 0x4208);
    WriteText(t.game, 40, 40, "QUILLANE 1234", 0, 0);
    // Sampling is enough here: the text covers rows 40 to 59, and steps of 7 hit rows 42, 49 and
    // 56.
    for (int32_t y = 0; y < 600; y += 7)
        for (int32_t x = 0; x < 800; x += 3) ASSERT_EQ(Back(x, y), 0x4208);

    t.game.FDDSBack->Fill(nullptr, 0);
    // 254 is the highest alpha below the keyed copy. Over black a full red gives floor(31 * 254 /
    // 256) = 30 and a full green floor(63 * 254 / 256) = 62, one step short each.
    WriteText(t.game, 40, 40, "W", 0, 254);
    const platform::Rect r = GlyphRect(t.game, GlyphNumber('W'), 0);
    int32_t checked = 0;
    for (int32_t l = 0; l < r.Height(); ++l)
        for (int32_t c = 0; c < r.Width(); ++c) {
            const uint16_t s = To565(FontPixel(r.left - 1 + c, r.top + l));
            // Keyed pixels are left out, since the background shows there and no comparison holds.
            if (s == 0xFFFF) continue;
            // Text written at 40 starts at screen column 39, one to the left, as blended text
            // does.
            const uint16_t d = Back(39 + c, 40 + l);
            EXPECT_LE((s >> 11) - (d >> 11), 1);
            EXPECT_LE(((s >> 5) & 63) - ((d >> 5) & 63), 1);
            EXPECT_LE((s & 31) - (d & 31), 1);
            EXPECT_GE(d >> 11, (s >> 11) - 1);
            ++checked;
        }
    // Without this the loop would also pass if every pixel had been skipped as key.
    EXPECT_GT(checked, 0);
}

TEST_F(FontTest, LowerCaseDrawsLikeCapitalsAndUnknownCharactersOnlyAdvance) {
    WriteText(t.game, 10, 10, "quill #7", 1, 255);
    WriteText(t.game, 10, 100, "QUILL %7", 1, 140);
    // Keeps the whole screen, with an opaque and a blended line on it, to compare with the same
    // text written in the other case.
    const std::vector<uint16_t> lower(t.game.FDDSBack->Pixels(), t.game.FDDSBack->Pixels() + 800 * 600);
    t.game.FDDSBack->Fill(nullptr, 0);
    WriteText(t.game, 10, 10, "QUILL", 1, 255);
    // "#" and " " advance the same 20 pixels, so the 7 lands 20 pixels further right.
    WriteText(t.game, 10 + TextWidth(t.game, "QUILL ", 1) + 20, 10, "7", 1, 255);
    // "%" and ";" both lack a glyph and advance alike, so the 7 falls in the same place.
    WriteText(t.game, 10, 100, "quill ;7", 1, 140);
    EXPECT_TRUE(std::equal(lower.begin(), lower.end(), t.game.FDDSBack->Pixels()));
}

// Blended text is clipped to the surface; the column left of a glyph at bitmap column 0 is transparent.
TEST_F(FontTest, BlendedTextIsClippedAndColumnZeroGlyphsReadNothingToTheirLeft) {
    WriteText(t.game, -5, -7, "WWWW", 3, 200);
    // Rows of this font are 15 pixels high (30 in two rows), so text at 590 would reach 605 and is
    // cut at 600.
    WriteText(t.game, 780, 590, "WWWW", 3, 200);
    WriteText(t.game, 0, 300, "0", 3, 200);
    // The checks below rest on these two glyphs starting at bitmap column 0, where the blend's
    // extra column would be -1.
    ASSERT_EQ(GlyphRect(t.game, GlyphNumber('0'), 3).left, 0);
    ASSERT_EQ(GlyphRect(t.game, GlyphNumber(':'), 3).left, 0);
    // The extra column falls on screen column 400. It has no bitmap pixel behind it, so that
    // column must stay black.
    WriteText(t.game, 401, 300, ":", 3, 200);
    for (int32_t l = 0; l < 15; ++l) EXPECT_EQ(Back(400, 300 + l), 0);
    // Glyph "0" at x 0 would need column -1 of the screen: nothing is written outside, column 0 is.
    int32_t drawn = 0;
    for (int32_t l = 0; l < 15; ++l) drawn += Back(0, 300 + l) != 0;
    EXPECT_GT(drawn, 0);
    // The cut text still reaches the very last pixel, so clipping takes off no more than it must.
    EXPECT_NE(Back(799, 599), 0);
}

TEST_F(FontTest, RestoreReloadsOnlyLostFonts) {
    // Both files turn blue at their old sizes, but just font 2, panel.bmp, is marked lost. Font 3
    // is the control.
    WriteBitmap("Data\\Fonts\\panel.bmp", 300, 60, [](int32_t, int32_t) { return Rgb{0, 0, 255}; });
    WriteBitmap("Data\\Fonts\\small.bmp", 300, 30, [](int32_t, int32_t) { return Rgb{0, 0, 255}; });
    t.game.Fonts[2].surface->MarkLost();
    EXPECT_EQ(RestoreFonts(t.game), platform::DD_OK);
    EXPECT_FALSE(t.game.Fonts[2].surface->IsLost());
    EXPECT_EQ(t.game.Fonts[2].surface->Pixel(5, 5), 0x001F);
    // The reload must leave the white key in place, or the font's background would be drawn.
    EXPECT_EQ(t.game.Fonts[2].surface->ColorKey(), 0xFFFF);
    EXPECT_NE(t.game.Fonts[3].surface->Pixel(5, 5), 0x001F);
}

// fonts.dat faults: each case changes the fixture and names the one line Debug.txt must hold.
struct FontsDatCase {
    const char* name;
    // Works on the test's own copy of the default fonts, so a case can spoil it without touching
    // the others.
    std::function<std::string(std::vector<FontSpec>&)> make;  // edits the fonts, returns fonts.dat
    const char* line;
};

// Lets a failure name its case; the function object inside has no readable form.
void PrintTo(const FontsDatCase& c, std::ostream* os) {
    *os << c.name;
}

class FontsDatFault : public ::testing::TestWithParam<FontsDatCase> {};

TEST_P(FontsDatFault, EndsStartupNamingFileFontAndFault) {
    ScratchFolder folder;
    std::vector<FontSpec> fonts = DefaultFonts();
    // The bitmaps are written from the unspoiled fonts, before the case edits them. They load
    // properly, and the fault in fonts.dat is what ends start-up.
    for (const FontSpec& f : fonts) WriteBitmap("Data\\Fonts\\" + f.file, f.width, f.height, FontPixel);
    WriteGameFile("Data\\Fonts\\fonts.dat", GetParam().make(fonts));
    TestGame t;
    ::testing::internal::CaptureStderr();
    // LoadFonts is called on its own, without the rest of start-up, so the exception arrives here
    // instead of becoming RunGame's exit code.
    EXPECT_THROW(LoadFonts(t.game), StartupAborted);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(testing::ReadFile("Debug.txt"), std::string(GetParam().line) + "\r\n")
        << "a format fault says what is wrong, nothing more";
}

// Gives from, from + step and so on; the last value is from + (n - 1) * step.
std::vector<int32_t> Rising(int32_t n, int32_t from, int32_t step) {
    std::vector<int32_t> row;
    row.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) row.push_back(from + i * step);
    return row;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FontsDatFault,
    ::testing::Values(
        FontsDatCase{"ThreeFonts",
                     [](std::vector<FontSpec>& f) {
                         f.pop_back();
                         return FontsDat(f);
                     },
                     "Data\\Fonts\\fonts.dat: 3 fonts, 4 needed"},
        FontsDatCase{"FiveFonts",
                     [](std::vector<FontSpec>& f) {
                         f.push_back(f[0]);
                         return FontsDat(f);
                     },
                     "Data\\Fonts\\fonts.dat: line 22 begins a fifth font, 4 are read"},
        FontsDatCase{"NoRows",
                     [](std::vector<FontSpec>& f) {
                         f[1].rows.clear();
                         return FontsDat(f);
                     },
                     "Data\\Fonts\\fonts.dat font 1 (menu.bmp): row count 0, at least 1 needed"},
        FontsDatCase{"FiftyOneGlyphs",
                     [](std::vector<FontSpec>& f) {
                         // The last row drops to 16 boundaries and 15 glyphs: 36 + 0 + 15 = 51.
                         f[2].rows[2].pop_back();
                         return FontsDat(f);
                     },
                     "Data\\Fonts\\fonts.dat font 2 (panel.bmp): 51 glyphs, at least 52 needed"},
        FontsDatCase{"SixtyBoundaries",
                     [](std::vector<FontSpec>& f) {
                         // One boundary over the limit and otherwise valid: the row rises, ends at
                         // 295 inside the 300 pixels and holds 59 glyphs.
                         f[1].rows = {Rising(60, 0, 5)};
                         return FontsDat(f);
                     },
                     "Data\\Fonts\\fonts.dat font 1 (menu.bmp): more than 59 boundaries"},
        FontsDatCase{"Falling",
                     [](std::vector<FontSpec>& f) {
                         // Swapping two neighbours makes the second smaller than the first, while
                         // the number of boundaries stays right.
                         std::swap(f[0].rows[0][10], f[0].rows[0][11]);
                         return FontsDat(f);
                     },
                     "Data\\Fonts\\fonts.dat font 0 (big.bmp): boundaries of row 1 do not rise at 61"},
        FontsDatCase{"PastTheRightEdge",
                     [](std::vector<FontSpec>& f) {
                         // The row keeps its 17 boundaries, so the glyph count still holds. The
                         // values run to 312, and the message names the first one outside: 200 +
                         // 15 * 7 = 305.
                         f[3].rows[1] = Rising(17, 200, 7);
                         return FontsDat(f);
                     },
                     "Data\\Fonts\\fonts.dat font 3 (small.bmp): boundary 305 of row 2 lies outside the "
                     "bitmap, which is 300 pixels wide"},
        // A blank before a row's line end pulls the next row's numbers into it; they fall back to the left.
        FontsDatCase{"BlankBeforeLineEnd",
                     [](std::vector<FontSpec>& f) {
                         std::string text = FontsDat(f);
                         // The 5 is the length of "7 2" with its line end, so the search starts at
                         // the first row and finds where that row ends.
                         const size_t first_row_end = text.find("\r\n", text.find("7 2\r\n") + 5);
                         return text.insert(first_row_end, " ");
                     },
                     "Data\\Fonts\\fonts.dat font 0 (big.bmp): boundaries of row 1 do not rise at 3"},
        FontsDatCase{"MoreRowsThanPixels",
                     [](std::vector<FontSpec>& f) {
                         // 30 pixels over 31 rows leave less than one pixel a row. The 62
                         // boundaries and 31 glyphs break other rules too, so the row check has to
                         // come before those.
                         f[3].rows.assign(31, {0, 1});
                         return FontsDat(f);
                     },
                     "Data\\Fonts\\fonts.dat font 3 (small.bmp): 31 rows do not fit a bitmap 30 pixels high"},
        FontsDatCase{"NotANumber",
                     [](std::vector<FontSpec>& f) {
                         std::string text = FontsDat(f);
                         return text.replace(text.find(" 12 "), 4, " 1x ");
                     },
                     "Data\\Fonts\\fonts.dat font 1 (menu.bmp): row 1: line 9 holds something that is not a "
                     "number"},
        FontsDatCase{
            "RowCountMissing",
            [](std::vector<FontSpec>& f) {
                std::string text = FontsDat(f);
                // "small.bmp" is 9 characters and its line end 2, so the file stops right after
                // the last font's name line.
                return text.substr(0, text.rfind("small.bmp") + 11);
            },
            "Data\\Fonts\\fonts.dat font 3 (small.bmp): line 18 lacks the two numbers after the name"},
        FontsDatCase{"FileCutInsideRows",
                     [](std::vector<FontSpec>& f) {
                         std::string text = FontsDat(f);
                         // Starting 3 from the end steps over the final line end and finds the one
                         // before it. Cutting behind that one removes the last row whole and
                         // leaves the row count promising two.
                         return text.substr(0, text.rfind("\r\n", text.size() - 3) + 2);
                     },
                     "Data\\Fonts\\fonts.dat font 3 (small.bmp): row 2 has no boundaries"}),
    [](const ::testing::TestParamInfo<FontsDatCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillane::test
