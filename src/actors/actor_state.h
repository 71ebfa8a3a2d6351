// The actor pools: train, track, monsters, bonuses, bullets and floating score texts, created once and
// re-used for every level.
#pragma once

#include <array>
#include <cstdint>

#include "actors/bonus.h"
#include "actors/bullet.h"
#include "actors/hero.h"
#include "actors/monster.h"
#include "actors/score_text.h"
#include "actors/track.h"
#include "manifest/kinds.h"

namespace quillane {

constexpr int32_t kMonsterPool = 10;
constexpr int32_t kBonusPool = 10;
constexpr int32_t kBulletPool = 3;
constexpr int32_t kScoreTextPool = 10;

struct ActorState {
    // What the actors know of each enemy and bonus kind.
    manifest::KindTables Kinds = manifest::kKindTables;
    THero Hero;
    TTrack Track;
    std::array<TMonster, kMonsterPool> Monsters{};
    std::array<TBonus, kBonusPool> Bonuses{};
    std::array<TBullet, kBulletPool> Bullets{};
    std::array<TScores, kScoreTextPool> ScoreTexts{};
};

}  // namespace quillane
