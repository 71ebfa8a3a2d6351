// Checks of the level family: the forged fields.dat and game.dat, the source checks, the curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "forge.h"
#include "forge_test_support.h"
#include "gfx/menus.h"
#include "levels/level_set.h"

namespace {

namespace fs = std::filesystem;
using forge::levels::CompileLevels;
using forge::levels::LevelSet;
using forge::levels::SourceTexts;
using forge_test::ReadFile;
using forge_test::TempDir;
using forge_test::WriteFile;

// A player reads the enemies' names on the help screen; a level designer writes them in the sources.
TEST(ForgeLevels, LevelSourcesNameEnemiesAsTheHelpScreenDoes) {
    // The generator's lower-case names are compared with the help screen's names kind by kind, so
    // renaming a monster in one place alone fails here.
    for (int kind = 1; kind <= forge::levels::kKindCount; ++kind) {
        std::string shown = forge::HelpEnemyName(kind);
        // The cast to unsigned char is needed because std::tolower is undefined for a negative
        // char.
        for (char& c : shown) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(forge::levels::KindName(kind), shown) << "kind " << kind;
    }
}

// --- game.dat, read the way the game reads it --------------------------------------------------------

struct Monster {
    // x and y are the sprite's top-left pixel in the field; pixel p lies in cell p / 8 + 1. Kinds
    // 1 to 7 are the sources' firebug, warden, eater, spinner, gunner, ghost and runner.
    int kind, x, y;
};
struct Level {
    // Zero lies outside both valid ranges, so a block that was never filled in fails the range
    // checks on field and tile.
    int field = 0, tile = 0;
    std::vector<Monster> monsters;
};

// Walks the text once with a single cursor: ReadAll decides where blocks begin and end, and the
// private helpers move pos_. A second ReadAll on the same reader would start at the end and return
// nothing.
class GameDatReader {
  public:
    explicit GameDatReader(std::string text) : text_(std::move(text)) {}

    // Every block read, stored or not; reading faults (a missing integer) are counted.
    std::vector<Level> ReadAll() {
        std::vector<Level> levels;
        while (!AtEnd()) {
            while (!AtEnd() && LineEmpty()) SkipLine();
            // Blank lines after the last block must not count as another level.
            if (AtEnd()) break;
            // The title line's first character alone decides how the block is read, so it is kept
            // before the line is skipped.
            char first = text_[pos_];
            SkipLine();
            Level level;
            // A line with another first character still yields a Level, with field 0 and no
            // monsters. Such a line therefore shows up as an extra level in the count instead of
            // vanishing.
            if (first == '#') {
                level.field = ReadInt();
                level.tile = ReadInt();
                // ReadInt stops right after the last digit. Without this skip the cursor would sit
                // on the '\r' and LineEmpty would end the monster list before it began.
                SkipLine();
                while (!AtEnd() && !LineEmpty()) {
                    Monster m{};
                    m.kind = ReadInt();
                    m.x = ReadInt();
                    m.y = ReadInt();
                    // Also what guarantees progress: on a line without digits the three reads
                    // return 0 and count faults without passing the bad character, and this skip
                    // still moves on.
                    SkipLine();
                    level.monsters.push_back(m);
                }
            }
            levels.push_back(level);
        }
        return levels;
    }
    int faults = 0;

