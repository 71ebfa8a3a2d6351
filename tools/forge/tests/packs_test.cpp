// Checks of the level packs: the forge's checks on a pack's sources, and One Way In, the second shipped
// pack, as the forge builds it: small fields, enemy mixes of its own, a pack.ini the game reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "forge.h"
#include "forge_test_support.h"
#include "levels/level_set.h"
#include "persistence/pack.h"

namespace {

namespace fs = std::filesystem;
using forge_test::ReadFile;
using forge_test::TempDir;
using forge_test::WriteFile;

// A small valid pack: one wholly open map and two levels of one firebug each. Cases spoil one thing.
struct PackSources {
    // A single row of 82 open cells at first; the constructor turns it into the whole map.
    std::string map = std::string(82, '.') + "\n";
    std::string levels =
        "level 1: One\nmap 1\ntile 1\nfirebug cell 40 30\n\n"
        "level 2: Two\nmap 1\ntile 2\nfirebug cell 20 40\n";
    // One picture for each of the two levels; a list of three for two levels is refused below.
    std::string ini = "[Pack]\nName=Tiny\nAuthor=Someone\nDescription=Two levels.\nPictures=4 9\n";
    std::map<std::string, std::string> extra;  // further files, by path in the pack's folder
    // False leaves the file out altogether, which is a different case from a pack.ini with too
    // little in it.
    bool has_ini = true;

