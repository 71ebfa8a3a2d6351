// The monsters: seven kinds that bounce on open or claimed ground, eat ground back, fire at the train,
// drift toward it or run along the grid lines.
#pragma once

#include <cstdint>

#include "actors/records.h"
#include "manifest/kinds.h"
#include "presentation/sprite.h"

namespace quillane {

class THero;
class TTrack;

// Field pixels per update of a kind in a speed mode (< 0 slow, 0 normal, > 0 fast); 0 for no kind.
float MonsterSpeed(const manifest::EnemyKind* kind, int32_t mode);

// The cell of a field point: the nearest pixel, divided by 8 toward zero, counted from 1.
struct CellPos {
    int32_t x = 0;
    int32_t y = 0;
};
CellPos CellOf(double x, double y);

class TMonster : public TBaseSprite {
  public:
    // Puts a monster of a kind at field position (x, y) and makes it active.
    void Init(const manifest::KindTables& kinds, const PresentationState& g, RandomGenerator& rng, int32_t x,
              int32_t y, int32_t kind);
    // Once per update of a running game for every active monster, after the train.
    void Update(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
                RandomGenerator& rng);
    // After the update of a frame that shows the monster: the row drawn follows the direction.
    void SettleRow() { Row = Direction; }
    void Draw(PresentationState& g, RandomGenerator& rng);
    // Whether Draw makes a plain keyed copy (else it blends).
    bool DrawsPlain() const { return !Dying && !(Traits && Traits->Has(manifest::kTranslucent)); }
    // Starts the death fade (again, for a monster already dying).
    void Kill(AudioState& g);
    void SetSpeedMode(int32_t mode);

    float SpeedX = 0, SpeedY = 0;
    float Angle = 0;  // radians, y growing downward
    float Speed = 0;
    float PosX = 0, PosY = 0;
    int32_t CellX = 0, CellY = 0;  // the cell of the top-left pixel, kept up to date as it moves
    int32_t Kind = 0;
    const manifest::EnemyKind* Traits = nullptr;  // the row of Kind, set by Init
    bool Active = false;
    int32_t SpeedTimer = 0;
    int32_t FreezeTimer = 0;
    bool Dying = false;
    uint8_t Alpha = 0;
    int32_t FireCooldown = 0;
    uint8_t Direction = 0;  // kind 7: 0 left, 1 right, 2 up, 3 down; the row drawn
    int32_t TurnCooldown = 0;
    bool TurnWanted = false;
    int32_t ReboundAge = 0;

    // The behaviours of the kinds (monster_kinds.cpp), run before the move.
    void SetAngle(float a);
    void Move(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
              RandomGenerator& rng);
    void Bounce(TTrack& track, const PlayfieldState& field, PresentationState& g, AudioState& audio,
                int32_t ground);
    void EaterBounce(TTrack& track, PlayfieldState& field, PresentationState& g, AudioState& audio);
    // Now and then a shot from the monster's corner at the train, from the bullets' pool.
    void FireAtTrain(ActorState& actors, const PresentationState& g, AudioState& audio, RandomGenerator& rng);
    void Home(const PlayfieldState& field, RandomGenerator& rng, const THero& hero);
    void Run(TTrack& track, PlayfieldState& field, PresentationState& g, AudioState& audio,
             RandomGenerator& rng);
    // The runner's test: would its leading cell after a step of (vx, vy) leave columns 3..83, rows
    // 3..61?
    bool Blocked(float vx, float vy) const;

  private:
    void ChooseTurn(RandomGenerator& rng);
};

}  // namespace quillane
