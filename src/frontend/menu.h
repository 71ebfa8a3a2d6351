// The intro and the main menu, the navigation between the menu screens, and the star pointer.
// UpdateMenu and DrawMenu run every frame of the menu mode.
#pragma once

#include <cstdint>
#include <string>

#include "platform/surface.h"

namespace quillane {

struct Game;

void MenuInit(Game& g);
void UpdateMenu(Game& g);
// Leaves the intro at once, as a warped start does: the menu behind it is the main menu.
void SkipIntro(Game& g);
void DrawMenu(Game& g);
platform::HResult RestoreMenuBitmap(Game& g);
void FreeMenuBitmap(Game& g);

int32_t CentreX(const Game& g, const std::string& text, int32_t font);
void DrawStar(Game& g, int32_t x, int32_t y, bool top_row);
void AnimateStar(Game& g);
// Up and Down just pressed move the selection within first..last, wrapping round, with one sound.
void MoveSelection(Game& g, uint8_t& item, uint8_t first, uint8_t last);

// The item texts of the main menu, 1 .. 6.
extern const char* const kMainMenuItems[6];

}  // namespace quillane
