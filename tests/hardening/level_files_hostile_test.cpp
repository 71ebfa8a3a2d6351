// Hostile fields.dat and game.dat: what start-up makes of empty, cut, oversized, binary and absurd
// level files. Either all fifty levels load or start-up ends with one line naming the file and the fault.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "../actors/actor_fixture.h"
#include "playfield/levels.h"
#include "shell/startup.h"
#include "support/test_game.h"

namespace quillane::testing {
namespace {

namespace fs = std::filesystem;

// What stands at a level file's name.
struct Entry {
    // Only kFile makes use of bytes. For the other kinds Place looks at the kind alone, so their
    // bytes stay empty.
    enum class Kind { kFile, kMissing, kFolder, kFifo };
    Kind kind = Kind::kFile;
    std::string bytes;
};
// The contents come in by value and are moved on, so a case of over 1 MiB is not copied once more
// on its way into the Entry.
Entry File(std::string bytes) {
    return {Entry::Kind::kFile, std::move(bytes)};
}
const Entry kMissing{Entry::Kind::kMissing, {}};
const Entry kFolder{Entry::Kind::kFolder, {}};
const Entry kFifo{Entry::Kind::kFifo, {}};

// The names are relative, so the test must have entered its temporary folder before it calls this.
// The function has to return void because ASSERT_EQ leaves by a plain return; a failure there ends
// Place, not the test that called it.
void Place(const char* name, const Entry& e) {
    switch (e.kind) {
        case Entry::Kind::kFile:
            WriteFile(name, e.bytes);
            break;
        // The folder is new for each case, so doing nothing is enough to leave the name missing.
        case Entry::Kind::kMissing:
            break;
        case Entry::Kind::kFolder:
            fs::create_directory(name);
            break;
        case Entry::Kind::kFifo:
            // Nothing ever opens this FIFO for writing. A plain blocking open for reading would
            // wait forever, so a loader that does not check the file type first would hang here
            // instead of reporting a fault.
            ASSERT_EQ(mkfifo(name, 0644), 0);
            break;
    }
}

// A count of zero or less gives an empty string.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// One level as game.dat spells it: a title line, then FieldNo and BackgroundTile, then one line of
// Kind, x and y for each monster, and a blank line to end it. This one has a monster of Kind 1 at
// (100, 100) and one of Kind 7 at (200, 200).
const std::string kBlock = "#L\r\n1 1\r\n1 100 100\r\n7 200 200\r\n\r\n";
// Built from kBlock, so it must stay below it: constants of one source file are initialised from
// top to bottom.
const std::string kGame = Repeat(kBlock, 50);
// Exactly one map record of 660 bytes, which is all that FieldNo 1 in kBlock needs. One byte less
// counts as no map at all.
const std::string kFields(660, '\xFF');
// The first level replaced by a block of its own.
std::string FirstLevel(const std::string& block) {
    // The 49 sound blocks keep the total at fifty, so a fault reported can only come from the
    // first.
    return block + Repeat(kBlock, 49);
}

struct LevelFilesCase {
    // Also the suffix of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    Entry fields, game;
    std::string fault;  // the whole start-up error line; empty when all load
};

// GoogleTest finds this by argument type when it describes a parameter. Printing the name alone
// keeps contents of up to a megabyte out of the test log.
void PrintTo(const LevelFilesCase& c, std::ostream* os) {
    *os << c.name;
}

// Starts at the colon, so that each case puts the file name in front.
const std::string kUnreadable = ": the file cannot be read (unreadable, not a plain file or over 1 MiB)";

// '@' stands for a NUL byte, which a literal cannot carry before a digit.
std::string Nul(std::string s) {
    // Every '@' is replaced, so a text passed in cannot hold a real one: "1@ 1" becomes a 1, a
    // NUL, a space and a 1.
    for (char& c : s)
        if (c == '@') c = '\0';
    return s;
}

std::string Bytes0To255() {
    std::string s;
    // The counter is an int because an unsigned char would wrap to 0 after 255 and never end the
    // loop. The '#' (35) follows a '"' (34), so it never stands at the start of a line.
    for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
    return s;
}

class HostileLevelFiles : public ::testing::TestWithParam<LevelFilesCase> {};

TEST_P(HostileLevelFiles, LoadOrEndStartUpNamingTheFault) {
    const LevelFilesCase& c = GetParam();
    TempDir dir;
    ScopedCurrentDir cd(dir.path());
    Place("fields.dat", c.fields);
    Place("game.dat", c.game);
    ActorWorld world;  // bg.bmp of ten tiles, monsters 24 x 24
    ::testing::internal::CaptureStderr();
    // Both outcomes are checked: a return is right only for an empty fault, and an abort must have
    // left exactly the expected line in Debug.txt.
    try {
        LoadLevelDefs(world.g(), world.g());
        EXPECT_EQ(c.fault, "") << "start-up went on";
    } catch (const StartupAborted&) {
        EXPECT_EQ(ReadFile("Debug.txt"), c.fault + "\r\n");
    }
    ::testing::internal::GetCapturedStderr();
    // The last level's second monster is the last thing read from game.dat, so finding its Kind 7
    // at index 49 shows that no level was lost or shifted on the way.
    if (c.fault.empty()) {
        EXPECT_FALSE(fs::exists("Debug.txt"));
        EXPECT_EQ(world.g().LevelDefs[49].MonsterStarts[1].Kind, 7);
    }
}

// Numbers past 32 bits are expected to stop at the nearest limit, so 99999999999 is reported as
// 2147483647 and -99999999999 as -2147483648, while a sign without digits reads as 0.
// NegativeFieldNo puts two sound blocks before the bad one and 47 after it, which makes it level 3
// of fifty. FieldsMissingComesFirst spoils both files to fix the order in which they are reported.
// The size limit is tried at one byte over for fields.dat, and for game.dat with fifty sound
// levels in front, so that only the size can be at fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileLevelFiles,
    ::testing::Values(
        LevelFilesCase{"EmptyFields", File(""), File(kGame),
                       "game.dat: level 1: FieldNo 1 names a map that fields.dat lacks (it holds 0)"},
        LevelFilesCase{"FieldsOneByteShort", File(std::string(659, '\xFF')), File(kGame),
                       "game.dat: level 1: FieldNo 1 names a map that fields.dat lacks (it holds 0)"},
        LevelFilesCase{"FieldsWithMoreThanTwentyRecords", File(std::string(21 * 660 + 7, '\x0F')),
                       File(kGame), ""},
        LevelFilesCase{"FieldsOverOneMiB", File(std::string((1 << 20) + 1, '\xFF')), File(kGame),
                       "fields.dat" + kUnreadable},
        LevelFilesCase{"FieldsAFolder", kFolder, File(kGame), "fields.dat" + kUnreadable},
        LevelFilesCase{"FieldsAFifoDoesNotHang", kFifo, File(kGame), "fields.dat" + kUnreadable},
        LevelFilesCase{"FieldsMissingComesFirst", kMissing, kFifo, "fields.dat: the file is missing"},
        LevelFilesCase{"GameMissing", File(kFields), kMissing, "game.dat: the file is missing"},
        LevelFilesCase{"GameAFifoDoesNotHang", File(kFields), kFifo, "game.dat" + kUnreadable},
        LevelFilesCase{"GameOverOneMiB", File(kFields), File(kGame + std::string(1 << 20, ' ')),
                       "game.dat" + kUnreadable},
        LevelFilesCase{"EmptyGame", File(kFields), File(""), "game.dat: level 1 is not defined"},
        LevelFilesCase{"LineFeedsOnly", File(kFields), File(Repeat("#L\n1 1\n1 100 100\n7 200 200\n\n", 50)),
                       ""},
        LevelFilesCase{"CarriageReturnsOnly", File(kFields),
                       File(Repeat("#L\r1 1\r1 100 100\r7 200 200\r\r", 50)), ""},
        LevelFilesCase{"NoLineEndAtAll", File(kFields), File("#L 1 1 1 100 100"),
                       "game.dat: level 1: FieldNo 0 is outside 1..20"},
        LevelFilesCase{"ByteOrderMark", File(kFields), File("\xEF\xBB\xBF" + kGame), ""},
        LevelFilesCase{"NulBytesBetweenNumbers", File(kFields),
                       File(Repeat(Nul("#L\r\n1@ 1\r\n1@100@100\r\n7 200 200\r\n\r\n"), 50)), ""},
        LevelFilesCase{"NulWhereTheHashStands", File(kFields), File(FirstLevel(Nul("@L\r\n1 1\r\n\r\n"))),
                       "game.dat: level 1 is not defined"},
        LevelFilesCase{"BinaryNoise", File(kFields), File(Repeat(Bytes0To255(), 4)),
                       "game.dat: level 1 is not defined"},
        LevelFilesCase{"NegativeFieldNo", File(kFields),
                       File(Repeat(kBlock, 2) + "#L\r\n-3 1\r\n\r\n" + Repeat(kBlock, 47)),
                       "game.dat: level 3: FieldNo -3 is outside 1..20"},
        LevelFilesCase{"FieldNoPastInt32", File(kFields), File(FirstLevel("#L\r\n99999999999 1\r\n\r\n")),
                       "game.dat: level 1: FieldNo 2147483647 is outside 1..20"},
        LevelFilesCase{"SignsWithoutDigits", File(kFields), File(FirstLevel("#L\r\n- +\r\n\r\n")),
                       "game.dat: level 1: FieldNo 0 is outside 1..20"},
        LevelFilesCase{"TileZero", File(kFields), File(FirstLevel("#L\r\n1 0\r\n\r\n")),
                       "game.dat: level 1: BackgroundTile 0 is outside 1..10, the tiles of bg.bmp"},
        LevelFilesCase{"TilePastTheLastOne", File(kFields), File(FirstLevel("#L\r\n1 11\r\n\r\n")),
                       "game.dat: level 1: BackgroundTile 11 is outside 1..10, the tiles of bg.bmp"},
        // Found by fuzzing: the tile's position in bg.bmp, 80 * (tile - 1), overflowed.
        LevelFilesCase{"HugeTile", File(kFields), File(FirstLevel("#L\r\n1 2147483646\r\n\r\n")),
                       "game.dat: level 1: BackgroundTile 2147483646 is outside 1..10, the tiles of bg.bmp"},
        LevelFilesCase{"MostNegativeTile", File(kFields), File(FirstLevel("#L\r\n1 -99999999999\r\n\r\n")),
                       "game.dat: level 1: BackgroundTile -2147483648 is outside 1..10, the tiles of bg.bmp"},
        LevelFilesCase{"MonsterFarLeft", File(kFields),
                       File(FirstLevel("#L\r\n1 1\r\n1 -2147483648 100\r\n\r\n")),
                       "game.dat: level 1, monster 1: the start (-2147483648, 100) puts its 24 x 24 sprite "
                       "outside the field"},
        LevelFilesCase{"HugeKind", File(kFields), File(FirstLevel("#L\r\n1 1\r\n2147483647 5 5\r\n\r\n")),
                       "game.dat: level 1, monster 1: Kind 2147483647 is outside 1..7"},
        LevelFilesCase{"LongTitleLine", File(kFields), File("#" + std::string(100000, 'T') + kGame.substr(2)),
                       ""},
        LevelFilesCase{
            "LongTextAfterAMonster", File(kFields),
            File("#L\r\n1 1\r\n1 100 100 " + std::string(100000, 'x') + "\r\n\r\n" + Repeat(kBlock, 49)),
            ""}),
    [](const ::testing::TestParamInfo<LevelFilesCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillane::testing
