// Calls the actors and the capture make into the effects, the fonts and the game flow, declared here
// until those parts provide them; each is a no-op for now (see pending_calls.cpp).
#pragma once

#include <cstdint>

namespace quillane {

struct Game;

// Effect kinds started by the actors.
constexpr uint8_t kEffectSimple = 0;       // a monster's rebound spark
constexpr uint8_t kEffectSmoke = 1;        // the train's smoke, drifting at the angle given
constexpr uint8_t kEffectBurstBullet = 3;  // a bullet bursting at the field's edge
constexpr uint8_t kEffectBurstTrack = 4;   // the track exploding
constexpr uint8_t kEffectHeroBright = 5;   // the train's glow when it is placed

// Starts an effect at field pixel (x, y); the angle matters only for smoke.
void AddEffect(Game& g, uint8_t kind, int32_t x, int32_t y, float angle);
// The sparkles over claimed ground: emptied at each capture, one entry per queued cell.
void ClearRevealQueue(Game& g);
void QueueReveal(Game& g, int32_t x, int32_t y, int32_t due);
// The glyph height of a font, for the floating numbers' bottom limit.
int32_t FontGlyphHeight(const Game& g, int32_t font);
// The message line of the game screen.
void ShowGameMessage(Game& g, uint8_t index);
// The game-over state: the flag raised and the key delay of 20 frames.
void RaiseGameOver(Game& g);

}  // namespace quillane