    PackSources() {
        // The 60 rows are gathered in a second string because appending map to itself would double
        // it at each step.
        std::string whole;
        for (int r = 0; r < 60; ++r) whole += map;
        map = whole;
    }
    // The map member always becomes maps/01.txt; a second map has to come in through extra.
    void Write(const fs::path& folder) const {
        WriteFile(folder / "maps" / "01.txt", map);
        WriteFile(folder / "levels.txt", levels);
        if (has_ini) WriteFile(folder / "pack.ini", ini);
        for (const auto& [path, text] : extra) WriteFile(folder / path, text);
    }
};

forge::Options PackOptions(const fs::path& dir) {
    forge::Options options;
    options.sources = dir / "sources";
    options.out = dir / "out";
    return options;
}

TEST(PackSources, AValidPackIsWrittenWithItsPackIniAsItStands) {
    const fs::path dir = TempDir();
    PackSources pack;
    // The shipped set's rule on the picture's centre is not asked of a pack: this map claims all of it.
    std::string claimed_centre;
    // Cells are numbered from 3 here, the numbering the centre limits are compared in: y from 3 to
    // 62 gives the 60 rows and x from 3 to 84 the 82 columns, so the first character written is
    // cell (3, 3).
    for (int y = 3; y <= 62; ++y) {
        for (int x = 3; x <= 84; ++x)
            claimed_centre += x >= forge::levels::kCentreLeft && x <= forge::levels::kCentreRight &&
                                      y >= forge::levels::kCentreTop && y <= forge::levels::kCentreBottom
                                  ? '#'
                                  : '.';
        claimed_centre += '\n';
    }
    pack.extra["maps/02.txt"] = claimed_centre;
    pack.levels += "\nlevel 3: Three\nmap 2\ntile 3\nfirebug cell 10 10\n";
    // The third level needs a third picture, and 21 is the highest number a pack may list.
    pack.ini = "[Pack]\nName=Tiny\nAuthor=Someone\nDescription=Three levels.\nPictures=4 9 21\n";
    const forge::Options options = PackOptions(dir);
    pack.Write(options.sources / "packs" / "tiny");
    ASSERT_EQ(forge::ForgePacks(options), 0);

    const fs::path out = options.out / "packs" / "tiny";
    EXPECT_EQ(ReadFile(out / "pack.ini"), pack.ini);
    // Two maps of 660 bytes each, 1320 in all, and nothing besides them.
    EXPECT_EQ(fs::file_size(out / "fields.dat"), 2u * 660u);
    const std::string game = ReadFile(out / "game.dat");
    // Each level's block opens with '#', and none of the three titles holds one, so a plain count
    // gives the number of levels.
    EXPECT_EQ(std::count(game.begin(), game.end(), '#'), 3) << game;
    // Level 3's block gives map 2 and tile 3 on one line, then the firebug as kind 1 with its cell
    // 10 10 turned into 72 72. The lines end in CRLF although the sources use bare newlines.
    EXPECT_NE(game.find("# Level 3: Three\r\n2 3\r\n1 72 72\r\n"), std::string::npos) << game;
    fs::remove_all(dir);
}

TEST(PackSources, BadPacksAreRefusedWithTheirReasonAndNotWritten) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture: each case may change only the
        // pack it is handed.
        void (*spoil)(PackSources&);
        const char* reason;
    };
    const Case cases[] = {
        {"no pack.ini", [](PackSources& p) { p.has_ini = false; }, "tiny/pack.ini: cannot read"},
        {"no name", [](PackSources& p) { p.ini = "[Pack]\nAuthor=Someone\n"; },
         "tiny/pack.ini: [Pack] gives no Name"},
        {"a picture too many", [](PackSources& p) { p.ini = "[Pack]\nName=Tiny\nPictures=4 9 1\n"; },
         "tiny/pack.ini: Pictures lists 3 pictures for 2 levels"},
        {"a picture the game lacks", [](PackSources& p) { p.ini = "[Pack]\nName=Tiny\nPictures=4 22\n"; },
         "tiny/pack.ini: Pictures lists \"22\", not a picture from 1 to 21"},
        {"a map the pack lacks", [](PackSources& p) { p.levels += "\nlevel 3: Three\nmap 2\ntile 1\n"; },
         "tiny/levels.txt:11: level 3: maps/02.txt is not among the maps"},
        {"a map after a gap", [](PackSources& p) { p.extra["maps/03.txt"] = p.map; },
         "tiny/maps/03.txt: not one of the maps 01.txt to 01.txt"},
        {"no level", [](PackSources& p) { p.levels = "# nothing\n"; },
         "tiny/levels.txt: 0 levels, expected 1 to 50"},
        {"51 levels",
         [](PackSources& p) {
             p.levels.clear();
             for (int n = 1; n <= 51; ++n)
                 p.levels += "level " + std::to_string(n) + ": L\nmap 1\ntile 1\nfirebug cell 40 30\n";
             // The default list of two pictures would not match 51 levels, so it is dropped and
             // the level count is the one thing wrong.
             p.ini = "[Pack]\nName=Tiny\n";
         },
         "tiny/levels.txt: 51 levels, expected 1 to 50"},
        {"an enemy at the train's start", [](PackSources& p) { p.levels += "firebug pixel 320 0\n"; },
         "tiny/levels.txt:10: level 2: monster 2 (kind 1) at (320, 0) is on or next to the train's start"},
        {"no enemy holding ground", [](PackSources& p) { p.levels += "\nlevel 3: Three\nmap 1\ntile 1\n"; },
         "tiny/levels.txt:11: level 3: needs no play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = TempDir();
        // The second pack stays valid and is forged in the same call, to show what a refusal does
        // to its neighbours.
        PackSources bad, good;
        c.spoil(bad);
        const forge::Options options = PackOptions(dir);
        bad.Write(options.sources / "packs" / "tiny");
        good.Write(options.sources / "packs" / "well");
        // Nothing between here and GetCapturedStderr may leave the test, so the check in between
        // is an EXPECT: an ASSERT would leave stderr captured, and GoogleTest allows one capture
        // at a time.
        testing::internal::CaptureStderr();
        EXPECT_EQ(forge::ForgePacks(options), 1);
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_NE(printed.find(c.reason), std::string::npos) << printed;
        // The folder itself must be absent, so a refused pack leaves no part of its output behind.
        EXPECT_FALSE(fs::exists(options.out / "packs" / "tiny"));
        // A bad pack costs only itself.
        EXPECT_TRUE(fs::exists(options.out / "packs" / "well" / "game.dat"));
        fs::remove_all(dir);
    }
}

// --- One Way In, as shipped ---------------------------------------------------------------------------

struct Mix {
    std::map<int, int> kinds;  // enemies of each kind
    // Lets a Mix be kept in a std::set, which treats two mixes as the same when neither is less
    // than the other, that is, when the counts of all kinds agree.
    bool operator<(const Mix& o) const { return kinds < o.kinds; }
};

// Only the kinds and their numbers count, not the order or the places: monsters of kinds 1, 3, 1
// and of kinds 3, 1, 1 both give two of kind 1 and one of kind 3.
Mix MixOf(const forge::levels::LevelDef& level) {
    Mix mix;
    for (const auto& m : level.monsters) ++mix.kinds[m.kind];
    return mix;
}

