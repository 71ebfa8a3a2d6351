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

// The status panel's texts, by their top-left corners: the score, level and lives on the top bar, the
// message line and the progress box on the bottom bar.
inline constexpr int32_t kScoreX = 178, kLevelX = 474, kLivesX = 679, kPanelTextY = 16;
inline constexpr int32_t kProgressX = 641, kProgressWidth = 46, kProgressY = 569;
inline constexpr int32_t kMessageX = 106, kMessageY = 570;
// Each status text sits in a well kWellMargin pixels taller than the panel font's glyphs, the text that
// far below the well's top. The message line's well reaches from a little left of the message to short
// of the progress box.
inline constexpr int32_t kWellMargin = 3;
inline constexpr int32_t kMessageWellLeft = kMessageX - 8, kMessageWellRight = kProgressX - 10;

// The help screen: monster kind k at field (80 k + 20, 230), every bonus beside its description.
constexpr int32_t HelpMonsterX(int32_t kind) {
    return 80 * kind + 20;
}
inline constexpr int32_t kHelpMonsterY = 230;
struct HelpBonus {
    uint8_t kind;
    int32_t x, y;  // field pixels
};
// Every bonus kind, five to a row: the good ones above, the mixed and the bad below.
inline constexpr std::array<HelpBonus, 10> kHelpBonuses = {{{0, -18, 309},
                                                            {1, 130, 309},
                                                            {2, 278, 309},
                                                            {5, 426, 309},
                                                            {8, 574, 309},
                                                            {4, -18, 351},
                                                            {6, 130, 351},
                                                            {3, 278, 351},
                                                            {7, 426, 351},
                                                            {9, 574, 351}}};

}  // namespace quillane::manifest
