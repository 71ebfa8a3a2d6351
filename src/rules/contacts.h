// The contact tests of a step of play: train and monsters, bonuses, bullets.
#pragma once

#include <cstdint>

#include "manifest/kinds.h"

namespace quillane {

struct ActorState;
struct AudioState;
struct GameLifeState;
struct LevelLifeState;
struct PlayState;
struct PlayfieldState;
struct PresentationState;
class RandomGenerator;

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
// train's death and a collected bonus take the field, drawing, sound and game records besides.
void CheckHeroMonsters(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
                       GameLifeState& game);
void CollectBonuses(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
                    RandomGenerator& rng, GameLifeState& game, LevelLifeState& level, PlayState& play);
void CheckMonsterBonuses(ActorState& actors, AudioState& audio);
void CheckHeroBullets(ActorState& actors, AudioState& audio);
void CheckMonsterBullets(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
                         GameLifeState& game);
void RunContactTests(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
                     RandomGenerator& rng, GameLifeState& game, LevelLifeState& level, PlayState& play);

}  // namespace quillane
