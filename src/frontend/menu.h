// The intro and the main menu, the navigation between the menu screens, and the star pointer.
// UpdateMenu and DrawMenu run every frame of the menu mode.
#pragma once

#include <cstdint>
#include <string>

#include "platform/surface.h"

namespace quillane {

struct AudioState;
struct FrontendState;
struct GameLifeState;
struct InputState;
struct PresentationState;
struct RulesContext;
struct SettingsState;
struct ShellState;

void MenuInit(ShellState& shell, FrontendState& menus, const PresentationState& screen);
// The menus start a game and play the demo through the rules' record, which carries the layers below.
void UpdateMenu(FrontendState& menus, SettingsState& settings, RulesContext& g);
// Leaves the intro at once, as a warped start does: the menu behind it is the main menu.
void SkipIntro(FrontendState& g);
void DrawMenu(const FrontendState& menus, const SettingsState& settings, RulesContext& g);
platform::HResult RestoreMenuBitmap(FrontendState& g);
void FreeMenuBitmap(FrontendState& g);
// What the layers below call into the menus, through the hooks the shell installs: the menus' own
// pictures restored after a lost display, and the main menu (and the hall of fame after a game that
// ended) when a game is left.
platform::HResult RestoreMenuAndHelpBitmaps(FrontendState& menus);
void MenusAfterGame(FrontendState& menus, SettingsState& settings, InputState& in, const GameLifeState& game,
                    bool game_ended);

int32_t CentreX(const PresentationState& g, const std::string& text, int32_t font);
void DrawStar(PresentationState& g, const FrontendState& menus, int32_t x, int32_t y, bool top_row);
void AnimateStar(FrontendState& g);
// Up and Down just pressed move the selection within first..last, wrapping round, with one sound.
void MoveSelection(const InputState& in, AudioState& audio, uint8_t& item, uint8_t first, uint8_t last);

// The item texts of the main menu, 1 .. kMainMenuItemCount, the last "Exit"; the pack choice comes in
// as item 2 when there is a pack to choose.
constexpr uint8_t kMainMenuItemCount = 7;
extern const char* const kMainMenuItems[kMainMenuItemCount];
// The items the main menu shows: one more while there is a pack to choose.
uint8_t MainMenuItemCount(const FrontendState& g);

}  // namespace quillane
