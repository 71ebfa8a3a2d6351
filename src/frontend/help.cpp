// The help screen's wipe: 30 rows of 20-pixel squares growing alternately from the right and the left.
#include "frontend/help.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>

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

// Over the picture's lines that name the default keys, the same lines with the bound ones: the first
// line of how to play names the steering keys, a bonus's line Fire's.
void DrawBoundKeyLines(PresentationState& g, const platform::Surface& help, const manifest::KindTables& kinds,
                       const ActionBindings& bindings) {
    const Action steering[] = {Action::Up, Action::Left, Action::Down, Action::Right};
    if (std::any_of(std::begin(steering), std::end(steering),
                    [&bindings](Action action) { return RemappedKey(bindings, action) != 0; })) {
        std::string keys;
        for (Action action : steering)
            keys += (keys.empty() ? "" : ", ") + KeyLabel(bindings[static_cast<size_t>(action)].keys[0]);
        const platform::Rect area = HelpSteerLineArea();
        RewriteLineWords(g, help, area, area.left, manifest::kHelpSteerKeyWords[0],
                         manifest::kHelpSteerKeyWords[1], keys + ".", true);
    }
    const uint8_t fire = RemappedKey(bindings, Action::Fire);
    if (fire == 0) return;
    for (const manifest::HelpBonus& b : kHelpBonuses) {
        // The word "Space" of the bonus's line, if it has one.
        std::istringstream line(kinds.bonuses[b.kind].helpLine);
        size_t word = 0;
        for (std::string w; line >> w && w != "Space";) ++word;
        if (!line) continue;
        const platform::Rect area = HelpBonusLineArea(b);
        RewriteLineWords(g, help, area, area.left, word, word, KeyLabel(fire), false);
    }
}

}  // namespace

platform::Rect HelpSteerLineArea() {
    const int32_t baseline = manifest::kHelpSteerLineBaseline;
    return {40, baseline - 14, 760, baseline + 6};
}

platform::Rect HelpBackLineArea() {
    const int32_t top = manifest::kHelpBackLineBaseline - 14;
    return {150, top, 650, top + 20};
}

platform::Rect HelpBonusLineArea(const manifest::HelpBonus& bonus) {
    // The line's room runs up to the next icon of the row.
    int32_t next = manifest::kScreenWidth - 30 - manifest::kFieldOriginX;
    for (const manifest::HelpBonus& other : kHelpBonuses)
        if (other.y == bonus.y && other.x > bonus.x) next = std::min(next, other.x);
    const int32_t x = bonus.x + manifest::kFieldOriginX + manifest::kHelpBonusLineDx;
    const int32_t baseline = bonus.y + manifest::kFieldOriginY + manifest::kHelpBonusLineDy;
    return {x - 3, baseline - 11, next + manifest::kFieldOriginX - 2, baseline + 5};
}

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
    DrawBoundKeyLines(g, *menus.HelpBitmap, actors.Kinds, in.Bindings);
    // "Press Esc to return to the menu." names the key that goes back, or B while the pad is in use.
    const std::string back = BackLabel(in);
    if (back != KeyLabel(DefaultBindings()[static_cast<size_t>(Action::Back)].keys[0])) {
        const platform::Rect area = HelpBackLineArea();
        RewriteLineWords(g, *menus.HelpBitmap, area, area.left, 1, 1, back, true);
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
