// Monsters: death by enclosure, rebounds and their sounds, freezing, speed spells, the drifter's aim,
// the runner's start and turns, the eater's and runner's bounds, and the shooter's aim.
#include "actor_fixture.h"

namespace quillane::testing {
namespace {

class MonsterTest : public ::testing::Test {
  protected:
    Game& g() { return world.g(); }
    ActorWorld world;
};

TEST_F(MonsterTest, ABouncingMonsterCutOffFromItsGroundDies) {
    struct Case {
        int32_t kind;
        int32_t ground_under_centre, ground_around;
        bool dies;
    } cases[] = {
        {1, CellClaimed, CellOpen, true},
        {2, CellOpen, CellClaimed, true},
        {4, CellOpen, CellOpen, false},
        {5, CellClaimed, CellOpen, true},
        {2, CellClaimed, CellClaimed, false},
        {3, CellClaimed, CellOpen, false},  // the eater never dies of it
    };
    for (const Case& c : cases) {
        world.FillInner(c.ground_around);
        // A monster is 24 x 24, so at 200 its centre is at 212, and 212 / 8 = 26 counted from 1 is
        // cell 27.
        TMonster& m = world.AddMonster(0, c.kind, 200, 200);  // centre in cell (27, 27)
        // One cell alone is changed, so the ground under the centre decides the death. Kind 2
        // lives on claimed ground and dies on open ground; kinds 1 and 5 die on claimed ground.
        g().Grid[27][27] = c.ground_under_centre;
        m.Update(g(), g(), g(), g(), g().rng);
        EXPECT_EQ(m.Dying, c.dies) << "kind " << c.kind;
        // Slot 0 is used again by the next case, so the monster is switched off whether or not it
        // is dying.
        m.Active = false;
    }
}

TEST_F(MonsterTest, ReboundsNegateTheSpeedWithTheirSoundAndSpark) {
    struct Case {
        // Ages 59 and 60 lie on either side of the change in volume, which is therefore chosen
        // from the old age before the rebound restarts it.
        int32_t age;
        int32_t volume;
    } cases[] = {{59, 33}, {60, VolumeOf(9)}};
    for (const Case& c : cases) {
        world.FillInner(CellClaimed);
        world.SetRect(20, 20, 40, 40, CellOpen);
        world.audio.plays.clear();
        // Moving right, its right edge about to enter claimed column 41.
        TMonster& m = world.AddMonster(0, 1, 8 * 40 - 24 - 1, 200);
        m.SetSpeedMode(0);
        const float speed_x = m.SpeedX;
        ASSERT_GT(speed_x, 0);
        m.ReboundAge = c.age;
        m.Update(g(), g(), g(), g(), g().rng);
        EXPECT_EQ(m.SpeedX, -speed_x);
        EXPECT_EQ(m.ReboundAge, 1);
        EXPECT_EQ(world.VolumesOf(kSoundMonsterRebound), std::vector<int32_t>{c.volume}) << c.age;
        EXPECT_FALSE(m.Dying);
    }
}

TEST_F(MonsterTest, ACornerIsNotProbedSoTheMonsterSlidesAlongIt) {
    world.FillInner(CellOpen);
    // One claimed cell right at the corner the monster's leading edge meets.
    TMonster& m = world.AddMonster(0, 1, 100, 100);
    m.SpeedX = 1;
    m.SpeedY = 0;
    // The leading edge is at 125 after the move, which is column 16, and the top at 100 is row 13.
    // That single cell does not turn the monster.
    const CellPos corner = CellOf(100 + 1 + 24, 100);
    g().Grid[corner.x][corner.y] = CellClaimed;
    m.Update(g(), g(), g(), g(), g().rng);
    EXPECT_EQ(m.SpeedX, 1);
    // Row 14 lies on the leading edge next to the corner, and it is probed. The monster has moved
    // on to 101, but its edge at 126 is still in column 16, so the same column stops it.
    g().Grid[corner.x][corner.y + 1] = CellClaimed;
    m.Update(g(), g(), g(), g(), g().rng);
    EXPECT_EQ(m.SpeedX, -1);
}

TEST_F(MonsterTest, TouchingACellTheTrackDoesNotHoldKillsTheSpinner) {
    world.FillInner(CellOpen);
    TMonster& m = world.AddMonster(0, 4, 100, 100);
    m.SpeedX = 2;
    m.SpeedY = 0;
    // The edge comes to 100 + 2 + 24 = 126, column 16. Row 14 is one below the corner row 13,
    // because a cell at the corner would not be noticed.
    g().Grid[16][14] = CellTrack;  // marked in the grid, missing from the list
    m.Update(g(), g(), g(), g(), g().rng);
    EXPECT_TRUE(m.Dying);
    EXPECT_EQ(world.Played(kSoundMonsterDeath), 1);
    EXPECT_EQ(m.SpeedX, -2);  // and still rebounds
}

TEST_F(MonsterTest, AFrozenShooterNeitherMovesNorFiresAndKeepsItsCooldown) {
    world.FillInner(CellOpen);
    TMonster& m = world.AddMonster(0, 5, 300, 300);
    m.FireCooldown = 0;
    m.FreezeTimer = 200;
    const int32_t x = m.X;
    // With the cooldown at 0, a shooter that was not frozen could draw its firing chance in each
    // of these updates, and a successful draw would restart the cooldown. It stays at 0, so no
    // such draw succeeded.
    for (int32_t i = 0; i < 200; ++i) m.Update(g(), g(), g(), g(), g().rng);
    EXPECT_EQ(m.X, x);
    EXPECT_EQ(m.FireCooldown, 0);
    for (const TBullet& b : g().Bullets) EXPECT_FALSE(b.Active);
    EXPECT_GT(m.ReboundAge, 0);  // time still runs for it
    EXPECT_EQ(m.FreezeTimer, 0);
    // The freeze ended with the last of the 200 updates, so the very next one must move the
    // monster and count the cooldown down. A cooldown of 5 also keeps it from firing in that
    // update.
    m.FireCooldown = 5;
    m.Update(g(), g(), g(), g(), g().rng);
    EXPECT_EQ(m.FireCooldown, 4);
    EXPECT_NE(m.X, x);
}

TEST_F(MonsterTest, AShooterWithItsCornerOnTheTrainsDoesNotFire) {
    world.FillInner(CellOpen);
    TMonster& m = world.AddMonster(0, 5, 300, 300);
    m.FireCooldown = 0;
    // With both corners on the same point the distance is 0 and there is no direction to aim in.
    // The chance is still spent, as the restarted cooldown shows.
    g().Hero.X = 300;
    g().Hero.Y = 300;
    world.ForceNextRandom(150, 0);
    m.FireAtTrain(g(), g(), g(), g().rng);
    EXPECT_EQ(m.FireCooldown, 249);
    for (const TBullet& b : g().Bullets) EXPECT_FALSE(b.Active);
    EXPECT_EQ(world.Played(kSoundFire), 0);

    // The same forced draw with the train 100 pixels away does fire, so it was the position that
    // prevented the first shot.
    g().Hero.X = 400;
    m.FireCooldown = 0;
    world.ForceNextRandom(150, 0);
    m.FireAtTrain(g(), g(), g(), g().rng);
    EXPECT_TRUE(g().Bullets[0].Active);
    EXPECT_EQ(g().Bullets[0].Owner, 0);
}

TEST_F(MonsterTest, SpeedSpellsKeepTheSignsAndFollowTheAngle) {
    TMonster& m = world.AddMonster(0, 1, 300, 300);
    m.SetAngle(0.5f);
    m.SpeedX = -m.SpeedX;  // turned back by a bonus
    // Only the sign of the current speed is kept; the size is worked out again from the angle.
    // Spells therefore do not add up: -200 after 200 gives 1.4, not a step down from 2.2.
    m.SetSpeedMode(200);
    EXPECT_FLOAT_EQ(m.SpeedX, -std::cos(0.5f) * 2.2f);
    EXPECT_FLOAT_EQ(m.SpeedY, std::sin(0.5f) * 2.2f);
    m.SetSpeedMode(-200);
    EXPECT_FLOAT_EQ(m.SpeedX, -std::cos(0.5f) * 1.4f);

    TMonster& runner = world.AddMonster(1, 7, 80, 80);
    // Kind 7 keeps its speed of 0.8 in every mode, fast, slow or normal.
    for (int32_t mode : {200, -200, 0}) {
        runner.SetSpeedMode(mode);
        EXPECT_EQ(runner.Speed, 0.8f);
        EXPECT_EQ(runner.SpeedY, 0.8f);
    }
}

TEST_F(MonsterTest, ASpellRunsOutEvenWhileFrozen) {
    world.FillInner(CellOpen);
    TMonster& m = world.AddMonster(0, 4, 300, 300);
    m.SetSpeedMode(3);
    m.FreezeTimer = 10;
    // The spell of 3 runs out with 7 updates of freezing left, and Speed is already back to 2.3
    // before the monster can move again.
    for (int32_t i = 0; i < 3; ++i) m.Update(g(), g(), g(), g(), g().rng);
    EXPECT_EQ(m.SpeedTimer, 0);
    EXPECT_EQ(m.Speed, 2.3f);
}

TEST_F(MonsterTest, TheDrifterStandsStillRightAboveTheTrain) {
    TMonster& m = world.AddMonster(0, 6, 660, 300);
    m.SpeedX = 1;  // its leading corner (684, ...) is in cell 86: not outside
    m.SpeedY = 1;
    // The two share the same X, and the aim then gives no speed in either direction, although the
    // train is 150 pixels below.
    g().Hero.X = 660;
    g().Hero.Y = 450;
    world.ForceNextRandom(60, 0);  // the aim comes
    m.Update(g(), g(), g(), g(), g().rng);
    EXPECT_EQ(m.SpeedX, 0);
    EXPECT_EQ(m.SpeedY, 0);
    // Standing, it keeps still until the next 1-in-60 aim.
    world.ForceNextRandom(60, 1);
    m.Update(g(), g(), g(), g(), g().rng);
    EXPECT_EQ(m.X, 660);
    g().Hero.X = 500;
    // Once the train is to one side, the next aim starts the drifter again. Its two speeds are
    // parts of one total of 0.65, so an aim changes direction but not pace.
    world.ForceNextRandom(60, 0);
    m.Update(g(), g(), g(), g(), g().rng);
    EXPECT_LT(m.SpeedX, 0);
    EXPECT_GT(m.SpeedY, 0);
    EXPECT_NEAR(std::hypot(m.SpeedX, m.SpeedY), 0.65f, 1e-5);
}

TEST_F(MonsterTest, TheDrifterAimsAgainWhenItsCornerLeavesTheGrid) {
    // The corner is at 690 + 24 = 714, past the field's last pixel at 687. This replaces the
    // 1-in-60 chance, so the random state must come out unchanged.
    TMonster& m = world.AddMonster(0, 6, 690, 300);  // corner beyond the array
    m.SpeedX = 0.65f;
    m.SpeedY = 0;
    g().Hero.X = 100;
    g().Hero.Y = 300;
    const uint32_t before = g().rng.State();
    m.Update(g(), g(), g(), g(), g().rng);
    EXPECT_EQ(g().rng.State(), before);  // no chance drawn: it aims at once
    EXPECT_LT(m.SpeedX, 0);
}

TEST_F(MonsterTest, TheRunnerStartsDownOnRowZeroAndTurnsInsideAtTheEdge) {
    TMonster& m = world.AddMonster(0, 7, 80, 80);
    EXPECT_EQ(m.SpeedX, 0);
    EXPECT_EQ(m.SpeedY, 0.8f);
    EXPECT_EQ(m.Direction, 0);
    // The side is drawn at random, so several seeds are tried. Left or right, the runner must keep
    // its full speed, face the way it goes and restart its cooldown.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        g().rng.Seed(seed);
        TMonster& r = world.AddMonster(1, 7, 80, 472);  // its leading row would be 62
        r.TurnCooldown = 5;                             // no random turn pending
        r.Update(g(), g(), g(), g(), g().rng);
        EXPECT_EQ(r.SpeedY, 0);
        EXPECT_EQ(std::fabs(r.SpeedX), 0.8f);
        EXPECT_EQ(r.Direction, r.SpeedX > 0 ? 1 : 0);
        EXPECT_EQ(r.TurnCooldown, 200);
    }
}

TEST_F(MonsterTest, ARunnerBoxedInBetweenItsBoundsGoesOnWithoutHanging) {
    TMonster& m = world.AddMonster(0, 7, 80, 0);  // row 1: left and right are both out of bounds
    // A sideways turn would keep the runner on row 1, above its first allowed row 2. The request
    // is dropped and it goes on down instead of drawing sides until one fits.
    m.TurnWanted = true;
    m.Update(g(), g(), g(), g(), g().rng);
    EXPECT_EQ(m.SpeedX, 0);
    EXPECT_EQ(m.SpeedY, 0.8f);
    EXPECT_FALSE(m.TurnWanted);
}

// Property runs: an eater or a runner on the move for a long time never eats outside its bounds.
TEST_F(MonsterTest, EaterAndRunnerEatOnlyWithinTheirBounds) {
    struct Case {
        int32_t kind;
        int32_t min_x, max_x, min_y, max_y;
    } cases[] = {{3, 3, 83, 3, 61}, {7, 2, 84, 2, 62}};
    for (const Case& c : cases) {
        ActorWorld w(7);
        Game& g = w.g();
        // A small open pocket in each corner, all else claimed; one monster in each.
        const int32_t corners[4][2] = {{3, 3}, {77, 3}, {3, 55}, {77, 55}};
        for (int32_t i = 0; i < 4; ++i) {
            w.SetRect(corners[i][0], corners[i][1], corners[i][0] + 6, corners[i][1] + 6, CellOpen);
            w.AddMonster(i, c.kind, (corners[i][0] + 1) * 8, (corners[i][1] + 1) * 8);
        }
        const int32_t target = g.TargetCount;
        for (int32_t step = 0; step < 3000; ++step)
            for (TMonster& m : g.Monsters)
                if (m.Active) m.Update(g, g, g, g, g.rng);
        int32_t eaten = 0;
        for (int32_t x = 1; x <= 86; ++x) {
            for (int32_t y = 1; y <= 64; ++y) {
                // Pocket cells were open from the beginning and do not count as eaten; any other
                // open cell was claimed ground before the run.
                const bool pocket = [&] {
                    for (auto& k : corners)
                        if (x >= k[0] && x <= k[0] + 6 && y >= k[1] && y <= k[1] + 6) return true;
                    return false;
                }();
                if (pocket || g.Grid[x][y] != CellOpen) continue;
                ++eaten;
                EXPECT_TRUE(x >= c.min_x && x <= c.max_x && y >= c.min_y && y <= c.max_y)
                    << "kind " << c.kind << " ate (" << x << ", " << y << ")";
            }
        }
        // Without a minimum, a monster that never ate would pass the bounds check with nothing to
        // check.
        EXPECT_GT(eaten, 20) << "kind " << c.kind;
        // Each claimed cell turned open raises the target by one, so the target and the grid must
        // still agree after thousands of updates.
        EXPECT_EQ(g.TargetCount, target + eaten);
        for (const TMonster& m : g.Monsters) EXPECT_FALSE(m.Dying);
    }
}

TEST_F(MonsterTest, TheRunnerIgnitesTheTrackItEats) {
    world.FillInner(CellOpen);
    world.SetRect(10, 12, 30, 12, CellOpen);
    for (int32_t x = 10; x <= 30; ++x) g().Track.AddCell(g(), g().Hero.Direction, x, 12);
    TMonster& m = world.AddMonster(0, 7, 120, 64);  // straight down onto row 12 at columns 16..18
    // The long cooldown keeps the runner from turning by chance. From a lower edge at 88 it covers
    // 40 x 0.8 = 32 pixels, enough to go through row 12.
    m.TurnCooldown = 10000;
    for (int32_t i = 0; i < 40; ++i) m.Update(g(), g(), g(), g(), g().rng);
    EXPECT_TRUE(g().Track.Burning);
    EXPECT_EQ(g().Grid[16][12], CellOpen);
    // The track was laid from column 10 with indexes from 1, so column 16, the first one under the
    // runner, is index 7.
    EXPECT_EQ(g().Track.CellAtIndex(7).State, kTrackBurning);
}

TEST_F(MonsterTest, ADyingMonsterFadesOutAndStops) {
    world.FillInner(CellOpen);
    TMonster& m = world.AddMonster(0, 1, 300, 300);
    m.Kill(g());
    const int32_t x = m.X;
    int32_t updates = 0;
    // Kill leaves the monster active for the fade, so its slot is not free until Active drops. The
    // limit of 200 ends the loop if it never does.
    while (m.Active && updates < 200) {
        m.Update(g(), g(), g(), g(), g().rng);
        ++updates;
    }
    EXPECT_EQ(updates, 64);  // 255 down by 4 to 3, then gone
    EXPECT_EQ(m.X, x);
}

TEST_F(MonsterTest, AMonsterFarOutsideTheFieldReadsOnlyOutside) {
    TMonster& m = world.AddMonster(0, 1, -5000, 90000);
    m.SpeedX = -3;
    m.SpeedY = 3;
    for (int32_t i = 0; i < 5; ++i) m.Update(g(), g(), g(), g(), g().rng);
    EXPECT_EQ(CellAt(g(), m.CellX, m.CellY), CellOutside);
    TMonster& e = world.AddMonster(1, 7, 100000, -100000);
    e.Update(g(), g(), g(), g(), g().rng);
    // The field starts fully claimed, so a count of all 86 x 64 cells proves that the runner,
    // which eats claimed ground, changed none of them from out there.
    EXPECT_EQ(world.CountCells(CellClaimed), 86 * 64);
}

}  // namespace
}  // namespace quillane::testing
