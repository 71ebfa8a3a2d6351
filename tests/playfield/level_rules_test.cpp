// The fairness rules of a level: each fixture breaks exactly one rule and gets its words and cells.
#include <gtest/gtest.h>

#include <functional>

#include "playfield/level_rules.h"

namespace quillane::testing {
namespace {

// A map all open but for a 10 x 10 claimed island at cells 20..29, or the one the rule gives.
FieldMap MapOf(const std::function<bool(int32_t, int32_t)>& claimed) {
    FieldMap map{};
    for (int32_t x = manifest::kMapLeft; x <= manifest::kMapRight; ++x)
        for (int32_t y = manifest::kMapTop; y <= manifest::kMapBottom; ++y)
            if (!claimed(x, y)) {
                const manifest::MapBit at = manifest::FieldMapBitOf(x, y);
                map[static_cast<size_t>(at.byte)] |= static_cast<uint8_t>(1u << at.bit);
            }
    return map;
}

bool Island(int32_t x, int32_t y) {
    return x >= 20 && x <= 29 && y >= 20 && y <= 29;
}

// Enemies by kind and the cell their sprite's top-left pixel starts in, or a pixel when pixel is set.
struct Start {
    int32_t kind, x, y;
    bool pixel = false;
};

LevelDef LevelOf(std::initializer_list<Start> starts) {
    LevelDef level;
    level.FieldNo = 1;
    level.BackgroundTile = 1;
    size_t i = 0;
    for (const Start& s : starts)
        level.MonsterStarts[i++] = {s.pixel ? s.x : (s.x - 1) * 8, s.pixel ? s.y : (s.y - 1) * 8, s.kind};
    return level;
}

std::string Texts(const std::vector<LevelRuleFault>& faults) {
    std::string s;
    for (const LevelRuleFault& f : faults) s += f.text + "; ";
    return s;
}

constexpr int32_t kFirebug = 1, kWarden = 2, kSpinner = 4, kGhost = 6, kRunner = 7;

struct RuleCase {
    const char* name;
    std::function<bool(int32_t, int32_t)> claimed;
    LevelDef level;
    LevelRule rule;
    int32_t monster;
    const char* text;
    std::pair<int32_t, int32_t> first_cell;
    size_t cells;
};

void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(LevelRuleTest, BreaksOnlyItsRuleAndSaysSo) {
    const RuleCase& c = GetParam();
    const std::vector<LevelRuleFault> faults = CheckLevelRules(MapOf(c.claimed), c.level);
    ASSERT_EQ(faults.size(), 1u) << Texts(faults);
    EXPECT_EQ(faults[0].rule, c.rule);
    EXPECT_EQ(faults[0].monster, c.monster);
    EXPECT_EQ(faults[0].text, c.text);
    ASSERT_EQ(faults[0].cells.size(), c.cells);
    EXPECT_EQ(faults[0].cells.front(), c.first_cell);
}

const Start kHolder{kFirebug, 60, 40};  // keeps all the open ground of the island map

INSTANTIATE_TEST_SUITE_P(
    EachRule, LevelRuleTest,
    ::testing::Values(
        RuleCase{"UnknownKind",
                 Island,
                 LevelOf({kHolder, {8, 100, 100, true}}),
                 LevelRule::kUnknownKind,
                 2,
                 "enemy 2 is of a kind the game does not know",
                 {13, 13},
                 4},
        RuleCase{"OutsideField",
                 Island,
                 LevelOf({{kFirebug, 665, 100, true}}),
                 LevelRule::kOutsideField,
                 1,
                 "the firebug (enemy 1) reaches outside the field",
                 {84, 13},
                 12},
        RuleCase{"OnTrainStart",
                 Island,
                 LevelOf({kHolder, {kGhost, 43, 1}}),
                 LevelRule::kOnTrainStart,
                 2,
                 "the ghost (enemy 2) starts on or beside the train's start and would hit it at once",
                 {43, 1},
                 9},
        RuleCase{"FirebugOnClaimed",
                 Island,
                 LevelOf({kHolder, {kFirebug, 22, 22}}),
                 LevelRule::kWrongGround,
                 2,
                 "the firebug (enemy 2) must start wholly on open ground",
                 {22, 22},
                 9},
        RuleCase{"WardenOnOpen",
                 Island,
                 LevelOf({kHolder, {kWarden, 50, 40}}),
                 LevelRule::kWrongGround,
                 2,
                 "the warden (enemy 2) must start wholly on claimed ground",
                 {50, 40},
                 9},
        RuleCase{
            "NoRoom",
            Island,
            LevelOf({{kSpinner, 30, 24}}),
            LevelRule::kNoRoom,
            1,
            "the spinner (enemy 1) has no room to move: open ground must reach a cell beyond it all round",
            {30, 24},
            9},
        RuleCase{"RunnerOffGrid",
                 Island,
                 LevelOf({{kRunner, 100, 96, true}}),
                 LevelRule::kOffGrid,
                 1,
                 "the runner (enemy 1) must start on the 8-pixel grid of the cells",
                 {13, 13},
                 6},
        RuleCase{"RunnerOutsideLane",
                 Island,
                 LevelOf({{kRunner, 83, 30}}),
                 LevelRule::kOutsideLane,
                 1,
                 "the runner (enemy 1) must start within columns 3 to 83 and rows 3 to 61",
                 {83, 30},
                 4},
        // 107 pixels below the train's box: 118 updates at the ghost's top speed, two too few.
        RuleCase{"GhostTooNear",
                 Island,
                 LevelOf({{kGhost, 340, 122, true}, kHolder}),
                 LevelRule::kGhostTooNear,
                 1,
                 "a ghost can reach the start before the train's protection ends",
                 {43, 16},
                 16},
        // Thirty claimed rows put the nearest cell beside open ground 31 steps below the train's start.
        RuleCase{"NoWayOut",
                 [](int32_t, int32_t y) { return y <= 32; },
                 LevelOf({kHolder}),
                 LevelRule::kNoWayOut,
                 0,
                 "open ground lies too far from the train's start to reach before its protection ends",
                 {43, 1},
                 1},
        // A warden holds no ground: every open cell falls to the first track.
        RuleCase{"NeedsNoPlay",
                 Island,
                 LevelOf({{kWarden, 22, 22}}),
                 LevelRule::kNeedsNoPlay,
                 0,
                 "the open ground a player can take without meeting an enemy already reaches the target",
                 {3, 3},
                 4820},
        // A wall at row 50 shuts the firebug into the rows below; 3590 cells are free of a target of 3593.
        RuleCase{
            "FirstTrackWins",
            [](int32_t x, int32_t y) { return y == 50 || y <= 4 || Island(x, y); },
            LevelOf({{kFirebug, 40, 55}}),
            LevelRule::kFirstTrackWins,
            0,
            "the first closed track wins the level: nearly all its open ground lies out of every enemy's "
            "reach",
            {3, 5},
            3590},
        // 16 open rows: a target of 1310 against 1287 cells beside the firebug's region.
        RuleCase{"CannotWin",
                 [](int32_t, int32_t y) { return y > 18; },
                 LevelOf({{kFirebug, 40, 8}}),
                 LevelRule::kCannotWin,
                 0,
                 "the level cannot be won: its target is more than the open ground its enemies leave",
                 {3, 19},
                 3608}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(LevelRules, ALevelThatKeepsEveryRuleHasNoFault) {
    // Each kind at the edge of what its rule allows: a warden one island cell from the water all round, a
    // runner in its lane's corner, a ghost 108 pixels right of the train's box, a firebug a cell from the
    // frame.
    const LevelDef level =
        LevelOf({{kWarden, 21, 21}, {kRunner, 3, 3}, {kGhost, 459, 0, true}, {kFirebug, 4, 50}, kHolder});
    const std::vector<LevelRuleFault> faults = CheckLevelRules(MapOf(Island), level);
    EXPECT_TRUE(faults.empty()) << Texts(faults);
}

}  // namespace
}  // namespace quillane::testing
