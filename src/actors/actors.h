// The fixed actor pools, created once at start-up.
#pragma once

namespace quillane {

struct Game;

void CreateActors(Game& g);

}  // namespace quillane
