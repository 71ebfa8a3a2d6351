// The intro picture, the main menu with its six items (seven with the pack choice), and the star pointers
// beside the selection.
#include "frontend/menu.h"

#include "frontend/demo.h"

#include "audio/sound.h"
#include "core/startup_error.h"
#include "frontend/controls_screen.h"
#include "frontend/frontend_state.h"
#include "frontend/help.h"
#include "frontend/menu_screens.h"
#include "frontend/pack_chooser.h"
#include "input/input.h"
#include "manifest/sprites.h"
#include "persistence/settings_state.h"
#include "presentation/bitmaps.h"
#include "presentation/font.h"
#include "rules/game_flow.h"
#include "rules/rules_context.h"

namespace quillane {

// The order is tied to the switch in UpdateMainMenu: entry 0 is case 1 and entry 5 is case 6, so
// the two must change together.
const char* const kMainMenuItems[6] = {"New Game", "Password", "High Scores", "Options", "Help", "Exit"};

namespace {

using manifest::kIntroFile;
using manifest::kMenuFile;

// The pack choice is item 2 once there is another pack to choose; the six items keep their numbers
// while there is none.
bool PackItemShown(const FrontendState& menus) {
    return menus.Packs.size() > 1;
}

// This count is also the last item the selection may reach, so drawing and moving agree on whether
// the pack choice is there.
uint8_t MainMenuItemCount(const FrontendState& menus) {
    return PackItemShown(menus) ? 7 : 6;
}

// The menu item's text, 1 .. MainMenuItemCount.
std::string MainMenuItemText(const FrontendState& menus, int32_t item) {
    if (PackItemShown(menus)) {
        if (item == 2) return PackItemText(menus);
        // Items after the pack choice step back by one to find their text: item 3 becomes 2, which
        // is entry 1, "Password", and item 7 becomes 6, "Exit".
        if (item > 2) --item;
    }
    return kMainMenuItems[item - 1];
}

// The selection moves before the choice is looked at, so Down and Fire in one frame choose the
// item moved to.
void UpdateMainMenu(FrontendState& menus, SettingsState& settings, RulesContext& g) {
    MoveSelection(g, g, menus.MenuItem, 1, MainMenuItemCount(menus));
    if (ActionPressed(g, Action::Confirm) || ActionPressed(g, Action::Fire)) {
        PlaySound(g, kSoundMenuEnter, -1);
        // A local copy is renumbered, so the selection itself stays on the item the player sees.
        int32_t item = menus.MenuItem;
        if (PackItemShown(menus) && item >= 2) {
            if (item == 2) OpenPackChooser(menus);
            // With the pack choice shown, the later items return to the numbers of the switch, 7
            // becoming 6. The pack choice becomes 0, which matches no case, as its screen is
            // already open.
            item = item == 2 ? 0 : item - 1;
        }
        switch (item) {
            case 1:
                NewGame(g, settings.RelaxedPace);
                break;
            case 2:
                OpenPasswordScreen(menus, g);
                break;
            case 3:
                OpenHallOfFame(menus, g);
                break;
            case 4:
                OpenOptions(menus);
                break;
            case 5:
                // Help has to be started here, because UpdateMenu calls SettleHelp in this same
                // frame once the screen is the help screen.
                StartHelp(menus, g, g, g.rng);
                menus.MenuScreen = kHelpScreen;
                break;
            case 6:
                g.CloseRequested = true;
                break;
        }
    }
    AnimateStar(menus);
    // Idle time counts only if this frame's choice has left both the mode and the screen as they
    // were.
    if (g.GameMode == kModeMenu && menus.MenuScreen == kMainMenu) CountMenuIdle(menus, g);
}

// The items in their order, the stars beside the selected one.
void DrawMainMenu(PresentationState& g, const FrontendState& menus) {
    for (int32_t i = 1; i <= MainMenuItemCount(menus); ++i) {
        const std::string text = MainMenuItemText(menus, i);
        const int32_t font = i == menus.MenuItem ? 0 : 1;
        // The first item stands at y 210 and the seventh at 450.
        const int32_t x = CentreX(g, text, font), y = 170 + 40 * i;
        WriteText(g, x, y, text, font, 255);
        if (i == menus.MenuItem) {
            DrawStar(g, menus, x - menus.StarWidth - 5, y, true);
            DrawStar(g, menus, x + TextWidth(g, text, 0) + 5, y, false);
        }
    }
}

// Only the screen open at the start of the update is updated. A screen opened from within it gets
// its first update in the next frame, though drawing already goes by the new value.
void UpdateMenuScreen(FrontendState& menus, SettingsState& settings, RulesContext& g) {
    switch (menus.MenuScreen) {
        case kMainMenu:
            UpdateMainMenu(menus, settings, g);
            break;
        case kPasswordEntry:
            // An accepted password starts its game here, where the menus see the rules' whole record.
            if (UpdatePasswordScreen(menus, settings, g, g, g, g)) {
                // The flag is up only while NewGame runs, so a later New Game from the menu does
                // not find it still set from here.
                g.PasswordEntered = true;
                NewGame(g, settings.RelaxedPace);
                g.PasswordEntered = false;
            }
            break;
        case kHallOfFame:
            UpdateHallOfFame(menus, settings, g, g, g, g);
            break;
        case kOptionsScreen:
            UpdateOptions(menus, settings, g, g);
            break;
        case kHelpScreen:
            UpdateHelp(menus, g, g, g);
            break;
        case kControlsScreen:
            UpdateControls(menus, g, settings, g);
            break;
        case kPackChooser:
            UpdatePackChooser(menus, settings, g, g, g, g);
            break;
    }
}

void DrawMenuScreen(const FrontendState& menus, const SettingsState& settings, RulesContext& g) {
    // The picture under the menu, laid again only where the last frames drew over it.
    if (menus.MenuScreen != kHelpScreen && menus.MenuBitmap)
        g.FDDSBack->LayBackdrop({{{0, 0, 800, 600}, menus.MenuBitmap.get()}});
    // MenuScreen is already the main menu during the intro, so without this return the items would
    // be drawn over the picture.
    if (menus.IntroShowing) {
        WriteText(g, CentreX(g, "Press any key", 0), 550, "Press any key", 0, 255);
        return;
    }
    switch (menus.MenuScreen) {
        case kMainMenu:
            DrawMainMenu(g, menus);
            break;
        case kPasswordEntry:
            DrawPasswordScreen(g, menus, g, g);
            break;
        case kHallOfFame:
            DrawHallOfFame(g, menus, settings, g, g);
            break;
        case kOptionsScreen:
            DrawOptions(g, menus, settings, g);
            break;
        case kHelpScreen:
            DrawHelp(g, menus, g, g, g.rng);
            break;
        case kControlsScreen:
            DrawControls(g, menus, g, g);
            break;
        case kPackChooser:
            DrawPackChooser(g, menus, g);
            break;
    }
}

}  // namespace

void MenuInit(ShellState& shell, FrontendState& menus, const PresentationState& screen) {
    shell.GameMode = kModeMenu;
    menus.IntroShowing = true;
    menus.MenuItem = 1;
    menus.MenuScreen = kMainMenu;
    const SpriteBitmap& star = SheetOf(screen.SpriteBitmaps, manifest::kStar);
    menus.StarWidth = star.FrameWidth;
    menus.StarHeight = star.FrameHeight;
    // At least one frame is kept, because AnimateStar divides by this number; a sheet with no
    // columns would otherwise give a division by zero.
    menus.StarFrames = star.Columns > 0 ? star.Columns : 1;
    menus.StarDelay = star.Delay;
    menus.StarFrame = 0;
    // From 0 the first AnimateStar call falls to -1, so it turns the star at once and loads the
    // real delay.
    menus.StarCounter = 0;
    menus.MenuBitmap = LoadBitmapSurface(kIntroFile, 0, 0);
    if (!menus.MenuBitmap) ReportError(-1, std::string("DDLoadBitMap ") + kIntroFile);
}

// The intro and the menu share one surface, which is loaded over with the menu's picture.
// IntroShowing must change with it, since RestoreMenuBitmap uses that flag to tell which file
// belongs there.
void SkipIntro(FrontendState& g) {
    g.IntroShowing = false;
    if (g.MenuBitmap) ReloadBitmap(*g.MenuBitmap, kMenuFile);
}

void UpdateMenu(FrontendState& menus, SettingsState& settings, RulesContext& g) {
    if (menus.IntroShowing) {
        if (AnyKeyToContinue(g)) SkipIntro(menus);
        // The key that ends the intro is not also handed to the main menu in this frame, where it
        // could start a game.
        return;
    }
    UpdateMenuScreen(menus, settings, g);
    // Last, so that a screen opened in this frame is the one whose wipe this frame's drawing shows.
    if (menus.MenuScreen == kHelpScreen) SettleHelp(menus, g);
}

void DrawMenu(const FrontendState& menus, const SettingsState& settings, RulesContext& g) {
    if (g.FDDSBack) DrawMenuScreen(menus, settings, g);
}

// A negative result is a failure. If the help picture fails, the menu picture is not tried and
// that failure is returned.
platform::HResult RestoreMenuAndHelpBitmaps(FrontendState& menus) {
    const platform::HResult result = RestoreHelpBitmap(menus);
    return result < 0 ? result : RestoreMenuBitmap(menus);
}

void MenusAfterGame(FrontendState& menus, SettingsState& settings, InputState& in, const GameLifeState& game,
                    bool game_ended) {
    // This comes first because EnterHallOfFame sets its own screen; the other way round the hall
    // of fame would never be seen.
    menus.MenuScreen = kMainMenu;
    if (game_ended) EnterHallOfFame(menus, settings, in, game.Score, game.Relaxed);
}

platform::HResult RestoreMenuBitmap(FrontendState& g) {
    // With no picture loaded, or one that is not lost, there is nothing to do and that counts as
    // success.
    if (!g.MenuBitmap || !g.MenuBitmap->IsLost()) return platform::DD_OK;
    const platform::HResult restored = g.MenuBitmap->Restore();
    if (restored < 0) return restored;
    // Restoring a lost surface gives back its memory but not its contents, so the picture is
    // loaded again.
    ReloadBitmap(*g.MenuBitmap, g.IntroShowing ? kIntroFile : kMenuFile);
    return platform::DD_OK;
}

void FreeMenuBitmap(FrontendState& g) {
    g.MenuBitmap.reset();
}

int32_t CentreX(const PresentationState& g, const std::string& text, int32_t font) {
    // The screen is 800 wide: a text of 200 starts at 300, and one wider than the screen gets a
    // negative x.
    return (800 - TextWidth(g, text, font)) / 2;
}

void DrawStar(PresentationState& g, const FrontendState& menus, int32_t x, int32_t y, bool top_row) {
    const SpriteBitmap& star = SheetOf(g.SpriteBitmaps, manifest::kStar);
    if (!star.surface || !g.FDDSBack) return;
    // The sheet has the left-hand star's frames in its top row and the right-hand star's in the
    // row below. With frames 32 wide, frame 3 is cut from 96 to 128.
    const int32_t top = top_row ? 0 : menus.StarHeight;
    const int32_t left = menus.StarFrame * menus.StarWidth;
    const platform::Rect source{left, top, left + menus.StarWidth, top + menus.StarHeight};
    g.FDDSBack->BltFast(x, y, *star.surface, source, true);
}

void MoveSelection(const InputState& in, AudioState& audio, uint8_t& item, uint8_t first, uint8_t last) {
    const bool up = ActionPressed(in, Action::Up);
    const bool down = ActionPressed(in, Action::Down);
    // The end is tested before stepping because the item is unsigned: with first at 0, as in the
    // options, 0 - 1 would become 255. Up and Down together cancel out but still sound once.
    if (up) item = item == first ? last : item - 1;
    if (down) item = item == last ? first : item + 1;
    if (up || down) PlaySound(audio, kSoundMenuMove, -1);
}

void AnimateStar(FrontendState& g) {
    g.StarCounter = g.StarCounter - 1;
    // A delay of 3 turns the star on every third call; a delay of 0 or less turns it on every
    // call.
    if (g.StarCounter <= 0) {
        g.StarCounter = g.StarDelay;
        g.StarFrame = (g.StarFrame + 1) % g.StarFrames;
    }
}

}  // namespace quillane
