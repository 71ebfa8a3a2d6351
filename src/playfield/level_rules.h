// The fairness rules of one level: where each enemy may start, a way out of the train's start, and a
// level that needs play and can be won. Each broken rule comes in a player's words with the field cells
// it concerns, for the editor to mark; the forge words the same faults for its own sources.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "manifest/kinds.h"
#include "playfield/level_defs.h"

namespace quillane {

// The train starts centred on this cell; the cells around it must stay free of enemies.
constexpr int32_t kTrainStartX = 43, kTrainStartY = 1;
// The train's 22 x 22 box there, in field pixels; it appears there again after every death.
constexpr int32_t kTrainStartLeft = 329, kTrainStartTop = -7, kTrainSize = 22;
// A respawned train is protected for this many updates, and moves 2 pixels an update on claimed ground.
constexpr int32_t kProtectedUpdates = 120;
constexpr double kTrainClaimedSpeed = 2.0;
// Cells a protected train crosses on claimed ground: the farthest open ground may lie from its start.
constexpr int32_t kWayOutLimit = static_cast<int32_t>(kProtectedUpdates * kTrainClaimedSpeed / 8);
// The ghost's top speed (sped up by a bonus), pixels per update along each axis at most.
constexpr double kGhostTopSpeed = 0.9;
// The shortest first track a level must not be won by: a short cut out and back from the frame.
constexpr int32_t kFirstTrackCells = 16;
// Cells the region of each enemy that holds ground keeps open at the least (its 5 x 5 block).
constexpr int32_t kHeldCells = 25;

enum class LevelRule : uint8_t {
    kUnknownKind,     // the enemy's kind is none of the game's
    kOutsideField,    // its sprite reaches past the field; detail: the sprite's side
    kOnTrainStart,    // it starts on or beside the train's start cell
    kWrongGround,     // not wholly on its own ground; detail: CellOpen or CellClaimed
    kNoRoom,          // its ground does not reach a cell beyond it; detail: as above
    kOffGrid,         // a runner off the 8-pixel grid
    kOutsideLane,     // a runner outside columns 3..83, rows 3..61
    kGhostTooNear,    // measured: updates to the train's box, limit: kProtectedUpdates, detail: pixels
    kNoWayOut,        // measured: steps to open ground (-1: none), limit: kWayOutLimit
    kNeedsNoPlay,     // measured: free open cells, limit: the target
    kFirstTrackWins,  // measured: free open cells, limit: the target
    kCannotWin,       // measured: the target, limit: the open cells beside the enemies' regions
};

struct LevelRuleFault {
    std::string text;                                // the broken rule in a player's words
    std::vector<std::pair<int32_t, int32_t>> cells;  // field cells (x 1..86, y 1..64) to mark
    LevelRule rule = LevelRule::kUnknownKind;
    int32_t monster = 0;  // the enemy's slot 1..10; 0 for a rule of the whole level
    int32_t measured = 0, limit = 0, detail = 0;
};

// The bit of a map cell (x 3..84, y 3..62): true for open ground. The frame and beyond read claimed.
bool MapCellOpen(const FieldMap& map, int32_t x, int32_t y);
// Map cells that start claimed.
int32_t MapClaimedCells(const FieldMap& map);
// Cells the player must claim to win the level: the game's 70 % of its ground.
int32_t LevelTarget(const FieldMap& map, const LevelDef& level,
                    const manifest::KindTables& kinds = manifest::kKindTables);
// Cell steps over claimed ground from the train's start to the nearest cell beside open ground, where
// a respawned train can begin a track; -1 when there is none.
int32_t WayOutSteps(const FieldMap& map);
// Open map cells that no enemy holding ground reaches from its start: what the first closed track
// claims besides itself. Column by column.
std::vector<std::pair<int32_t, int32_t>> FreeOpenCells(
    const FieldMap& map, const LevelDef& level, const manifest::KindTables& kinds = manifest::kKindTables);

// The rule the enemy in slot (1..10) breaks by its start, if any.
bool MonsterStartFault(const FieldMap& map, const MonsterStart& start, int32_t slot, LevelRuleFault& fault,
                       const manifest::KindTables& kinds = manifest::kKindTables);
// Every rule the level breaks, the enemies' starts first in slot order; empty when it keeps them all.
std::vector<LevelRuleFault> CheckLevelRules(const FieldMap& map, const LevelDef& level,
                                            const manifest::KindTables& kinds = manifest::kKindTables);

}  // namespace quillane
