// The contact tests of a step of play: train and monsters, bonuses, bullets.
#pragma once

#include <cstdint>

namespace quillane {

struct RulesContext;

// Box shrink percentages of the tests, first box then second.
constexpr int32_t kHeroMonsterBox = 10;    // train, monster
constexpr int32_t kHeroBonusBox = 5;       // bonus, train
constexpr int32_t kMonsterBonusBoxM = 10;  // monster
constexpr int32_t kMonsterBonusBoxB = 15;  // bonus
constexpr int32_t kBulletMonsterBox = 15;  // monster, bullet
constexpr int32_t kBulletHeroBox = 5;      // train, bullet

// Whether a monster of `kind` hurts the train on its present ground: kinds 1, 3, 4 and 5 only while it
// lays track, kind 2 only on claimed ground, kinds 6 and 7 everywhere.
bool MonsterDangerous(int32_t kind, bool laying_track);

// Called by UpdateGame in this order, after the actors have moved.
void CheckHeroMonsters(RulesContext& g);
void CollectBonuses(RulesContext& g);
void CheckMonsterBonuses(RulesContext& g);
void CheckHeroBullets(RulesContext& g);
void CheckMonsterBullets(RulesContext& g);
void RunContactTests(RulesContext& g);

}  // namespace quillane
