// The field grid, the level tables read from fields.dat and game.dat, and the current level's counts.
#pragma once

#include <array>
#include <cstdint>

namespace quillane {

constexpr int32_t CellOutside = -1;
constexpr int32_t CellClaimed = 0;
constexpr int32_t CellOpen = 1;
constexpr int32_t CellTrack = 2;
constexpr int32_t CellReached = 4;  // only in the capture's working copy

constexpr int32_t kGridWidth = 88;
constexpr int32_t kGridHeight = 66;

// 88 x 66 cells indexed [x][y]; the ring x = 0, 87 and y = 0, 65 lies outside the field.
using GridArray = std::array<std::array<int32_t, kGridHeight>, kGridWidth>;

struct MonsterStart {
    int32_t X = 0, Y = 0, Kind = 0;  // Kind 0 marks an empty slot
};

struct LevelDef {
    std::array<MonsterStart, 10> MonsterStarts{};
    int32_t FieldNo = 0;
    int32_t BackgroundTile = 0;
};

using FieldMap = std::array<uint8_t, 660>;

struct PlayfieldState {
    GridArray Grid{};
    std::array<FieldMap, 20> FieldMaps{};  // [0] is map 1
    std::array<LevelDef, 50> LevelDefs{};  // [0] is level 1
    int32_t FieldMapCount = 0;             // records fields.dat held
    int32_t CurrentLevel = 0;
    int32_t LevelTile = 0;
    int32_t ClaimedCount = 0;
    int32_t TargetCount = 0;
};

}  // namespace quillane
