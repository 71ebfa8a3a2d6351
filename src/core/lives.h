// The train's lives: a game starts with kStartLives; each level can add a Life bonus at most
// kLifeBonusesPerLevel times, so a game carries at most kStartLives + kLifeBonusesPerLevel x (n - 1)
// lives into level n.
#pragma once

#include <cstdint>

namespace quillane {

inline constexpr int32_t kStartLives = 3;
inline constexpr int32_t kLifeBonusesPerLevel = 2;

}  // namespace quillane
