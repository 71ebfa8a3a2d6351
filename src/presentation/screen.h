// The game screen: field, frame, status panel, actors, panels and the opening animations.
#pragma once

namespace quillane {

struct Game;

void ShuffleTileOrder(Game& g);
void DrawGameScreen(Game& g);

}  // namespace quillane
