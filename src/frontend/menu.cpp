// The intro picture, the main menu with its six items, and the star pointers beside the selection.
#include "frontend/menu.h"

#include "frontend/demo.h"

#include "audio/sound.h"
#include "core/startup_error.h"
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
                NewGame(g);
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

// Item i (1 .. 6) as the selection draws it: its font and left edge.
MainMenuShown::Item MainMenuItem(const FrontendContext& g, int32_t i) {
    const int32_t font = i == g.MenuItem ? 0 : 1;
    const platform::Surface* glyphs = g.Fonts[static_cast<size_t>(font)].surface.get();
    return {font, CentreX(g, kMainMenuItems[i - 1], font), glyphs, glyphs ? glyphs->Version() : 0};
}

// Before the backdrop is laid: an item to be drawn otherwise than it stands has its old place laid.
void LayChangedMainMenuItems(FrontendContext& g) {
    MainMenuShown& shown = g.MainMenuDrawn;
    if (!shown.valid) return;
    for (int32_t i = 1; i <= 6; ++i)
        if (!(shown.items[i - 1] == MainMenuItem(g, i))) g.FDDSBack->LayAgain(shown.areas[i - 1]);
}

// The items in their order, the stars after the selected one, as ever; but an item is drawn again only
// when it changed or the backdrop was laid anywhere under it. The text is a keyed copy, so drawing it
// over what stands of it leaves what a full redraw leaves. What the items wrote is counted with the
// backdrop; only the stars are laid again next time.
void DrawMainMenu(FrontendContext& g) {
    platform::Surface& back = *g.FDDSBack;
    MainMenuShown& shown = g.MainMenuDrawn;
    std::array<platform::Rect, 2> stars{};
    back.ClearChanges(platform::Surface::kDrawn);
    for (int32_t i = 1; i <= 6; ++i) {
        const MainMenuShown::Item item = MainMenuItem(g, i);
        const int32_t y = 170 + 40 * i;
        platform::Rect& area = shown.areas[i - 1];
        if (!shown.valid || !(shown.items[i - 1] == item) || back.LastLaid().Touches(area)) {
            WriteText(g, item.x, y, kMainMenuItems[i - 1], item.font, 255);
            area = back.Changes(platform::Surface::kDrawn).Hull();
            back.ClearChanges(platform::Surface::kDrawn);
            shown.items[i - 1] = item;
        }
        if (i == g.MenuItem) {
            DrawStar(g, item.x - g.StarWidth - 5, y, true);
            stars[0] = back.Changes(platform::Surface::kDrawn).Hull();
            back.ClearChanges(platform::Surface::kDrawn);
            DrawStar(g, item.x + TextWidth(g, kMainMenuItems[i - 1], 0) + 5, y, false);
            stars[1] = back.Changes(platform::Surface::kDrawn).Hull();
            back.ClearChanges(platform::Surface::kDrawn);
        }
    }
    shown.valid = true;
    for (const platform::Rect& r : stars) back.LayAgain(r);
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
    }
}

// The main menu's and the intro's picture follow from the selection, the star's frame and the picture
// under them alone; other screens have no name.
uint64_t MenuPictureName(const FrontendContext& g) {
    if (!g.MenuBitmap || (!g.IntroShowing && g.MenuScreen != kMainMenu)) return 0;
    return (g.MenuBitmap->Version() << 32) ^ (static_cast<uint64_t>(g.StarFrame & 0xFFFF) << 16) ^
           (static_cast<uint64_t>(g.MenuItem) << 8) ^ (g.IntroShowing ? 2u : 1u);
}

void DrawMenuScreen(FrontendContext& g) {
    // The picture under the menu, laid again only where the last frames drew over it.
    const bool main_menu = !g.IntroShowing && g.MenuScreen == kMainMenu;
    if (main_menu) {
        LayChangedMainMenuItems(g);
    } else if (g.MainMenuDrawn.valid) {
        // The items stood with the backdrop: another screen lays the picture under them again.
        for (const platform::Rect& r : g.MainMenuDrawn.areas) g.FDDSBack->LayAgain(r);
        g.MainMenuDrawn.valid = false;
    }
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
    if (!g.FDDSBack) return;
    // A menu in which nothing moved is already on the back surface.
    const uint64_t name = MenuPictureName(g);
    if (name && g.FDDSBack->PictureName() == name) return;
    DrawMenuScreen(g);
    g.FDDSBack->SetPictureName(name);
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
        if (game_ended) EnterHallOfFame(g, g.Score);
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
