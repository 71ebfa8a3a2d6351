// Where the game screen puts things: the screen, the field window on it, and the field positions the
// help screen stands its sprites at.
#pragma once

#include <array>
#include <cstdint>

namespace quillane::manifest {

inline constexpr int32_t kScreenWidth = 800;
inline constexpr int32_t kScreenHeight = 600;
// Field pixel (x, y) is drawn at screen (x + kFieldOriginX, y + kFieldOriginY).
inline constexpr int32_t kFieldOriginX = 56;
inline constexpr int32_t kFieldOriginY = 44;
inline constexpr int32_t kFieldWidth = 688;
inline constexpr int32_t kFieldHeight = 512;

// The help screen: monster kind k at field (80 k + 20, 230), the bonuses beside their descriptions.
constexpr int32_t HelpMonsterX(int32_t kind) {
    return 80 * kind + 20;
}
inline constexpr int32_t kHelpMonsterY = 230;
struct HelpBonus {
    uint8_t kind;
    int32_t x, y;  // field pixels
};
inline constexpr std::array<HelpBonus, 8> kHelpBonuses = {{{0, -14, 309},
                                                           {7, 169, 309},
                                                           {8, 351, 309},
                                                           {2, 539, 309},
                                                           {4, -16, 351},
                                                           {1, 169, 351},
                                                           {5, 351, 351},
                                                           {6, 539, 351}}};

}  // namespace quillane::manifest
