// The train's update: controls, cell entries with track laying and capture, steering, fire, smoke,
// engine sounds, and the death animation that ends in a respawn at the start cell.
#include "actors/hero.h"

#include <cmath>

#include "actors/actor_state.h"
#include "actors/actors.h"
#include "actors/claims.h"
#include "audio/sound.h"
#include "core/lifetimes.h"
#include "core/play_state.h"
#include "core/random.h"
#include "input/input.h"
#include "presentation/effects.h"

namespace quillane {

namespace {

// Drives the train over a grid of 8-pixel cells, moving freely between cell centres and making its
// decisions when it reaches one. Each update reads the wished direction; at a new centre EnterCell
// settles track, capture or collision first, and Steer then turns the train under the state that
// leaves. LayingTrack links these steps, since it selects the speed, forbids stopping and tells
// Respawn where the track began. Death swaps the image, and UpdateDying then replaces the controls
// until the animation ends in Respawn. X and Y are the rounded place, PosX and PosY the exact one.
float Sign(float v) {
    return v > 0 ? 1.0f : -1.0f;
}

}  // namespace

// Only the sign of the timer counts: above zero is fast, below is slow. While laying track the
// train is 1.0 faster in each mode, so the normal 2.0 becomes 3.0.
float HeroSpeed(bool laying_track, int32_t speed_timer) {
    if (!laying_track) return speed_timer < 0 ? 1.5f : speed_timer > 0 ? 2.5f : 2.0f;
    return speed_timer < 0 ? 2.5f : speed_timer > 0 ? 3.5f : 3.0f;
}

void THero::PlaceAtCentre(int32_t cell_x, int32_t cell_y) {
    CellX = cell_x;
    CellY = cell_y;
    // The centre of cell n lies at pixel 8 * n - 4. Cell 10 has its centre at 76, and 76 / 8 + 1
    // gives 10 again, which is how Update finds the cell.
    X = 8 * cell_x - Width / 2 - 4;
    Y = 8 * cell_y - Height / 2 - 4;
    PosX = static_cast<float>(X);
    PosY = static_cast<float>(Y);
}

void THero::Reset(PresentationState& g) {
    Direction = 1;
    // PlaceAtCentre below uses Width and Height, so the image has to be set before it.
    SetImage(g, kHeroImage);
    PrevCellX = kHeroStartCellX;
    PrevCellY = kHeroStartCellY;
    PlaceAtCentre(kHeroStartCellX, kHeroStartCellY);
    Invulnerable = 0;
    SpeedX = SpeedY = WantX = WantY = 0;
    // Update lowers this after its Fire call, so a held fire key first shoots on the 41st update.
    FireCooldown = 40;
    SpeedTimer = 0;
    LayingTrack = false;
    AddEffect(g, kEffectHeroBright, X, Y, 255.0f);
}

void THero::ReadControls(const InputState& input) {
    const float v = HeroSpeed(LayingTrack, SpeedTimer);
    WantX = 0;
    WantY = 0;
    // The chain lets one key win, in the order down, up, right, left, so at most one axis is ever
    // wished for. The centre test and the snapping in Update rely on the train never moving
    // diagonally.
    if (ActionHeld(input, Action::Down)) {
        WantY = v;
    } else if (ActionHeld(input, Action::Up)) {
        WantY = -v;
    } else if (ActionHeld(input, Action::Right)) {
        WantX = v;
    } else if (ActionHeld(input, Action::Left)) {
        WantX = -v;
    }
}

bool THero::ReachesNewCellCentre() const {
    // Looks one step ahead without moving. Going right, a next centre pixel of 83 is at offset 3
    // and not there yet, while 84 is at offset 4 and reaches the centre of cell 11. The top speed
    // of 3.5 is less than half a cell, so a step cannot jump over a centre.
    const int32_t px = Nearest(PosX + SpeedX) + Width / 2;
    const int32_t py = Nearest(PosY + SpeedY) + Height / 2;
    // Without this test the train would arrive again at the cell it has just handled, on each step
    // in the far half of it.
    if (px / 8 + 1 == PrevCellX && py / 8 + 1 == PrevCellY) return false;
    const int32_t mx = px % 8;
    const int32_t my = py % 8;
    return (SpeedX > 0 && mx >= 4) || (SpeedX < 0 && mx <= 4) || (SpeedY > 0 && my >= 4) ||
           (SpeedY < 0 && my <= 4);
}

void THero::Move() {
    PosX = PosX + SpeedX;
    PosY = PosY + SpeedY;
    X = Nearest(PosX);
    Y = Nearest(PosY);
}

void THero::EnterCell(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
                      RandomGenerator& rng, GameLifeState& game, LevelLifeState& level) {
    // Each test sees the grid as the one before it left it.
    if (LayingTrack) {
        if (CellAt(field, CellX, CellY) == CellTrack) {
            Invulnerable = 0;  // running into the own track kills even a protected train
            Die(actors.Track, field, g, audio, game);
        } else {
            // The track goes on the cell being left, not the one entered. On closing, this adds
            // the last open cell before Capture below looks at the track.
            actors.Track.AddCell(field, Direction, PrevCellX, PrevCellY);
        }
    }
    // This follows the test above so that the claimed cell the train sets out from is not itself
    // added as track.
    if (CellAt(field, CellX, CellY) == CellOpen && !LayingTrack) {
        LayingTrack = true;
        TrackStartX = PrevCellX;
        TrackStartY = PrevCellY;
    }
    if (CellAt(field, CellX, CellY) == CellClaimed && LayingTrack) {
        Capture(actors, field, g, audio, rng, game, level);
        PlaySound(audio, rng.Next(2) == 0 ? kSoundOpenPicture : kSoundOpenPicture2, -1);
        // Capture reads the track's cells and its burning state, so the track may be cleared only
        // after it.
        actors.Track.Clear(g);
        LayingTrack = false;
    }
    PrevCellX = CellX;
    PrevCellY = CellY;
}

void THero::ApplyWish() {
    SpeedX = WantX;
    SpeedY = WantY;
    // With no wish the speed drops to zero and no branch is taken, so a standing train keeps
    // facing the way it last went.
    if (SpeedX > 0) {
        Direction = 1;
    } else if (SpeedX < 0) {
        Direction = 0;
    } else if (SpeedY > 0) {
        Direction = 3;
    } else if (SpeedY < 0) {
        Direction = 2;
    }
}

void THero::Steer() {
    const uint8_t old_direction = Direction;
    // The lag is measured before the speed changes: it is how far the exact position is still
    // behind the snapped centre. At PosX 63.6 and X 64 going right it is 0.4, and a turn downward
    // then starts at Y + 0.4. A position past the centre gives no lag.
    const float lag_x = (PosX - X) * SpeedX < 0 ? std::fabs(PosX - X) : 0.0f;
    const float lag_y = (PosY - Y) * SpeedY < 0 ? std::fabs(PosY - Y) : 0.0f;
    if (!LayingTrack) {
        ApplyWish();
        // The field has 86 by 64 cells. The wish is applied first, so a train at the edge turns to
        // face it but stays put.
        if ((SpeedX < 0 && CellX == 1) || (SpeedX > 0 && CellX == 86)) SpeedX = 0;
        if ((SpeedY < 0 && CellY == 1) || (SpeedY > 0 && CellY == 64)) SpeedY = 0;
    } else {
        // Out on open ground the train neither stops nor reverses; it may turn at right angles.
        SetSpeedMode(SpeedTimer);
        // A wish against the motion gives a negative product, such as 3 * -3, and is dropped. A
        // right angle gives 0 and passes, and released keys leave the speed as it was.
        if ((WantX != 0 || WantY != 0) && WantX * SpeedX >= 0 && WantY * SpeedY >= 0) ApplyWish();
    }
    if (Direction != old_direction) {
        // A turn continues exactly from the cell centre, carrying over what the step fell short.
        PosX = static_cast<float>(X);
        PosY = static_cast<float>(Y);
        if (SpeedX != 0) {
            PosX = X + Sign(SpeedX) * lag_x;
        } else if (SpeedY != 0) {
            PosY = Y + Sign(SpeedY) * lag_y;
        }
    }
    // When there was no turn, this undoes the snap to the centre and returns to the rounded exact
    // position.
    X = Nearest(PosX);
    Y = Nearest(PosY);
}

void THero::SetSpeedMode(int32_t mode) {
    // The mode is also the time left: 200 means fast for 200 updates, -200 slow for as many, and a
    // new mode replaces what remained of the old. A standing axis stays at zero.
    SpeedTimer = mode;
    const float v = HeroSpeed(LayingTrack, mode);
    if (SpeedX != 0 && std::fabs(SpeedX) != v) SpeedX = Sign(SpeedX) * v;
    if (SpeedY != 0 && std::fabs(SpeedY) != v) SpeedY = Sign(SpeedY) * v;
}

void THero::Fire(ActorState& actors, const InputState& input, const PresentationState& g, AudioState& audio,
                 GameLifeState& game) {
    if (!ActionHeld(input, Action::Fire) || game.Ammo <= 0 || FireCooldown > 0) return;
    game.Ammo -= 1;
    // With the key held and ammunition left, shots come 100 updates apart.
    FireCooldown = 100;
    // With three bullets in flight the shot is lost, the ammunition spent all the same.
    if (TBullet* bullet = FirstFree(actors.Bullets)) bullet->Launch(g, audio, *this, 1, 0, 0);
}

void THero::PuffSmoke(PresentationState& g, RandomGenerator& rng) {
    // Both numbers are drawn before the switch, so each direction uses the random sequence in the
    // same order.
    const int32_t r7 = rng.Next(7);
    const int32_t r11 = rng.Next(11);
    switch (Direction) {
        case 0:
            AddEffect(g, kEffectSmoke, X + Width + 3 - r7, Y + Height / 2 - 5 + r11, 0.0f);
            break;
        case 1:
            AddEffect(g, kEffectSmoke, X + 3 - r7, Y + Height / 2 - 5 + r11, kPiF);
            break;
        case 2:
            AddEffect(g, kEffectSmoke, X + Width / 2 - 9 + r11, Y + Height + 3 - r7, 1.5707964f);
            break;
        default:
            AddEffect(g, kEffectSmoke, X + Width / 2 - 9 + r11, Y + 3 - r7, -1.5707964f);
            break;
    }
}

void THero::EngineSound(AudioState& audio, RandomGenerator& rng) {
    if (EngineCounter > 0) {
        EngineCounter -= 1;
        return;
    }
    if (!LayingTrack) {
        PlaySound(audio, kSoundEngine1 + rng.Next(4), -1);
        // The sample starts every 10 updates of motion here and every 7 on track. The speed timer
        // shifts either by 2, so a fast train on track sounds every 5.
        EngineCounter = 9;
    } else {
        PlaySound(audio, kSoundEngine1 + 4 + rng.Next(4), -1);
        EngineCounter = 6;
    }
    if (SpeedTimer > 0) EngineCounter -= 2;
    if (SpeedTimer < 0) EngineCounter += 2;
}

void THero::Update(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
                   InputState& input, RandomGenerator& rng, GameLifeState& game, LevelLifeState& level,
                   PlayState& play) {
    // Animate comes after this branch, so UpdateDying sees the frame and its delay before they
    // advance.
    if (!Dying()) {
        ReadControls(input);
        if (ReachesNewCellCentre()) {
            Move();
            CellX = (X + Width / 2) / 8 + 1;
            CellY = (Y + Height / 2) / 8 + 1;
            // Only the moving axis snaps; PosX and PosY keep the exact position.
            if (SpeedX != 0) {
                X = 8 * CellX - Width / 2 - 4;
            } else {
                Y = 8 * CellY - Height / 2 - 4;
            }
            EnterCell(actors, field, g, audio, rng, game, level);
            Steer();
        } else {
            if (SpeedX == 0 && SpeedY == 0 && (WantX != 0 || WantY != 0)) {
                Steer();
                // Only a real start sounds: a key held against the field's edge would restart the
                // sample every update and pile its copies into a buzz.
                if (SpeedX != 0 || SpeedY != 0) PlaySound(audio, kSoundStartMove, -1);
            }
            Move();
        }
        Fire(actors, input, g, audio, game);
        if (rng.Next(20) == 0) PuffSmoke(g, rng);
    } else {
        UpdateDying(g, audio, input, game, play);
    }
    Animate();
    if (SpeedTimer > 0) {
        // The timer runs toward zero from either side. The stored speed does not follow by itself,
        // so SetSpeedMode(0) has to bring it back to normal.
        SpeedTimer -= 1;
        if (SpeedTimer == 0) SetSpeedMode(0);
    } else if (SpeedTimer < 0) {
        SpeedTimer += 1;
        if (SpeedTimer == 0) SetSpeedMode(0);
    }
    if (FireCooldown > 0) FireCooldown -= 1;
    if (Invulnerable > 0) Invulnerable -= 1;
    if (SpeedX != 0 || SpeedY != 0) EngineSound(audio, rng);
}

void THero::Die(TTrack& track, PlayfieldState& field, PresentationState& g, AudioState& audio,
                GameLifeState& game) {
    // A second hit during the death animation costs no further life.
    if (Invulnerable > 0 || Dying()) return;
    if (track.Count > 0) {
        for (int32_t i = 1; i <= track.Count; ++i) {
            const TrackCell& cell = track.CellAtIndex(i);
            // The grid is opened again while the track still lists its cells; BlowUp comes
            // afterwards.
            SetCell(field, cell.CellX, cell.CellY, CellOpen);
        }
        track.BlowUp(g, audio);
    }
    game.Lives -= 1;
    SpeedX = SpeedY = WantX = WantY = 0;
    SpeedTimer = 0;
    // SettleRow copies Direction into Row, so 0 selects the first row of the death image.
    Direction = 0;
    SetImage(g, kHeroDeathImage);
}

void THero::UpdateDying(PresentationState& g, AudioState& audio, InputState& input, GameLifeState& game,
                        PlayState& play) {
    const int32_t d = FrameDelay;
    const bool last_frame = Frame == FrameCount - 1;
    if (Frame == 4 && DelayCounter <= 1) PlaySound(audio, kSoundHeroDeath, -1);
    // The last frame stays about eight times as long as the others.
    if (last_frame) {
        // Counting down from 8 * d would meet d again and stretch the frame without end. Lowering
        // the counter at d + 1 lets Animate take it below d before the next test: with d at 5, 6
        // becomes 5 here and is past 5 an update later.
        if (DelayCounter == d + 1) {
            DelayCounter -= 1;
        } else if (DelayCounter == d) {
            DelayCounter = 8 * d;
        }
    }
    if (last_frame && DelayCounter <= 1) Respawn(g, audio, input, game, play);
}

// Sets only the flag, the key delay and the key wait; the sound is left to the caller.
void RaiseGameOver(GameLifeState& game, PlayState& play, InputState& input) {
    game.GameOver = true;
    play.KeyDelay = 20;
    BeginKeyWait(input);
}

void THero::Respawn(PresentationState& g, AudioState& audio, InputState& input, GameLifeState& game,
                    PlayState& play) {
    // Game over does not return early: the train is still put back at its start in a complete
    // state.
    if (game.Lives <= 0) {
        RaiseGameOver(game, play, input);
        PlaySound(audio, kSoundGameOver, -1);
    }
    // Die leaves LayingTrack set, so it still tells here whether a track was open and TrackStartX
    // and TrackStartY hold its origin.
    if (LayingTrack) {
        PrevCellX = TrackStartX;
        PrevCellY = TrackStartY;
    }
    Direction = 3;
    SetImage(g, kHeroImage);
    PlaceAtCentre(kHeroStartCellX, kHeroStartCellY);
    LayingTrack = false;
    Invulnerable = 120;
    AddEffect(g, kEffectHeroBright, X, Y, 255.0f);
}

void THero::SettleRow() {
    // The row is settled during the update, which lets Draw run without changing the train.
    if (!Blinked()) Row = Direction;
}

void THero::Draw(PresentationState& g) {
    if (DrawsPlain()) DrawPlain(g);
}

}  // namespace quillane
