// Actor pools: created with the first level's actors.
#include "actors/actors.h"

#include "shell/game.h"

namespace quillane {

void CreateActors(Game&) {}

}  // namespace quillane