  private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    // Emptiness is judged by '\r' alone, so a line ended by a bare '\n' does not count as empty.
    // GameDatReadsAsFiftyValidLevels checks that every line feed follows a '\r'.
    bool LineEmpty() const { return AtEnd() || text_[pos_] == '\r'; }
    void SkipLine() {
        size_t nl = text_.find('\n', pos_);
        // A last line without a line feed puts the cursor at the end of the text, which AtEnd
        // recognises.
        pos_ = nl == std::string::npos ? text_.size() : nl + 1;
    }
    // Line ends count as white space here, so a line with too few numbers takes its missing ones
    // from the next line. A fault is counted when the next character that is not white space
    // starts no number.
    int ReadInt() {
        while (!AtEnd() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r' || text_[pos_] == '\n'))
            ++pos_;
        bool negative = !AtEnd() && text_[pos_] == '-';
        if (negative) ++pos_;
        // Taken after the sign, so a '-' with no digit behind it is a fault too.
        size_t start = pos_;
        int value = 0;
        while (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9')
            value = value * 10 + (text_[pos_++] - '0');
        if (pos_ == start) ++faults;
        return negative ? -value : value;
    }
    std::string text_;
    size_t pos_ = 0;
};

// --- fields.dat, decoded by its layout --------------------------------------------------------------

// open[x][y] for cells 1..86 x 1..64; the frame is claimed.
using OpenGrid = std::array<std::array<bool, 65>, 87>;

// Each record is 660 bytes: ten groups of 60 bytes, one group per eight columns and one byte per
// row, then 60 bytes for the last two columns. Cell (42, 30) is column offset 39 = 4 * 8 + 7 and
// row offset 27, so it is bit 7 of byte 4 * 60 + 27 = 267.
OpenGrid DecodeRecord(const std::uint8_t* record) {
    // Starts all false, which leaves the two-cell frame on each side claimed, as the record has no
    // bits for it.
    OpenGrid open{};
    for (int r = 0; r < 60; ++r) {
        for (int g = 0; g < 10; ++g)
            for (int b = 0; b < 8; ++b) open[g * 8 + b + 3][r + 3] = (record[g * 60 + r] >> b) & 1;
        // The 82 columns are 10 * 8 + 2; the two left over, 83 and 84, take bits 0 and 1 of the
        // final 60 bytes.
        open[83][r + 3] = record[600 + r] & 1;
        open[84][r + 3] = (record[600 + r] >> 1) & 1;
    }
    return open;
}

// The start rules, stated from the game's side: sprite in the field, clear of the train's start,
// on its kind's ground (kinds 1, 3, 4, 5 open, 2 claimed), the runner on the grid inside its lane.
bool StartIsValid(const Monster& m, const OpenGrid& open) {
    int size = m.kind == 7 ? 16 : 24;
    // The field is 86 * 8 = 688 by 64 * 8 = 512 pixels. This must come before the loop below: it
    // keeps the cell numbers within 1..86 and 1..64, and so within the grid's bounds.
    if (m.x < 0 || m.y < 0 || m.x + size > 688 || m.y + size > 512) return false;
    // The last covered pixel is x + size - 1, hence the minus one. A 24-pixel sprite at x = 168
    // covers cells 22 to 24; at x = 100, off the grid, it covers four, 13 to 16.
    int left = m.x / 8 + 1, right = (m.x + size - 1) / 8 + 1, top = m.y / 8 + 1,
        bottom = (m.y + size - 1) / 8 + 1;
    // Columns 42 to 44 of rows 1 and 2 are the start cell (43, 1) and its neighbours. A ghost at
    // cell (40, 2) reaches column 42 and is refused.
    if (right >= 42 && left <= 44 && top <= 2) return false;
    for (int x = left; x <= right; ++x)
        for (int y = top; y <= bottom; ++y) {
            // Kinds 6 and 7 pass this loop untested, since no ground is demanded of them.
            if ((m.kind == 1 || m.kind == 3 || m.kind == 4 || m.kind == 5) && !open[x][y]) return false;
            if (m.kind == 2 && open[x][y]) return false;
        }
    // The runner is two cells wide, so right <= 83 and bottom <= 61 make (82, 60) its last allowed
    // top-left cell.
    if (m.kind == 7)
        return m.x % 8 == 0 && m.y % 8 == 0 && left >= 3 && right <= 83 && top >= 3 && bottom <= 61;
    return m.kind >= 1 && m.kind <= 7;
}

// Loads the built data files anew for each test, so these tests judge what was written to the game
// directory, not what the compiler holds in memory.
class ForgedLevels : public testing::Test {
  protected:
    void SetUp() override {
        fields_ = ReadFile(fs::path(QUILLANE_GAME_DIR) / "fields.dat");
        game_ = ReadFile(fs::path(QUILLANE_GAME_DIR) / "game.dat");
        GameDatReader reader(game_);
        levels_ = reader.ReadAll();
        // Copied after ReadAll, because the count grows while the blocks are being read.
        read_faults_ = reader.faults;
    }
    // The field number is 1-based and is not checked here; map 3 starts at byte 1320. Callers must
    // make sure it is within 1..20 first.
    OpenGrid Map(int field) const {
        return DecodeRecord(reinterpret_cast<const std::uint8_t*>(fields_.data()) + (field - 1) * 660);
    }
    std::string fields_, game_;
    std::vector<Level> levels_;
    int read_faults_ = 0;
};

TEST_F(ForgedLevels, FieldsDatHoldsTheTwentyMapsBitForBit) {
    // An ASSERT, since Map and the loop below index the bytes without checking the length.
    ASSERT_EQ(fields_.size(), 20u * 660u);
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE("map " + std::to_string(n));
        std::string text =
            ReadFile(fs::path(QUILLANE_CONTENT_DIR) / "levels" / forge::levels::MapFileName(n));
        OpenGrid open = Map(n);
        std::istringstream lines(text);
        std::string line;
        for (int y = 3; y <= 62 && std::getline(lines, line); ++y)
            for (int x = 3; x <= 84; ++x)
                ASSERT_EQ(open[x][y], line[x - 3] == '.') << "cell " << x << ", " << y;
        // The last 60 bytes of a record describe just two columns, so their upper six bits must
        // stay clear.
        for (int r = 0; r < 60; ++r) EXPECT_EQ(fields_[(n - 1) * 660 + 600 + r] & 0xFC, 0);
    }
}

TEST_F(ForgedLevels, GameDatReadsAsFiftyValidLevels) {
    for (size_t i = 0; i < game_.size(); ++i)
        if (game_[i] == '\n') {
            ASSERT_TRUE(i > 0 && game_[i - 1] == '\r') << "bare line feed at byte " << i;
        }
    EXPECT_EQ(read_faults_, 0);
    ASSERT_EQ(levels_.size(), 50u);
    for (size_t i = 0; i < levels_.size(); ++i) {
        const Level& level = levels_[i];
        SCOPED_TRACE("level " + std::to_string(i + 1));
        // ASSERT here but EXPECT for the tile: a field number out of range would send Map outside
        // the data, while a bad tile number indexes nothing in this test.
        ASSERT_GE(level.field, 1);
        ASSERT_LE(level.field, 20);
        EXPECT_GE(level.tile, 1);
        EXPECT_LE(level.tile, 12);
        EXPECT_GE(level.monsters.size(), 1u);
        EXPECT_LE(level.monsters.size(), 10u);
        OpenGrid open = Map(level.field);
        for (const Monster& m : level.monsters)
            EXPECT_TRUE(StartIsValid(m, open)) << "kind " << m.kind << " at (" << m.x << ", " << m.y << ")";
    }
}

TEST_F(ForgedLevels, DifficultyRisesAndEachKindArrivesAlone) {
    ASSERT_EQ(levels_.size(), 50u);
    // Reduces a level to its distinct kinds, so the checks below compare the mix and ignore how
    // many monsters of a kind there are.
    auto kinds_of = [](const Level& level) {
        std::set<int> kinds;
        for (const Monster& m : level.monsters) kinds.insert(m.kind);
        return kinds;
    };
    // The first level has a single slow kind: not the spinner, not a kind that needs islands.
    std::set<int> first = kinds_of(levels_[0]);
    EXPECT_EQ(first, std::set<int>{1});

    std::map<int, int> introduced;  // kind -> first level
    // Levels are visited in order and a kind already present is left alone, so the map keeps each
    // kind's earliest level, as a zero-based index into levels_.
    for (size_t i = 0; i < levels_.size(); ++i)
        for (int kind : kinds_of(levels_[i]))
            if (!introduced.count(kind)) introduced[kind] = static_cast<int>(i);
    // All seven kinds have to occur somewhere; the loop below could not notice a kind that never
    // arrives.
    ASSERT_EQ(introduced.size(), 7u);
    // A kind that keeps no ground arrives beside firebugs only: alone it would leave the whole field to
    // the first closed track.
    for (auto [kind, level] : introduced) {
        const std::set<int> expected = kind == 2 || kind == 6 ? std::set<int>{1, kind} : std::set<int>{kind};
        EXPECT_EQ(kinds_of(levels_[level]), expected) << "kind " << kind << " arrives mixed";
    }

    // Each ten levels bring more monsters than the ten before, and more spinners toward the end.
    int previous = 0;
    std::array<int, 5> spinners{};
    for (int decade = 0; decade < 5; ++decade) {
        int count = 0;
        for (int i = decade * 10; i < decade * 10 + 10; ++i)
            for (const Monster& m : levels_[i].monsters) {
                ++count;
                spinners[decade] += m.kind == 4;
            }
        EXPECT_GT(count, previous) << "levels " << decade * 10 + 1 << " to " << decade * 10 + 10;
        previous = count;
    }
    // The last ten levels alone must hold more spinners than the first twenty together.
    EXPECT_GT(spinners[4], spinners[0] + spinners[1]);
    EXPECT_EQ(levels_[49].monsters.size(), 10u);

    // The second half plays on at least ten maps the first half never shows.
    std::set<int> first_half, second_half_only;
    for (size_t i = 0; i < 25; ++i) first_half.insert(levels_[i].field);
    // Maps met in levels 1 to 25 are left out, and the set counts a map once however often it
    // returns later.
    for (size_t i = 25; i < levels_.size(); ++i)
        if (!first_half.count(levels_[i].field)) second_half_only.insert(levels_[i].field);
    EXPECT_GE(second_half_only.size(), 10u);

    // Every map and every ground tile is used.
    std::set<int> fields, tiles;
    for (const Level& level : levels_) fields.insert(level.field), tiles.insert(level.tile);
    EXPECT_EQ(fields.size(), 20u);
    EXPECT_EQ(tiles.size(), 12u);
}

// Two runs into separate directories are both compared with the built files, the puzzle pack's
// included. Output that varied from run to run, or built files older than their sources, would
// fail here.
TEST(LevelFiles, ForgingTwiceGivesTheBuiltBytes) {
    fs::path dir = TempDir();
    for (const char* run : {"a", "b"}) {
        forge::Options options;
        options.out = dir / run;
        options.sources = QUILLANE_CONTENT_DIR;
        ASSERT_EQ(forge::ForgeLevels(options), 0);
        for (const char* file : {"fields.dat", "game.dat", "packs/puzzles/fields.dat",
                                 "packs/puzzles/game.dat", "packs/puzzles/pack.ini"})
            EXPECT_EQ(ReadFile(options.out / file), ReadFile(fs::path(QUILLANE_GAME_DIR) / file)) << file;
    }
    fs::remove_all(dir);
}

// Checks the encoder in the opposite direction from DecodeRecord, with the positions written out
// by hand, so that an error shared by encoder and decoder cannot hide.
TEST(LevelFiles, EachMapCellLandsOnItsByteAndBit) {
    struct Case {
        int x, y, byte, bit;
    };
    // The cases sit where the layout turns: first and last bit of a group, the step to the next
    // group, the last row, and the two columns kept apart. Cell (11, 4) is column offset 8, so
    // group 1 bit 0, and row offset 1, so byte 61.
    const Case cases[] = {{3, 3, 0, 0},     {10, 3, 0, 7},   {11, 4, 61, 0},  {42, 30, 4 * 60 + 27, 7},
                          {82, 62, 599, 7}, {83, 3, 600, 0}, {84, 62, 659, 1}};
    for (const Case& c : cases) {
        forge::levels::FieldMap map;
        map.SetOpen(c.x, c.y, true);
        auto record = forge::levels::EncodeFieldMap(map);
        // All 660 bytes are compared, so a second bit set elsewhere is caught as well.
        for (int i = 0; i < 660; ++i)
            EXPECT_EQ(record[i], i == c.byte ? 1 << c.bit : 0)
                << "cell " << c.x << ", " << c.y << " byte " << i;
    }
}

// --- the checks on the sources ------------------------------------------------------------------------

// A small valid source set: every map open but for a 10 x 10 claimed island at cells 20..29, and 50
// levels of one firebug each. Cases spoil one thing in it.
struct Sources {
    // Each map is 60 lines of 82 characters, each line with its line feed.
    std::vector<std::string> maps;
    std::vector<std::string> bodies;  // the lines of each level after its "level N: Title" line

