// The attract mode: a demo game played by the autoplayer between two spells of the main menu.
#include "frontend/demo.h"

#include "autoplay/planner.h"
#include "frontend/frontend_context.h"
#include "frontend/menu.h"
#include "input/input.h"
#include "presentation/font.h"
#include "rules/game_flow.h"

namespace quillane {

namespace {

// The levels the demos show, one after the other: a new kind or a new mix each time.
constexpr int32_t kDemoLevels[] = {3, 10, 17, 24, 31, 38, 45};
constexpr int32_t kDemoLevelCount = sizeof kDemoLevels / sizeof kDemoLevels[0];

bool DemoOver(const FrontendContext& g) {
    return g.DemoFrames >= kDemoFrames || (g.LevelComplete && g.PhaseTimer <= 0) ||
           (g.GameOver && g.KeyDelay <= 0) || g.GameMode != kModeGame;
}

}  // namespace

FrontendState::FrontendState() = default;
FrontendState::~FrontendState() = default;

void CountMenuIdle(FrontendContext& g) {
    if (AnyKeyDown(g)) {
        g.MenuIdleFrames = 0;
        return;
    }
    g.MenuIdleFrames = g.MenuIdleFrames + 1;
    if (g.MenuIdleFrames >= kDemoIdleFrames) StartDemo(g);
}

void StartDemo(FrontendContext& g) {
    g.MenuIdleFrames = 0;
    g.DemoSavedTutorial = g.TutorialPending;
    g.DemoSavedTheme = g.MusicTheme;
    g.DemoRunning = true;
    g.Muted = true;
    g.DemoFrames = 0;
    g.TutorialPending = false;
    if (!g.DemoPlayer) g.DemoPlayer = std::make_unique<autoplay::AutoPlayer>();
    g.DemoPlayer->Reset();
    const int32_t level = kDemoLevels[g.DemoCount % kDemoLevelCount];
    g.DemoCount = g.DemoCount + 1;
    // Music and sounds keep still while the demo runs (the audio is muted), so the menu music
    // plays on.
    StartWarpedGame(g, level);  // at the normal pace: the demo is part of the menus
    g.MusicTheme = g.DemoSavedTheme;
}

void EndDemo(FrontendContext& g) {
    g.DemoRunning = false;
    g.Muted = false;
    g.TutorialPending = g.DemoSavedTutorial;
    g.MusicTheme = g.DemoSavedTheme;
    g.GameMode = kModeMenu;
    g.MenuScreen = kMainMenu;
    g.MenuIdleFrames = 0;
}

void DemoInput(FrontendContext& g, bool keys_read) {
    if ((keys_read && AnyKeyToContinue(g)) || DemoOver(g)) {
        EndDemo(g);
        // The key that ended the demo does nothing else: the game sees it up until it is let go.
        WithholdKeysDown(g);
        return;
    }
    g.DemoFrames = g.DemoFrames + 1;
    ActionSet actions;
    g.DemoPlayer->Decide(g, g, g, g, g, g, actions);
    PlayActions(g, actions);
}

void DrawDemoMarker(FrontendContext& g) {
    const char* const text = "Demo";
    WriteText(g, CentreX(g, text, 0), 60, text, 0, 255);
}

}  // namespace quillane
