// The menu: a plain screen that Esc leaves, until the intro and items are built.
#include "frontend/menu.h"

#include "input/input.h"
#include "shell/game.h"

namespace quillane {

void MenuInit(Game& g) {
    g.GameMode = 0;
    g.MenuScreen = 0;
}

void UpdateMenu(Game& g) {
    if (KeyJustPressed(g, DIK_ESCAPE)) g.CloseRequested = true;
}

void DrawMenu(Game& g) {
    if (g.FDDSBack) g.FDDSBack->Fill(nullptr, platform::Pack565(16, 24, 48));
}

void FreeMenuBitmap(Game&) {}
void FreeHelpBitmap(Game&) {}

}  // namespace quillane