    Sources() {
        std::string map;
        for (int y = 3; y <= 62; ++y) {
            for (int x = 3; x <= 84; ++x) map += Island(x, y) ? '#' : '.';
            map += '\n';
        }
        maps.assign(20, map);
        // All fifty levels play on map 1, so a change to maps[0] touches them all. That is why
        // cases that spoil the map expect a reason naming level 1, the first to use it.
        bodies.assign(50, "map 1\ntile 1\nfirebug cell 60 40\n");
    }
    SourceTexts Texts() const {
        SourceTexts texts;
        texts.maps = maps;
        for (size_t i = 0; i < bodies.size(); ++i)
            texts.levels += "level " + std::to_string(i + 1) + ": Test\n" + bodies[i] + "\n";
        return texts;
    }
    // Replaces the whole body of level 12, its default firebug included, so a case that needs one
    // must list it again. The lines passed in must end with a line feed.
    void Monsters(const std::string& lines) { bodies[11] = "map 1\ntile 1\n" + lines; }
    // Rebuilds map 1 from a rule over field cells (x 3..84, y 3..62): true where the cell starts claimed.
    void MapCells(const std::function<bool(int, int)>& claimed) {
        maps[0].clear();
        for (int y = 3; y <= 62; ++y) {
            for (int x = 3; x <= 84; ++x) maps[0] += claimed(x, y) ? '#' : '.';
            maps[0] += '\n';
        }
    }
    static bool Island(int x, int y) { return x >= 20 && x <= 29 && y >= 20 && y <= 29; }
    // The line number is 1-based, so line n is field row n + 2. The text goes in as given,
    // whatever its length, which lets the cases build lines that are too short or too long.
    void MapLine(int line, const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(maps[0]);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        lines[line - 1] = text;
        maps[0].clear();
        for (const std::string& l : lines) maps[0] += l + "\n";
    }
};

// Also checks for every caller that the compiler's result agrees with its error list: success
// exactly when the list is empty.
std::vector<std::string> Compile(const Sources& sources) {
    LevelSet set;
    std::vector<std::string> errors;
    bool ok = CompileLevels(sources.Texts(), set, errors);
    EXPECT_EQ(ok, errors.empty());
    return errors;
}

TEST(LevelSources, TheFixtureIsValidAndCompilesToItsPixels) {
    Sources sources;
    sources.Monsters("warden cell 22 22\nrunner pixel 16 16\nghost cell 20 1\n");
    LevelSet set;
    std::vector<std::string> errors;
    // A gtest message is evaluated only when the check fails, so front() is not called on the
    // empty list of a successful compile.
    ASSERT_TRUE(CompileLevels(sources.Texts(), set, errors)) << errors.front();
    ASSERT_EQ(set.levels.size(), 50u);
    const auto& m = set.levels[11].monsters;
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].kind, 2);
    // Cell 22 becomes pixel (22 - 1) * 8 = 168; the ghost's cell (20, 1) becomes (152, 0) in the
    // same way.
    EXPECT_EQ(m[0].x, 168);
    EXPECT_EQ(m[0].y, 168);
    EXPECT_EQ(m[1].kind, 7);
    EXPECT_EQ(m[1].x, 16);
    EXPECT_EQ(m[2].x, 152);
    // A list holding this one level still prints "Level 12", so the number travels with the level
    // and does not come from its place in the list. Monsters keep their source order.
    EXPECT_EQ(forge::levels::GameDatText({set.levels[11]}),
              "# Level 12: Test\r\n1 1\r\n2 168 168\r\n7 16 16\r\n6 152 0\r\n");
}

