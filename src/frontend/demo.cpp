// The attract mode: a demo game played by the autoplayer between two spells of the main menu.
#include "frontend/demo.h"

#include "autoplay/planner.h"
#include "frontend/frontend_state.h"
#include "frontend/menu.h"
#include "input/input.h"
#include "presentation/font.h"
#include "rules/game_flow.h"
#include "rules/rules_context.h"

namespace quillane {

namespace {

// The levels the demos show, one after the other: a new kind or a new mix each time.
constexpr int32_t kDemoLevels[] = {3, 10, 17, 24, 31, 38, 45};
constexpr int32_t kDemoLevelCount = sizeof kDemoLevels / sizeof kDemoLevels[0];

bool DemoOver(const FrontendState& menus, const RulesContext& g) {
    return menus.DemoFrames >= kDemoFrames || (g.LevelComplete && g.PhaseTimer <= 0) ||
           (g.GameOver && g.KeyDelay <= 0) || g.GameMode != kModeGame;
}

}  // namespace

FrontendState::FrontendState() = default;
FrontendState::~FrontendState() = default;

void CountMenuIdle(FrontendState& menus, RulesContext& g) {
    if (AnyKeyDown(g)) {
        menus.MenuIdleFrames = 0;
        return;
    }
    menus.MenuIdleFrames = menus.MenuIdleFrames + 1;
    if (menus.MenuIdleFrames >= kDemoIdleFrames) StartDemo(menus, g);
}

void StartDemo(FrontendState& menus, RulesContext& g) {
    menus.MenuIdleFrames = 0;
    menus.DemoSavedTutorial = g.TutorialPending;
    menus.DemoSavedTheme = g.MusicTheme;
    g.DemoRunning = true;
    g.Muted = true;
    menus.DemoFrames = 0;
    g.TutorialPending = false;
    if (!menus.DemoPlayer) menus.DemoPlayer = std::make_unique<autoplay::AutoPlayer>();
    menus.DemoPlayer->Reset();
    const int32_t level = kDemoLevels[menus.DemoCount % kDemoLevelCount];
    menus.DemoCount = menus.DemoCount + 1;
    // Music and sounds keep still while the demo runs (the audio is muted), so the menu music
    // plays on.
    StartWarpedGame(g, level);  // at the normal pace: the demo is part of the menus
    g.MusicTheme = menus.DemoSavedTheme;
}

void EndDemo(ShellState& shell, AudioState& audio, RulesState& rules, FrontendState& menus) {
    shell.DemoRunning = false;
    audio.Muted = false;
    rules.TutorialPending = menus.DemoSavedTutorial;
    rules.MusicTheme = menus.DemoSavedTheme;
    shell.GameMode = kModeMenu;
    menus.MenuScreen = kMainMenu;
    menus.MenuIdleFrames = 0;
}

void DemoInput(FrontendState& menus, RulesContext& g, bool keys_read) {
    if ((keys_read && AnyKeyToContinue(g)) || DemoOver(menus, g)) {
        EndDemo(g, g, g, menus);
        // The key that ended the demo does nothing else: the game sees it up until it is let go.
        WithholdKeysDown(g);
        return;
    }
    menus.DemoFrames = menus.DemoFrames + 1;
    ActionSet actions;
    menus.DemoPlayer->Decide(g, g, g, g, g, g, actions);
    PlayActions(g, actions);
}

void DrawDemoMarker(PresentationState& screen) {
    const char* const text = "Demo";
    WriteText(screen, CentreX(screen, text, 0), 60, text, 0, 255);
}

}  // namespace quillane
