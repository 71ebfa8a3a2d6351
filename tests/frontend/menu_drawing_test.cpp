// The menu's drawing over a backdrop laid only where the last frames drew: every frame, what is on the
// back surface is what drawing the whole menu again on a surface of its own makes, through the intro,
// the moving selection and star, other screens, drawing of others between, and a change of any one
// thing the main menu's drawing reads.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "frontend/menu.h"
#include "input/input.h"
#include "input/key_codes.h"
#include "manifest/sprites.h"
#include "shell/startup.h"
#include "support/test_game.h"

namespace quillane {
namespace {

using testing::TestGame;

class MenuDrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g.SettingsPath = folder.File("game.ini");
        FormCreate(g);
    }
    std::vector<uint16_t> Back() const {
        const platform::Surface& back = *g.FDDSBack;  // read only: a look is no write
        return {back.Pixels(), back.Pixels() + 800 * 600};
    }
    // The menu just drawn is what drawing it on a fresh surface of noise shows.
    void ExpectFullRedrawShows() {
        const std::vector<uint16_t> drawn = Back();
        std::swap(g.FDDSBack, reference);
        g.FDDSBack = std::make_unique<platform::Surface>(800, 600);
        g.FDDSBack->Fill(nullptr, 0x1234);
        DrawMenu(g, g, g);
        EXPECT_EQ(Back(), drawn);
        std::swap(g.FDDSBack, reference);
    }
    void Keys(std::initializer_list<uint8_t> keys) {
        t.input.keys.fill(0);
        for (uint8_t k : keys) t.input.keys[k] = 0x80;
        PollInput(g);
    }
    testing::GameFolder folder;
    testing::ScopedCurrentDir cd{folder.path()};
    std::unique_ptr<platform::Surface> reference;
    TestGame t;
    Game& g = t.game;
};

TEST_F(MenuDrawingTest, EveryFrameShowsWhatDrawingItAgainShows) {
    for (int32_t frame = 0; frame < 300; ++frame) {
        SCOPED_TRACE(frame);
        t.input.keys.fill(0);
        if (frame == 10) t.input.keys[DIK_SPACE] = 0x80;                   // past the intro
        if (frame % 23 == 0 && frame > 20) t.input.keys[DIK_DOWN] = 0x80;  // the selection moves
        if (frame % 37 == 0 && frame > 220) t.input.keys[DIK_UP] = 0x80;
        if (frame == 100) t.input.keys[DIK_RETURN] = 0x80;  // into a screen ...
        if (frame == 120) t.input.keys[DIK_ESCAPE] = 0x80;  // ... and back
        if (frame == 140 || frame == 142 || frame == 144) t.input.keys[DIK_UP] = 0x80;
        if (frame == 150 || frame == 190) t.input.keys[DIK_RETURN] = 0x80;  // the password, the scores
        if (frame == 170 || frame == 210) t.input.keys[DIK_ESCAPE] = 0x80;
        if (frame == 180) t.input.keys[DIK_DOWN] = 0x80;
        PollInput(g);
        UpdateMenu(g, g, g);
        DrawMenu(g, g, g);
        // The help's wipe adds to what the frames before it left: only its settled picture is whole.
        if (g.MenuScreen != kHelpScreen || !g.HelpWiping) ExpectFullRedrawShows();
        if (frame == 60 || frame == 250) {
            const platform::Rect notice{300, 8, 500, 40};  // something drawn over the menu by others
            g.FDDSBack->Fill(&notice, 0x1234);
        }
        if (frame == 290) {
            const platform::Rect over{350, 215, 420, 222};  // ... and over a part of an item
            g.FDDSBack->Fill(&over, 0x4321);
        }
        if (HasFailure()) return;
    }
}

// Each thing the main menu's drawing reads, changed alone on a menu that stood still: the next frame
// shows it as a full redraw does.
TEST_F(MenuDrawingTest, AChangeOfAnyOneInputShowsAtOnce) {
    auto fill = [](platform::Surface* s, uint16_t color) {
        if (s) s->Fill(nullptr, color);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the selection", [&] { g.MenuItem = 3; }},
        {"the star's frame", [&] { g.StarFrame = (g.StarFrame + 1) % g.StarFrames; }},
        {"the star's width", [&] { g.StarWidth += 3; }},
        {"the picture", [&] { g.MenuBitmap->Fill(nullptr, 0x0841); }},
        {"the selected item's glyphs", [&] { fill(g.Fonts[0].surface.get(), 0x07E0); }},
        {"the other items' glyphs", [&] { fill(g.Fonts[1].surface.get(), 0x001F); }},
        {"the star's picture",
         [&] { fill(SheetOf(g.SpriteBitmaps, manifest::kStar).surface.get(), 0xF800); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        g.FDDSBack->Fill(nullptr, 0);
        MenuInit(g, g, g);
        SkipIntro(g);
        g.StarDelay = 1000;  // the star keeps its frame unless the change moves it
        g.StarCounter = 1000;
        for (int32_t frame = 0; frame < 3; ++frame) {
            Keys({});
            UpdateMenu(g, g, g);
            DrawMenu(g, g, g);
        }
        const std::vector<uint16_t> before = Back();
        change();
        DrawMenu(g, g, g);
        EXPECT_NE(Back(), before);
        ExpectFullRedrawShows();
    }
}

}  // namespace
}  // namespace quillane
