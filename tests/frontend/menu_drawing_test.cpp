// The menu's drawing that leaves out what did not move: every frame, what is on the back surface
// is what drawing the whole menu again makes, through the intro, the moving selection and star, other
// screens and drawing of others between.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/menu.h"
#include "input/input.h"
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
    TestGame t;
    Game& g = t.game;
};

TEST_F(MenuDrawingTest, AFrameLeftOutShowsWhatDrawingItAgainShows) {
    int32_t left_out = 0;
    for (int32_t frame = 0; frame < 160; ++frame) {
        SCOPED_TRACE(frame);
        t.input.keys.fill(0);
        if (frame == 10) t.input.keys[DIK_SPACE] = 0x80;                   // past the intro
        if (frame % 23 == 0 && frame > 20) t.input.keys[DIK_DOWN] = 0x80;  // the selection moves
        if (frame == 100) t.input.keys[DIK_RETURN] = 0x80;                 // into a screen ...
        if (frame == 120) t.input.keys[DIK_ESCAPE] = 0x80;                 // ... and back
        PollInput(g);
        UpdateMenu(g);
        const uint64_t version = g.FDDSBack->Version();
        DrawMenu(g);
        if (g.FDDSBack->Version() == version) ++left_out;
        const std::vector<uint16_t> drawn = Back();
        g.FDDSBack->SetPictureName(0);
        DrawMenu(g);
        ASSERT_EQ(Back(), drawn);
        if (frame == 60) {
            const platform::Rect notice{300, 8, 500, 40};  // something drawn over the menu by others
            g.FDDSBack->Fill(&notice, 0x1234);
        }
    }
    // Most frames of a standing menu draw nothing: the star moves every few frames only.
    EXPECT_GT(left_out, 60);
}

}  // namespace
}  // namespace quillane
