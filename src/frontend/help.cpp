// The help screen's wipe: 30 rows of 20-pixel squares growing alternately from the right and the left.
#include "frontend/help.h"

#include "audio/sound.h"
#include "frontend/menu_pictures.h"
#include "input/input.h"
#include "shell/game.h"
#include "shell/startup.h"

namespace quillane {

namespace {
constexpr const char* kHelpFile = "Data/Menu/help.bmp";
}  // namespace

void StartHelp(Game& g) {
    if (!g.HelpBitmap) {
        g.HelpBitmap = LoadMenuPicture(kHelpFile);
        if (!g.HelpBitmap) ReportError(-1, "DDLoadBitMap Data\\Menu\\help.bmp");
    }
    g.HelpWiping = true;
    g.HelpWipeStep = 0;
}

void UpdateHelp(Game& g) {
    if (g.HelpWipeStep >= 40) g.HelpWiping = false;
    if (KeyJustPressed(g, DIK_ESCAPE)) {
        g.MenuScreen = 0;
        PlaySound(g, kSoundMenuEnter, -1);
    }
}

void DrawHelp(Game& g) {
    if (!g.FDDSBack || !g.HelpBitmap) return;
    if (g.HelpWiping) {
        for (int32_t i = 0; i < 30; ++i) {
            const int32_t y = 20 * i;
            const int32_t x = (i % 2 == 1) ? 20 * g.HelpWipeStep : 780 - 20 * g.HelpWipeStep;
            g.FDDSBack->BltFast(x, y, *g.HelpBitmap, {x, y, x + 20, y + 20}, false);
        }
        g.HelpWipeStep = g.HelpWipeStep + 1;
        return;
    }
    g.FDDSBack->BltFast(0, 0, *g.HelpBitmap, {0, 0, 800, 600}, false);
}

platform::HResult RestoreHelpBitmap(Game& g) {
    if (!g.HelpBitmap || !g.HelpBitmap->IsLost()) return platform::DD_OK;
    const platform::HResult restored = g.HelpBitmap->Restore();
    if (restored < 0) return restored;
    ReloadMenuPicture(*g.HelpBitmap, kHelpFile);
    return platform::DD_OK;
}

void FreeHelpBitmap(Game& g) {
    g.HelpBitmap.reset();
}

}  // namespace quillane
