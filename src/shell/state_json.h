// The harness's view of a running game: its state as JSON, under the game's own names.
#pragma once

#include <string>

namespace quillane {

struct Game;

std::string GameStateJson(const Game& g);

}  // namespace quillane
