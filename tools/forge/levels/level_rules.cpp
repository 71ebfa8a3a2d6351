// The rules a level set must keep: the game's rules for each level, worded for the sources they came
// from, and the shipped set's own rules (its size and how much of each picture starts shown).
#include <vector>

#include "levels/level_set.h"
#include "playfield/level_rules.h"

namespace forge::levels {

namespace {

// Checks parsed levels against the game's own rules and turns each fault into a message that
// points at the source line. GameLevel and EncodeFieldMap convert the sources' model into the
// forms the game's functions take, so the rules themselves are not repeated here. CompileLevels
// parses and then runs CheckLevelSet with the shipped set's demands; CompilePackLevels parses and
// checks only counts and map references. Faults are appended to a shared errors list, and success
// means that the list did not grow.
quillane::LevelDef GameLevel(const LevelDef& level) {
    quillane::LevelDef def;
    def.FieldNo = level.field;
    def.BackgroundTile = level.tile;
    // Monsters keep their order, so a monster number in a fault also indexes level.monsters.
    // Starts beyond the game's fixed slots are dropped, and unused slots keep their default
    // values.
    for (size_t i = 0; i < level.monsters.size() && i < def.MonsterStarts.size(); ++i)
        def.MonsterStarts[i] = {level.monsters[i].x, level.monsters[i].y, level.monsters[i].kind};
    return def;
}

// The game's fault of a monster's start in the words of the sources, after "monster N ... at (X, Y) ".
std::string StartWords(const quillane::LevelRuleFault& fault, const std::string& map_name) {
    using quillane::LevelRule;
    // Only the two ground rules use this; for other rules detail carries something else, such as
    // the sprite's side or a distance in pixels.
    const std::string ground = fault.detail == quillane::CellOpen ? "open ground" : "claimed ground";
    switch (fault.rule) {
        case LevelRule::kUnknownKind:
            return "has an unknown kind";
        case LevelRule::kOutsideField:
            return "reaches outside the field (its sprite is " + std::to_string(fault.detail) + " x " +
                   std::to_string(fault.detail) + " pixels)";
        case LevelRule::kOnTrainStart:
            return "is on or next to the train's start cell (43, 1)";
        case LevelRule::kWrongGround:
            return "is not wholly on " + ground + " of " + map_name;
        case LevelRule::kNoRoom:
            return "has no room to move: " + ground + " of " + map_name + " must reach a cell beyond it";
        case LevelRule::kOffGrid:
            return "is off the 8-pixel grid";
        case LevelRule::kOutsideLane:
            return "is outside the runner's lane (columns 3 to 83, rows 3 to 61)";
        case LevelRule::kGhostTooNear:
            return "is " + std::to_string(fault.detail) +
                   " pixels from the train's start, which it can cross in " + std::to_string(fault.measured) +
                   " updates; it must need " + std::to_string(fault.limit) +
                   ", as long as a respawned train is protected";
        // A rule without wording of its own falls back to the game's text.
        default:
            return fault.text;
    }
}

}  // namespace

// Checks a single start on its own. The 1 stands in as the monster's number, which StartWords
// never prints, so the result has no number and the caller must name the monster.
std::string MonsterFault(const MonsterStart& m, const FieldMap& map, const std::string& map_name,
                         const Kinds& kinds) {
    quillane::LevelRuleFault fault;
    if (!quillane::MonsterStartFault(EncodeFieldMap(map), {m.x, m.y, m.kind}, 1, fault, kinds)) return "";
    return StartWords(fault, map_name);
}

int WayOutSteps(const FieldMap& map) {
    return quillane::WayOutSteps(EncodeFieldMap(map));
}

int FreeOpenCells(const LevelDef& level, const FieldMap& map, const Kinds& kinds) {
    return static_cast<int>(quillane::FreeOpenCells(EncodeFieldMap(map), GameLevel(level), kinds).size());
}

int TargetCount(const LevelDef& level, const FieldMap& map, const Kinds& kinds) {
    return quillane::LevelTarget(EncodeFieldMap(map), GameLevel(level), kinds);
}

// Counts by adding the negated bool, 1 for a claimed cell and 0 for an open one. The centre lies
// wholly inside the map area, so no frame cell is counted.
int CentreClaimedCells(const FieldMap& map) {
    int claimed = 0;
    for (int x = kCentreLeft; x <= kCentreRight; ++x)
        for (int y = kCentreTop; y <= kCentreBottom; ++y) claimed += !map.Open(x, y);
    return claimed;
}

// Appends faults and carries on, so that one run reports as many as it can. A wrong number of maps
// or levels does not stop the checks of those that are there.
void CheckLevelSet(const LevelSet& set, std::vector<std::string>& errors, const Kinds& kinds) {
    if (static_cast<int>(set.maps.size()) != kMapCount)
        errors.push_back("maps: " + std::to_string(set.maps.size()) + " maps, expected " +
                         std::to_string(kMapCount));
    if (static_cast<int>(set.levels.size()) != kLevelCount)
        errors.push_back("levels.txt: " + std::to_string(set.levels.size()) + " levels, expected " +
                         std::to_string(kLevelCount));

    for (size_t i = 0; i < set.maps.size(); ++i) {
        const int claimed = CentreClaimedCells(set.maps[i]);
        // Multiplying both sides keeps the comparison in whole numbers: 1344 * 25 is 33600, so 336
        // claimed cells pass and 337 are a fault.
        if (claimed * 100 > kCentreCells * kCentreClaimedPercent)
            errors.push_back(MapFileName(static_cast<int>(i) + 1) + ": shows " + std::to_string(claimed) +
                             " of the " + std::to_string(kCentreCells) +
                             " cells of the picture's centre (columns " + std::to_string(kCentreLeft) +
                             " to " + std::to_string(kCentreRight) + ", rows " + std::to_string(kCentreTop) +
                             " to " + std::to_string(kCentreBottom) + ") before play; at most " +
                             std::to_string(kCentreClaimedPercent) + " % may start claimed");
    }

    using quillane::LevelRule;
    for (const LevelDef& level : set.levels) {
        // A field of 0 or -1, or one past the maps that were read, has no map to check. Without
        // this skip the index level.field - 1 below would leave the vector.
        if (level.field < 1 || level.field > static_cast<int>(set.maps.size()))
            continue;  // reported by the reader
        const std::string map_name = MapFileName(level.field);
        const std::string at =
            "levels.txt:" + std::to_string(level.line) + ": level " + std::to_string(level.number);
        for (const quillane::LevelRuleFault& fault :
             quillane::CheckLevelRules(EncodeFieldMap(set.maps[level.field - 1]), GameLevel(level), kinds)) {
            // What measured counts depends on the rule, so each case words it for itself; the
            // monster rules in the default case do not use this string.
            const std::string figures = std::to_string(fault.measured) + " cells";
            switch (fault.rule) {
                // A negative measure means that no cell beside open ground was found, so the
                // message names that instead of a distance.
                case LevelRule::kNoWayOut:
                    errors.push_back(at + ": no way out of the train's start: " + map_name +
                                     (fault.measured < 0
                                          ? std::string(" has no open ground beside claimed ground")
                                          : " puts open ground " + figures + " away") +
                                     ", more than the " + std::to_string(fault.limit) +
                                     " a respawned train crosses while protected");
                    break;
                case LevelRule::kNeedsNoPlay:
                    errors.push_back(at + ": needs no play: its open ground out of every monster's reach (" +
                                     figures + ") already meets the target of " +
                                     std::to_string(fault.limit));
                    break;
                // Here measured holds only the cells out of reach; the track's own cells come on
                // top of it, so the message names both parts of the sum.
                case LevelRule::kFirstTrackWins:
                    errors.push_back(at + ": the first closed track wins it: " + figures +
                                     " out of every monster's reach and a track of " +
                                     std::to_string(quillane::kFirstTrackCells) + " meet the target of " +
                                     std::to_string(fault.limit));
                    break;
                // Here measured is the number of cells asked for and limit the number to be had,
                // the other way round from the two cases above.
                case LevelRule::kCannotWin:
                    errors.push_back(at + ": cannot be won: it asks for " + figures + " but " + map_name +
                                     " leaves only " + std::to_string(fault.limit) +
                                     " open cells beside its monsters");
                    break;
                // The remaining rules concern one monster. Its number counts from 1, hence the -
                // 1, and the message gives the monster's own line rather than the level's. A new
                // rule about a whole level needs its own case, since this one relies on a valid
                // monster number.
                default: {
                    const MonsterStart& m = level.monsters[static_cast<size_t>(fault.monster - 1)];
                    errors.push_back("levels.txt:" + std::to_string(m.line) + ": level " +
                                     std::to_string(level.number) + ": monster " +
                                     std::to_string(fault.monster) + " (kind " + std::to_string(m.kind) +
                                     ") at (" + std::to_string(m.x) + ", " + std::to_string(m.y) + ") " +
                                     StartWords(fault, map_name));
                }
            }
        }
    }
}

namespace {

// Starts from an empty set, so nothing of an earlier compile survives. A map with faults is still
// pushed, because its position is its number: dropping one would shift every later map.
void ParseSources(const SourceTexts& sources, LevelSet& set, std::vector<std::string>& errors) {
    set = LevelSet{};
    for (size_t i = 0; i < sources.maps.size(); ++i)
        set.maps.push_back(ParseMap(sources.maps[i], MapFileName(static_cast<int>(i) + 1), errors));
    set.levels = ParseLevelList(sources.levels, errors);
}

}  // namespace

// Only faults added during this call count, so errors may already hold messages from elsewhere.
// The rules run even after a parsing fault, and set is filled in either way; use it only when the
// result is true.
bool CompileLevels(const SourceTexts& sources, LevelSet& set, std::vector<std::string>& errors) {
    size_t before = errors.size();
    ParseSources(sources, set, errors);
    CheckLevelSet(set, errors);
    return errors.size() == before;
}

// Unlike CompileLevels this does not call CheckLevelSet, so neither the centre's limit nor the
// game's level rules are applied here.
bool CompilePackLevels(const SourceTexts& sources, LevelSet& set, std::vector<std::string>& errors) {
    size_t before = errors.size();
    ParseSources(sources, set, errors);
    if (set.maps.empty() || static_cast<int>(set.maps.size()) > kMapCount)
        errors.push_back("maps: " + std::to_string(set.maps.size()) + " maps, expected 1 to " +
                         std::to_string(kMapCount));
    if (set.levels.empty() || static_cast<int>(set.levels.size()) > kLevelCount)
        errors.push_back("levels.txt: " + std::to_string(set.levels.size()) + " levels, expected 1 to " +
                         std::to_string(kLevelCount));
    // The reader accepts map numbers up to kMapCount whatever the number of maps given. In a pack
    // of 3 maps, "map 5" passes the reader and is caught here. Values of 0 and -1 pass this test
    // because the reader has already reported them.
    for (const LevelDef& level : set.levels)
        if (level.field > static_cast<int>(set.maps.size()))
            errors.push_back("levels.txt:" + std::to_string(level.line) + ": level " +
                             std::to_string(level.number) + ": " + MapFileName(level.field) +
                             " is not among the maps");
    return errors.size() == before;
}

}  // namespace forge::levels
