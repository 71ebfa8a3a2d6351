// The game screen, drawn plain until the field and its panels are composed.
#include "presentation/screen.h"

#include "shell/game.h"

namespace quillane {

void ShuffleTileOrder(Game&) {}

void DrawGameScreen(Game& g) {
    if (g.FDDSBack) g.FDDSBack->Fill(nullptr, 0);
}

}  // namespace quillane
