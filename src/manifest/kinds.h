// The enemy and bonus kinds, one row each: what the game, the autoplayer, the help screen and the forge
// all read about a kind. An enemy's movement is named here and carried out by the actors.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "manifest/messages.h"
#include "manifest/sounds.h"
#include "manifest/sprites.h"

namespace quillane::manifest {

// How an enemy moves in play; the actors hold one function for each.
enum EnemyMotion : uint8_t {
    kMotionBounceOnOpen,     // diagonal, rebounding off the edge of open ground
    kMotionBounceOnClaimed,  // the same inside claimed ground
    kMotionEat,              // bouncing on open ground, eating the ground it rebounds from
    kMotionBounceAndFire,    // bouncing on open ground, firing at the train now and then
    kMotionHome,             // drifting over everything toward the train
    kMotionRun,              // along the grid lines, eating all it crosses
    kMotionCount
};

// How the autoplayer's forecast follows an enemy ahead.
enum EnemyForecast : uint8_t {
    kForecastBounceOnOpen,     // frame by frame on the grid; it hits the track and the laying train
    kForecastBounceOnClaimed,  // frame by frame on the grid; it hits the train on claimed ground
    kForecastRunner,           // straight on until it may turn, then a growing circle
    kForecastCircle,           // a circle growing at its top speed
};

// What an enemy does besides moving, as bits of EnemyKind::traits.
enum EnemyTrait : uint32_t {
    // Keeps the ground it can reach from being claimed, and so lowers the level's target.
    kHoldsGround = 1u << 0,
    kFires = 1u << 1,           // fires at the train (the forecast follows its shots)
    kIgnitesTrack = 1u << 2,    // sets the track on fire where its edge meets it
    kHurtsLaying = 1u << 3,     // kills the train laying track
    kHurtsOnClaimed = 1u << 4,  // kills the train on claimed ground
    kSpoilsBonuses = 1u << 5,   // a bonus it runs into fades
    kTurnsAtBonus = 1u << 6,    // and it bounces back from it
    kTranslucent = 1u << 7,     // drawn blended
};

struct EnemyKind {
    const char* name;  // as the level sources write it
    uint32_t traits;   // EnemyTrait bits
    EnemyMotion motion;
    EnemyForecast forecast;
    float speeds[3];       // field pixels per update: slow, normal, fast
    Sheet sheet;           // its sprite bitmap
    int32_t size;          // the sprite's side in pixels, as the forge draws it
    int32_t reboundSound;  // played when it rebounds; -1 for a kind that never rebounds
    const char* helpName;
    const char* helpLines[2];

