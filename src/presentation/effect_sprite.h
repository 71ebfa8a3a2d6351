// The classes behind the effects: the sprite part an effect animates with, the effect itself, and the
// fireworks' particle system.
#pragma once

#include <array>
#include <cstdint>

#include "platform/surface.h"
#include "presentation/sprite.h"

namespace quillane {

struct PresentationState;
class RandomGenerator;
struct TrainBox;

using EffectKind = uint8_t;

// A short animation played once at a field point (field pixels, top-left corner).
class TEffect : public TBaseSprite {
  public:
    TEffect(const PresentationState& g, EffectKind kind, int32_t x, int32_t y, float angle);
    void Draw(PresentationState& g);
    // One update; `train` is where the train stands (kind 5 follows it).
    void Update(const TrainBox& train);

    EffectKind Kind = 0;
    float PosX = 0;
    float PosY = 0;
    float SpeedX = 0;
    float SpeedY = 0;
    bool Finished = false;
};

struct TParticle {
    float X = 0;
    float Y = 0;
    float SpeedX = 0;
    float SpeedY = 0;
    int32_t Life = 0;  // updates left; 0 or less: neither moved nor drawn
    int32_t Angle = 0;
};

// The fireworks of the game-complete screen: bursts of dots that fall and bounce off the edges.
class TParticleSystem {
  public:
    // Replaces all particles by particles 0..last flying out from screen point (sx, sy).
    void Burst(RandomGenerator& rng, int32_t sx, int32_t sy, int32_t last, int32_t spread);
    void Update();
    // 2 x 2 black dots onto `back`.
    platform::HResult Draw(platform::Surface& back) const;

    std::array<TParticle, 1001> Particles{};
    int32_t LastIndex = 0;
    int32_t BurstTimer = 0;
};

}  // namespace quillane
