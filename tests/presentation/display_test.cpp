// The display's start-up, its failure texts, colour keys, the sprite table and the restore path.
#include <gtest/gtest.h>

#include <filesystem>

#include "fixture.h"
#include "presentation/bitmaps.h"
#include "presentation/display.h"
#include "presentation/font.h"
#include "presentation/pictures.h"
#include "shell/run.h"
#include "shell/startup.h"

namespace quillane::test {
namespace {

namespace fs = std::filesystem;

// Runs start-up, drawing set-up and the restore path against a headless display and real bitmap
// files, then compares surfaces with the fixture's pattern functions. Tests that need files first
// make a scratch folder current and write the artwork there, because the game opens its files by
// relative name; after that StartPresentation loads the surfaces, or RunGame goes through a whole
// run. Failures come from taking away or spoiling one file, or from a result set on the display,
// and show up in Debug.txt or a returned code. Losses come from MarkLost and lose_next_present,
// and the display's counters tell what followed.
TEST(DisplayStartup, CreatesSurfacesWithKeysAndPixelLayout) {
    ScratchFolder folder;
    WriteArtwork();
    TestGame t;
    StartPresentation(t.game);
    Game& g = t.game;
    EXPECT_EQ(g.FDDSBack->Width(), 800);
    EXPECT_EQ(g.FDDSBack->Height(), 600);
    EXPECT_EQ(g.FDDSPicture->Width(), 688);
    EXPECT_EQ(g.FDDSField->Height(), 512);
    EXPECT_EQ(g.FDDSBackground->Width(), 240);
    EXPECT_EQ(g.PixelGreenMax, 63);
    EXPECT_EQ(g.PixelRedShift, 11);
    ASSERT_TRUE(g.FDDSFrame->HasColorKey());
    // Magenta in 5-6-5: red 31 << 11 gives 0xF800 and blue 31 gives 0x001F. The character and font
    // surfaces below are keyed on white instead.
    EXPECT_EQ(g.FDDSFrame->ColorKey(), 0xF81F);
    EXPECT_EQ(g.FDDSCharacters->ColorKey(), 0xFFFF);
    EXPECT_EQ(g.Fonts[2].surface->ColorKey(), 0xFFFF);
    // Bitmap numbers start at 1 and the table at 0, so index 26 is bitmap 27.
    EXPECT_EQ(g.SpriteBitmaps[26].surface->ColorKey(), 0xF81F);
}

// Frame sizes come from whole columns and rows; the leftover pixels belong to no frame.
TEST(DisplayStartup, SpriteTableFramesFromOddBitmapSizes) {
    ScratchFolder folder;
    WriteArtwork();
    TestGame t;
    StartPresentation(t.game);
    struct Case {
        int32_t n, columns, rows, delay;
    };
    // Each case gives the bitmap number, its columns and rows, and its delay.
    for (const Case c : {Case{1, 11, 1, 7}, Case{4, 11, 1, 5}, Case{11, 4, 4, 10}, Case{19, 11, 4, 6},
                         Case{21, 11, 4, 6}, Case{28, 8, 2, 4}, Case{29, 1, 1, 10}}) {
        SCOPED_TRACE(c.n);
        const SpriteBitmap& b = t.game.SpriteBitmaps[c.n - 1];
        EXPECT_EQ(b.Columns, c.columns);
        EXPECT_EQ(b.Rows, c.rows);
        EXPECT_EQ(b.Delay, c.delay);
        // Ties the table to the real bitmap: were the leftover pixels counted into the frames, the
        // frame size below would not match.
        EXPECT_EQ(b.surface->Width(), c.columns * SpriteFrameWidth(c.n) + SpriteLeftoverX(c.n));
        EXPECT_EQ(b.FrameWidth, SpriteFrameWidth(c.n));
        EXPECT_EQ(b.FrameHeight, SpriteFrameHeight(c.n));
    }
    EXPECT_EQ(t.game.CharacterStrips[6].X, 0);
    EXPECT_EQ(t.game.CharacterStrips[6].Y, 111);
    EXPECT_EQ(t.game.CharacterStrips[6].FrameWidth, 25);
    EXPECT_EQ(t.game.CharacterStrips[6].Frames, 8);
}

TEST(ColorKeys, MatchLeavesTheCornerPixelAndLostSurfacesRefuseKeys) {
    platform::Surface s(4, 3);
    s.SetPixel(0, 0, 0x1234);
    EXPECT_EQ(MatchSurfaceColor(s, platform::RGB(255, 0, 255)), 0xF81Fu);
    EXPECT_EQ(MatchSurfaceColor(s, platform::RGB(255, 255, 255)), 0xFFFFu);
    // A colour between two 5-bit steps takes the value the pixel format makes of it.
    EXPECT_EQ(MatchSurfaceColor(s, platform::RGB(15, 7, 255)), platform::Pack565(15, 7, 255));
    // After three matches the corner still holds its own value, so nothing written there while
    // matching may stay behind.
    EXPECT_EQ(s.Pixel(0, 0), 0x1234);
    // Without a colour to match, the answer is the corner pixel as it stands, here 0x1234.
    EXPECT_EQ(MatchSurfaceColor(s, platform::kInvalidColor), 0x1234u);
    s.MarkLost();
    // A lost surface has no pixel to read, so the caller gets kInvalidColor and must not take it
    // for a key.
    EXPECT_EQ(MatchSurfaceColor(s, platform::RGB(1, 2, 3)), platform::kInvalidColor);
    // The loss is reported and the surface stays unkeyed, rather than keyed on a colour that could
    // not be matched.
    EXPECT_EQ(DDSetColorKey(s, platform::RGB(255, 0, 255)), platform::DDERR_SURFACELOST);
    EXPECT_FALSE(s.HasColorKey());
}

// One case per start-up failure: the file to take away (or break) and the one line Debug.txt holds.
struct FailureCase {
    const char* name;
    // Null leaves the artwork complete, for the case where the display itself refuses.
    const char* remove;  // file to delete, or null
    platform::HResult open_result;
    // Held without its line end; the test adds the CR LF.
    const char* line;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailureCase. Without it a failure prints the struct's raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class ArtworkStartupFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ArtworkStartupFailure, WritesTheExactDebugLine) {
    const FailureCase& c = GetParam();
    ScratchFolder folder;
    WriteArtwork();
    // One file goes after the full set is written, so everything loaded before it succeeds and the
    // failure is the one under test.
    if (c.remove) fs::remove(DiskPath(c.remove));
    TestGame t;
    t.display.open_result = c.open_result;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunGame(t.game, nullptr), 1);
    ::testing::internal::GetCapturedStderr();
    // The whole file is compared, so a second line from a later step would fail the test as well.
    EXPECT_EQ(testing::ReadFile("Debug.txt"), std::string(c.line) + "\r\n");
    // Whatever start-up created is released again.
    EXPECT_FALSE(t.game.FDDSBack);
    // These checks weigh most in the LastSprite case, where the back surface, the fonts and the
    // earlier sprites exist by the time start-up gives up.
    EXPECT_FALSE(t.game.SpriteBitmaps[0].surface);
    EXPECT_FALSE(t.game.Fonts[0].surface);
}

// The case names become part of the test names, so they must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArtworkStartupFailure,
    ::testing::Values(FailureCase{"ModeRefused", nullptr, platform::DDERR_UNSUPPORTEDMODE,
                                  "InitDD: DirectDraw does not support the requested mode."},
                      FailureCase{"Frame", "Data\\Game\\gamefield.bmp", platform::DD_OK,
                                  "DDLoadBitMap gamefield.bmp: Can't load a surface"},
                      FailureCase{"Characters", "Data\\characters.bmp", platform::DD_OK,
                                  "DDLoadBitMap characters.bmp: Can't load a surface"},
                      FailureCase{"Background", "Data\\Game\\bg.bmp", platform::DD_OK,
                                  "DDLoadBitMap Data\\Game\\bg.bmp: Can't load a surface"},
                      FailureCase{"FontsFile", "Data\\Fonts\\fonts.dat", platform::DD_OK,
                                  "Data\\Fonts\\fonts.dat: cannot be read"},
                      FailureCase{"FontBitmap", "Data\\Fonts\\panel.bmp", platform::DD_OK,
                                  "DDLoadBitMapEX panel.bmp: Can't load a surface"},
                      FailureCase{"FirstSprite", "Data\\Bonuses\\scores.bmp", platform::DD_OK,
                                  "DDLoadBitMapEX Data\\Bonuses\\scores.bmp: Can't load a surface"},
                      FailureCase{"LastSprite", "Data\\Game\\tutorial.bmp", platform::DD_OK,
                                  "DDLoadBitMapEX Data\\Game\\tutorial.bmp: Can't load a surface"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// A plain TEST that shares just the suite's name: it takes no parameter and runs once. The file
// starts with the BM signature, so a check of those two bytes alone would let it through.
TEST(ArtworkStartupFailure, ABitmapThatIsNotABitmapCountsAsMissing) {
    ScratchFolder folder;
    WriteArtwork();
    WriteGameFile("Data\\Effects\\smoke.bmp", "BM not really");
    TestGame t;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunGame(t.game, nullptr), 1);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(testing::ReadFile("Debug.txt"),
              "DDLoadBitMapEX Data\\Effects\\smoke.bmp: Can't load a surface\r\n");
}

TEST(FieldBackground, RepeatsTheTileFromTheCornerAndCutsItAtTheEdges) {
    ScratchFolder folder;
    WriteArtwork();
    TestGame t;
    StartPresentation(t.game);
    for (int32_t tile : {1, 3}) {
        SCOPED_TRACE(tile);
        // Wipes the previous tile, so a pixel the builder skips counts as wrong instead of passing
        // on old contents.
        t.game.FDDSField->Fill(nullptr, 0x0841);
        BuildFieldBackground(t.game, tile);
        int32_t wrong = 0;
        // Neither side is a whole number of tiles: 688 = 8 * 80 + 48 and 512 = 6 * 80 + 32, so the
        // ninth column shows 48 pixels and the seventh row 32.
        for (int32_t y = 0; y < 512; ++y)
            for (int32_t x = 0; x < 688; ++x)
                if (t.game.FDDSField->Pixel(x, y) != To565(TilePixel(tile, x % 80, y % 80))) ++wrong;
        EXPECT_EQ(wrong, 0);
    }
}

// A lost display restores what reports itself lost, refills it from its file (or FDDSPicture from its
// resource), drops this frame and presents the next one normally.
TEST(Restore, RefillsLostSurfacesAndDropsTheFrame) {
    ScratchFolder folder;
    WriteArtwork();
    TestGame t;
    Game& g = t.game;
    StartPresentation(g);
    g.PictureNumber = 6;
    LoadNextPicture(g, g.PictureNumber);
    const std::vector<uint16_t> picture(g.FDDSPicture->Pixels(), g.FDDSPicture->Pixels() + 688 * 512);

    // New artwork on disk: only the surfaces that were lost may take it.
    const Pattern red = [](int32_t, int32_t) { return Rgb{255, 0, 0}; };
    const int32_t w5 = g.SpriteBitmaps[4].surface->Width(), h5 = g.SpriteBitmaps[4].surface->Height();
    WriteBitmap(SpriteBitmapFile(5), w5, h5, red);
    // Bitmap 6 changes on disk but is not marked lost. It is the control that shows a restore does
    // not reload everything; big.bmp does the same for the fonts.
    WriteBitmap(SpriteBitmapFile(6), g.SpriteBitmaps[5].surface->Width(),
                g.SpriteBitmaps[5].surface->Height(), red);
    WriteBitmap("Data\\Fonts\\menu.bmp", 400, 20, red);
    WriteBitmap("Data\\Fonts\\big.bmp", 300, 40, red);
    g.SpriteBitmaps[4].surface->MarkLost();
    g.Fonts[1].surface->MarkLost();
    // Spoils the picture before the loss, so the later comparison passes only if the picture was
    // really loaded again.
    g.FDDSPicture->Fill(nullptr, 0x1111);
    g.FDDSPicture->MarkLost();

    t.display.lose_next_present = true;
    // A dropped frame is no error: the caller sees DD_OK although nothing was shown.
    EXPECT_EQ(PresentFrame(g, g.PictureNumber), platform::DD_OK);
    EXPECT_EQ(t.display.restores, 1);
    EXPECT_FALSE(g.SpriteBitmaps[4].surface->IsLost());
    // The last pixel of the bitmap, so the refill must have reached the far corner.
    EXPECT_EQ(g.SpriteBitmaps[4].surface->Pixel(w5 - 1, h5 - 1), 0xF800);
    EXPECT_EQ(g.SpriteBitmaps[4].surface->ColorKey(), 0xF81F);  // the key survives the restore
    EXPECT_NE(g.SpriteBitmaps[5].surface->Pixel(1, 0), 0xF800);
    EXPECT_EQ(g.Fonts[1].surface->Pixel(0, 0), 0xF800);
    EXPECT_NE(g.Fonts[0].surface->Pixel(1, 0), 0xF800);
    EXPECT_TRUE(std::equal(picture.begin(), picture.end(), g.FDDSPicture->Pixels()));
    // One step past the 6 set above: the load here and the refill during the restore together
    // advance the number once.
    EXPECT_EQ(g.PictureNumber, 7);

    EXPECT_EQ(PresentFrame(g, g.PictureNumber), platform::DD_OK);
    // The lost present counts too: one for the dropped frame, one for this one.
    EXPECT_EQ(t.display.presents, 2);
    EXPECT_EQ(t.display.restores, 1);
}

// A whole run: start-up succeeds with the artwork, a display lost in the middle costs one frame.
TEST(Restore, ARunGoesOnAfterALostDisplay) {
    struct LoseOnce : FrameDirector {
        explicit LoseOnce(platform::HeadlessDisplay& d) : display(d) {}
        // Runs after each frame. Setting the flag at frame 3 makes the following present fail, and
        // returning false at 6 ends the run.
        bool AfterFrame(Game& g) override {
            if (g.FrameCounter == 3) display.lose_next_present = true;
            return g.FrameCounter < 6;
        }
        // A reference, so the display must outlive the director; t is declared before it for that
        // reason.
        platform::HeadlessDisplay& display;
    };
    testing::GameFolder folder;  // a whole run needs every data file
    testing::ScopedCurrentDir cd(folder.path());
    TestGame t;
    t.game.SettingsPath = folder.File("game.ini");
    LoseOnce director(t.display);
    EXPECT_EQ(RunGame(t.game, &director), 0);
    // Six frames and six presents: the lost one is not presented a second time.
    EXPECT_EQ(t.display.presents, 6);
    EXPECT_EQ(t.display.restores, 1);
    EXPECT_FALSE(fs::exists("Debug.txt"));
}

TEST(Restore, AFailedDisplayRestoreIsReturned) {
    ScratchFolder folder;
    WriteArtwork();
    TestGame t;
    StartPresentation(t.game);
    t.display.lose_next_present = true;
    // The present is lost and the restore fails as well, so the restore's own error has to reach
    // the caller.
    t.display.restore_result = platform::DDERR_OUTOFMEMORY;
    EXPECT_EQ(PresentFrame(t.game, t.game.PictureNumber), platform::DDERR_OUTOFMEMORY);
}

}  // namespace
}  // namespace quillane::test
