// The help screen: its picture wiped in strip by strip, then the enemies and bonuses alive beside their
// descriptions.
#pragma once

#include "platform/surface.h"

namespace quillane {

struct Game;

void StartHelp(Game& g);
void UpdateHelp(Game& g);
// Last in the menu's update while help is open: counts the wipe step this frame's drawing shows, or,
// once the wipe is over, turns the monsters to the rows they are drawn with.
void SettleHelp(Game& g);
void DrawHelp(Game& g);
platform::HResult RestoreHelpBitmap(Game& g);
void FreeHelpBitmap(Game& g);

}  // namespace quillane