// Open ground as far from the train's start as a respawned train can reach while protected is allowed:
// every map cell within 30 steps of (43, 1) is claimed, so (14, 2) in the frame is the nearest beside
// open ground.
TEST(LevelSources, AWayOutAtTheLimitIsAccepted) {
    Sources sources;
    // A claimed cell 30 steps away, such as (43, 31), borders open ground at 31 steps, and none
    // nearer does. The claims also stay within the centre's limit: 225 cells of this triangle and
    // 70 of the island make 295, below 336.
    sources.MapCells([](int x, int y) { return std::abs(x - 43) + y - 1 <= 30 || Sources::Island(x, y); });
    sources.Monsters("firebug cell 60 40\n");
    std::vector<std::string> errors = Compile(sources);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Placements at the very edge of what each rule allows.
TEST(LevelSources, EdgePlacementsAreAccepted) {
    // Gaps run from the nearest pixel of the ghost to that of the train's box, which spans pixels
    // 328 to 351 by 0 to 15: 123 - 15 = 108 below, 459 - 351 = 108 to the right, and 328 - 220 =
    // 108 to the left, where 220 is the ghost's last column.
    const char* cases[] = {
        "ghost pixel 340 123",    // 108 pixels below the train's box: 120 updates at top speed
        "ghost pixel 459 0",      // 108 pixels to its right
        "ghost pixel 197 0",      // 108 pixels to its left
        "ghost pixel 664 488",    // the field's bottom-right corner
        "runner cell 3 3",        // lane corners
        "runner cell 82 60",      //
        "firebug cell 4 4",       // one open cell from the frame
        "firebug cell 31 30",     // one open cell from the island's corner
        "warden cell 21 21",      // one island cell all round
        "spinner pixel 100 101",  // off the grid is fine for kinds 1 to 5
        "3 cell 60 20",           // kinds by number
    };
    for (const char* line : cases) {
        Sources sources;
        // The firebug keeps the open ground, so the level needs play whatever the placement tried.
        sources.Monsters(std::string(line) + "\nfirebug cell 60 40\n");
        std::vector<std::string> errors = Compile(sources);
        EXPECT_TRUE(errors.empty()) << line << ": " << (errors.empty() ? "" : errors.front());
    }
}

// The picture's centre is columns 23 to 64 by rows 17 to 48, 1344 cells; 336 of them may start claimed.
// Six full rows of it hold 252, the fixture's island 49 below them, and a part of row 30 the rest;
// claims just outside the centre count for nothing.
TEST(LevelSources, AQuarterOfThePicturesCentreMayStartClaimedAndNoMore) {
    // One cell either side of the limit. The island has 7 * 10 = 70 cells in the centre, 21 of
    // them already in the six full rows, so 252 + 49 + 35 = 336 passes and 36 gives 337.
    for (const int part : {35, 36}) {
        Sources sources;
        sources.MapCells([part](int x, int y) {
            const bool centre_rows = y >= 17 && y <= 22 && x >= 23 && x <= 64;
            const bool part_row = y == 30 && x >= 23 && x < 23 + part;
            // Claims just past each of the four edges, so a centre counted one row or column too
            // wide would go over the limit even with 35.
            const bool beside =
                ((y == 16 || y == 49) && x >= 23 && x <= 40) || ((x == 22 || x == 65) && y >= 17 && y <= 30);
            return Sources::Island(x, y) || centre_rows || part_row || beside;
        });
        std::vector<std::string> errors = Compile(sources);
        SCOPED_TRACE(::testing::Message() << part << " cells of row 30");
        if (part == 35) {
            EXPECT_TRUE(errors.empty()) << errors.front();
        } else {
            // One error though fifty levels share the map: the fault is reported for the map, not
            // again for each level that uses it.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(
                errors[0],
                "maps/01.txt: shows 337 of the 1344 cells of the picture's centre (columns 23 to 64, rows "
                "17 to 48) before play; at most 25 % may start claimed");
        }
    }
}

