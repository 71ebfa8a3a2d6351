// The rules a level set must keep: where each monster kind may start, and a level that can be won.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "levels/level_set.h"

namespace forge::levels {

namespace {

struct CellRect {
    int left, top, right, bottom;  // inclusive cell numbers
};

CellRect CellsUnder(const MonsterStart& m, const Kinds& kinds) {
    int size = SpriteSize(m.kind, kinds);
    return {m.x / 8 + 1, m.y / 8 + 1, (m.x + size - 1) / 8 + 1, (m.y + size - 1) / 8 + 1};
}

CellRect Grow(CellRect r) {
    return {r.left - 1, r.top - 1, r.right + 1, r.bottom + 1};
}

bool InsideField(int x, int y) {
    return x >= 1 && x <= kFieldColumns && y >= 1 && y <= kFieldRows;
}

// Every cell of the rectangle lies inside the field and is of the wanted ground.
bool AllGround(const FieldMap& map, CellRect r, bool open) {
    for (int x = r.left; x <= r.right; ++x)
        for (int y = r.top; y <= r.bottom; ++y)
            if (!InsideField(x, y) || map.Open(x, y) != open) return false;
    return true;
}

}  // namespace

std::string GhostStartFault(const MonsterStart& ghost) {
    // Each axis closes by at most the ghost's top speed an update; the wider gap sets the least time.
    const int size = SpriteSize(6);
    const int gap_x = std::max({0, ghost.x - (kTrainLeft + kTrainSize), kTrainLeft - (ghost.x + size)});
    const int gap_y = std::max({0, ghost.y - (kTrainTop + kTrainSize), kTrainTop - (ghost.y + size)});
    const int gap = std::max(gap_x, gap_y);
    const double updates = gap / kGhostTopSpeed;
    if (updates >= kProtectedUpdates) return "";
    return "is " + std::to_string(gap) + " pixels from the train's start, which it can cross in " +
           std::to_string(static_cast<int>(updates)) + " updates; it must need " +
           std::to_string(kProtectedUpdates) + ", as long as a respawned train is protected";
}

int WayOutSteps(const FieldMap& map) {
    // Breadth first over claimed cells, the frame included, by sides.
    std::vector<int> steps(kFieldColumns * kFieldRows, -1);
    auto index = [](int x, int y) { return (x - 1) * kFieldRows + (y - 1); };
    std::vector<std::pair<int, int>> queue{{kTrainStartX, kTrainStartY}};
    steps[index(kTrainStartX, kTrainStartY)] = 0;
    const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
    for (size_t head = 0; head < queue.size(); ++head) {
        const auto [x, y] = queue[head];
        for (int d = 0; d < 4; ++d)
            if (map.Open(x + dx[d], y + dy[d])) return steps[index(x, y)];
        for (int d = 0; d < 4; ++d) {
            const int nx = x + dx[d], ny = y + dy[d];
            if (!InsideField(nx, ny) || steps[index(nx, ny)] >= 0) continue;
            steps[index(nx, ny)] = steps[index(x, y)] + 1;
            queue.push_back({nx, ny});
        }
    }
    return -1;
}

std::string MonsterFault(const MonsterStart& m, const FieldMap& map, const std::string& map_name,
                         const Kinds& kinds) {
    using namespace quillane::manifest;
    const std::string of_map = " of " + map_name;
    const EnemyKind* kind = kinds.Enemy(m.kind);
    if (!kind) return "has an unknown kind";
    int size = kind->size;
    if (m.x < 0 || m.y < 0 || m.x + size > kFieldWidth || m.y + size > kFieldHeight)
        return "reaches outside the field (its sprite is " + std::to_string(size) + " x " +
               std::to_string(size) + " pixels)";

    // The train appears on this cell at the start and after every death; a monster there kills at once.
    CellRect cells = CellsUnder(m, kinds);
    if (cells.left <= kTrainStartX + 1 && cells.right >= kTrainStartX - 1 && cells.top <= kTrainStartY + 1)
        return "is on or next to the train's start cell (43, 1)";

    switch (kind->motion) {
        case kMotionBounceOnOpen:
        case kMotionEat:
        case kMotionBounceAndFire:
            // These kinds die when their centre is on claimed ground, and the margin keeps one from being
            // wedged against a wall on its first rebound.
            if (!AllGround(map, cells, true)) return "is not wholly on open ground" + of_map;
            if (!AllGround(map, Grow(cells), true))
                return "has no room to move: open ground" + of_map + " must reach a cell beyond it";
            return "";
        case kMotionBounceOnClaimed:
            // The frame alone is two cells wide, too narrow for the warden's sprite to bounce in.
            if (!AllGround(map, cells, false)) return "is not wholly on claimed ground" + of_map;
            if (!AllGround(map, Grow(cells), false))
                return "has no room to move: claimed ground" + of_map + " must reach a cell beyond it";
            return "";
        case kMotionRun:
            // The runner decides at multiples of 8 and keeps its sprite within columns 3..83, rows 3..61.
            if (m.x % 8 != 0 || m.y % 8 != 0) return "is off the 8-pixel grid";
            if (cells.left < 3 || cells.right > 83 || cells.top < 3 || cells.bottom > 61)
                return "is outside the runner's lane (columns 3 to 83, rows 3 to 61)";
            return "";
        case kMotionHome:
        case kMotionCount:
            break;
    }
    // The ghost drifts over everything, so only its distance from the train counts.
    return GhostStartFault(m);
}

int FreeOpenCells(const LevelDef& level, const FieldMap& map, const Kinds& kinds) {
    // The capture's fill: from the cell of each monster's top-left pixel through open cells by sides.
    std::vector<bool> reached(kMapColumns * kMapRows, false);
    auto index = [](int x, int y) { return (x - kMapLeft) * kMapRows + (y - kMapTop); };
    std::vector<std::pair<int, int>> stack;
    auto visit = [&](int x, int y) {
        if (!map.Open(x, y) || reached[index(x, y)]) return;
        reached[index(x, y)] = true;
        stack.push_back({x, y});
    };
    auto spread = [&](int x, int y) {
        visit(x + 1, y);
        visit(x - 1, y);
        visit(x, y - 1);
        visit(x, y + 1);
    };
    for (const MonsterStart& m : level.monsters) {
        if (!kinds.HoldsGround(m.kind)) continue;
        // A start off open ground marks only itself; the fill goes on from its open neighbours.
        visit(m.x / 8 + 1, m.y / 8 + 1);
        spread(m.x / 8 + 1, m.y / 8 + 1);
        while (!stack.empty()) {
            const auto [x, y] = stack.back();
            stack.pop_back();
            spread(x, y);
        }
    }
    int free = 0;
    for (int x = kMapLeft; x <= kMapRight; ++x)
        for (int y = kMapTop; y <= kMapBottom; ++y) free += map.Open(x, y) && !reached[index(x, y)];
    return free;
}

int TargetCount(const LevelDef& level, const FieldMap& map, const Kinds& kinds) {
    int cells = kFieldColumns * kFieldRows - map.ClaimedCount();
    for (const MonsterStart& m : level.monsters)
        if (kinds.HoldsGround(m.kind)) cells -= 25;
    return static_cast<int>(std::nearbyint(cells * 70.0 / 100.0));  // halves to even, as the game rounds
}

int CentreClaimedCells(const FieldMap& map) {
    int claimed = 0;
    for (int x = kCentreLeft; x <= kCentreRight; ++x)
        for (int y = kCentreTop; y <= kCentreBottom; ++y) claimed += !map.Open(x, y);
    return claimed;
}

void CheckLevel(const LevelDef& level, const FieldMap& map, std::vector<std::string>& errors,
                const Kinds& kinds) {
    std::string prefix = "levels.txt:";
    for (size_t i = 0; i < level.monsters.size(); ++i) {
        const MonsterStart& m = level.monsters[i];
        std::string fault = MonsterFault(m, map, MapFileName(level.field), kinds);
        if (fault.empty()) continue;
        errors.push_back(prefix + std::to_string(m.line) + ": level " + std::to_string(level.number) +
                         ": monster " + std::to_string(i + 1) + " (kind " + std::to_string(m.kind) +
                         ") at (" + std::to_string(m.x) + ", " + std::to_string(m.y) + ") " + fault);
    }

    // A respawned train, a ghost at its heels, must reach open ground while it is protected.
    const int way_out = WayOutSteps(map);
    const int way_out_limit = static_cast<int>(kProtectedUpdates * kTrainClaimedSpeed / 8);
    if (way_out < 0 || way_out > way_out_limit)
        errors.push_back(prefix + std::to_string(level.line) + ": level " + std::to_string(level.number) +
                         ": no way out of the train's start: " + MapFileName(level.field) +
                         (way_out < 0 ? std::string(" has no open ground beside claimed ground")
                                      : " puts open ground " + std::to_string(way_out) + " cells away") +
                         ", more than the " + std::to_string(way_out_limit) +
                         " a respawned train crosses while protected");

    // The monsters' regions stay open, 25 cells each at the least; the target must fit in the rest.
    int open = kMapColumns * kMapRows - map.ClaimedCount();
    int room = open;
    for (const MonsterStart& m : level.monsters)
        if (kinds.HoldsGround(m.kind)) room -= 25;
    int target = TargetCount(level, map, kinds);
    // The first closing claims all the open ground no monster reaches, and its own track.
    const int free = FreeOpenCells(level, map, kinds);
    const std::string at = prefix + std::to_string(level.line) + ": level " + std::to_string(level.number);
    if (free >= target) {
        errors.push_back(at + ": needs no play: its open ground out of every monster's reach (" +
                         std::to_string(free) + " cells) already meets the target of " +
                         std::to_string(target));
    } else if (free + kFirstTrackCells >= target) {
        errors.push_back(at + ": the first closed track wins it: " + std::to_string(free) +
                         " cells out of every monster's reach and a track of " +
                         std::to_string(kFirstTrackCells) + " meet the target of " + std::to_string(target));
    }
    if (target > room)
        errors.push_back(prefix + std::to_string(level.line) + ": level " + std::to_string(level.number) +
                         ": cannot be won: it asks for " + std::to_string(target) + " cells but " +
                         MapFileName(level.field) + " leaves only " + std::to_string(room) +
                         " open cells beside its monsters");
}

void CheckLevelSet(const LevelSet& set, std::vector<std::string>& errors, const Kinds& kinds) {
    if (static_cast<int>(set.maps.size()) != kMapCount)
        errors.push_back("maps: " + std::to_string(set.maps.size()) + " maps, expected " +
                         std::to_string(kMapCount));
    if (static_cast<int>(set.levels.size()) != kLevelCount)
        errors.push_back("levels.txt: " + std::to_string(set.levels.size()) + " levels, expected " +
                         std::to_string(kLevelCount));

    for (size_t i = 0; i < set.maps.size(); ++i) {
        const int claimed = CentreClaimedCells(set.maps[i]);
        if (claimed * 100 > kCentreCells * kCentreClaimedPercent)
            errors.push_back(MapFileName(static_cast<int>(i) + 1) + ": shows " + std::to_string(claimed) +
                             " of the " + std::to_string(kCentreCells) +
                             " cells of the picture's centre (columns " + std::to_string(kCentreLeft) +
                             " to " + std::to_string(kCentreRight) + ", rows " + std::to_string(kCentreTop) +
                             " to " + std::to_string(kCentreBottom) + ") before play; at most " +
                             std::to_string(kCentreClaimedPercent) + " % may start claimed");
    }

    for (const LevelDef& level : set.levels) {
        if (level.field < 1 || level.field > static_cast<int>(set.maps.size()))
            continue;  // reported by the reader
        CheckLevel(level, set.maps[level.field - 1], errors, kinds);
    }
}

bool CompileLevels(const SourceTexts& sources, LevelSet& set, std::vector<std::string>& errors) {
    size_t before = errors.size();
    set = LevelSet{};
    for (size_t i = 0; i < sources.maps.size(); ++i)
        set.maps.push_back(ParseMap(sources.maps[i], MapFileName(static_cast<int>(i) + 1), errors));
    set.levels = ParseLevelList(sources.levels, errors);
    CheckLevelSet(set, errors);
    return errors.size() == before;
}

bool CompilePack(const SourceTexts& sources, LevelSet& set, std::vector<std::string>& errors) {
    const size_t before = errors.size();
    set = LevelSet{};
    for (size_t i = 0; i < sources.maps.size(); ++i)
        set.maps.push_back(ParseMap(sources.maps[i], MapFileName(static_cast<int>(i) + 1), errors));
    set.levels = ParseLevelList(sources.levels, errors);
    if (set.maps.empty() || static_cast<int>(set.maps.size()) > kMapCount)
        errors.push_back("maps: " + std::to_string(set.maps.size()) + " maps, a pack holds 1 to " +
                         std::to_string(kMapCount));
    if (set.levels.empty() || static_cast<int>(set.levels.size()) > kLevelCount)
        errors.push_back("levels.txt: " + std::to_string(set.levels.size()) + " levels, a pack holds 1 to " +
                         std::to_string(kLevelCount));
    for (const LevelDef& level : set.levels) {
        if (level.field < 1) continue;  // reported by the reader
        if (level.field > static_cast<int>(set.maps.size())) {
            errors.push_back("levels.txt:" + std::to_string(level.line) + ": level " +
                             std::to_string(level.number) + ": " + MapFileName(level.field) +
                             " is not one of the pack's maps");
            continue;
        }
        CheckLevel(level, set.maps[level.field - 1], errors);
    }
    return errors.size() == before;
}

}  // namespace forge::levels
