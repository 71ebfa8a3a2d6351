// The help screen: its picture wiped in strip by strip, then the enemies and bonuses alive beside their
// descriptions.
#pragma once

#include "platform/surface.h"

namespace quillane {

struct Game;

// Bonus slots 1 to 10 show every bonus kind, 0 to 9.
constexpr int32_t kHelpBonusCount = 10;

void StartHelp(Game& g);
void UpdateHelp(Game& g);
void DrawHelp(Game& g);
platform::HResult RestoreHelpBitmap(Game& g);
void FreeHelpBitmap(Game& g);

}  // namespace quillane
