// The help screen's wipe: 30 rows of 20-pixel squares growing alternately from the right and the left.
#include "frontend/help.h"

#include "audio/sound.h"
#include "core/startup_error.h"
#include "frontend/bound_keys.h"
#include "frontend/frontend_context.h"
#include "input/input.h"
#include "input/key_names.h"
#include "manifest/screen.h"
#include "manifest/sprites.h"
#include "presentation/bitmaps.h"

namespace quillane {

namespace {

using manifest::kHelpBonuses;
using manifest::kHelpFile;

}  // namespace

// Shows the help picture through a wipe, then with live samples on it, for which it borrows the
// game's own Monsters and Bonuses. StartHelp loads the picture if needed and sets the step to 0.
// In each frame UpdateHelp ends a finished wipe, SettleHelp counts the step and DrawHelp draws
// from that count, so the count must come before the drawing.
void StartHelp(FrontendContext& g) {
    if (!g.HelpBitmap) {
        g.HelpBitmap = LoadBitmapSurface(kHelpFile, 0, 0);
        if (!g.HelpBitmap) ReportError(-1, std::string("DDLoadBitMap ") + kHelpFile);
    }
    g.HelpWiping = true;
    for (TMonster& m : g.Monsters) m.Active = false;
    for (TBonus& b : g.Bonuses) b.Active = false;
    for (int32_t k = 1; k <= kHelpMonsterCount; ++k)
        g.Monsters[k - 1].Init(g, manifest::HelpMonsterX(k), manifest::kHelpMonsterY, k);
    for (int32_t i = 0; i < kHelpBonusCount; ++i) {
        TBonus& b = g.Bonuses[i];
        if (!b.Spawn(g, kHelpBonuses[i].kind)) {
            // No free place turned up (it never should here): the picture still wants its bonus.
            b.Active = true;
            b.Fading = false;
            b.Alpha = 255;
        }
        // Spawn picks a place of its own, so the page's fixed place is set after it.
        b.X = kHelpBonuses[i].x;
        b.Y = kHelpBonuses[i].y;
    }
    g.HelpWipeStep = 0;
}

void UpdateHelp(FrontendContext& g) {
    // 40 steps of 20 pixels cover the full width of 800.
    if (g.HelpWipeStep >= 40) g.HelpWiping = false;
    if (ActionPressed(g, Action::Back)) {
        g.MenuScreen = kMainMenu;
        PlaySound(g, kSoundMenuEnter, -1);
    }
    for (int32_t i = 0; i < kHelpMonsterCount; ++i) g.Monsters[i].Animate();
    for (int32_t i = 0; i < kHelpBonusCount; ++i) g.Bonuses[i].Animate();
}

void DrawHelp(FrontendContext& g) {
    if (!g.FDDSBack || !g.HelpBitmap) return;
    if (g.HelpWiping) {
        const int32_t step = g.HelpWipeStep - 1;  // the update has counted this frame's step
        for (int32_t i = 0; i < 30; ++i) {
            const int32_t y = 20 * i;
            // Odd rows run from x 0 to 780 and even rows from 780 down to 0 as step goes from 0 to
            // 39.
            const int32_t x = (i % 2 == 1) ? 20 * step : 780 - 20 * step;
            // One square a row is drawn each frame, so the wipe grows only while the back surface
            // keeps the earlier ones.
            g.FDDSBack->BltFast(x, y, *g.HelpBitmap, {x, y, x + 20, y + 20}, false);
        }
        return;
    }
    g.FDDSBack->LayBackdrop({{{0, 0, 800, 600}, g.HelpBitmap.get()}});
    for (int32_t i = 0; i < kHelpMonsterCount; ++i) g.Monsters[i].Draw(g);
    for (int32_t i = 0; i < kHelpBonusCount; ++i) g.Bonuses[i].Draw(g);
    DrawBoundKeyCaps(g, g.Bindings, *g.HelpBitmap, manifest::kHelpKeyCaps, 0, 0, false);
    // The picture already carries a line for the usual key; it is rewritten only when RemappedKey
    // gives a key other than 0.
    if (const uint8_t key = RemappedKey(g.Bindings, Action::Back)) {
        const int32_t top = manifest::kHelpBackLineBaseline - 14;
        RewritePanelLine(g, *g.HelpBitmap, {150, top, 650, top + 20}, 150, 150, top,
                         "Press " + KeyLabel(key) + " to return to the menu.");
    }
}

// The wipe's step and the monsters' rows never advance in the same frame.
void SettleHelp(FrontendContext& g) {
    if (g.HelpWiping) {
        g.HelpWipeStep = g.HelpWipeStep + 1;
    } else {
        for (int32_t i = 0; i < kHelpMonsterCount; ++i) g.Monsters[i].SettleRow();
    }
}

platform::HResult RestoreHelpBitmap(FrontendState& g) {
    if (!g.HelpBitmap || !g.HelpBitmap->IsLost()) return platform::DD_OK;
    const platform::HResult restored = g.HelpBitmap->Restore();
    if (restored < 0) return restored;
    // Restore gives a lost surface its memory back but not its pixels, so the file is loaded into
    // it again.
    ReloadBitmap(*g.HelpBitmap, kHelpFile);
    return platform::DD_OK;
}

void FreeHelpBitmap(FrontendState& g) {
    // The empty pointer makes the next StartHelp load the picture anew; until then DrawHelp draws
    // nothing.
    g.HelpBitmap.reset();
}

}  // namespace quillane
