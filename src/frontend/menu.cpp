// The intro picture, the main menu with its six items (seven with the pack choice), and the star pointers
// beside the selection.
#include "frontend/menu.h"

#include "frontend/demo.h"

#include "audio/sound.h"
#include "core/startup_error.h"
#include "frontend/controls_screen.h"
#include "frontend/frontend_context.h"
#include "frontend/help.h"
#include "frontend/menu_screens.h"
#include "frontend/pack_chooser.h"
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

// The pack choice is item 2 once there is another pack to choose; the six items keep their numbers
// while there is none.
bool PackItemShown(const FrontendState& g) {
    return g.Packs.size() > 1;
}

uint8_t MainMenuItemCount(const FrontendState& g) {
    return PackItemShown(g) ? 7 : 6;
}

// The menu item's text, 1 .. MainMenuItemCount.
std::string MainMenuItemText(const FrontendState& g, int32_t item) {
    if (PackItemShown(g)) {
        if (item == 2) return PackItemText(g);
        if (item > 2) --item;
    }
    return kMainMenuItems[item - 1];
}

void UpdateMainMenu(FrontendContext& g) {
    MoveSelection(g, g, g.MenuItem, 1, MainMenuItemCount(g));
    if (ActionPressed(g, Action::Confirm) || ActionPressed(g, Action::Fire)) {
        PlaySound(g, kSoundMenuEnter, -1);
        int32_t item = g.MenuItem;
        if (PackItemShown(g) && item >= 2) {
            if (item == 2) OpenPackChooser(g);
            item = item == 2 ? 0 : item - 1;
        }
        switch (item) {
            case 1:
                NewGame(g, g.RelaxedPace);
                break;
            case 2:
                OpenPasswordScreen(g, g);
                break;
            case 3:
                OpenHallOfFame(g, g);
                break;
            case 4:
                OpenOptions(g);
                break;
            case 5:
                StartHelp(g, g, g, g.rng);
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
    for (int32_t i = 1; i <= MainMenuItemCount(g); ++i) {
        const std::string text = MainMenuItemText(g, i);
        const int32_t font = i == g.MenuItem ? 0 : 1;
        const int32_t x = CentreX(g, text, font), y = 170 + 40 * i;
        WriteText(g, x, y, text, font, 255);
        if (i == g.MenuItem) {
            DrawStar(g, g, x - g.StarWidth - 5, y, true);
            DrawStar(g, g, x + TextWidth(g, text, 0) + 5, y, false);
        }
    }
}

void UpdateMenuScreen(FrontendContext& g) {
    switch (g.MenuScreen) {
        case kMainMenu:
            UpdateMainMenu(g);
            break;
        case kPasswordEntry:
            // An accepted password starts its game here, where the menus see the rules' whole record.
            if (UpdatePasswordScreen(g, g, g, g, g, g)) {
                g.PasswordEntered = true;
                NewGame(g, g.RelaxedPace);
                g.PasswordEntered = false;
            }
            break;
        case kHallOfFame:
            UpdateHallOfFame(g, g, g, g, g, g);
            break;
        case kOptionsScreen:
            UpdateOptions(g, g, g, g);
            break;
        case kHelpScreen:
            UpdateHelp(g, g, g, g);
            break;
        case kControlsScreen:
            UpdateControls(g, g, g, g);
            break;
        case kPackChooser:
            UpdatePackChooser(g, g, g, g, g, g);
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
            DrawPasswordScreen(g, g, g, g);
            break;
        case kHallOfFame:
            DrawHallOfFame(g, g, g, g, g);
            break;
        case kOptionsScreen:
            DrawOptions(g, g, g, g);
            break;
        case kHelpScreen:
            DrawHelp(g, g, g, g, g.rng);
            break;
        case kControlsScreen:
            DrawControls(g, g, g, g);
            break;
        case kPackChooser:
            DrawPackChooser(g, g, g);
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
    if (g.MenuScreen == kHelpScreen) SettleHelp(g, g);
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
        if (game_ended) EnterHallOfFame(g, g, g, g.Score, g.Relaxed);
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

void DrawStar(PresentationState& g, const FrontendState& menus, int32_t x, int32_t y, bool top_row) {
    const SpriteBitmap& star = SheetOf(g.SpriteBitmaps, manifest::kStar);
    if (!star.surface || !g.FDDSBack) return;
    const int32_t top = top_row ? 0 : menus.StarHeight;
    const int32_t left = menus.StarFrame * menus.StarWidth;
    const platform::Rect source{left, top, left + menus.StarWidth, top + menus.StarHeight};
    g.FDDSBack->BltFast(x, y, *star.surface, source, true);
}

void MoveSelection(const InputState& in, AudioState& audio, uint8_t& item, uint8_t first, uint8_t last) {
    const bool up = ActionPressed(in, Action::Up);
    const bool down = ActionPressed(in, Action::Down);
    if (up) item = item == first ? last : item - 1;
    if (down) item = item == last ? first : item + 1;
    if (up || down) PlaySound(audio, kSoundMenuMove, -1);
}

void AnimateStar(FrontendState& g) {
    g.StarCounter = g.StarCounter - 1;
    if (g.StarCounter <= 0) {
        g.StarCounter = g.StarDelay;
        g.StarFrame = (g.StarFrame + 1) % g.StarFrames;
    }
}

}  // namespace quillane
