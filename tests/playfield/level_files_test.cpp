// The level files: game.dat's block reading with its quirks, fields.dat's records, and the start-up
// refusal of level sets the game cannot play.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>

#include "../actors/actor_fixture.h"
#include "playfield/levels.h"
#include "shell/startup.h"

namespace quillane::testing {
namespace {

// One text and what a single level of it must read as; a text that matters for two levels appears
// in two cases.
struct GameDatCase {
    const char* name;
    std::string text;
    int32_t level;  // the level looked at
    bool defined;
    int32_t field_no, tile;
    int32_t monsters;   // slots with a kind before the first empty one
    // The file gives kind, X, Y, but MonsterStart holds X, Y, Kind: the line "2 50 60" is expected
    // here as {50, 60, 2}.
    MonsterStart last;  // the last of those
};

// Two monster lines more than a level keeps, then a second block to show that the surplus lines do
// not upset what follows. The kinds run through 1..7 and are never 0, which would end the list
// early. Line ten has kind 10 % 7 + 1 = 4 at (100, 40), the last monster a reader should keep.
std::string TwelveMonsterBlock() {
    std::string s = "#Crowded\r\n4 1\r\n";
    for (int i = 1; i <= 12; ++i) s += std::to_string(i % 7 + 1) + " " + std::to_string(i * 10) + " 40\r\n";
    return s + "\r\n#Next\r\n5 2\r\n";
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GameDatCase; without it a failing case would be shown as raw bytes.
void PrintTo(const GameDatCase& c, std::ostream* os) {
    *os << c.name;
}

class GameDatTest : public ::testing::TestWithParam<GameDatCase> {};

TEST_P(GameDatTest, ReadsTheLevelAsTheBlocksGive) {
    const GameDatCase& c = GetParam();
    PlayfieldState p;
    ReadGameDat(p, c.text);
    const LevelDef& def = p.LevelDefs[c.level - 1];
    EXPECT_EQ(p.LevelDefined[c.level - 1], c.defined);
    EXPECT_EQ(def.FieldNo, c.field_no);
    EXPECT_EQ(def.BackgroundTile, c.tile);
    int32_t n = 0;
    while (n < 10 && def.MonsterStarts[n].Kind != 0) ++n;
    EXPECT_EQ(n, c.monsters);
    // With no monsters there is no last one, and n - 1 would index before the array.
    if (n > 0) {
        EXPECT_EQ(def.MonsterStarts[n - 1].Kind, c.last.Kind);
        EXPECT_EQ(def.MonsterStarts[n - 1].X, c.last.X);
        EXPECT_EQ(def.MonsterStarts[n - 1].Y, c.last.Y);
    }
}

// A block is a # header, a line with field number and tile, then one line per monster up to an
// empty line. Levels are numbered by block, not by header: a stray line in front uses up a number,
// so in the Unix case "junk" is level 1, #Two level 2 and #Three level 3.
INSTANTIATE_TEST_SUITE_P(
    Blocks, GameDatTest,
    ::testing::Values(
        GameDatCase{"plain", "#One\r\n3 2\r\n1 100 200\r\n2 50 60\r\n", 1, true, 3, 2, 2, {50, 60, 2}},
        GameDatCase{"a stray first line leaves level 1 empty",
                    "junk\r\n#Two\r\n3 2\r\n1 100 200\r\n",
                    1,
                    false,
                    0,
                    0,
                    0,
                    {}},
        GameDatCase{"and the block after it is level 2",
                    "junk\r\n#Two\r\n3 2\r\n1 100 200\r\n",
                    2,
                    true,
                    3,
                    2,
                    1,
                    {100, 200, 1}},
        GameDatCase{"empty lines before a header are skipped",
                    "\r\n\r\n#A\r\n7 3\r\n\r\n\r\n#B\r\n8 4\r\n",
                    2,
                    true,
                    8,
                    4,
                    0,
                    {}},
        GameDatCase{"text after the last number is skipped",
                    "#A\r\n9 1 the field\r\n6 8 16 hunter\r\n",
                    1,
                    true,
                    9,
                    1,
                    1,
                    {8, 16, 6}},
        GameDatCase{"only ten of twelve monster lines are kept",
                    TwelveMonsterBlock(),
                    1,
                    true,
                    4,
                    1,
                    10,
                    {100, 40, 4}},
        GameDatCase{
            "the block after the twelve lines still reads", TwelveMonsterBlock(), 2, true, 5, 2, 0, {}},
        GameDatCase{
            "Unix line ends read alike", "junk\n#Two\n3 2\n1 100 200\n\n#Three\n4 5\n", 3, true, 4, 5, 0, {}},
        GameDatCase{"a header at the end of the file", "#A\r\n3 2", 1, true, 3, 2, 0, {}}),
    [](const auto& info) {
        // Test names take no spaces or punctuation, so each such character becomes an underscore.
        // Names must also stay distinct after this change, or GoogleTest refuses the suite.
        std::string s;
        for (char ch : std::string(info.param.name))
            s += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return s;
    });

// Every block near the limit has its own field number, so an overwritten last level would show:
// level 50 has 50 % 20 + 1 = 11, while the dropped levels 51 to 53 have 12 to 14.
TEST(GameDat, KeepsFiftyLevelsAndDropsTheRest) {
    std::string text;
    for (int i = 1; i <= 53; ++i) text += "#L\r\n" + std::to_string(i % 20 + 1) + " 1\r\n1 8 8\r\n\r\n";
    PlayfieldState p;
    ReadGameDat(p, text);
    EXPECT_TRUE(p.LevelDefined[49]);
    EXPECT_EQ(p.LevelDefs[49].FieldNo, 50 % 20 + 1);
}

TEST(FieldsDat, KeepsTwentyWholeRecords) {
    // 21 whole records of 660 bytes and a part of another. Each byte holds its record's number
    // counted from 1, so the first and last byte of FieldMaps[19] must both be 20.
    std::string bytes(21 * 660 + 100, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i / 660 + 1);
    PlayfieldState p;
    ReadFieldMaps(p, bytes);
    EXPECT_EQ(p.FieldMapCount, 20);
    EXPECT_EQ(p.FieldMaps[19][0], 20);
    EXPECT_EQ(p.FieldMaps[19][659], 20);

    // One byte short of two records: the partial one is not counted, and the count falls from 20
    // to 1 instead of adding up.
    ReadFieldMaps(p, std::string(2 * 660 - 1, '\1'));
    EXPECT_EQ(p.FieldMapCount, 1);
}

// A set of 50 playable levels on one map, to be spoiled one fault at a time.
class LevelCheckTest : public ::testing::Test {
  public:
    // Runs before each test and again between the cases of one test, so reading the files anew has
    // to undo whatever the last case spoiled. It is public, like the members below, because the
    // cases reach them through a LevelCheckTest reference.
    void SetUp() override {
        std::string text;
        // Monster 1 is of a kind with a 24 x 24 sprite and monster 2 of one with a 16 x 16 sprite,
        // so the cases can test the field's edge for both sizes.
        for (int i = 1; i <= 50; ++i) text += "#Level\r\n1 1\r\n1 100 100\r\n7 200 200\r\n\r\n";
        ReadGameDat(world.g(), text);
        // Exactly one record, so a FieldNo of 2 is within 1..20 and yet has no map.
        ReadFieldMaps(world.g(), std::string(660, '\xFF'));
    }
    LevelDef& Level(int32_t n) { return world.g().LevelDefs[n - 1]; }
    // The flags tell whether each file was found; an empty result means the set is playable.
    std::string Fault(bool fields = true, bool game = true) {
        return LevelFilesFault(world.g(), world.g(), fields, game);
    }
    ActorWorld world;
};

TEST_F(LevelCheckTest, NamesTheFileTheLevelAndTheFault) {
    EXPECT_EQ(Fault(), "");
    EXPECT_EQ(Fault(false, true), "fields.dat: the file is missing");
    EXPECT_EQ(Fault(true, false), "game.dat: the file is missing");

    struct Case {
        std::function<void(LevelCheckTest&)> spoil;
        std::string fault;
    };
    // The field is 688 x 512 pixels, and a start is a sprite's top-left corner. X 665 with a
    // 24-pixel sprite ends at 689 and Y 497 with a 16-pixel one at 513, each one pixel too far.
    const std::vector<Case> cases = {
        {[](LevelCheckTest& t) { t.world.g().LevelDefined[6] = false; }, "game.dat: level 7 is not defined"},
        {[](LevelCheckTest& t) { t.Level(12).FieldNo = 0; },
         "game.dat: level 12: FieldNo 0 is outside 1..20"},
        {[](LevelCheckTest& t) { t.Level(50).FieldNo = 21; },
         "game.dat: level 50: FieldNo 21 is outside 1..20"},
        {[](LevelCheckTest& t) { t.Level(3).FieldNo = 2; },
         "game.dat: level 3: FieldNo 2 names a map that fields.dat lacks (it holds 1)"},
        {[](LevelCheckTest& t) { t.Level(9).MonsterStarts[1].Kind = 8; },
         "game.dat: level 9, monster 2: Kind 8 is outside 1..7"},
        {[](LevelCheckTest& t) { t.Level(9).MonsterStarts[0].Kind = -1; },
         "game.dat: level 9, monster 1: Kind -1 is outside 1..7"},
        {[](LevelCheckTest& t) { t.Level(4).MonsterStarts[0].X = 665; },
         "game.dat: level 4, monster 1: the start (665, 100) puts its 24 x 24 sprite outside the field"},
        {[](LevelCheckTest& t) { t.Level(4).MonsterStarts[1].Y = -1; },
         "game.dat: level 4, monster 2: the start (200, -1) puts its 16 x 16 sprite outside the field"},
        {[](LevelCheckTest& t) { t.Level(5).MonsterStarts[1].Y = 497; },
         "game.dat: level 5, monster 2: the start (200, 497) puts its 16 x 16 sprite outside the field"},
    };
    for (const Case& c : cases) {
        SetUp();
        c.spoil(*this);
        EXPECT_EQ(Fault(), c.fault);
    }
}

TEST_F(LevelCheckTest, LooksOnlyAtMonstersBeforeTheFirstEmptySlot) {
    // Kind 0 ends the list here, so slot 3, wrong in both its kind and its place, must go
    // unreported.
    Level(2).MonsterStarts[1].Kind = 0;
    Level(2).MonsterStarts[2] = {9999, 9999, 9};  // after the end of the list: never placed
    Level(3).MonsterStarts[0] = {664, 488, 1};    // the 24 x 24 sprite fits exactly
    EXPECT_EQ(Fault(), "");
}

// Start-up reads the files from the current folder and reports a fault through the error log.
class LoadLevelDefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the folder's name, so the tests of this fixture do not see
        // each other's files.
        dir_ = std::filesystem::temp_directory_path() /
               ("quillane_levels_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        old_ = std::filesystem::current_path();
        // LoadLevelDefs is given no path, so the whole process moves into the folder.
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        // Step out before deleting: Windows does not remove a process's current folder, and later
        // tests need the old one back.
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }
    static void Write(const char* name, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before the loader runs. Binary mode keeps \r\n as written.
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static std::string DebugLine() {
        // If there is no log, the stream fails to open and the result is an empty string, not an
        // error.
        std::ifstream in("Debug.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::path dir_, old_;
    ActorWorld world;
};

TEST_F(LoadLevelDefsTest, ReadsBothFiles) {
    std::string text;
    // Levels without monsters are accepted. Level 49, checked below as LevelDefs[48], gets field
    // 49 % 2 + 1 = 2, the map filled with the value 2.
    for (int i = 1; i <= 50; ++i)
        text += "#L" + std::to_string(i) + "\r\n" + std::to_string(i % 2 + 1) + " 3\r\n\r\n";
    Write("game.dat", text);
    Write("fields.dat", std::string(660, '\x01') + std::string(660, '\x02'));
    LoadLevelDefs(world.g(), world.g());
    EXPECT_EQ(world.g().FieldMapCount, 2);
    EXPECT_EQ(world.g().FieldMaps[1][0], 2);
    EXPECT_EQ(world.g().LevelDefs[48].FieldNo, 2);
    EXPECT_EQ(world.g().LevelDefs[48].BackgroundTile, 3);
}

TEST_F(LoadLevelDefsTest, EndsStartUpWhenAFileIsMissing) {
    Write("fields.dat", std::string(660, '\x01'));
    // Caught by hand rather than with EXPECT_THROW because the message is checked too: the
    // exception carries the bare fault, and the log holds the same text with a line end.
    try {
        LoadLevelDefs(world.g(), world.g());
        FAIL() << "start-up went on without game.dat";
    } catch (const StartupAborted& e) {
        EXPECT_STREQ(e.what(), "game.dat: the file is missing");
    }
    EXPECT_EQ(DebugLine(), "game.dat: the file is missing\r\n");
}

TEST_F(LoadLevelDefsTest, EndsStartUpOnAnUndefinedLevel) {
    Write("fields.dat", std::string(660, '\x01'));
    // The title line takes the place of level 1 and #First becomes level 2, so the fault names
    // level 1 although a block for field 1 is there.
    Write("game.dat", "Levels of Quillane\r\n#First\r\n1 1\r\n");
    EXPECT_THROW(LoadLevelDefs(world.g(), world.g()), StartupAborted);
    EXPECT_EQ(DebugLine(), "game.dat: level 1 is not defined\r\n");
}

}  // namespace
}  // namespace quillane::testing
