// The menu's drawing that leaves out what did not move, and the main menu's items left standing while
// the star moves: every frame, what is on the back surface is what drawing the whole menu again on a
// surface of its own makes, through the intro, the moving selection and star, other screens and
// drawing of others between.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "frontend/menu.h"
#include "input/input.h"
#include "input/key_codes.h"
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
    testing::GameFolder folder;
    testing::ScopedCurrentDir cd{folder.path()};
    std::unique_ptr<platform::Surface> reference = std::make_unique<platform::Surface>(800, 600);
    TestGame t;
    Game& g = t.game;
};

TEST_F(MenuDrawingTest, AFrameLeftOutShowsWhatDrawingItAgainShows) {
    int32_t left_out = 0, exit_standing = 0;
    for (int32_t frame = 0; frame < 400; ++frame) {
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
        UpdateMenu(g);
        const uint64_t version = g.FDDSBack->Version();
        g.FDDSBack->ClearChanges(platform::Surface::kShown);  // as a window's present would
        DrawMenu(g);
        if (g.FDDSBack->Version() == version) ++left_out;
        const platform::RowSpans& shown = g.FDDSBack->Changes(platform::Surface::kShown);
        const int32_t exit_row = 170 + 40 * 6 + 10;
        if (g.FDDSBack->Version() != version && !g.IntroShowing && g.MenuScreen == kMainMenu &&
            g.MenuItem != 6 && shown.Left(exit_row) >= shown.Right(exit_row))
            ++exit_standing;
        const std::vector<uint16_t> drawn = Back();
        if (g.MenuScreen != kHelpScreen) {
            // The whole screen drawn again from nothing.
            const MainMenuShown kept = g.MainMenuDrawn;
            g.MainMenuDrawn = {};
            std::swap(g.FDDSBack, reference);
            g.FDDSBack->Fill(nullptr, 0x1234);
            DrawMenu(g);
            ASSERT_EQ(Back(), drawn);
            std::swap(g.FDDSBack, reference);
            g.MainMenuDrawn = kept;
        } else {
            // The help keeps drawings of its own: drawn again over itself.
            g.FDDSBack->SetPictureName(0);
            DrawMenu(g);
            ASSERT_EQ(Back(), drawn);
        }
        if (frame == 60 || frame == 250) {
            const platform::Rect notice{300, 8, 500, 40};  // something drawn over the menu by others
            g.FDDSBack->Fill(&notice, 0x1234);
        }
        if (frame == 300) {
            const platform::Rect over{350, 215, 420, 222};  // ... and over a part of an item
            g.FDDSBack->Fill(&over, 0x4321);
        }
    }
    // Most frames of a standing menu draw nothing: the star moves every few frames only; when it moves,
    // the items away from it stand.
    EXPECT_GT(left_out, 200);
    EXPECT_GT(exit_standing, 30);
}

}  // namespace
}  // namespace quillane
