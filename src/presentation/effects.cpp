// Particle effects: none run yet.
#include "presentation/effects.h"

#include "shell/game.h"

namespace quillane {

void ClearEffects(Game&) {}

}  // namespace quillane
