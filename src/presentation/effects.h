// Particle effects: sparks, smoke, reveal glints, bursts, the train's glow; the reveal queue the
// capture feeds; and the fireworks of the game-complete screen.
#pragma once

#include <array>
#include <cstdint>

#include "presentation/effect_sprite.h"

namespace quillane {

struct DisplaySurfaces;
struct PresentationState;

struct LevelLifeState;
class RandomGenerator;

// Effect kinds: their pictures are the effect sheets, in this order.
constexpr EffectKind kEffectSimple = 0;
constexpr EffectKind kEffectSmoke = 1;
constexpr EffectKind kEffectReveal = 2;
constexpr EffectKind kEffectBurstBullet = 3;
constexpr EffectKind kEffectBurstTrack = 4;
constexpr EffectKind kEffectHeroBright = 5;

// A new effect of `kind` with its top-left corner at field point (x, y), at the head of the list.
// `angle` (radians) is the drift direction of smoke; other kinds ignore it.
TEffect& AddEffect(PresentationState& g, EffectKind kind, int32_t x, int32_t y, float angle);
// Once per update of a running game, after the actors and the track: releases due reveals, then
// updates every effect and removes those whose animation has run once. `train` is where the train
// stands, for the glow that follows it.
void UpdateEffects(PresentationState& g, LevelLifeState& level, const TrainBox& train);
// Once per frame, after the score texts: from the head on, so older effects lie over newer ones.
void DrawEffects(PresentationState& g);
// Level start, new game and shut-down.
void ClearEffects(PresentationState& g);

// The capture's sparkles: cleared at each level start and each capture, then queued per claimed cell
// with a due time in queue updates.
void ClearRevealQueue(LevelLifeState& level);
void QueueReveal(PresentationState& g, LevelLifeState& level, int32_t x, int32_t y, int32_t due);

// Sine and cosine of whole degrees 0..360, in single precision.
const std::array<float, 361>& SinTable();
const std::array<float, 361>& CosTable();

// The fireworks, driven by the game-complete phase.
void FireworksBurstAt(TParticleSystem& fireworks, RandomGenerator& rng, int32_t fx,
                      int32_t fy);  // field point
bool FireworksDue(const TParticleSystem& fireworks);
void UpdateFireworks(TParticleSystem& fireworks);
platform::HResult DrawFireworks(const TParticleSystem& fireworks, DisplaySurfaces& g);

}  // namespace quillane
