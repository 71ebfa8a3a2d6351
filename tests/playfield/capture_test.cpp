// Territory capture: which regions a closed track claims, the points and the floating number, the
// burning track, the voices by the size of the capture, and ground eaten back.
#include "playfield/capture.h"
#include "../actors/actor_fixture.h"
#include "actors/claims.h"

namespace quillane::testing {
namespace {

// Track cells laid one after the other, as the train lays them.
void LayTrack(ActorWorld& w, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    for (int32_t x = x0; x <= x1; ++x)
        for (int32_t y = y0; y <= y1; ++y) w.g().Track.AddCell(w.g(), w.g().Hero.Direction, x, y);
}

// A monster of a kind standing on a cell.
void MonsterOn(ActorWorld& w, int32_t slot, int32_t kind, int32_t cell_x, int32_t cell_y) {
    w.AddMonster(slot, kind, (cell_x - 1) * 8, (cell_y - 1) * 8);
}

class CaptureTest : public ::testing::Test {
  protected:
    Game& g() { return world.g(); }
    void LayTrack(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        testing::LayTrack(world, x0, y0, x1, y1);
    }
    void MonsterOn(int32_t slot, int32_t kind, int32_t x, int32_t y) {
        testing::MonsterOn(world, slot, kind, x, y);
    }
    ActorWorld world;
};

// Open ground x 10..30 by y 10..30, cut in two by a track down column 20: the left pocket holds 210
// cells, the right 210, the track 21.
TEST(Capture, ClaimsThePocketsNoGroundHoldingMonsterReaches) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, std::pair<int32_t, int32_t>>> monsters;  // kind on a cell
        int32_t claimed;
        bool left_claimed, right_claimed;
    } cases[] = {
        {"no monster", {}, 441, true, true},
        {"kind 1 on the right", {{1, {25, 20}}}, 231, true, false},
        {"kind 2 in the pocket", {{1, {25, 20}}, {2, {15, 15}}}, 231, true, false},
        {"kind 6 in the pocket", {{1, {25, 20}}, {6, {12, 28}}}, 231, true, false},
        {"kind 1 on each side", {{1, {25, 20}}, {1, {15, 15}}}, 21, false, false},
        // A monster standing on the track reaches the open ground on both sides of it.
        {"kind 3 on the track", {{3, {20, 12}}}, 20, false, false},
        {"kind 7 on claimed ground", {{7, {5, 5}}, {1, {25, 20}}}, 231, true, false},
    };
    for (const Case& c : cases) {
        ActorWorld w;
        Game& g = w.g();
        w.SetRect(10, 10, 30, 30, CellOpen);
        LayTrack(w, 20, 10, 20, 30);
        for (size_t i = 0; i < c.monsters.size(); ++i)
            MonsterOn(w, int32_t(i), c.monsters[i].first, c.monsters[i].second.first,
                      c.monsters[i].second.second);
        g.FDDSField->Fill(nullptr, 0);
        Capture(g, g, g, g, g.rng, g, g);
        EXPECT_EQ(g.ClaimedCount, c.claimed) << c.name;
        EXPECT_EQ(g.Grid[15][20] == CellClaimed, c.left_claimed) << c.name;
        EXPECT_EQ(g.Grid[25][20] == CellClaimed, c.right_claimed) << c.name;
        // The picture shows exactly where ground was claimed.
        EXPECT_EQ(g.FDDSField->Pixel(14 * 8, 19 * 8) != 0, c.left_claimed) << c.name;
        EXPECT_EQ(g.FDDSField->Pixel(24 * 8, 19 * 8) != 0, c.right_claimed) << c.name;
    }
}

TEST_F(CaptureTest, FrozenAndDyingMonstersStillHoldTheirGround) {
    world.SetRect(10, 10, 30, 30, CellOpen);
    LayTrack(20, 10, 20, 30);
    MonsterOn(0, 1, 15, 15);
    MonsterOn(1, 5, 25, 25);
    g().Monsters[0].FreezeTimer = 100;
    g().Monsters[1].Kill(g());
    Capture(g(), g(), g(), g(), g().rng, g(), g());
    EXPECT_EQ(g().ClaimedCount, 21);
    EXPECT_EQ(world.CountCells(CellOpen), 420);
}

