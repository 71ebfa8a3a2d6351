// The intro and the main menu, and the screens they lead to.
#pragma once

namespace quillane {

struct Game;

void MenuInit(Game& g);
void UpdateMenu(Game& g);
void DrawMenu(Game& g);
void FreeMenuBitmap(Game& g);
void FreeHelpBitmap(Game& g);

}  // namespace quillane
