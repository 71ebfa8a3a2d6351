// A level's definition as the level files hold it: its field map's bits and its monsters, tile and map.
// With the cell codes, apart from the field's record, so that code that only reads or edits levels needs
// nothing else.
#pragma once

#include <array>
#include <cstdint>

#include "manifest/levels.h"

namespace quillane {

using manifest::kFieldMapBytes;
using manifest::kFieldMapCount;
using manifest::kLevelCount;
using manifest::kMonsterSlots;

constexpr int32_t CellOutside = -1;
constexpr int32_t CellClaimed = 0;
constexpr int32_t CellOpen = 1;
constexpr int32_t CellTrack = 2;
constexpr int32_t CellReached = 4;        // only in the capture's working copy
constexpr int32_t kFieldCells = 86 * 64;  // every inner cell

struct MonsterStart {
    int32_t X = 0, Y = 0, Kind = 0;  // Kind 0 marks an empty slot
    bool operator==(const MonsterStart&) const = default;
};

struct LevelDef {
    std::array<MonsterStart, kMonsterSlots> MonsterStarts{};
    int32_t FieldNo = 0;
    int32_t BackgroundTile = 0;
    bool operator==(const LevelDef&) const = default;
};

using FieldMap = std::array<uint8_t, kFieldMapBytes>;

}  // namespace quillane
