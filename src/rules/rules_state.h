// Game-wide and level-wide state of a running game: score, message line and holding flags.
#pragma once

#include <cstdint>

namespace quillane {

struct RulesState {};

}  // namespace quillane
