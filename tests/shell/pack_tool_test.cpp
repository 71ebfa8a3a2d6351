// The pack tool: the forge's sources compile to the shipped pack, a pack's text builds back to its
// bytes, and the check prints each level's broken rules and the autoplayer's own figures.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "playfield/levels.h"
#include "session.h"
#include "shell/level_prover.h"
#include "support/test_game.h"

namespace quillane::testing {
namespace {

namespace fs = std::filesystem;

// Makes the parent folders first, so the tests can write into pack and source folders that do not
// exist yet.
void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    WriteFile(path, bytes);
}

// Runs the tool; its exit status, with what it printed on stdout in out.
int Pack(const std::string& args, std::string* out = nullptr) {
    // popen hands the line to a shell, so any path in args must go through Quoted.
    std::FILE* p = popen((std::string(QUILLANE_PACK_TOOL) + " " + args + " 2>/dev/null").c_str(), "r");
    std::string text;
    char buffer[4096];
    // Reads until fread gives 0 at the end of the output. The pipe must be drained before pclose,
    // or a tool with much to print could be cut off while writing.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) text.append(buffer, n);
    const int status = pclose(p);
    if (out) *out = text;
    // pclose gives a wait status, from which the exit code has to be taken. A tool ended by a
    // signal gives -1, which none of the tests expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Single quotes keep spaces and other special characters from the shell; the path itself must hold
// no single quote.
std::string Quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

const fs::path kContent = fs::path(QUILLANE_SOURCE_DIR) / "content" / "levels";

// The comparison is byte for byte, so a change to the sources without the matching shipped files,
// or the other way round, fails here.
TEST(PackTool, TheForgesSourcesBuildToTheShippedLevelFiles) {
    TempDir temp;
    ASSERT_EQ(Pack("build " + Quoted(kContent) + " " + Quoted(temp.path() / "p")), 0);
    EXPECT_EQ(ReadFile(temp.path() / "p" / "fields.dat"),
              ReadFile(fs::path(QUILLANE_GAME_DIR) / "fields.dat"));
    EXPECT_EQ(ReadFile(temp.path() / "p" / "game.dat"), ReadFile(fs::path(QUILLANE_GAME_DIR) / "game.dat"));
    EXPECT_FALSE(fs::exists(temp.path() / "p" / "pack.ini")) << "the sources have none";
}

// Two levels on one map, with a pack.ini: the first is the shipped first level, the second puts a ghost
// a pixel too near the train's start.
void SmallSources(const fs::path& dir) {
    Write(dir / "maps" / "01.txt", ReadFile(kContent / "maps" / "01.txt"));
    Write(dir / "levels.txt",
          "level 1: Open Ground\nmap 1\ntile 1\nfirebug cell 69 40\n\n"
          "level 2: Too Near\nmap 1\ntile 4\nghost pixel 340 122\nfirebug pixel 100 101\n");
    Write(dir / "pack.ini", "[Pack]\r\nName=Narrows\r\nPictures=3 7\r\n");
}

// The two built packs are compared, not the two texts, since the tool may word its text
// differently from the sources and still mean the same bytes.
TEST(PackTool, ThePacksTextBuildsBackToItsBytes) {
    TempDir temp;
    SmallSources(temp.path() / "small");
    for (const fs::path& source : {kContent, temp.path() / "small"}) {
        SCOPED_TRACE(source.string());
        const fs::path built = temp.path() / "built", text = temp.path() / "text",
                       again = temp.path() / "again";
        ASSERT_EQ(Pack("build " + Quoted(source) + " " + Quoted(built)), 0);
        ASSERT_EQ(Pack("text " + Quoted(built) + " " + Quoted(text)), 0);
        ASSERT_EQ(Pack("build " + Quoted(text) + " " + Quoted(again)), 0);
        for (const char* file : {"fields.dat", "game.dat", "pack.ini"})
            EXPECT_EQ(ReadFile(again / file), ReadFile(built / file)) << file;
        // Both sources use the same three folders. Without this, files of the first, larger pack
        // could remain beside those of the second.
        fs::remove_all(built);
        fs::remove_all(text);
        fs::remove_all(again);
    }
}

TEST(PackTool, AGameDatOfOtherHeadersComesBackAsTheSameLevels) {
    // Headers without titles and a blank line after every block, as a pack written by hand may have.
    TempDir temp;
    const fs::path pack = temp.path() / "hand", text = temp.path() / "text", again = temp.path() / "again";
    // Two maps of 660 bytes are enough, as the levels below name only maps 2 and 1.
    Write(pack / "fields.dat", ReadFile(fs::path(QUILLANE_GAME_DIR) / "fields.dat").substr(0, 2 * 660));
    Write(pack / "game.dat", "# Level 1\r\n2 3\r\n1 472 312\r\n7 16 16\r\n\r\n#\r\n1 1\r\n4 100 101\r\n\r\n");
    ASSERT_EQ(Pack("text " + Quoted(pack) + " " + Quoted(text)), 0);
    ASSERT_EQ(Pack("build " + Quoted(text) + " " + Quoted(again)), 0);
    // The maps must come back byte for byte. game.dat is compared as parsed levels instead, since
    // its headers and blank lines may change on the way.
    EXPECT_EQ(ReadFile(again / "fields.dat"), ReadFile(pack / "fields.dat"));
    auto tables = [](const fs::path& dir) {
        // make_unique value-initialises each state, so entries that game.dat does not set start
        // out alike on both sides.
        auto p = std::make_unique<PlayfieldState>();
        ReadGameDat(*p, ReadFile(dir / "game.dat"));
        return p;
    };
    const auto before = tables(pack), after = tables(again);
    // The file defines two levels; the third turn shows that the round trip adds none.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(after->LevelDefined[i], before->LevelDefined[i]) << "level " << i + 1;
        EXPECT_EQ(after->LevelDefs[i].FieldNo, before->LevelDefs[i].FieldNo);
        EXPECT_EQ(after->LevelDefs[i].BackgroundTile, before->LevelDefs[i].BackgroundTile);
        // Goes through every slot, used or not, so a monster lost, added or moved to another slot
        // is noticed.
        for (size_t m = 0; m < kMonsterSlots; ++m) {
            EXPECT_EQ(after->LevelDefs[i].MonsterStarts[m].Kind, before->LevelDefs[i].MonsterStarts[m].Kind);
            EXPECT_EQ(after->LevelDefs[i].MonsterStarts[m].X, before->LevelDefs[i].MonsterStarts[m].X);
            EXPECT_EQ(after->LevelDefs[i].MonsterStarts[m].Y, before->LevelDefs[i].MonsterStarts[m].Y);
        }
    }
}

TEST(PackTool, CheckPrintsEachLevelsBrokenRulesAndTheAutoplayersFigures) {
    TempDir temp;
    SmallSources(temp.path() / "small");
    const fs::path pack = temp.path() / "pack";
    ASSERT_EQ(Pack("build " + Quoted(temp.path() / "small") + " " + Quoted(pack)), 0);
    std::string out;
    // Status 1 means that the check ran and found a broken rule, so its output is still complete
    // and is read below.
    EXPECT_EQ(Pack("check " + Quoted(pack) + " --seeds 3", &out), 1) << "level 2 breaks a rule";

    std::istringstream lines(out);
    std::vector<nlohmann::json> levels;
    // The tool prints one JSON object to a line, in level order. A line that is not JSON makes
    // parse throw, which fails the test.
    for (std::string line; std::getline(lines, line);) levels.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(levels.size(), 2u) << out;
    EXPECT_EQ(levels[0]["rules"], nlohmann::json::array());
    ASSERT_EQ(levels[1]["rules"].size(), 1u);
    EXPECT_EQ(levels[1]["rules"][0]["rule"],
              "a ghost can reach the start before the train's protection ends");
    // The box matches the cells under the ghost's sprite, in 8-pixel cells counted from 1. At x
    // 340 a 24-pixel sprite covers pixels 340 to 363, which are cells 43 to 46; at y 122 it covers
    // 122 to 145, cells 16 to 19.
    EXPECT_EQ(levels[1]["rules"][0]["box"], nlohmann::json::parse("[43, 16, 46, 19]"));

    // The first level is the shipped one: the figures are the autoplayer's for it.
    GameFolder dir;
    autoplay::Session session(dir.path().string());
    std::vector<LevelResult> runs;
    // These must be the runs the tool makes for --seeds 3: seeds 1 to 3, each under the same frame
    // limit. Other seeds could give other figures.
    for (uint32_t seed = 1; seed <= 3; ++seed) runs.push_back(session.PlayLevel(1, seed, kProofFrameLimit));
    const ProofFigures f = FiguresOf(runs);
    EXPECT_EQ(levels[0]["seeds"], 3);
    EXPECT_EQ(levels[0]["won"], f.won);
    EXPECT_EQ(levels[0]["frames_median"], f.median_frames);
    EXPECT_EQ(levels[0]["lives_lost"], f.lives_lost);
}

TEST(PackTool, FaultsEndWithTheirStatus) {
    TempDir temp;
    SmallSources(temp.path() / "small");
    // Replaces the good levels with one that names a map the sources lack, as they hold only
    // 01.txt, and an unknown monster.
    Write(temp.path() / "small" / "levels.txt", "level 1: Bad\nmap 2\ntile 1\nwizard cell 60 40\n");
    EXPECT_EQ(Pack("build " + Quoted(temp.path() / "small") + " " + Quoted(temp.path() / "p")), 1);
    EXPECT_FALSE(fs::exists(temp.path() / "p" / "game.dat")) << "nothing written";
    // For check, 1 is kept for broken rules, so a pack that is not there and a missing argument
    // both give 2. A failed build or text gives 1.
    EXPECT_EQ(Pack("check " + Quoted(temp.path() / "none")), 2);
    EXPECT_EQ(Pack("text " + Quoted(temp.path() / "none") + " " + Quoted(temp.path() / "t")), 1);
    EXPECT_EQ(Pack("check"), 2);
}

}  // namespace
}  // namespace quillane::testing
