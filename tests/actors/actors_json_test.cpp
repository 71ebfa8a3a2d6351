// The harness's state dump carries the grid row by row and every actor slot under the game's names.
#include "actor_fixture.h"
#include "shell/state_json.h"

namespace quillane::testing {
namespace {

// The search resumes one character after the start of the last match, so overlapping matches count
// too.
int32_t Occurrences(const std::string& s, const std::string& what) {
    int32_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
}

TEST(ActorsJson, HoldsTheGridAndEveryPool) {
    ActorWorld world;
    Game& g = world.g();
    // Row 5 gets an open cell at its left end and a track cell at its right, with the 84 claimed
    // cells of the fixture between: "1", 84 zeros, "2", 86 digits in all. The other 63 of the 64
    // rows stay all zeros.
    g.Grid[1][5] = CellOpen;
    g.Track.AddCell(g, g.Hero.Direction, 86, 5);
    g.TargetCount = 1234;
    world.AddMonster(2, 3, 100, 120);
    const std::string json = GameStateJson(g);
    std::string row5 = "1" + std::string(84, '0') + "2";
    EXPECT_NE(json.find('"' + row5 + '"'), std::string::npos);
    EXPECT_EQ(Occurrences(json, '"' + std::string(86, '0') + '"'), 63);
    EXPECT_NE(json.find("\"TargetCount\": 1234"), std::string::npos);
    EXPECT_NE(json.find("\"Hero\": {"), std::string::npos);
    EXPECT_NE(json.find("\"Track\": {"), std::string::npos);
    EXPECT_NE(json.find("\"Count\": 1"), std::string::npos);
    // Idle slots are dumped as well, 33 in all, and the monster added above is the only active
    // one.
    EXPECT_EQ(Occurrences(json, "\"Active\":"), 10 + 10 + 3 + 10);
    EXPECT_EQ(Occurrences(json, "\"Active\": true"), 1);
    EXPECT_NE(json.find("\"Kind\": 3"), std::string::npos);
    EXPECT_NE(json.find("\"LifeBonusCount\": 0"), std::string::npos);
}

}  // namespace
}  // namespace quillane::testing
