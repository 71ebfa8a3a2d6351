// Monsters: placing, the per-update cycle of moving, freezing and fading, speed spells and drawing.
#include "actors/monster.h"

#include <cmath>

#include "audio/sound.h"
#include "core/random.h"
#include "platform/portable_math.h"

namespace quillane {

// Carries a monster from its placing to the end of its death fade. Init sets the kind, first
// velocity and timers; each Update then lets Move adjust the velocity before adding it to the
// float position, from which pixel and cell are derived. Kill only starts the fade, and Update
// clears Active once it is over. A speed mode selects one of the kind's three speeds by its sign
// alone, while its size serves as the duration in SpeedTimer.
float MonsterSpeed(const manifest::EnemyKind* kind, int32_t mode) {
    if (!kind) return 0.0f;
    return kind->speeds[mode < 0 ? 0 : mode > 0 ? 2 : 1];
}

CellPos CellOf(double x, double y) {
    return {Nearest(x) / 8 + 1, Nearest(y) / 8 + 1};
}

void TMonster::SetAngle(float a) {
    Angle = a;
    SpeedX = static_cast<float>(platform::PortableCos(static_cast<double>(a)) * Speed);
    SpeedY = static_cast<float>(platform::PortableSin(static_cast<double>(a)) * Speed);
}

void TMonster::Init(const manifest::KindTables& kinds, const PresentationState& g, RandomGenerator& rng,
                    int32_t x, int32_t y, int32_t kind) {
    Kind = kind;
    Traits = kinds.Enemy(kind);
    Speed = MonsterSpeed(Traits, 0);
    if (Traits) SetImage(g, manifest::SpriteNumber(Traits->sheet));
    // A runner starts straight down; the others at a random angle of 40 to 49 degrees.
    if (Traits && Traits->motion == manifest::kMotionRun) {
        SpeedX = 0;
        SpeedY = Speed;
        Angle = 1.5707964f;
        TurnCooldown = 0;
    } else {
        const int32_t r = rng.Next(10);
        SetAngle(static_cast<float>((40 + r) * kPi / 180.0));
    }
    Dying = false;
    Active = true;
    X = x;
    Y = y;
    PosX = static_cast<float>(x);
    PosY = static_cast<float>(y);
    SpeedTimer = 0;
    FreezeTimer = 0;
    ReboundAge = 0;
    // FireAtTrain tests this before lowering it, so a gunner cannot shoot during its first 100
    // moves.
    FireCooldown = 100;
    Direction = 0;
}

// A bounce flips SpeedX or SpeedY and leaves Angle alone, so the direction has to come from the
// signs here. A component of 0 stays 0, which keeps a standing monster still.
void TMonster::SetSpeedMode(int32_t mode) {
    SpeedTimer = mode;
    Speed = MonsterSpeed(Traits, mode);
    // The signs of the present motion survive; the magnitudes follow the angle.
    if (SpeedX != 0 && std::fabs(SpeedX) != Speed) {
        const float m =
            static_cast<float>(std::fabs(platform::PortableCos(static_cast<double>(Angle)) * Speed));
        SpeedX = SpeedX > 0 ? m : -m;
    }
    if (SpeedY != 0 && std::fabs(SpeedY) != Speed) {
        const float m =
            static_cast<float>(std::fabs(platform::PortableSin(static_cast<double>(Angle)) * Speed));
        SpeedY = SpeedY > 0 ? m : -m;
    }
}

void TMonster::Update(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
                      RandomGenerator& rng) {
    if (Dying) {
        if (Alpha > 4) {
            // From 255 the fade takes 63 steps of 4 down to 3; the 64th update then ends the
            // monster.
            Alpha = static_cast<uint8_t>(Alpha - 4);
        } else {
            Active = false;
        }
        return;
    }
    if (FreezeTimer > 0) {
        FreezeTimer -= 1;
    } else {
        Move(actors, field, g, audio, rng);
        // The fractions add up in PosX and PosY; stepping the rounded X and Y instead would lose
        // them.
        PosX = PosX + SpeedX;
        PosY = PosY + SpeedY;
        X = Nearest(PosX);
        Y = Nearest(PosY);
        const CellPos cell = CellOf(X, Y);
        CellX = cell.x;
        CellY = cell.y;
    }
    if (Traits && Traits->reboundSound >= 0) ReboundAge += 1;
    Animate();
    // Counts toward 0 from either side, even while frozen. A mode of 3 gives three updates at the
    // fast speed, then the normal one returns.
    if (SpeedTimer > 0) {
        SpeedTimer -= 1;
        if (SpeedTimer == 0) SetSpeedMode(0);
    } else if (SpeedTimer < 0) {
        SpeedTimer += 1;
        if (SpeedTimer == 0) SetSpeedMode(0);
    }
}

void TMonster::Kill(AudioState& g) {
    Dying = true;
    Alpha = 255;
    PlaySound(g, kSoundMonsterDeath, -1);
}

void TMonster::Draw(PresentationState& g, RandomGenerator& rng) {
    if (DrawsPlain()) {
        DrawPlain(g);
    } else if (Dying) {
        DrawBlended(g, Alpha, &rng);
    } else {
        DrawBlended(g, 150, nullptr);
    }
}

}  // namespace quillane
