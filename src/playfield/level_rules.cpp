// The fairness rules of one level, measured on its field map and its enemies' starts.
#include "playfield/level_rules.h"

#include <algorithm>
#include <cmath>

namespace quillane {

namespace {

using manifest::EnemyKind;

constexpr int32_t kColumns = 86, kRows = 64;

struct CellRect {
    int32_t left, top, right, bottom;  // inclusive cell numbers
};

CellRect CellsUnder(const MonsterStart& m, int32_t size) {
    return {m.X / 8 + 1, m.Y / 8 + 1, (m.X + size - 1) / 8 + 1, (m.Y + size - 1) / 8 + 1};
}

CellRect Grow(CellRect r) {
    return {r.left - 1, r.top - 1, r.right + 1, r.bottom + 1};
}

bool InsideField(int32_t x, int32_t y) {
    return x >= 1 && x <= kColumns && y >= 1 && y <= kRows;
}

// Every cell of the rectangle lies inside the field and is of the wanted ground.
bool AllGround(const FieldMap& map, CellRect r, bool open) {
    for (int32_t x = r.left; x <= r.right; ++x)
        for (int32_t y = r.top; y <= r.bottom; ++y)
            if (!InsideField(x, y) || MapCellOpen(map, x, y) != open) return false;
    return true;
}

// The cells of the rectangle that lie inside the field.
std::vector<std::pair<int32_t, int32_t>> FieldCells(CellRect r) {
    std::vector<std::pair<int32_t, int32_t>> cells;
    for (int32_t x = std::max(r.left, 1); x <= std::min(r.right, kColumns); ++x)
        for (int32_t y = std::max(r.top, 1); y <= std::min(r.bottom, kRows); ++y) cells.push_back({x, y});
    return cells;
}

// "the firebug (enemy 2)", as the player knows the kind.
std::string EnemyWords(const EnemyKind& kind, int32_t slot) {
    return std::string("the ") + kind.name + " (enemy " + std::to_string(slot) + ")";
}

// Pixels between the ghost's sprite and the train's box at its start, along the wider axis.
int32_t GhostGap(const MonsterStart& ghost, int32_t size) {
    const int32_t gap_x =
        std::max({0, ghost.X - (kTrainStartLeft + kTrainSize), kTrainStartLeft - (ghost.X + size)});
    const int32_t gap_y =
        std::max({0, ghost.Y - (kTrainStartTop + kTrainSize), kTrainStartTop - (ghost.Y + size)});
    return std::max(gap_x, gap_y);
}

}  // namespace

bool MapCellOpen(const FieldMap& map, int32_t x, int32_t y) {
    using namespace manifest;
    if (x < kMapLeft || x > kMapRight || y < kMapTop || y > kMapBottom) return false;
    const MapBit at = FieldMapBitOf(x, y);
    return (map[static_cast<size_t>(at.byte)] >> at.bit) & 1;
}

int32_t MapClaimedCells(const FieldMap& map) {
    int32_t claimed = 0;
    for (int32_t x = manifest::kMapLeft; x <= manifest::kMapRight; ++x)
        for (int32_t y = manifest::kMapTop; y <= manifest::kMapBottom; ++y)
            claimed += !MapCellOpen(map, x, y);
    return claimed;
}

int32_t LevelTarget(const FieldMap& map, const LevelDef& level, const manifest::KindTables& kinds) {
    int32_t cells = kFieldCells - MapClaimedCells(map);
    for (const MonsterStart& m : level.MonsterStarts) {
        if (m.Kind == 0) break;
        if (kinds.HoldsGround(m.Kind)) cells -= kHeldCells;
    }
    return static_cast<int32_t>(std::nearbyint(cells * 70.0 / 100.0));  // halves to even, as the game rounds
}

int32_t WayOutSteps(const FieldMap& map) {
    // Breadth first over claimed cells, the frame included, by sides.
    std::vector<int32_t> steps(kColumns * kRows, -1);
    auto index = [](int32_t x, int32_t y) {
        return static_cast<size_t>(x - 1) * kRows + static_cast<size_t>(y - 1);
    };
    std::vector<std::pair<int32_t, int32_t>> queue{{kTrainStartX, kTrainStartY}};
    steps[index(kTrainStartX, kTrainStartY)] = 0;
    const int32_t dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
    for (size_t head = 0; head < queue.size(); ++head) {
        const auto [x, y] = queue[head];
        for (int32_t d = 0; d < 4; ++d)
            if (MapCellOpen(map, x + dx[d], y + dy[d])) return steps[index(x, y)];
        for (int32_t d = 0; d < 4; ++d) {
            const int32_t nx = x + dx[d], ny = y + dy[d];
            if (!InsideField(nx, ny) || steps[index(nx, ny)] >= 0) continue;
            steps[index(nx, ny)] = steps[index(x, y)] + 1;
            queue.push_back({nx, ny});
        }
    }
    return -1;
}

std::vector<std::pair<int32_t, int32_t>> FreeOpenCells(const FieldMap& map, const LevelDef& level,
                                                       const manifest::KindTables& kinds) {
    // The capture's fill: from the cell of each enemy's top-left pixel through open cells by sides.
    using manifest::kMapBottom, manifest::kMapLeft, manifest::kMapRight, manifest::kMapTop;
    constexpr int32_t kMapRows = kMapBottom - kMapTop + 1;
    std::vector<bool> reached((kMapRight - kMapLeft + 1) * kMapRows, false);
    auto index = [](int32_t x, int32_t y) {
        return static_cast<size_t>(x - kMapLeft) * kMapRows + static_cast<size_t>(y - kMapTop);
    };
    std::vector<std::pair<int32_t, int32_t>> stack;
    auto visit = [&](int32_t x, int32_t y) {
        if (!MapCellOpen(map, x, y) || reached[index(x, y)]) return;
        reached[index(x, y)] = true;
        stack.push_back({x, y});
    };
    auto spread = [&](int32_t x, int32_t y) {
        visit(x + 1, y);
        visit(x - 1, y);
        visit(x, y - 1);
        visit(x, y + 1);
    };
    for (const MonsterStart& m : level.MonsterStarts) {
        if (m.Kind == 0) break;
        if (!kinds.HoldsGround(m.Kind)) continue;
        // A start off open ground marks only itself; the fill goes on from its open neighbours.
        visit(m.X / 8 + 1, m.Y / 8 + 1);
        spread(m.X / 8 + 1, m.Y / 8 + 1);
        while (!stack.empty()) {
            const auto [x, y] = stack.back();
            stack.pop_back();
            spread(x, y);
        }
    }
    std::vector<std::pair<int32_t, int32_t>> free;
    for (int32_t x = kMapLeft; x <= kMapRight; ++x)
        for (int32_t y = kMapTop; y <= kMapBottom; ++y)
            if (MapCellOpen(map, x, y) && !reached[index(x, y)]) free.push_back({x, y});
    return free;
}

bool MonsterStartFault(const FieldMap& map, const MonsterStart& m, int32_t slot, LevelRuleFault& fault,
                       const manifest::KindTables& kinds) {
    using namespace manifest;
    fault = LevelRuleFault{};
    fault.monster = slot;
    const EnemyKind* kind = kinds.Enemy(m.Kind);
    if (!kind) {
        fault.rule = LevelRule::kUnknownKind;
        fault.text = "enemy " + std::to_string(slot) + " is of a kind the game does not know";
        fault.cells = FieldCells(CellsUnder(m, 8));
        return true;
    }
    const int32_t size = kind->size;
    const CellRect cells = CellsUnder(m, size);
    fault.cells = FieldCells(cells);
    const std::string enemy = EnemyWords(*kind, slot);
    if (m.X < 0 || m.Y < 0 || m.X + size > kColumns * 8 || m.Y + size > kRows * 8) {
        fault.rule = LevelRule::kOutsideField;
        fault.detail = size;
        fault.text = enemy + " reaches outside the field";
        return true;
    }

    // The train appears on this cell at the start and after every death; an enemy there kills at once.
    if (cells.left <= kTrainStartX + 1 && cells.right >= kTrainStartX - 1 && cells.top <= kTrainStartY + 1) {
        fault.rule = LevelRule::kOnTrainStart;
        fault.text = enemy + " starts on or beside the train's start and would hit it at once";
        return true;
    }

    auto ground = [&](bool open) {
        // Bouncers die when their centre is on the other ground, and the margin keeps one from being
        // wedged against a wall on its first rebound.
        const char* words = open ? "open ground" : "claimed ground";
        fault.detail = open ? CellOpen : CellClaimed;
        if (!AllGround(map, cells, open)) {
            fault.rule = LevelRule::kWrongGround;
            fault.text = enemy + " must start wholly on " + words;
            return true;
        }
        if (!AllGround(map, Grow(cells), open)) {
            fault.rule = LevelRule::kNoRoom;
            fault.text = enemy + " has no room to move: " + words + " must reach a cell beyond it all round";
            return true;
        }
        return false;
    };
    switch (kind->motion) {
        case kMotionBounceOnOpen:
        case kMotionEat:
        case kMotionBounceAndFire:
            return ground(true);
        case kMotionBounceOnClaimed:
            // The frame alone is two cells wide, too narrow for the warden's sprite to bounce in.
            return ground(false);
        case kMotionRun:
            // The runner decides at multiples of 8 and keeps its sprite within columns 3..83, rows 3..61.
            if (m.X % 8 != 0 || m.Y % 8 != 0) {
                fault.rule = LevelRule::kOffGrid;
                fault.text = enemy + " must start on the 8-pixel grid of the cells";
                return true;
            }
            if (cells.left < 3 || cells.right > 83 || cells.top < 3 || cells.bottom > 61) {
                fault.rule = LevelRule::kOutsideLane;
                fault.text = enemy + " must start within columns 3 to 83 and rows 3 to 61";
                return true;
            }
            return false;
        case kMotionHome:
        case kMotionCount:
            break;
    }
    // The ghost drifts over everything, so only its distance from the train counts: the train has no
    // protection when a level begins, so the ghost must need as long to reach it as a respawn guards.
    const int32_t gap = GhostGap(m, size);
    const double updates = gap / kGhostTopSpeed;
    if (updates >= kProtectedUpdates) return false;
    fault.rule = LevelRule::kGhostTooNear;
    fault.measured = static_cast<int32_t>(updates);
    fault.limit = kProtectedUpdates;
    fault.detail = gap;
    fault.text = "a ghost can reach the start before the train's protection ends";
    return true;
}

std::vector<LevelRuleFault> CheckLevelRules(const FieldMap& map, const LevelDef& level,
                                            const manifest::KindTables& kinds) {
    std::vector<LevelRuleFault> faults;
    for (int32_t i = 0; i < kMonsterSlots; ++i) {
        const MonsterStart& m = level.MonsterStarts[static_cast<size_t>(i)];
        if (m.Kind == 0) break;
        LevelRuleFault fault;
        if (MonsterStartFault(map, m, i + 1, fault, kinds)) faults.push_back(std::move(fault));
    }

    // A respawned train, a ghost at its heels, must reach open ground while it is protected.
    const int32_t way_out = WayOutSteps(map);
    if (way_out < 0 || way_out > kWayOutLimit) {
        LevelRuleFault fault;
        fault.rule = LevelRule::kNoWayOut;
        fault.measured = way_out;
        fault.limit = kWayOutLimit;
        fault.cells = {{kTrainStartX, kTrainStartY}};
        fault.text = way_out < 0 ? "the train has no open ground to head for from its start"
                                 : "open ground lies too far from the train's start to reach before its "
                                   "protection ends";
        faults.push_back(std::move(fault));
    }

    // The first closing claims all the open ground no enemy reaches, and its own track.
    const int32_t target = LevelTarget(map, level, kinds);
    std::vector<std::pair<int32_t, int32_t>> free = FreeOpenCells(map, level, kinds);
    const int32_t free_count = static_cast<int32_t>(free.size());
    if (free_count + kFirstTrackCells >= target) {
        LevelRuleFault fault;
        fault.measured = free_count;
        fault.limit = target;
        if (free_count >= target) {
            fault.rule = LevelRule::kNeedsNoPlay;
            fault.text =
                "the open ground a player can take without meeting an enemy already reaches the target";
        } else {
            fault.rule = LevelRule::kFirstTrackWins;
            fault.text =
                "the first closed track wins the level: nearly all its open ground lies out of every "
                "enemy's reach";
        }
        fault.cells = std::move(free);
        faults.push_back(std::move(fault));
    }

    // The enemies' regions stay open, 25 cells each at the least; the target must fit in the rest.
    int32_t room =
        (manifest::kMapRight - manifest::kMapLeft + 1) * (manifest::kMapBottom - manifest::kMapTop + 1) -
        MapClaimedCells(map);
    for (const MonsterStart& m : level.MonsterStarts) {
        if (m.Kind == 0) break;
        if (kinds.HoldsGround(m.Kind)) room -= kHeldCells;
    }
    if (target > room) {
        LevelRuleFault fault;
        fault.rule = LevelRule::kCannotWin;
        fault.measured = target;
        fault.limit = room;
        for (int32_t x = manifest::kMapLeft; x <= manifest::kMapRight; ++x)
            for (int32_t y = manifest::kMapTop; y <= manifest::kMapBottom; ++y)
                if (!MapCellOpen(map, x, y)) fault.cells.push_back({x, y});
        fault.text = "the level cannot be won: its target is more than the open ground its enemies leave";
        faults.push_back(std::move(fault));
    }
    return faults;
}

}  // namespace quillane
