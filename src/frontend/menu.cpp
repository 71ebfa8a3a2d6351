// The intro picture, the main menu with its six items, and the star pointers beside the selection.
#include "frontend/menu.h"

#include "frontend/demo.h"

#include "audio/sound.h"
#include "core/startup_error.h"
#include "frontend/controls_screen.h"
#include "frontend/frontend_context.h"
#include "frontend/help.h"
#include "frontend/menu_screens.h"
#include "input/input.h"
#include "manifest/sprites.h"
#include "presentation/bitmaps.h"
#include "presentation/font.h"
#include "rules/game_flow.h"

namespace quillane {

const char* const kMainMenuItems[6] = {"New Game", "Password", "High Scores", "Options", "Help", "Exit"};

namespace {

using manifest::kIntroFile;
using manifest::kMenuFile;

void UpdateMainMenu(FrontendContext& g) {
    MoveSelection(g, g.MenuItem, 1, 6);
    if (ActionPressed(g, Action::Confirm) || ActionPressed(g, Action::Fire)) {
        PlaySound(g, kSoundMenuEnter, -1);
        switch (g.MenuItem) {
            case 1:
                NewGame(g, g.RelaxedPace);
                break;
            case 2:
                OpenPasswordScreen(g);
                break;
            case 3:
                OpenHallOfFame(g);
                break;
            case 4:
                OpenOptions(g);
                break;
            case 5:
                StartHelp(g);
                g.MenuScreen = kHelpScreen;
                break;
            case 6:
                g.CloseRequested = true;
                break;
        }
    }
    AnimateStar(g);
    if (g.GameMode == kModeMenu && g.MenuScreen == kMainMenu) CountMenuIdle(g);
}

// The items in their order, the stars beside the selected one.
void DrawMainMenu(FrontendContext& g) {
    for (int32_t i = 1; i <= 6; ++i) {
        const int32_t font = i == g.MenuItem ? 0 : 1;
        const int32_t x = CentreX(g, kMainMenuItems[i - 1], font), y = 170 + 40 * i;
        WriteText(g, x, y, kMainMenuItems[i - 1], font, 255);
        if (i == g.MenuItem) {
            DrawStar(g, x - g.StarWidth - 5, y, true);
            DrawStar(g, x + TextWidth(g, kMainMenuItems[i - 1], 0) + 5, y, false);
        }
    }
}

void UpdateMenuScreen(FrontendContext& g) {
    switch (g.MenuScreen) {
        case kMainMenu:
            UpdateMainMenu(g);
            break;
        case kPasswordEntry:
            UpdatePasswordScreen(g);
            break;
        case kHallOfFame:
            UpdateHallOfFame(g);
            break;
        case kOptionsScreen:
            UpdateOptions(g);
            break;
        case kHelpScreen:
            UpdateHelp(g);
            break;
        case kControlsScreen:
            UpdateControls(g);
            break;
    }
}

void DrawMenuScreen(FrontendContext& g) {
    // The picture under the menu, laid again only where the last frames drew over it.
    if (g.MenuScreen != kHelpScreen && g.MenuBitmap)
        g.FDDSBack->LayBackdrop({{{0, 0, 800, 600}, g.MenuBitmap.get()}});
    if (g.IntroShowing) {
        WriteText(g, CentreX(g, "Press any key", 0), 550, "Press any key", 0, 255);
        return;
    }
    switch (g.MenuScreen) {
        case kMainMenu:
            DrawMainMenu(g);
            break;
        case kPasswordEntry:
            DrawPasswordScreen(g);
            break;
        case kHallOfFame:
            DrawHallOfFame(g);
            break;
        case kOptionsScreen:
            DrawOptions(g);
            break;
        case kHelpScreen:
            DrawHelp(g);
            break;
        case kControlsScreen:
            DrawControls(g);
            break;
    }
}

}  // namespace

void MenuInit(FrontendContext& g) {
    g.GameMode = kModeMenu;
    g.IntroShowing = true;
    g.MenuItem = 1;
    g.MenuScreen = kMainMenu;
    const SpriteBitmap& star = SheetOf(g.SpriteBitmaps, manifest::kStar);
    g.StarWidth = star.FrameWidth;
    g.StarHeight = star.FrameHeight;
    g.StarFrames = star.Columns > 0 ? star.Columns : 1;
    g.StarDelay = star.Delay;
    g.StarFrame = 0;
    g.StarCounter = 0;
    g.MenuBitmap = LoadBitmapSurface(kIntroFile, 0, 0);
    if (!g.MenuBitmap) ReportError(-1, std::string("DDLoadBitMap ") + kIntroFile);
}

void SkipIntro(FrontendState& g) {
    g.IntroShowing = false;
    if (g.MenuBitmap) ReloadBitmap(*g.MenuBitmap, kMenuFile);
}

void UpdateMenu(FrontendContext& g) {
    if (g.IntroShowing) {
        if (AnyKeyToContinue(g)) SkipIntro(g);
        return;
    }
    UpdateMenuScreen(g);
    // Last, so that a screen opened in this frame is the one whose wipe this frame's drawing shows.
    if (g.MenuScreen == kHelpScreen) SettleHelp(g);
}

void DrawMenu(FrontendContext& g) {
    if (g.FDDSBack) DrawMenuScreen(g);
}

FrontendContext::FrontendContext(platform::Platform& platform) : RulesContext(platform) {
    RestoreMenuPictures = [](PresentationState& p) {
        auto& g = static_cast<FrontendContext&>(p);
        const platform::HResult result = RestoreHelpBitmap(g);
        return result < 0 ? result : RestoreMenuBitmap(g);
    };
    ReturnToMenus = [](RulesContext& r, bool game_ended) {
        auto& g = static_cast<FrontendContext&>(r);
        g.MenuScreen = kMainMenu;
        if (game_ended) EnterHallOfFame(g, g.Score, g.Relaxed);
    };
}

platform::HResult RestoreMenuBitmap(FrontendState& g) {
    if (!g.MenuBitmap || !g.MenuBitmap->IsLost()) return platform::DD_OK;
    const platform::HResult restored = g.MenuBitmap->Restore();
    if (restored < 0) return restored;
    ReloadBitmap(*g.MenuBitmap, g.IntroShowing ? kIntroFile : kMenuFile);
    return platform::DD_OK;
}

void FreeMenuBitmap(FrontendState& g) {
    g.MenuBitmap.reset();
}

int32_t CentreX(const PresentationState& g, const std::string& text, int32_t font) {
    return (800 - TextWidth(g, text, font)) / 2;
}

void DrawStar(FrontendContext& g, int32_t x, int32_t y, bool top_row) {
    const SpriteBitmap& star = SheetOf(g.SpriteBitmaps, manifest::kStar);
    if (!star.surface || !g.FDDSBack) return;
    const int32_t top = top_row ? 0 : g.StarHeight;
    const platform::Rect source{g.StarFrame * g.StarWidth, top, g.StarFrame * g.StarWidth + g.StarWidth,
                                top + g.StarHeight};
    g.FDDSBack->BltFast(x, y, *star.surface, source, true);
}

void MoveSelection(FrontendContext& g, uint8_t& item, uint8_t first, uint8_t last) {
    const bool up = ActionPressed(g, Action::Up);
    const bool down = ActionPressed(g, Action::Down);
    if (up) item = item == first ? last : item - 1;
    if (down) item = item == last ? first : item + 1;
    if (up || down) PlaySound(g, kSoundMenuMove, -1);
}

void AnimateStar(FrontendState& g) {
    g.StarCounter = g.StarCounter - 1;
    if (g.StarCounter <= 0) {
        g.StarCounter = g.StarDelay;
        g.StarFrame = (g.StarFrame + 1) % g.StarFrames;
    }
}

}  // namespace quillane
