// Level files: the field maps of fields.dat and the level definitions of game.dat.
#pragma once

namespace quillane {

struct Game;

void LoadLevelDefs(Game& g);

}  // namespace quillane