TEST_F(CaptureTest, TrackAroundAReachedRegionScoresOneHundredAndEighty) {
    // Level 1, target 3853, score 0: 100 track cells, the only open region reached by a kind-1 monster.
    world.SetRect(10, 10, 59, 20, CellOpen);
    LayTrack(10, 10, 59, 11);
    MonsterOn(0, 1, 30, 15);
    world.PlaceHero(9, 12, 0);
    Capture(g(), g(), g(), g(), g().rng, g(), g());
    EXPECT_EQ(g().ClaimedCount, 100);
    EXPECT_EQ(g().Score, 180);  // 100 * 7000 / 3853 = 181.7 -> 182 -> 180
    const TScores& text = g().ScoreTexts[0];
    EXPECT_TRUE(text.Active);
    EXPECT_EQ(text.Text, "180");
    EXPECT_EQ(text.X, g().Hero.X + 5 + 56);  // facing left: to the right of the train
    EXPECT_EQ(text.Y, g().Hero.Y + 44);
    EXPECT_EQ(world.CountCells(CellOpen), 450);
}

TEST_F(CaptureTest, ScoreTextStandsLeftOfATrainMovingRight) {
    world.SetRect(10, 10, 12, 12, CellOpen);
    world.PlaceHero(13, 11, 1);
    Capture(g(), g(), g(), g(), g().rng, g(), g());
    EXPECT_EQ(g().ScoreTexts[0].X, g().Hero.X - 5 + 56);
}

// Most tracks close on the frame's second row; the number must still rise into view and be read.
TEST_F(CaptureTest, ScoreTextWonNearTheTopStaysLongEnoughToRead) {
    const struct {
        int32_t hero_row, start_y;                        // start_y: field row of the text's top
    } cases[] = {{2, 60}, {1, 60}, {12, 82}, {40, 306}};  // the train 20 pixels high
    for (const auto& c : cases) {
        ActorWorld w;
        w.SetRect(10, c.hero_row + 1, 12, c.hero_row + 3, CellOpen);
        w.PlaceHero(13, c.hero_row, 1);
        Capture(w.g(), w.g(), w.g(), w.g(), w.g().rng, w.g(), w.g());
        TScores& text = w.g().ScoreTexts[0];
        ASSERT_TRUE(text.Active) << c.hero_row;
        EXPECT_EQ(text.Y - 44, c.start_y) << c.hero_row;
        for (int32_t update = 0; update < 40; ++update) text.Update(w.g());
        EXPECT_TRUE(text.Active) << "row " << c.hero_row << ": gone before it could be read";
        EXPECT_EQ(text.Alpha, 255) << c.hero_row;
    }
}

TEST_F(CaptureTest, CaptureScoreRoundsAsTheGameDoes) {
    struct Case {
        int32_t level, target, n, before, after;
    } cases[] = {
        {1, 3853, 100, 0, 180},
        {1, 2000, 1, 1, 0},   // 1 + 3.5 = 4.5 goes to the even 4, then down to 0
        {1, 2000, 1, 2, 5},   // 5.5 -> 6 -> 5
        {2, 2000, 3, 0, 10},  // base 7875: 11.8125 -> 12 -> 10
        {50, 3853, 3853, 0, 49875},
        {50, 3118, 1000, 1000, 16995},  // 1000 + 1000 * 15.9958... = 16995.8 -> 16996 -> 16995
    };
    for (const Case& c : cases) {
        g().CurrentLevel = c.level;
        g().TargetCount = c.target;
        g().Score = c.before;
        AddCaptureScore(g(), g(), c.n);
        EXPECT_EQ(g().Score, c.after) << "level " << c.level << " target " << c.target << " n " << c.n;
    }
}

TEST_F(CaptureTest, BurningTrackClaimsOnlyItsIntactCells) {
    world.SetRect(10, 10, 40, 20, CellOpen);
    LayTrack(10, 10, 39, 10);  // 30 cells
    for (int32_t i = 1; i <= 10; ++i) g().Track.CellAtIndex(i).State = kTrackBurning;
    g().Track.Burning = true;
    g().BurnChannel = 7;
    Capture(g(), g(), g(), g(), g().rng, g(), g());
    EXPECT_EQ(g().ClaimedCount, 20);
    for (int32_t x = 10; x <= 19; ++x) EXPECT_EQ(g().Grid[x][10], CellOpen);
    for (int32_t x = 20; x <= 39; ++x) EXPECT_EQ(g().Grid[x][10], CellClaimed);
    EXPECT_EQ(g().Grid[15][15], CellOpen);  // no region is claimed
    EXPECT_EQ(world.Played(kSoundEscape), 1);
    EXPECT_EQ(g().BurnChannel, -1);
    EXPECT_EQ(world.PlayedAny(kSoundStartDiscover, kSoundStartDiscover2), 0);
    EXPECT_GT(g().Score, 0);
}

