// The game screen over a backdrop laid only where the last frame drew: every frame of a seeded run, what
// is on the back surface is what drawing the whole screen again makes, through the openings, messages,
// a lost display, a screenshot's notice, the menu drawn between, a won level and game over; and so it
// is after a change of any one thing the screen's drawing reads.
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "frontend/menu.h"
#include "input/key_codes.h"
#include "manifest/sprites.h"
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
    // redraw on a surface of its own, from the same random state.
    void CheckedFrame(const std::vector<uint8_t>& keys) {
        ReadKeys(keys);
        if (g.GameMode == kModeMenu) {
            UpdateMenu(g, g, g);
            DrawMenu(g, g, g);
        } else {
            UpdateGame(g);
            const RandomGenerator before = g.rng;
            DrawGameScreen(g);
            if (!g.LevelIntro) ExpectWholeRedrawShows(before);
        }
        PresentWithNotice(g, g, g.PictureNumber);
        g.FrameCounter = g.FrameCounter + 1;
    }
};

TEST_F(StatusPanelDrawingTest, EveryFrameShowsWhatDrawingItAgainShows) {
    g.TutorialPending = false;
    NewGame(g);
    std::mt19937 random(11);
    const uint8_t arrows[] = {DIK_LEFT, DIK_RIGHT, DIK_UP, DIK_DOWN};
    uint8_t held = DIK_LEFT;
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
        CheckedFrame(keys);
        if (frame == 380 || frame == 390) {
            // Something drawn by others over a part of the faded message line.
            const platform::Rect over{100 + frame - 380, 574, 140, 580};
            g.FDDSBack->Fill(&over, 0x1234);
        }
        if (HasFailure()) return;
    }
}

// Each thing the game screen's drawing reads, changed alone on a screen that stood still: that frame
// shows it as a whole redraw does.
TEST_F(StatusPanelDrawingTest, AChangeOfAnyOneInputShowsAtOnce) {
    auto fill_all = [](const SurfacePtr& s, uint16_t color) {
        if (s) s->Fill(nullptr, color);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the score", [&] { g.ShownScore += 10; }},
        {"the level", [&] { g.CurrentLevel += 1; }},
        {"the lives", [&] { g.Lives += 1; }},
        {"the claimed count", [&] { g.ClaimedCount += g.TargetCount / 4; }},
        {"the target", [&] { g.TargetCount = g.ClaimedCount; }},  // reached: "100"
        {"a message", [&] { ShowGameMessage(g, 2); }},
        {"the message's fade", [&] { g.MessageAlpha /= 2; }},
        {"the panel font's glyph bounds",
         [&] {
             for (FontBound& b : g.Fonts[2].Bounds) b.X += 1;
         }},
        {"the panel font's glyphs", [&] { fill_all(g.Fonts[2].surface, 0x07E0); }},
        {"the train's place", [&] { g.Hero.X += 8; }},
        {"the train's picture", [&] { fill_all(SheetOf(g.SpriteBitmaps, manifest::kHero).surface, 0x1234); }},
        {"the field", [&] { fill_all(g.FDDSField, 0x4321); }},
        {"the frame",
         [&] {
             const platform::Rect top{0, 0, 800, 12};
             g.FDDSFrame->Fill(&top, 0x2222);
         }},
        {"the pause", [&] { g.Paused = true; }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        StartPlaying();
        if (std::string(what) == "the message's fade") ShowGameMessage(g, 1);
        for (int32_t frame = 0; frame < 3; ++frame) CheckedFrame({});
        const std::vector<uint16_t> before = PixelsOf(*g.FDDSBack);
        change();
        const RandomGenerator rng = g.rng;
        DrawGameScreen(g);
        EXPECT_NE(PixelsOf(*g.FDDSBack), before);
        ExpectWholeRedrawShows(rng);
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace quillane::testing
