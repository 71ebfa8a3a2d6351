// The help screen: its picture wiped in strip by strip, then the enemies and bonuses alive beside their
// descriptions.
#pragma once

#include "platform/surface.h"

namespace quillane {

struct Game;

void StartHelp(Game& g);
void UpdateHelp(Game& g);
void DrawHelp(Game& g);
platform::HResult RestoreHelpBitmap(Game& g);
void FreeHelpBitmap(Game& g);

}  // namespace quillane
