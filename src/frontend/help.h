// The help screen: its picture wiped in strip by strip, then the enemies and bonuses alive beside their
// descriptions.
#pragma once

#include "manifest/kinds.h"
#include "manifest/screen.h"
#include "platform/surface.h"

namespace quillane {

struct ActorState;
struct AudioState;
struct FrontendState;
struct InputState;
struct PresentationState;
class RandomGenerator;

// Monster slots 1, 2, ... show every enemy kind in order.
constexpr int32_t kHelpMonsterCount = static_cast<int32_t>(manifest::kEnemyKinds.size());
// Bonus slots 1 to 10 show every bonus kind, 0 to 9.
constexpr int32_t kHelpBonusCount = static_cast<int32_t>(manifest::kHelpBonuses.size());

// The picture's lines that may name a key, each laid over with its own left column when rewritten: the
// first line of how to play, the last ("Press Esc to return to the menu."), and a bonus's line beside
// its icon.
platform::Rect HelpSteerLineArea();
platform::Rect HelpBackLineArea();
platform::Rect HelpBonusLineArea(const manifest::HelpBonus& bonus);

// The help screen uses the first monster and bonus slots for its living pictures.
void StartHelp(FrontendState& menus, ActorState& actors, const PresentationState& g, RandomGenerator& rng);
void UpdateHelp(FrontendState& menus, ActorState& actors, const InputState& in, AudioState& audio);
// Last in the menu's update while help is open: counts the wipe step this frame's drawing shows, or,
// once the wipe is over, turns the monsters to the rows they are drawn with.
void SettleHelp(FrontendState& menus, ActorState& actors);
void DrawHelp(PresentationState& g, const FrontendState& menus, ActorState& actors, const InputState& in,
              RandomGenerator& rng);
platform::HResult RestoreHelpBitmap(FrontendState& g);
void FreeHelpBitmap(FrontendState& g);

}  // namespace quillane
