// Bullets of the train and of the shooting monsters, sharing one pool of three.
#pragma once

#include <cstdint>

#include "manifest/sprites.h"
#include "presentation/sprite.h"

namespace quillane {

struct AudioState;
struct PresentationState;
class THero;

constexpr int32_t kMonsterBulletImage = manifest::SpriteNumber(manifest::kBulletMonster);
constexpr int32_t kHeroBulletImage = manifest::SpriteNumber(manifest::kBulletHero);

class TBullet : public TBaseSprite {
  public:
    // Owner 0: a monster's shot from (x, y) toward the train's corner; owner 1: the train's shot
    // straight ahead (x, y unused). False, with the slot left idle, for a monster whose corner is the
    // train's: that aim has no direction.
    bool Launch(const PresentationState& g, AudioState& audio, const THero& hero, uint8_t owner, int32_t x,
                int32_t y);
    // Once per update for every active bullet, after the bonuses.
    void Update(PresentationState& g, AudioState& audio);
    void Deactivate() { Active = false; }
    void Draw(PresentationState& g);
    bool DrawsPlain() const { return true; }

    bool Active = false;
    float SpeedX = 0, SpeedY = 0;
    float PosX = 0, PosY = 0;
    uint8_t Owner = 0;  // 0 a monster's, 1 the train's
};

}  // namespace quillane
