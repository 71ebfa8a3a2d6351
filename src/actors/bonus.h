// Bonuses: pick-ups placed at free random places, their lifetime and fade, and the rules of spawning,
// collecting and spoiling them.
#pragma once

#include <cstdint>

#include "actors/records.h"
#include "presentation/sprite.h"

namespace quillane {

class TMonster;

constexpr uint8_t kBonusScore = 0;
constexpr uint8_t kBonusLife = 1;
constexpr uint8_t kBonusFastHero = 2;
constexpr uint8_t kBonusFastMonsters = 3;
constexpr uint8_t kBonusSlow = 4;
constexpr uint8_t kBonusBullet = 5;
constexpr uint8_t kBonusQuestion = 6;
constexpr uint8_t kBonusDeath = 7;
constexpr uint8_t kBonusFreezing = 8;

// A placing gives up after this many random places that are not free; the bonus is then not spawned.
constexpr int32_t kBonusPlaceTries = 500;

class TBonus : public TBaseSprite {
  public:
    TBonus() { Row = 0; }

    // Gives the slot a kind and a free random place and makes it active; false (slot left idle) when
    // no free place turned up.
    bool Spawn(const ActorState& actors, const PresentationState& g, RandomGenerator& rng, uint8_t kind);
    // Once per update for every active bonus, after the monsters.
    void Update();
    void Draw(PresentationState& g, RandomGenerator& rng);
    // Whether Draw makes a plain keyed copy (else it blends).
    bool DrawsPlain() const { return !Fading; }

    bool Active = false;
    uint8_t Kind = 0;
    int32_t Lifetime = 0;
    bool Fading = false;
    uint8_t Alpha = 0;

  private:
    bool PlaceIsFree(const ActorState& g) const;
};

// The game update's spawn rule, run when its 1-in-300 chance comes up: a random kind in the first idle
// slot, with at most two Life bonuses a level.
void SpawnRandomBonus(ActorState& actors, const PresentationState& g, RandomGenerator& rng,
                      LevelLifeState& level);
// The train collects the bonus: sound, effect (a question first becomes another kind), message and
// number. A Death bonus kills the train.
void CollectBonus(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
                  RandomGenerator& rng, GameLifeState& game, LevelLifeState& level, PlayState& play,
                  TBonus& bonus);
// A monster runs into the bonus: it fades, and the monster (unless a runner) turns back.
void SpoilBonus(AudioState& audio, TBonus& bonus, TMonster& monster);

}  // namespace quillane
