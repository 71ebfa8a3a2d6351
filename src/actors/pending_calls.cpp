// Stand-ins for the effects, font and game-flow calls the actors make: they keep the actors' side of
// each call (arguments, order, random draws) exact and do nothing themselves. Replaced by the real
// operations of the presentation and rules code.
#include "actors/pending_calls.h"

#include "shell/game.h"

namespace quillane {

void AddEffect(Game&, uint8_t, int32_t, int32_t, float) {}
void ClearRevealQueue(Game&) {}
void QueueReveal(Game&, int32_t, int32_t, int32_t) {}
int32_t FontGlyphHeight(const Game&, int32_t) {
    return 0;
}
void ShowGameMessage(Game&, uint8_t) {}
void RaiseGameOver(Game&) {}

}  // namespace quillane