TEST(LevelSources, BadSourcesAreRefusedWithTheirReason) {
    struct Case {
        const char* what;
        std::function<void(Sources&)> spoil;
        // Part of a message is enough. Most cases leave out the file and line, and a few spell
        // them out to pin the numbering.
        const char* reason;
    };
    // Reasons give pixels where the sources give cells: cell (28, 28) is reported as (216, 216).
    // In the case one line short, erasing 83 characters removes a line of 82 together with its
    // line feed.
    const Case cases[] = {
        {"firebug on the island", [](Sources& s) { s.Monsters("firebug cell 22 22\n"); },
         "levels.txt:59: level 12: monster 1 (kind 1) at (168, 168) is not wholly on open ground of "
         "maps/01.txt"},
        {"eater touching the island",
         [](Sources& s) { s.Monsters("firebug cell 60 40\neater cell 28 28\n"); },
         "level 12: monster 2 (kind 3) at (216, 216) is not wholly on open ground"},
        {"spinner against the island", [](Sources& s) { s.Monsters("spinner cell 30 24\n"); },
         "level 12: monster 1 (kind 4) at (232, 184) has no room to move"},
        {"gunner against the frame", [](Sources& s) { s.Monsters("gunner cell 3 30\n"); },
         "level 12: monster 1 (kind 5) at (16, 232) has no room to move"},
        {"warden on open ground", [](Sources& s) { s.Monsters("warden cell 60 40\n"); },
         "level 12: monster 1 (kind 2) at (472, 312) is not wholly on claimed ground"},
        {"warden in the frame", [](Sources& s) { s.Monsters("warden pixel 0 200\n"); },
         "level 12: monster 1 (kind 2) at (0, 200) is not wholly on claimed ground"},
        {"warden at the island's edge", [](Sources& s) { s.Monsters("warden cell 20 24\n"); },
         "level 12: monster 1 (kind 2) at (152, 184) has no room to move"},
        {"runner off the grid", [](Sources& s) { s.Monsters("runner pixel 100 96\n"); },
         "level 12: monster 1 (kind 7) at (100, 96) is off the 8-pixel grid"},
        {"runner beyond its lane", [](Sources& s) { s.Monsters("runner cell 83 30\n"); },
         "level 12: monster 1 (kind 7) at (656, 232) is outside the runner's lane"},
        {"runner in the frame", [](Sources& s) { s.Monsters("runner cell 10 2\n"); },
         "outside the runner's lane"},
        {"ghost on the train", [](Sources& s) { s.Monsters("ghost cell 43 1\n"); },
         "level 12: monster 1 (kind 6) at (336, 0) is on or next to the train's start cell (43, 1)"},
        {"ghost beside the train", [](Sources& s) { s.Monsters("ghost cell 40 2\n"); }, "train's start cell"},
        {"ghost a pixel too close below",
         [](Sources& s) { s.Monsters("ghost pixel 340 122\nfirebug cell 60 40\n"); },
         "level 12: monster 1 (kind 6) at (340, 122) is 107 pixels from the train's start, which it can "
         "cross in 118 updates; it must need 120"},
        {"ghost a pixel too close on the right",
         [](Sources& s) { s.Monsters("ghost pixel 458 0\nfirebug cell 60 40\n"); }, "is 107 pixels from"},
        {"ghost a pixel too close on the left",
         [](Sources& s) { s.Monsters("ghost pixel 198 0\nfirebug cell 60 40\n"); }, "is 107 pixels from"},
        {"open ground too far below the train's start",
         [](Sources& s) {
             // Thirty claimed map rows put the first cell beside open ground 31 steps down from (43, 1).
             for (int line = 1; line <= 30; ++line) s.MapLine(line, std::string(82, '#'));
         },
         "level 1: no way out of the train's start: maps/01.txt puts open ground 31 cells away, more than "
         "the 30 a respawned train crosses while protected"},
        {"no open ground beside the claimed",
         [](Sources& s) {
             // With all 60 rows claimed there is no open ground to reach at any distance, which
             // has its own message, apart from the one for a way out that is too long.
             for (int line = 1; line <= 60; ++line) s.MapLine(line, std::string(82, '#'));
         },
         "no way out of the train's start: maps/01.txt has no open ground beside claimed ground"},
        {"ghost past the right edge", [](Sources& s) { s.Monsters("ghost pixel 665 100\n"); },
         "level 12: monster 1 (kind 6) at (665, 100) reaches outside the field"},
        {"firebug above the field", [](Sources& s) { s.Monsters("firebug pixel 200 -1\n"); },
         "at (200, -1) reaches outside the field"},
        {"runner below the field", [](Sources& s) { s.Monsters("runner pixel 96 504\n"); },
         "reaches outside the field"},
        {"unknown kind by name", [](Sources& s) { s.Monsters("wizard cell 60 40\n"); },
         "levels.txt:59: level 12: unknown monster kind 'wizard'"},
        {"unknown kind by number", [](Sources& s) { s.Monsters("8 cell 60 40\n"); },
         "unknown monster kind '8'"},
        {"kind 0", [](Sources& s) { s.Monsters("0 cell 60 40\n"); }, "unknown monster kind '0'"},
        {"position without a unit", [](Sources& s) { s.Monsters("firebug 60 40\n"); },
         "expected 'firebug cell X Y'"},
        {"eleven monsters",
         [](Sources& s) {
             std::string lines;
             // Columns 8, 15 and so on to 78: three cells wide and seven apart, the firebugs
             // neither overlap nor touch the frame, so their number is what is wrong.
             for (int i = 0; i < 11; ++i) lines += "firebug cell " + std::to_string(8 + 7 * i) + " 50\n";
             s.Monsters(lines);
         },
         "level 12: more than 10 monsters"},
        {"tile 13", [](Sources& s) { s.bodies[11] = "map 1\ntile 13\nfirebug cell 60 40\n"; },
         "level 12: tile 13 is not in 1..12"},
        {"map 21", [](Sources& s) { s.bodies[11] = "map 21\ntile 1\nfirebug cell 60 40\n"; },
         "level 12: map 21 is not in 1..20"},
        {"no map line", [](Sources& s) { s.bodies[11] = "tile 1\nfirebug cell 60 40\n"; },
         "level 12 has no map line"},
        {"forty-nine levels", [](Sources& s) { s.bodies.pop_back(); }, "levels.txt: 49 levels, expected 50"},
        {"nineteen maps", [](Sources& s) { s.maps.pop_back(); }, "maps: 19 maps, expected 20"},
        {"map line too short", [](Sources& s) { s.MapLine(12, std::string(81, '.')); },
         "maps/01.txt:12: line has 81 characters, expected 82"},
        {"map line too long", [](Sources& s) { s.MapLine(60, std::string(83, '#')); },
         "maps/01.txt:60: line has 83 characters, expected 82"},
        {"stray character in a map",
         [](Sources& s) { s.MapLine(5, std::string(40, '.') + "o" + std::string(41, '.')); },
         "maps/01.txt:5: column 41 holds 'o'"},
        {"map one line short", [](Sources& s) { s.maps[0].erase(0, 83); },
         "maps/01.txt: 59 lines, expected 60"},
        {"a warden alone leaves all the ground to the first track",
         [](Sources& s) { s.Monsters("warden cell 22 22\n"); },
         "level 12: needs no play: its open ground out of every monster's reach (4820 cells) already meets "
         "the "
         "target of 3783"},
        {"a ghost and a firebug walled into a pocket",
         [](Sources& s) {
             // The firebug's pocket is the top-left corner, cells 3..29 each way, with the island.
             s.Monsters("ghost cell 60 40\nfirebug cell 8 8\n");
             for (int line = 1; line <= 27; ++line)
                 s.MapLine(line, std::string(27, '.') + "#" + std::string(54, '.'));
             s.MapLine(28, std::string(28, '#') + std::string(54, '.'));
         },
         "level 12: needs no play"},
        {"the strip a firebug holds leaves all but the target free",
         [](Sources& s) {
             // A wall at row 50 shuts the firebug into the 12 rows below it, and the two top rows are
             // claimed: 3590 cells are free, 3 short of the target of 3593, which a first track passes.
             s.Monsters("firebug cell 40 55\n");
             s.MapLine(48, std::string(82, '#'));
             s.MapLine(1, std::string(82, '#'));
             s.MapLine(2, std::string(82, '#'));
         },
         "level 12: the first closed track wins it: 3590 cells out of every monster's reach and a track of "
         "16 "
         "meet the target of 3593"},
        {"map nearly all claimed",
         [](Sources& s) {
             // Rows 3 to 52 are claimed, which leaves ten open rows, 820 cells.
             for (int line = 1; line <= 50; ++line) s.MapLine(line, std::string(82, '#'));
         },
         "level 1: cannot be won"},
    };
    for (const Case& c : cases) {
        // Built afresh for each case, so one case's damage does not reach the next.
        Sources sources;
        c.spoil(sources);
        std::vector<std::string> errors = Compile(sources);
        // One spoiled thing can raise several errors, above all on the map that every level
        // shares, so the reason may stand anywhere in the list.
        bool found = std::any_of(errors.begin(), errors.end(),
                                 [&](const std::string& e) { return e.find(c.reason) != std::string::npos; });
        EXPECT_TRUE(found) << c.what << ": wanted \"" << c.reason << "\", got "
                           << (errors.empty() ? std::string("no error") : errors.front());
    }
}

