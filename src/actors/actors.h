// The fixed actor pools: their creation at start-up and the helpers the game update and level start
// call on them.
#pragma once

#include <cstdint>

#include "actors/records.h"

namespace quillane {

// Once at start-up, after the sprite bitmaps and character strips are loaded: the train, the track,
// monsters, bonuses, bullets and score texts, in this order, each as new.
void CreateActors(ActorState& actors, const PresentationState& g);

// The first idle slot of a pool, from slot 1 up; null when every slot is busy (the request is then
// dropped).
template <typename Pool>
auto* FirstFree(Pool& pool) {
    for (auto& slot : pool)
        if (!slot.Active) return &slot;
    return static_cast<decltype(&pool[0])>(nullptr);
}

// The level start's clearing of the pools: every monster, bonus, bullet and score text idle.
void DeactivateActorPools(ActorState& g);

// The actors' share of one step of play, in pool order: the train, then each active monster, bonus,
// bullet and score text. The contact tests and the track's update follow it in the game update.
void UpdateActorPools(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
                      InputState& input, RandomGenerator& rng, GameLifeState& game, LevelLifeState& level,
                      PlayState& play);

// Last in the update of a frame whose game screen shows the actors: the rows and strips they are drawn
// with, so that drawing them changes nothing.
void SettleActorPools(ActorState& g);

// The game screen's actor layer after the track: the sprites, then the score texts.
void DrawActorPools(ActorState& actors, PresentationState& g, RandomGenerator& rng);
// The sprites alone: the train, then the active monsters, bonuses and bullets.
void DrawActorSprites(ActorState& actors, PresentationState& g, RandomGenerator& rng);

// The level's monsters into their slots, from slot 1 until the first empty start, and the target: all
// inner cells, less 25 for each monster that holds ground.
void PlaceMonsters(ActorState& actors, PlayfieldState& field, const PresentationState& g,
                   RandomGenerator& rng);

}  // namespace quillane
