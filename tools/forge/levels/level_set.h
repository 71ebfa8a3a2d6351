// The level family's model: field maps and level definitions read from content/levels, checked, encoded.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "manifest/kinds.h"
#include "manifest/levels.h"
#include "manifest/sprites.h"

namespace forge::levels {

// The field is 86 x 64 cells of 8 x 8 pixels; a map covers cells x 3..84, y 3..62, the frame around it
// is always claimed.
constexpr int kFieldColumns = 86;
constexpr int kFieldRows = 64;
constexpr int kFieldWidth = kFieldColumns * 8;
constexpr int kFieldHeight = kFieldRows * 8;
constexpr int kMapLeft = quillane::manifest::kMapLeft, kMapRight = quillane::manifest::kMapRight;
constexpr int kMapTop = quillane::manifest::kMapTop, kMapBottom = quillane::manifest::kMapBottom;
constexpr int kMapColumns = kMapRight - kMapLeft + 1;  // 82
constexpr int kMapRows = kMapBottom - kMapTop + 1;     // 60

constexpr int kMapCount = quillane::manifest::kFieldMapCount;
constexpr int kLevelCount = quillane::manifest::kLevelCount;
constexpr int kTileCount = quillane::manifest::kGroundTileCount;
constexpr int kMaxMonsters = quillane::manifest::kMonsterSlots;
constexpr int kFieldRecordSize = quillane::manifest::kFieldMapBytes;

// The enemy kinds, 1..kKindCount, as the game knows them; the rules below read the kinds they are given.
using Kinds = quillane::manifest::KindTables;
inline constexpr const Kinds& kGameKinds = quillane::manifest::kKindTables;
constexpr int kKindCount = static_cast<int>(quillane::manifest::kEnemyKinds.size());
// The side of a kind's sprite in pixels; 0 for no kind.
inline int SpriteSize(int kind, const Kinds& kinds = kGameKinds) {
    const quillane::manifest::EnemyKind* k = kinds.Enemy(kind);
    return k ? k->size : 0;
}

struct FieldMap {
    std::array<bool, kMapColumns * kMapRows> open{};  // column-major over the map area

    // Cells of the frame and beyond the field read as claimed.
    bool Open(int x, int y) const {
        if (x < kMapLeft || x > kMapRight || y < kMapTop || y > kMapBottom) return false;
        return open[(x - kMapLeft) * kMapRows + (y - kMapTop)];
    }
    void SetOpen(int x, int y, bool value) { open[(x - kMapLeft) * kMapRows + (y - kMapTop)] = value; }
    int ClaimedCount() const;
};

struct MonsterStart {
    int kind = 0;
    int x = 0, y = 0;  // top-left pixel of the sprite, in field pixels
    int line = 0;      // line of levels.txt, for messages
};

struct LevelDef {
    int number = 0;
    std::string title;
    int field = 0;  // map number 1..kMapCount
    int tile = 0;   // ground tile 1..kTileCount
    std::vector<MonsterStart> monsters;
    int line = 0;
};

struct SourceTexts {
    std::vector<std::string> maps;  // maps[i] is the text of maps/NN.txt with NN = i + 1
    std::string levels;             // the text of levels.txt
};

struct LevelSet {
    std::vector<FieldMap> maps;
    std::vector<LevelDef> levels;
};

// level_sources.cpp: readers of the two source forms. Faults are appended to errors, one line each,
// prefixed with the file (and line) they were found in.
FieldMap ParseMap(const std::string& text, const std::string& name, std::vector<std::string>& errors);
std::vector<LevelDef> ParseLevelList(const std::string& text, std::vector<std::string>& errors);
std::string MapFileName(int number);  // "maps/07.txt"
const char* KindName(int kind);       // "firebug" .. "runner"

// level_rules.cpp: the checks a level set must pass before it is written: the game's own rules of a
// level (playfield/level_rules.h) in the sources' words, and the shipped set's rules.
// Why the monster cannot start there, or an empty string when it can.
std::string MonsterFault(const MonsterStart& monster, const FieldMap& map, const std::string& map_name,
                         const Kinds& kinds = kGameKinds);
// Cell steps over claimed ground from the train's start to the nearest cell beside open ground, where
// a respawned train can begin a track; -1 when there is none.
int WayOutSteps(const FieldMap& map);
// Cells the player must claim to win a level on this map with these monsters (70 % rule of the game).
int TargetCount(const LevelDef& level, const FieldMap& map, const Kinds& kinds = kGameKinds);
// Open cells of the map that no monster keeping ground reaches from its start: what the first closed
// track claims besides itself.
int FreeOpenCells(const LevelDef& level, const FieldMap& map, const Kinds& kinds = kGameKinds);
// The picture's central area: the cells wholly inside the middle half of the field each way (field
// pixels 172..515 across, 128..383 down). A map may start at most a quarter of it claimed, so a level
// begins with most of its picture's heart still hidden.
constexpr int kCentreLeft = 23, kCentreRight = 64, kCentreTop = 17, kCentreBottom = 48;
constexpr int kCentreCells = (kCentreRight - kCentreLeft + 1) * (kCentreBottom - kCentreTop + 1);  // 1344
constexpr int kCentreClaimedPercent = 25;
// Claimed cells of the map inside the central area.
int CentreClaimedCells(const FieldMap& map);
void CheckLevelSet(const LevelSet& set, std::vector<std::string>& errors, const Kinds& kinds = kGameKinds);
// Reads and checks in-memory sources; true when the set is complete and every rule holds.
bool CompileLevels(const SourceTexts& sources, LevelSet& set, std::vector<std::string>& errors);
// Reads the sources of a level pack: 1 to 20 maps and 1 to 50 levels, each on one of the maps. The rules
// of each level are the game's to check (playfield/level_rules.h), the shipped set's are not asked.
bool CompilePackLevels(const SourceTexts& sources, LevelSet& set, std::vector<std::string>& errors);

// level_files.cpp: the two game files, and the sources written back from them.
std::array<std::uint8_t, kFieldRecordSize> EncodeFieldMap(const FieldMap& map);
std::string GameDatText(const std::vector<LevelDef>& levels);
FieldMap DecodeFieldMap(const std::array<std::uint8_t, kFieldRecordSize>& record);
// A map's source: 60 lines of 82 cells, '.' open and '#' claimed.
std::string MapText(const FieldMap& map);
// levels.txt for the levels: each a "level N: Title" line, its map and tile lines and one line a monster
// by the kind's name, by cell where its start is a cell's corner, else by pixel.
std::string LevelListText(const std::vector<LevelDef>& levels);

}  // namespace forge::levels
