// A running game: the per-frame update and the flow from a new game to its end.
#pragma once

#include <cstdint>

namespace quillane {

struct Game;

void UpdateGame(Game& g);
// Starts a game at a level with a number of lives, as the menu or a password does.
void NewGame(Game& g, int32_t level, int32_t lives);

}  // namespace quillane
