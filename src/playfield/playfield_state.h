// The field grid, the level tables read from fields.dat and game.dat, and the current level's counts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "manifest/levels.h"
#include "playfield/level_defs.h"

namespace quillane {

constexpr int32_t kGridWidth = 88;
constexpr int32_t kGridHeight = 66;

// 88 x 66 cells indexed [x][y]; the ring x = 0, 87 and y = 0, 65 lies outside the field.
using GridArray = std::array<std::array<int32_t, kGridHeight>, kGridWidth>;

struct PlayfieldState {
    GridArray Grid{};
    std::array<FieldMap, kFieldMapCount> FieldMaps{};  // [0] is map 1
    std::array<LevelDef, kLevelCount> LevelDefs{};     // [0] is level 1
    std::array<bool, kLevelCount> LevelDefined{};      // a '#' block of game.dat filled the level
    int32_t FieldMapCount = 0;                         // records fields.dat held
    // The levels a game plays: all 50 of the shipped pack, fewer in a pack of the player's.
    int32_t LevelCount = kLevelCount;
    std::array<int32_t, kLevelCount> LevelPictures{};  // a pack's picture of each level; 0: the next in turn
    std::string PackName;  // the pack the tables came from; empty: the shipped one
    int32_t CurrentLevel = 0;
    int32_t LevelTile = 0;
    int32_t TargetCount = 0;
};

// The cell at (x, y); anything beyond the 88 x 66 array reads as outside, so no position a sprite can
// reach looks past the grid.
inline int32_t CellAt(const PlayfieldState& p, int32_t x, int32_t y) {
    if (x < 0 || x >= kGridWidth || y < 0 || y >= kGridHeight) return CellOutside;
    return p.Grid[x][y];
}

inline bool IsInnerCell(int32_t x, int32_t y) {
    return x >= 1 && x <= 86 && y >= 1 && y <= 64;
}

// Writes an inner cell; the ring and everything beyond stay as they are.
inline void SetCell(PlayfieldState& p, int32_t x, int32_t y, int32_t code) {
    if (IsInnerCell(x, y)) p.Grid[x][y] = code;
}

}  // namespace quillane
