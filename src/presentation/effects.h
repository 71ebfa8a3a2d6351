// Particle effects: sparks, smoke, reveal glints, bursts, the train's glow and fireworks.
#pragma once

namespace quillane {

struct Game;

void ClearEffects(Game& g);

}  // namespace quillane