TEST_F(CaptureTest, VoicesFollowTheSizeOfTheCapture) {
    struct Case {
        int32_t cells;
        int32_t big, voices;
    } cases[] = {{274, 0, 0}, {275, 0, 1}, {687, 0, 1}, {688, 1, 1}};
    for (const Case& c : cases) {
        world.FillInner(CellClaimed);
        world.audio.plays.clear();
        g().ClaimedCount = 0;
        for (int32_t i = 0; i < c.cells; ++i) g().Grid[3 + i % 80][3 + i / 80] = CellOpen;
        Capture(g(), g(), g(), g(), g().rng, g(), g());
        EXPECT_EQ(g().ClaimedCount, c.cells);
        EXPECT_EQ(world.Played(kSoundOpenPicture3), c.big) << c.cells;
        EXPECT_EQ(world.PlayedAny(kSoundStartDiscover, kSoundStartDiscover2), c.voices) << c.cells;
    }
}

TEST_F(CaptureTest, ATenthOfTheClaimedCellsTakeTwoMoreDraws) {
    // Each claimed cell draws once for its sparkle, and a sparkle draws its delay: the generator's
    // sequence after a capture is that of the same draws made here.
    world.SetRect(3, 3, 52, 7, CellOpen);  // 250 cells, fewer than a voice needs
    RandomGenerator expected = g().rng;
    for (int32_t i = 0; i < 250; ++i)
        if (expected.Next(10) == 0) expected.Next(40);
    Capture(g(), g(), g(), g(), g().rng, g(), g());
    expected.Next(40);  // the floating number's hold time
    EXPECT_EQ(g().rng.State(), expected.State());
}

TEST_F(CaptureTest, FullScoreTextsStillScore) {
    for (TScores& s : g().ScoreTexts) s.Show(g().rng, 100, 100, 7);
    world.SetRect(10, 10, 19, 19, CellOpen);
    Capture(g(), g(), g(), g(), g().rng, g(), g());
    EXPECT_GT(g().Score, 0);
    for (const TScores& s : g().ScoreTexts) EXPECT_EQ(s.Text, "7");
}

TEST_F(CaptureTest, AMonsterFarBeyondTheGridReachesNothing) {
    world.SetRect(10, 10, 19, 19, CellOpen);
    TMonster& m = world.AddMonster(0, 1, 100, 100);
    m.CellX = 5000;
    m.CellY = -70;
    Capture(g(), g(), g(), g(), g().rng, g(), g());
    EXPECT_EQ(g().ClaimedCount, 100);
}

TEST_F(CaptureTest, RevertCellReopensGroundAndRaisesTheTarget) {
    g().LevelTile = 3;
    g().Grid[20][12] = CellOpen;
    g().Grid[21][12] = CellTrack;
    RevertCell(g(), g(), 20, 12);
    EXPECT_EQ(g().TargetCount, 3853);  // already open: nothing changes
    RevertCell(g(), g(), 12, 15);
    RevertCell(g(), g(), 21, 12);
    EXPECT_EQ(g().TargetCount, 3855);
    EXPECT_EQ(g().Grid[12][15], CellOpen);
    EXPECT_EQ(g().Grid[21][12], CellOpen);
    // The ground tile comes back exactly as laid: tile 3, repeated every ten cells.
    const int32_t fx = 11 * 8, fy = 14 * 8;
    EXPECT_EQ(g().FDDSField->Pixel(fx + 3, fy + 5),
              ActorWorld::GroundValue((fx % 80) + 160 + 3, (fy % 80) + 5));
    RevertCell(g(), g(), 0, 12);
    RevertCell(g(), g(), 87, 70);
    EXPECT_EQ(g().Grid[0][12], CellOutside);
    EXPECT_EQ(g().TargetCount, 3855);
}

}  // namespace
}  // namespace quillane::testing
