// Bullets: launch by the train or a kind-5 monster, flight, and the burst at the field's edge.
#include "actors/bullet.h"

#include <cmath>

#include "actors/actor_context.h"
#include "audio/sound.h"
#include "presentation/effects.h"
#include "presentation/font.h"
#include "presentation/messages.h"

namespace quillane {

// Gives a bullet its start and a fixed speed, then flies it in a straight line until its box
// leaves the field. Launch fills an idle slot for either owner, and Update moves it and frees the
// slot with a burst. The exact position lives in PosX and PosY, and X and Y are rounded from it
// for drawing and bounds.
bool TBullet::Launch(ActorContext& g, uint8_t owner, int32_t x, int32_t y) {
    const THero& hero = g.Hero;
    if (owner == 0) {
        const double dx = hero.X - x;
        const double dy = hero.Y - y;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d == 0) return false;
        SetImage(g, kMonsterBulletImage);
        Row = 0;
        X = x;
        Y = y;
        // Dividing by the distance keeps the speed at 3 in any direction: an offset of 30 and 40
        // has length 50 and gives 1.8 and 2.4.
        SpeedX = static_cast<float>(dx / d * 3);
        SpeedY = static_cast<float>(dy / d * 3);
    } else {
        SpeedX = 0;
        SpeedY = 0;
        switch (hero.Direction) {
            case 0:
                SpeedX = -4;
                break;
            case 1:
                SpeedX = 4;
                break;
            case 2:
                SpeedY = -4;
                break;
            default:
                SpeedY = 4;
                break;
        }
        // The image comes before the position, since centring the bullet on the train uses its
        // Width and Height.
        SetImage(g, kHeroBulletImage);
        Row = hero.Direction;
        X = hero.X + (hero.Width - Width) / 2;
        Y = hero.Y + (hero.Height - Height) / 2;
        if (hero.Direction == 2 || hero.Direction == 3) {
            X -= 2;
        } else {
            Y += 1;
        }
    }
    Owner = owner;
    PosX = static_cast<float>(X);
    PosY = static_cast<float>(Y);
    Active = true;
    PlaySound(g, kSoundFire, -1);
    return true;
}

void TBullet::Update(ActorContext& g) {
    // Adding to the rounded X instead would lose the fractions of an aimed shot and bend its path.
    PosX = PosX + SpeedX;
    PosY = PosY + SpeedY;
    X = Nearest(PosX);
    Y = Nearest(PosY);
    if (X < 0 || X + Width > kFieldWidth || Y < 0 || Y + Height > kFieldHeight) {
        Active = false;
        AddEffect(g, kEffectBurstBullet, X, Y, 0.0f);
        PlaySound(g, kSoundBulletDestroy, -1);
    }
    Animate();
}

void TBullet::Draw(ActorContext& g) {
    DrawPlain(g);
}

}  // namespace quillane
