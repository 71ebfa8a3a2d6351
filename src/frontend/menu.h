// The intro and the main menu, the navigation between the menu screens, and the star pointer.
// UpdateMenu and DrawMenu run every frame of the menu mode.
#pragma once

#include <cstdint>
#include <string>

#include "platform/surface.h"

namespace quillane {

struct AudioState;
struct FrontendState;
struct InputState;
struct PresentationState;

struct FrontendContext;

void MenuInit(FrontendContext& g);
void UpdateMenu(FrontendContext& g);
// Leaves the intro at once, as a warped start does: the menu behind it is the main menu.
void SkipIntro(FrontendState& g);
void DrawMenu(FrontendContext& g);
platform::HResult RestoreMenuBitmap(FrontendState& g);
void FreeMenuBitmap(FrontendState& g);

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
