// The contact tests of a step of play: train and monsters, bonuses, bullets.
#pragma once

#include <cstdint>

#include "manifest/kinds.h"

namespace quillane {

struct ActorContext;
struct ActorState;
struct AudioState;

// Box shrink percentages of the tests, first box then second.
constexpr int32_t kHeroMonsterBox = 10;    // train, monster
constexpr int32_t kHeroBonusBox = 5;       // bonus, train
constexpr int32_t kMonsterBonusBoxM = 10;  // monster
constexpr int32_t kMonsterBonusBoxB = 15;  // bonus
constexpr int32_t kBulletMonsterBox = 15;  // monster, bullet
constexpr int32_t kBulletHeroBox = 5;      // train, bullet

// Whether a monster of `kind` hurts the train on its present ground (laying track or not); no kind
// hurts nobody.
bool MonsterDangerous(const manifest::EnemyKind* kind, bool laying_track);

// Called by UpdateGame in this order, after the actors have moved. The tests read the pools; the
// train's death and a collected bonus take the actors' context, which the caller gives as `g`.
void CheckHeroMonsters(ActorState& actors, ActorContext& g);
void CollectBonuses(ActorState& actors, ActorContext& g);
void CheckMonsterBonuses(ActorState& actors, AudioState& audio);
void CheckHeroBullets(ActorState& actors, AudioState& audio);
void CheckMonsterBullets(ActorState& actors, AudioState& audio, ActorContext& g);
void RunContactTests(ActorState& actors, AudioState& audio, ActorContext& g);

}  // namespace quillane
