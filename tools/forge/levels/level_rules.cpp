// The rules a level set must keep: where each monster kind may start, and a level that can be won.
#include <cmath>
#include <utility>
#include <vector>

#include "levels/level_set.h"

namespace forge::levels {

namespace {

struct CellRect {
    int left, top, right, bottom;  // inclusive cell numbers
};

CellRect CellsUnder(const MonsterStart& m) {
    int size = SpriteSize(m.kind);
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

std::string MonsterFault(const MonsterStart& m, const FieldMap& map, const std::string& map_name) {
    const std::string of_map = " of " + map_name;
    if (m.kind < 1 || m.kind > kKindCount) return "has an unknown kind";
    int size = SpriteSize(m.kind);
    if (m.x < 0 || m.y < 0 || m.x + size > kFieldWidth || m.y + size > kFieldHeight)
        return "reaches outside the field (its sprite is " + std::to_string(size) + " x " +
               std::to_string(size) + " pixels)";

    // The train appears on this cell at the start and after every death; a monster there kills at once.
    CellRect cells = CellsUnder(m);
    if (cells.left <= kTrainStartX + 1 && cells.right >= kTrainStartX - 1 && cells.top <= kTrainStartY + 1)
        return "is on or next to the train's start cell (43, 1)";

    switch (m.kind) {
        case 1:
        case 3:
        case 4:
        case 5:
            // These kinds die when their centre is on claimed ground, and the margin keeps one from being
            // wedged against a wall on its first rebound.
            if (!AllGround(map, cells, true)) return "is not wholly on open ground" + of_map;
            if (!AllGround(map, Grow(cells), true))
                return "has no room to move: open ground" + of_map + " must reach a cell beyond it";
            return "";
        case 2:
            // The frame alone is two cells wide, too narrow for the warden's sprite to bounce in.
            if (!AllGround(map, cells, false)) return "is not wholly on claimed ground" + of_map;
            if (!AllGround(map, Grow(cells), false))
                return "has no room to move: claimed ground" + of_map + " must reach a cell beyond it";
            return "";
        case 7:
            // The runner decides at multiples of 8 and keeps its sprite within columns 3..83, rows 3..61.
            if (m.x % 8 != 0 || m.y % 8 != 0) return "is off the 8-pixel grid";
            if (cells.left < 3 || cells.right > 83 || cells.top < 3 || cells.bottom > 61)
                return "is outside the runner's lane (columns 3 to 83, rows 3 to 61)";
            return "";
        default:  // the ghost drifts over everything
            return "";
    }
}

int FreeOpenCells(const LevelDef& level, const FieldMap& map) {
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
        if (!HoldsGround(m.kind)) continue;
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

int TargetCount(const LevelDef& level, const FieldMap& map) {
    int cells = kFieldColumns * kFieldRows - map.ClaimedCount();
    for (const MonsterStart& m : level.monsters)
        if (HoldsGround(m.kind)) cells -= 25;
    return static_cast<int>(std::nearbyint(cells * 70.0 / 100.0));  // halves to even, as the game rounds
}

void CheckLevelSet(const LevelSet& set, std::vector<std::string>& errors) {
    if (static_cast<int>(set.maps.size()) != kMapCount)
        errors.push_back("maps: " + std::to_string(set.maps.size()) + " maps, expected " +
                         std::to_string(kMapCount));
    if (static_cast<int>(set.levels.size()) != kLevelCount)
        errors.push_back("levels.txt: " + std::to_string(set.levels.size()) + " levels, expected " +
                         std::to_string(kLevelCount));

    for (const LevelDef& level : set.levels) {
        if (level.field < 1 || level.field > static_cast<int>(set.maps.size()))
            continue;  // reported by the reader
        const FieldMap& map = set.maps[level.field - 1];
        std::string prefix = "levels.txt:";
        for (size_t i = 0; i < level.monsters.size(); ++i) {
            const MonsterStart& m = level.monsters[i];
            std::string fault = MonsterFault(m, map, MapFileName(level.field));
            if (fault.empty()) continue;
            errors.push_back(prefix + std::to_string(m.line) + ": level " + std::to_string(level.number) +
                             ": monster " + std::to_string(i + 1) + " (kind " + std::to_string(m.kind) +
                             ") at (" + std::to_string(m.x) + ", " + std::to_string(m.y) + ") " + fault);
        }

        // The monsters' regions stay open, 25 cells each at the least; the target must fit in the rest.
        int open = kMapColumns * kMapRows - map.ClaimedCount();
        int room = open;
        for (const MonsterStart& m : level.monsters)
            if (HoldsGround(m.kind)) room -= 25;
        int target = TargetCount(level, map);
        // The first closing claims all the open ground no monster reaches, and its own track.
        const int free = FreeOpenCells(level, map);
        const std::string at =
            prefix + std::to_string(level.line) + ": level " + std::to_string(level.number);
        if (free >= target) {
            errors.push_back(at + ": needs no play: its open ground out of every monster's reach (" +
                             std::to_string(free) + " cells) already meets the target of " +
                             std::to_string(target));
        } else if (free + kFirstTrackCells >= target) {
            errors.push_back(at + ": the first closed track wins it: " + std::to_string(free) +
                             " cells out of every monster's reach and a track of " +
                             std::to_string(kFirstTrackCells) + " meet the target of " +
                             std::to_string(target));
        }
        if (target > room)
            errors.push_back(prefix + std::to_string(level.line) + ": level " + std::to_string(level.number) +
                             ": cannot be won: it asks for " + std::to_string(target) + " cells but " +
                             MapFileName(level.field) + " leaves only " + std::to_string(room) +
                             " open cells beside its monsters");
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

}  // namespace forge::levels