    constexpr bool Has(uint32_t trait) const { return (traits & trait) != 0; }
};

// A bouncer that holds its ground, burns track, hurts a train laying it and turns at bonuses.
inline constexpr uint32_t kBouncerTraits =
    kHoldsGround | kIgnitesTrack | kHurtsLaying | kSpoilsBonuses | kTurnsAtBonus;

// Kinds are numbered from 1 in level files; row k - 1 is kind k.
// clang-format off
inline constexpr std::array<EnemyKind, 7> kEnemyKinds = {{
    {"firebug", kBouncerTraits, kMotionBounceOnOpen, kForecastBounceOnOpen,
     {1.4f, 1.8f, 2.2f}, kMonster1, 24, kSoundMonsterRebound, "Firebug", {"Sets track", "on fire"}},
    {"warden", kHurtsOnClaimed | kSpoilsBonuses | kTurnsAtBonus, kMotionBounceOnClaimed, kForecastBounceOnClaimed,
     {1.4f, 1.8f, 2.2f}, kMonster2, 24, kSoundMonsterRebound, "Warden", {"Roams your", "own land"}},
    {"eater", kBouncerTraits, kMotionEat, kForecastBounceOnOpen,
     {1.4f, 1.8f, 2.2f}, kMonster3, 24, kSoundMonsterRebound2, "Eater", {"Eats your", "land back"}},
    {"spinner", kBouncerTraits, kMotionBounceOnOpen, kForecastBounceOnOpen,
     {1.8f, 2.3f, 2.6f}, kMonster4, 24, kSoundMonsterRebound, "Spinner", {"Faster,", "burns track"}},
    {"gunner", kBouncerTraits | kFires, kMotionBounceAndFire, kForecastBounceOnOpen,
     {1.4f, 1.8f, 2.2f}, kMonster5, 24, kSoundMonsterRebound, "Gunner", {"Shoots at", "the train"}},
    {"ghost", kHurtsLaying | kHurtsOnClaimed | kTurnsAtBonus | kTranslucent, kMotionHome, kForecastCircle,
     {0.45f, 0.65f, 0.9f}, kMonster6, 24, -1, "Ghost", {"Flies over", "everything"}},
    {"runner", kHoldsGround | kIgnitesTrack | kHurtsLaying | kHurtsOnClaimed | kSpoilsBonuses, kMotionRun,
     kForecastRunner, {0.8f, 0.8f, 0.8f}, kMonster7, 16, -1, "Runner", {"Eats all", "it crosses"}},
}};
// clang-format on

// Bonus kinds are numbered from 0; row k is kind k.
struct BonusKind {
    Sheet sheet;
    int32_t sound;    // played when the train collects it
    uint8_t message;  // shown on the message line then
    int32_t value;    // the number that rises where it lay
    // Of the draws that pick a new bonus's kind, how many give this one.
    int32_t spawnShare;
    const char* helpName;
    const char* helpLine;
};

inline constexpr std::array<BonusKind, 10> kBonusKinds = {{
    {kScores, kSoundScore, kMessageScore, 500, 1, "500 Points", "added to the score"},
    {kLife, kSoundLife, kMessageLife, 50, 1, "Extra Life", "one more train"},
    {kFastHero, kSoundFastHero, kMessageFastHero, 50, 1, "Speed Up", "a faster train"},
    {kFastMonsters, kSoundFastMonsters, kMessageFastMonsters, 70, 1, "Enemies Faster", "look out!"},
    {kSlow, kSoundSlow, kMessageSlow, 50, 1, "Slow Down", "train and enemies"},
    {kBulletBonus, kSoundBullet, kMessageAmmo, 30, 1, "Ammo", "Space fires it"},
    {kQuestion, kSoundQuestion, kMessageQuestion, 100, 1, "Surprise", "another bonus"},
    {kDeathBonus, kSoundDeath, kMessageLifeLost, 10, 1, "Danger!", "costs you a life"},
    {kFreezing, kSoundFreezing, kMessageFrozen, 40, 1, "Freeze", "enemies stop"},
    {kBomb, kSoundEngine1, kMessageBomb, 0, 0, "Dud Bomb", "does nothing"},
}};

// The kinds a game reads: the tables above, or a test's own.
struct KindTables {
    std::span<const EnemyKind> enemies;
    std::span<const BonusKind> bonuses;

    // Kind 1..count, or null for any other number.
    constexpr const EnemyKind* Enemy(int32_t kind) const {
        return kind >= 1 && kind <= EnemyCount() ? &enemies[static_cast<size_t>(kind - 1)] : nullptr;
    }
    constexpr bool HoldsGround(int32_t kind) const {
        const EnemyKind* k = Enemy(kind);
        return k && k->Has(kHoldsGround);
    }
    constexpr int32_t EnemyCount() const { return static_cast<int32_t>(enemies.size()); }

    constexpr const BonusKind* Bonus(int32_t kind) const {
        return kind >= 0 && kind < BonusCount() ? &bonuses[static_cast<size_t>(kind)] : nullptr;
    }
    constexpr int32_t BonusCount() const { return static_cast<int32_t>(bonuses.size()); }
    // The range of the draw that picks a new bonus's kind: every kind's share together.
    constexpr int32_t BonusDraws() const {
        int32_t n = 0;
        for (const BonusKind& b : bonuses) n += b.spawnShare;
        return n;
    }
    // The kind a draw 0 .. BonusDraws() - 1 gives: the shares lie side by side in kind order.
    constexpr int32_t BonusOfDraw(int32_t draw) const {
        for (int32_t k = 0; k < BonusCount(); ++k) {
            draw -= bonuses[static_cast<size_t>(k)].spawnShare;
            if (draw < 0) return k;
        }
        return 0;
    }
};

inline constexpr KindTables kKindTables{kEnemyKinds, kBonusKinds};

}  // namespace quillane::manifest
