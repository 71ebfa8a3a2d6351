// The help screen's wipe: 30 rows of 20-pixel squares growing alternately from the right and the left.
#include "frontend/help.h"

#include "actors/actor_state.h"
#include "audio/sound.h"
#include "core/random.h"
#include "core/startup_error.h"
#include "frontend/bound_keys.h"
#include "frontend/frontend_state.h"
#include "input/input.h"
#include "input/input_state.h"
#include "input/key_names.h"
#include "manifest/screen.h"
#include "manifest/sprites.h"
#include "presentation/bitmaps.h"
#include "presentation/presentation_state.h"

namespace quillane {

namespace {

using manifest::kHelpBonuses;
using manifest::kHelpFile;

}  // namespace

void StartHelp(FrontendState& menus, ActorState& actors, const PresentationState& g, RandomGenerator& rng) {
    if (!menus.HelpBitmap) {
        menus.HelpBitmap = LoadBitmapSurface(kHelpFile, 0, 0);
        if (!menus.HelpBitmap) ReportError(-1, std::string("DDLoadBitMap ") + kHelpFile);
    }
    menus.HelpWiping = true;
    for (TMonster& m : actors.Monsters) m.Active = false;
    for (TBonus& b : actors.Bonuses) b.Active = false;
    for (int32_t k = 1; k <= kHelpMonsterCount; ++k)
        actors.Monsters[k - 1].Init(actors.Kinds, g, rng, manifest::HelpMonsterX(k), manifest::kHelpMonsterY,
                                    k);
    for (int32_t i = 0; i < kHelpBonusCount; ++i) {
        TBonus& b = actors.Bonuses[i];
        if (!b.Spawn(actors, g, rng, kHelpBonuses[i].kind)) {
            // No free place turned up (it never should here): the picture still wants its bonus.
            b.Active = true;
            b.Fading = false;
            b.Alpha = 255;
        }
        b.X = kHelpBonuses[i].x;
        b.Y = kHelpBonuses[i].y;
    }
    menus.HelpWipeStep = 0;
}

void UpdateHelp(FrontendState& menus, ActorState& actors, const InputState& in, AudioState& audio) {
    if (menus.HelpWipeStep >= 40) menus.HelpWiping = false;
    if (ActionPressed(in, Action::Back)) {
        menus.MenuScreen = kMainMenu;
        PlaySound(audio, kSoundMenuEnter, -1);
    }
    for (int32_t i = 0; i < kHelpMonsterCount; ++i) actors.Monsters[i].Animate();
    for (int32_t i = 0; i < kHelpBonusCount; ++i) actors.Bonuses[i].Animate();
}

void DrawHelp(PresentationState& g, const FrontendState& menus, ActorState& actors, const InputState& in,
              RandomGenerator& rng) {
    if (!g.FDDSBack || !menus.HelpBitmap) return;
    if (menus.HelpWiping) {
        const int32_t step = menus.HelpWipeStep - 1;  // the update has counted this frame's step
        for (int32_t i = 0; i < 30; ++i) {
            const int32_t y = 20 * i;
            const int32_t x = (i % 2 == 1) ? 20 * step : 780 - 20 * step;
            g.FDDSBack->BltFast(x, y, *menus.HelpBitmap, {x, y, x + 20, y + 20}, false);
        }
        return;
    }
    g.FDDSBack->LayBackdrop({{{0, 0, 800, 600}, menus.HelpBitmap.get()}});
    for (int32_t i = 0; i < kHelpMonsterCount; ++i) actors.Monsters[i].Draw(g, rng);
    for (int32_t i = 0; i < kHelpBonusCount; ++i) actors.Bonuses[i].Draw(g, rng);
    DrawBoundKeyCaps(g, in.Bindings, *menus.HelpBitmap, manifest::kHelpKeyCaps, 0, 0, false);
    if (const uint8_t key = RemappedKey(in.Bindings, Action::Back)) {
        const int32_t top = manifest::kHelpBackLineBaseline - 14;
        RewritePanelLine(g, *menus.HelpBitmap, {150, top, 650, top + 20}, 150, 150, top,
                         "Press " + KeyLabel(key) + " to return to the menu.");
    }
}

void SettleHelp(FrontendState& menus, ActorState& actors) {
    if (menus.HelpWiping) {
        menus.HelpWipeStep = menus.HelpWipeStep + 1;
    } else {
        for (int32_t i = 0; i < kHelpMonsterCount; ++i) actors.Monsters[i].SettleRow();
    }
}

platform::HResult RestoreHelpBitmap(FrontendState& g) {
    if (!g.HelpBitmap || !g.HelpBitmap->IsLost()) return platform::DD_OK;
    const platform::HResult restored = g.HelpBitmap->Restore();
    if (restored < 0) return restored;
    ReloadBitmap(*g.HelpBitmap, kHelpFile);
    return platform::DD_OK;
}

void FreeHelpBitmap(FrontendState& g) {
    g.HelpBitmap.reset();
}

}  // namespace quillane
