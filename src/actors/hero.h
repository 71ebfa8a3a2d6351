// The train: steering from cell centre to cell centre, laying track on open ground, firing, smoke,
// engine sounds, death and respawn.
#pragma once

#include <cstdint>

#include "actors/records.h"
#include "manifest/sprites.h"
#include "presentation/sprite.h"

namespace quillane {

class TTrack;

constexpr int32_t kHeroImage = manifest::SpriteNumber(manifest::kHero);
constexpr int32_t kHeroDeathImage = manifest::SpriteNumber(manifest::kHeroDeath);
constexpr int32_t kHeroStartCellX = 43;
constexpr int32_t kHeroStartCellY = 1;

// Field pixels per update on claimed ground (laying false) or open ground, slow / normal / fast.
float HeroSpeed(bool laying_track, int32_t speed_timer);

class THero : public TBaseSprite {
  public:
    // Places the train at its start cell for a level; its lives and ammunition are the game's.
    void Reset(PresentationState& g);
    // Once per update of a running game, first among the actors, steering by the actions held. A
    // capture happens inside it; the last life lost raises the game over.
    void Update(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
                InputState& input, RandomGenerator& rng, GameLifeState& game, LevelLifeState& level,
                PlayState& play);
    // After the update of a frame that shows the train: the row drawn follows the direction, except in
    // the frames the protected train blinks out.
    void SettleRow();
    void Draw(PresentationState& g);
    // Whether Draw makes a plain keyed copy (else it draws nothing).
    bool DrawsPlain() const { return !Blinked(); }
    // The protected train blinks: hidden one update in three.
    bool Blinked() const { return Invulnerable > 0 && Invulnerable % 3 == 0; }
    // Does nothing while protected or already dying; a track with cells reopens and blows up.
    void Die(TTrack& track, PlayfieldState& field, PresentationState& g, AudioState& audio,
             GameLifeState& game);
    // mode > 0: fast for that many updates, < 0: slow, 0: normal; the speed follows at once.
    void SetSpeedMode(int32_t mode);
    bool Dying() const { return ImageIndex == kHeroDeathImage; }

    float SpeedX = 0, SpeedY = 0;
    float WantX = 0, WantY = 0;
    uint8_t Direction = 0;  // 0 left, 1 right, 2 up, 3 down; also the row drawn
    float PosX = 0, PosY = 0;
    int32_t CellX = 0, CellY = 0;
    int32_t PrevCellX = 0, PrevCellY = 0;
    int32_t TrackStartX = 0, TrackStartY = 0;
    int32_t Invulnerable = 0;
    int32_t FireCooldown = 0;
    bool LayingTrack = false;
    int32_t SpeedTimer = 0;
    int32_t EngineCounter = 0;

  private:
    void ReadControls(const InputState& input);
    bool ReachesNewCellCentre() const;
    void Move();
    void PlaceAtCentre(int32_t cell_x, int32_t cell_y);
    void EnterCell(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
                   RandomGenerator& rng, GameLifeState& game, LevelLifeState& level);
    void Steer();
    void ApplyWish();
    void Fire(ActorState& actors, const InputState& input, const PresentationState& g, AudioState& audio,
              GameLifeState& game);
    void PuffSmoke(PresentationState& g, RandomGenerator& rng);
    void EngineSound(AudioState& audio, RandomGenerator& rng);
    void UpdateDying(PresentationState& g, AudioState& audio, InputState& input, GameLifeState& game,
                     PlayState& play);
    void Respawn(PresentationState& g, AudioState& audio, InputState& input, GameLifeState& game,
                 PlayState& play);
};

// The last life is lost: the game-over panel shows and ignores keys for 20 frames.
void RaiseGameOver(GameLifeState& game, PlayState& play, InputState& input);

}  // namespace quillane
