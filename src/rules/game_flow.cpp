// A running game: for now a game only holds its mode until it is left with Esc.
#include "rules/game_flow.h"

#include "input/input.h"
#include "shell/game.h"

namespace quillane {

void UpdateGame(Game& g) {
    if (KeyJustPressed(g, DIK_ESCAPE)) g.GameMode = 0;
}

void NewGame(Game& g) {
    g.GameMode = 1;
    g.CurrentLevel = 1;
}

void StartWarpedGame(Game& g, int32_t level) {
    NewGame(g);
    g.CurrentLevel = level;
}

}  // namespace quillane
