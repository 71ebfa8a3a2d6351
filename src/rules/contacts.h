// The contact tests of a step of play: train and monsters, bonuses, bullets.
#pragma once

#include <cstdint>

#include "manifest/kinds.h"

namespace quillane {

struct RulesContext;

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

// Called by UpdateGame in this order, after the actors have moved.
void CheckHeroMonsters(RulesContext& g);
void CollectBonuses(RulesContext& g);
void CheckMonsterBonuses(RulesContext& g);
void CheckHeroBullets(RulesContext& g);
void CheckMonsterBullets(RulesContext& g);
void RunContactTests(RulesContext& g);

}  // namespace quillane