class OneWayIn : public ::testing::Test {
  protected:
    // Both sets are compiled from their sources, not read from the built game, so the tests can
    // hold the build against them. A failed ASSERT here keeps the test's body from running.
    void SetUp() override {
        const fs::path content = QUILLANE_CONTENT_DIR;
        std::vector<std::string> errors;
        forge::levels::SourceTexts main, pack;
        // Maps are added in order of their numbers, so map n ends up at index n - 1.
        for (int n = 1; n <= 20; ++n) {
            main.maps.push_back(ReadFile(content / "levels" / forge::levels::MapFileName(n)));
            pack.maps.push_back(ReadFile(content / "packs" / "puzzles" / forge::levels::MapFileName(n)));
        }
        main.levels = ReadFile(content / "levels" / "levels.txt");
        pack.levels = ReadFile(content / "packs" / "puzzles" / "levels.txt");
        // The message is evaluated only on failure, so errors.front() relies on a failed compile
        // having given at least one error.
        ASSERT_TRUE(forge::levels::CompileLevels(main, main_, errors)) << errors.front();
        ASSERT_TRUE(forge::levels::CompilePack(pack, pack_, errors)) << errors.front();
    }
    forge::levels::LevelSet main_, pack_;
};

TEST_F(OneWayIn, EachLevelIsASmallerFieldThanAnyMainLevelsWithAMixOfItsOwn) {
    ASSERT_EQ(pack_.levels.size(), 20u);
    // A map has 82 * 60 = 4920 cells, the most a field can have open, so the search for the
    // smallest starts there. A map with 1000 cells claimed leaves 3920.
    int smallest_main = 82 * 60;
    std::set<Mix> main_mixes;
    for (const auto& level : main_.levels) {
        // A level names its map from 1, hence the - 1. Maps are reached through the levels, so one
        // that no level uses has no say in the minimum.
        smallest_main = std::min(smallest_main, 82 * 60 - main_.maps[level.field - 1].ClaimedCount());
        main_mixes.insert(MixOf(level));
    }
    std::set<Mix> pack_mixes;
    for (const auto& level : pack_.levels) {
        SCOPED_TRACE("level " + std::to_string(level.number) + ": " + level.title);
        // Strictly less than the smallest main field, which makes it smaller than each of them.
        EXPECT_LT(82 * 60 - pack_.maps[level.field - 1].ClaimedCount(), smallest_main);
        EXPECT_FALSE(main_mixes.count(MixOf(level))) << "the main levels have this mix of enemies";
        // The insert reports false when an equal mix is already there, so one pass both collects
        // the mixes and finds a repeat.
        EXPECT_TRUE(pack_mixes.insert(MixOf(level)).second) << "an earlier level of the pack has this mix";
    }
}

TEST_F(OneWayIn, TheBuiltPackIsItsSourcesAndItsPackIniDescribesEveryLevel) {
    const fs::path built = fs::path(QUILLANE_GAME_DIR) / "packs" / "puzzles";
    // The records are joined in map order with nothing between them, to be compared with the whole
    // file at once.
    std::string fields;
    for (const auto& map : pack_.maps) {
        const auto record = forge::levels::EncodeFieldMap(map);
        fields.append(record.begin(), record.end());
    }
    EXPECT_EQ(ReadFile(built / "fields.dat"), fields);
    // The expected text comes from the forge's own writer, so this catches a built pack that no
    // longer matches its sources, not a mistake in the format itself.
    EXPECT_EQ(ReadFile(built / "game.dat"), forge::levels::GameDatText(pack_.levels));

    quillane::PackInfo info;
    const std::string ini = ReadFile(built / "pack.ini");
    EXPECT_EQ(ini, ReadFile(fs::path(QUILLANE_CONTENT_DIR) / "packs" / "puzzles" / "pack.ini"));
    // An empty string means the file was read without complaint; the fields of info are looked at
    // only after that.
    ASSERT_EQ(quillane::ReadPackIni(ini, info), "");
    EXPECT_EQ(info.name, "One Way In");
    EXPECT_EQ(info.author, "The Quillane team");
    EXPECT_FALSE(info.description.empty());
    ASSERT_EQ(info.pictures.size(), 20u);
    // A set drops repeats, so 20 entries that give a set of 20 are all different; one picture used
    // twice would give 19.
    EXPECT_EQ(std::set<int>(info.pictures.begin(), info.pictures.end()).size(), 20u) << "a picture twice";
    // The proofs are looked up by level number, from 1, and only their presence is checked here.
    for (int level = 1; level <= 20; ++level)
        EXPECT_TRUE(info.proofs.count(level)) << "no proof of " << level;
}

}  // namespace