// Runs the whole command on a source directory on disk, three times: with a stray map file and a
// bad monster, with the bad monster alone, and with both put right.
TEST(LevelSources, ForgeLevelsNamesTheFaultAndWritesNothing) {
    fs::path dir = TempDir();
    Sources sources;
    sources.Monsters("firebug cell 22 22\n");
    SourceTexts texts = sources.Texts();
    for (int n = 1; n <= 20; ++n)
        WriteFile(dir / "levels" / forge::levels::MapFileName(n), texts.maps[n - 1]);
    WriteFile(dir / "levels" / "levels.txt", texts.levels);
    // The content is a valid map; the name, outside 01.txt to 20.txt, is what has to be refused.
    WriteFile(dir / "levels" / "maps" / "21.txt", texts.maps[0]);

    forge::Options options;
    options.out = dir / "out";
    options.sources = dir;
    // Each capture has to be collected before the next one starts, since gtest allows one stderr
    // capture at a time.
    testing::internal::CaptureStderr();
    EXPECT_EQ(forge::ForgeLevels(options), 1);
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("levels/maps/21.txt: not one of the maps 01.txt to 20.txt"), std::string::npos)
        << printed;
    EXPECT_FALSE(fs::exists(options.out / "game.dat"));

    // Removing the stray file leaves the misplaced firebug as the remaining fault, so the second
    // run has to name it.
    fs::remove(dir / "levels" / "maps" / "21.txt");
    testing::internal::CaptureStderr();
    EXPECT_EQ(forge::ForgeLevels(options), 1);
    printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find(
                  "levels/levels.txt:59: level 12: monster 1 (kind 1) at (168, 168) is not wholly on open"),
              std::string::npos)
        << printed;
    // The maps themselves are valid in this run, yet fields.dat must be missing: a fault in
    // levels.txt holds back both files.
    EXPECT_FALSE(fs::exists(options.out / "fields.dat"));

    sources.Monsters("firebug cell 60 40\n");
    WriteFile(dir / "levels" / "levels.txt", sources.Texts().levels);
    // The same directories now succeed, which shows that the files were missing earlier because of
    // the faults and not because the output path could not be written.
    EXPECT_EQ(forge::ForgeLevels(options), 0);
    EXPECT_EQ(fs::file_size(options.out / "fields.dat"), 20u * 660u);
    fs::remove_all(dir);
}

}  // namespace
