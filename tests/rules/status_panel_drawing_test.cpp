// The game screen's status panel left standing when nothing under it changed: every frame of a seeded
// run, what is on the back surface is what drawing the whole screen again makes, through the openings,
// messages, a lost display, a screenshot's notice, the menu drawn between, a won level and game over.
#include <memory>
#include <random>
#include <vector>

#include "frontend/menu.h"
#include "input/key_codes.h"
#include "platform/image_io.h"
#include "presentation/messages.h"
#include "rules_fixture.h"
#include "shell/game_screen.h"
#include "shell/notice.h"

namespace quillane::testing {
namespace {

class StatusPanelDrawingTest : public RulesTest {
  protected:
    // One frame as the frame loop runs it, with the game screen's drawing checked against a whole
    // redraw on a surface of its own, from the same random state. True when the panel was left standing.
    bool CheckedFrame(const std::vector<uint8_t>& keys) {
        ReadKeys(keys);
        bool left = false;
        if (g.GameMode == kModeMenu) {
            UpdateMenu(g);
            DrawMenu(g);
        } else {
            UpdateGame(g);
            const RandomGenerator before = g.rng;
            g.FDDSBack->ClearChanges(Surface::kShown);  // as a window's present would
            DrawGameScreen(g);
            const platform::RowSpans& shown = g.FDDSBack->Changes(Surface::kShown);
            left = !g.LevelIntro && (shown.Left(20) >= shown.Right(20));  // the score's row
            if (!g.LevelIntro) ExpectWholeRedrawShows(before);
        }
        PresentWithNotice(g, g, g.PictureNumber);
        g.FrameCounter = g.FrameCounter + 1;
        return left;
    }
};

TEST_F(StatusPanelDrawingTest, APanelLeftStandingShowsWhatDrawingItAgainShows) {
    g.TutorialPending = false;
    NewGame(g);
    std::mt19937 random(11);
    const uint8_t arrows[] = {DIK_LEFT, DIK_RIGHT, DIK_UP, DIK_DOWN};
    uint8_t held = DIK_LEFT;
    int32_t left_standing = 0;
    for (int32_t frame = 0; frame < 900; ++frame) {
        SCOPED_TRACE(frame);
        if (frame % 12 == 0) held = arrows[random() % 4];
        std::vector<uint8_t> keys{held};
        if (frame == 120 || frame == 560)
            ShowGameMessage(g, static_cast<uint8_t>(random() % kGameMessageCount));
        if (frame == 200) t.display.lose_next_present = true;
        if (frame == 260) {
            ASSERT_TRUE(platform::WriteScreenshot(dir.File("shot.bmp"), *g.FDDSBack));
            ShowNotice(g, "Screenshot saved");
        }
        if (frame == 400) g.GameMode = kModeMenu;
        if (frame == 404) g.GameMode = kModeGame;
        if (frame == 450) g.ClaimedCount = g.TargetCount;  // the level is won ...
        if (frame == 560) keys.push_back(DIK_SPACE);       // ... and the next one opens
        if (frame == 800) g.GameOver = true;
        if (frame == 860) g.GameOver = false;
        left_standing += CheckedFrame(keys);
        if (frame == 380 || frame == 390) {
            // Something drawn by others over a part of the faded message line.
            const platform::Rect over{100 + frame - 380, 574, 140, 580};
            g.FDDSBack->Fill(&over, 0x1234);
        }
        if (HasFailure()) return;
    }
    // Most frames of play leave the panel as it stands: only a score, a life or a message changes it.
    EXPECT_GT(left_standing, 300);
}

// What others draw between the texts of a row, as a sprite at the top of the field can, lays only
// itself again: the texts beside it stay as they stand.
TEST_F(StatusPanelDrawingTest, ADrawingBetweenTheTextsOfARowLeavesThemStanding) {
    StartPlaying();
    CheckedFrame({});
    int32_t left_standing = 0;
    for (int32_t frame = 0; frame < 10; ++frame) {
        SCOPED_TRACE(frame);
        const platform::Rect between{380 + frame, 28, 411, 36};  // past the score, before the level
        g.FDDSBack->Fill(&between, 0x1234);
        left_standing += CheckedFrame({});
        if (HasFailure()) return;
    }
    EXPECT_EQ(left_standing, 10);
}

}  // namespace
}  // namespace quillane::testing
