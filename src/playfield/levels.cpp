// Level files: read with the playfield.
#include "playfield/levels.h"

#include "shell/game.h"

namespace quillane {

void LoadLevelDefs(Game&) {}

}  // namespace quillane
