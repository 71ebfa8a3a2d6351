// The actor pools: train, track, monsters, bonuses, bullets and floating score texts.
#pragma once

#include <cstdint>

namespace quillane {

struct ActorState {};

}  // namespace quillane
