// A running game: the per-frame update and the flow from a new game to its end.
#pragma once

#include <cstdint>

namespace quillane {

struct Game;

void UpdateGame(Game& g);
// Starts a game: at the first level, or where the typed password says when PasswordEntered is set.
void NewGame(Game& g);
// Starts a game at a level as a password would, with 3 lives and no score (practice and tests).
void StartWarpedGame(Game& g, int32_t level);

}  // namespace quillane
