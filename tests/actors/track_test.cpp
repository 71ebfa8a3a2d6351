// The track: ignition and its fronts, the fire catching the train or the train escaping it, the
// sixteenth front, the explosion and the full list.
#include "actor_fixture.h"
#include "input/input.h"
#include "input/key_codes.h"
#include "manifest/sprites.h"

namespace quillane::testing {
namespace {

class TrackTest : public ::testing::Test {
  protected:
    Game& g() { return world.g(); }
    TTrack& track() { return world.g().Track; }
    // A straight track of n cells along row 20 from column 10, as if the train had laid it.
    void Lay(int32_t n) {
        world.SetRect(10, 20, 9 + n, 20, CellOpen);
        for (int32_t i = 0; i < n; ++i) track().AddCell(g(), g().Hero.Direction, 10 + i, 20);
        g().Hero.LayingTrack = true;
    }
    std::vector<int32_t> States() const {
        std::vector<int32_t> s;
        const TTrack& t = const_cast<ActorWorld&>(world).g().Track;
        for (int32_t i = 1; i <= t.Count; ++i) s.push_back(t.CellAtIndex(i).State);
        return s;
    }
    ActorWorld world;
};

TEST_F(TrackTest, IgniteStartsOneFrontPerIntactCell) {
    Lay(6);
    EXPECT_FALSE(track().Ignite(g(), 40, 40));
    EXPECT_FALSE(track().Burning);
    EXPECT_EQ(world.Played(kSoundCrashTrack), 1);  // even for a cell the track does not hold
    EXPECT_TRUE(track().Ignite(g(), 12, 20));
    EXPECT_TRUE(track().Ignite(g(), 12, 20));  // already burning: no second front
    EXPECT_EQ(track().FrontCount, 1);
    EXPECT_EQ(track().FrontAtIndex(1).Back, 3);
    EXPECT_EQ(track().FrontAtIndex(1).Forward, 3);
    EXPECT_TRUE(track().Burning);
    EXPECT_EQ(world.Played(kSoundCrashTrack), 3);
    EXPECT_EQ(world.Played(kSoundTrackBurn), 1);  // started once, while no burn sound runs
    EXPECT_GE(g().BurnChannel, 0);
}

TEST_F(TrackTest, FrontsBurnBothWaysAndTheBackEndStopsAtTheFirstCell) {
    Lay(8);
    track().Ignite(g(), 11, 20);  // cell 2
    track().Update(g().Hero, g(), g(), g(), g());
    EXPECT_EQ(States(), (std::vector<int32_t>{5, 5, 5, 2, 2, 2, 2, 2}));
    track().Update(g().Hero, g(), g(), g(), g());
    EXPECT_EQ(track().FrontAtIndex(1).Back, 1);
    EXPECT_EQ(track().FrontAtIndex(1).Forward, 4);
    EXPECT_FALSE(g().Hero.Dying());
}

TEST_F(TrackTest, AFrontKillsTheTrainTheUpdateAfterReachingTheNewestCell) {
    Lay(5);
    g().Hero.Invulnerable = 50;                    // the fire ignores protection
    track().Ignite(g(), 12, 20);                   // cell 3
    track().Update(g().Hero, g(), g(), g(), g());  // forward end 4
    track().Update(g().Hero, g(), g(), g(), g());  // forward end 5, the newest
    EXPECT_FALSE(g().Hero.Dying());
    track().Update(g().Hero, g(), g(), g(), g());
    EXPECT_TRUE(g().Hero.Dying());
    EXPECT_EQ(g().Lives, 2);
    EXPECT_TRUE(track().Exploding());
    for (int32_t x = 10; x <= 14; ++x) EXPECT_EQ(g().Grid[x][20], CellOpen);
}

TEST_F(TrackTest, AFireAtTheNewestCellKillsWithinTheSameUpdate) {
    // A kind-1 monster bouncing into the cell the train has just left: the monsters move before the
    // track, so the fire reaches the train in this very update.
    world.SetRect(10, 10, 40, 30, CellOpen);
    world.PlaceHero(20, 25, 2);
    g().Hero.LayingTrack = true;
    for (int32_t y = 30; y >= 26; --y) track().AddCell(g(), g().Hero.Direction, 20, y);
    TMonster& m = world.AddMonster(0, 1, 161, 190);  // its left edge about to enter column 20
    m.SpeedX = -1.8f;
    m.SpeedY = 0;
    m.ReboundAge = 0;
    m.Update(g(), g(), g(), g(), g().rng);
    ASSERT_TRUE(track().Burning);
    EXPECT_EQ(track().FrontAtIndex(1).Forward, track().Count);
    track().Update(g().Hero, g(), g(), g(), g());
    EXPECT_TRUE(g().Hero.Dying());
}

TEST_F(TrackTest, ASixteenthFrontBurnsItsCellButIsNotStored) {
    Lay(40);
    for (int32_t i = 0; i < 15; ++i) track().Ignite(g(), 10 + 2 * i, 20);
    ASSERT_EQ(track().FrontCount, 15);
    const auto fronts = track().Fronts;
    EXPECT_TRUE(track().Ignite(g(), 49, 20));  // cell 40
    EXPECT_EQ(track().FrontCount, 15);
    EXPECT_EQ(track().Fronts[14].Back, fronts[14].Back);
    EXPECT_EQ(track().CellAtIndex(40).State, kTrackBurning);
    EXPECT_TRUE(track().Ignite(g(), 49, 20));
    EXPECT_EQ(track().FrontCount, 15);
}

TEST_F(TrackTest, ClosingTheTrackBeforeTheFireArrivesSavesTheTrain) {
    // Open ground from column 25 to 40; the train lays track right and reaches claimed 41.
    world.SetRect(25, 10, 40, 30, CellOpen);
    world.PlaceHero(22, 20, 1);
    world.Hold(DIK_RIGHT);
    int32_t i = 0;
    while (track().Count < 12 && i++ < 300) {
        g().Hero.Update(g(), g(), g(), g(), g(), g().rng, g(), g(), g());
        track().Update(g().Hero, g(), g(), g(), g());
    }
    track().Ignite(g(), 25, 20);  // the first cell
    while (g().Hero.LayingTrack && i++ < 300) {
        g().Hero.Update(g(), g(), g(), g(), g(), g().rng, g(), g(), g());
        track().Update(g().Hero, g(), g(), g(), g());
    }
    EXPECT_FALSE(g().Hero.Dying());
    EXPECT_EQ(g().Hero.PrevCellX, 41);
    EXPECT_EQ(world.Played(kSoundEscape), 1);
    EXPECT_EQ(g().BurnChannel, -1);
    EXPECT_EQ(track().Count, 0);
    // The burnt cells are open again, the intact ones claimed, the open ground around them left open.
    int32_t burnt = 0, claimed = 0;
    for (int32_t x = 25; x <= 40; ++x) {
        burnt += g().Grid[x][20] == CellOpen;
        claimed += g().Grid[x][20] == CellClaimed;
    }
    EXPECT_EQ(burnt + claimed, 16);
    EXPECT_GT(burnt, 0);
    EXPECT_GT(claimed, 0);
    EXPECT_EQ(g().ClaimedCount, claimed);
    EXPECT_EQ(g().Grid[30][19], CellOpen);
}

TEST_F(TrackTest, TheExplosionClearsTheTrackOnItsLastFrame) {
    Lay(7);
    g().Hero.Die(g().Track, g(), g(), g(), g());
    ASSERT_TRUE(track().Exploding());
    EXPECT_EQ(world.Played(kSoundBlowUpTrack), 1);
    int32_t updates = 0;
    while (track().Exploding() && updates < 100) {
        track().Update(g().Hero, g(), g(), g(), g());
        ++updates;
    }
    EXPECT_EQ(updates, 22);  // frames 1 to 3 of ten updates each shown, cleared the update after
    EXPECT_EQ(track().Count, 0);
    EXPECT_EQ(track().ImageIndex, kTrackHorizontal);
}

TEST_F(TrackTest, AFullListTakesNoMoreCells) {
    world.FillInner(CellOpen);
    for (int32_t x = 1; x <= 86; ++x)
        for (int32_t y = 1; y <= 64; ++y) track().AddCell(g(), g().Hero.Direction, x, y);
    ASSERT_EQ(track().Count, kTrackCapacity);
    g().Grid[5][5] = CellOpen;
    track().AddCell(g(), g().Hero.Direction, 5, 5);
    EXPECT_EQ(track().Count, kTrackCapacity);
    EXPECT_EQ(g().Grid[5][5], CellOpen);
}

TEST_F(TrackTest, DrawsEachPieceWithItsStripAndTheFireOverIt) {
    Surface& strips = *g().FDDSCharacters;
    strips.SetColorKey(manifest::kSpriteKey565);
    strips.Fill(nullptr, manifest::kSpriteKey565);
    const platform::Rect horizontal{26, 38, 50, 46}, vertical{0, 38, 24, 46}, burning{0, 47, 24, 55};
    strips.Fill(&horizontal, 0x0101);
    strips.Fill(&vertical, 0x0202);
    strips.Fill(&burning, 0x0303);
    track().AddCell(g(), g().Hero.Direction, 10, 20);
    g().Hero.Direction = 3;
    track().AddCell(g(), g().Hero.Direction, 11, 20);
    track().AddCell(g(), g().Hero.Direction, 12, 20);
    track().Ignite(g(), 12, 20);
    g().FDDSBack->Fill(nullptr, 0);
    track().DrawTrack(g());
    const Surface& back = *g().FDDSBack;
    EXPECT_EQ(back.Pixel(56 + 72 + 3, 44 + 152 + 3), 0x0101);
    EXPECT_EQ(back.Pixel(56 + 80 + 3, 44 + 152 + 3), 0x0202);
    EXPECT_EQ(back.Pixel(56 + 88 + 3, 44 + 152 + 3), 0x0303);
    EXPECT_EQ(back.Pixel(56 + 96 + 3, 44 + 152 + 3), 0);
}

}  // namespace
}  // namespace quillane::testing
