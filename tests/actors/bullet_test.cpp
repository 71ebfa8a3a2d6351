// Bullets: the train's shot by its facing, the monster's aim fixed at launch, the burst at every edge
// and the pool of three.
#include "actor_fixture.h"

namespace quillane::testing {
namespace {

// GoogleTest builds a new fixture for each test, so bullets, sounds and the grid start afresh
// there; only loops inside a test carry state over.
class BulletTest : public ::testing::Test {
  protected:
    Game& g() { return world.g(); }
    ActorWorld world;
};

TEST_F(BulletTest, TheTrainsShotFliesTheWayTheTrainFaces) {
    struct Case {
        uint8_t direction;
        float speed_x, speed_y;
        int32_t dx, dy;  // from the train's corner; train 20 x 20, bullet 10 x 10
    } cases[] = {{0, -4, 0, 5, 6}, {1, 4, 0, 5, 6}, {2, 0, -4, 3, 5}, {3, 0, 4, 3, 5}};
    for (const Case& c : cases) {
        world.PlaceHero(30, 30, c.direction);  // standing still
        TBullet& b = g().Bullets[0];
        // Owner 1 marks the train's shot: speed and start come from the train, and the 0, 0 passed
        // as a start has no effect on X and Y.
        ASSERT_TRUE(b.Launch(g(), g(), g().Hero, 1, 0, 0));
        EXPECT_EQ(b.SpeedX, c.speed_x);
        EXPECT_EQ(b.SpeedY, c.speed_y);
        EXPECT_EQ(b.Row, c.direction);
        EXPECT_EQ(b.X, g().Hero.X + c.dx);
        EXPECT_EQ(b.Y, g().Hero.Y + c.dy);
        EXPECT_EQ(b.ImageIndex, kHeroBulletImage);
        b.Update(g(), g());
        EXPECT_EQ(b.X, g().Hero.X + c.dx + int32_t(c.speed_x));
        EXPECT_EQ(b.Y, g().Hero.Y + c.dy + int32_t(c.speed_y));
    }
}

TEST_F(BulletTest, AMonstersShotKeepsTheAimTakenAtLaunch) {
    g().Hero.X = 400;
    g().Hero.Y = 100;
    TBullet& b = g().Bullets[0];
    ASSERT_TRUE(b.Launch(g(), g(), g().Hero, 0, 100, 500));
    EXPECT_FLOAT_EQ(b.SpeedX, 1.8f);  // 300 / 500 * 3
    EXPECT_FLOAT_EQ(b.SpeedY, -2.4f);
    g().Hero.X = 0;
    for (int32_t i = 0; i < 10; ++i) b.Update(g(), g());
    EXPECT_FLOAT_EQ(b.SpeedX, 1.8f);
    // Fractions carry over between updates: 10 x 1.8 gives 18 and 10 x 2.4 gives 24. Whole pixels
    // alone would end at 110 and 480.
    EXPECT_EQ(b.X, 118);
    EXPECT_EQ(b.Y, 476);
    EXPECT_EQ(world.Played(kSoundFire), 1);
}

TEST_F(BulletTest, BurstsInTheFirstUpdatePartlyOutsideTheField) {
    struct Case {
        int32_t x, y;
        float speed_x, speed_y;
        int32_t updates;
    } cases[] = {
        // An 8 x 8 monster bullet.
        {8, 300, -4, 0, 3},   // X 4, 0, then -4
        {670, 300, 4, 0, 3},  // right edge 682, 686, then 690 > 688
        {300, 5, 0, -3, 2},   // Y 2, then -1
        {300, 497, 0, 3, 3},  // bottom edge 508, 511, then 514 > 512
    };
    for (const Case& c : cases) {
        world.audio.plays.clear();
        TBullet& b = g().Bullets[0];
        // The train stands 100 to the right only to give Launch a direction to aim in; the case's
        // own speed then replaces the result.
        g().Hero.X = c.x + 100;
        g().Hero.Y = c.y;
        ASSERT_TRUE(b.Launch(g(), g(), g().Hero, 0, c.x, c.y));
        b.SpeedX = c.speed_x;
        b.SpeedY = c.speed_y;
        int32_t updates = 0;
        while (b.Active && updates < 100) {
            b.Update(g(), g());
            ++updates;
        }
        // The count includes the update that bursts the bullet. Touching the edge exactly is still
        // inside: X 0 survives and -4 does not.
        EXPECT_EQ(updates, c.updates) << c.x << ", " << c.y;
        EXPECT_EQ(world.Played(kSoundBulletDestroy), 1);
    }
}

TEST_F(BulletTest, ThreeInFlightBlockEveryFurtherShot) {
    world.FillInner(CellOpen);
    g().Hero.X = 600;
    g().Hero.Y = 400;
    for (int32_t i = 0; i < 3; ++i)
        ASSERT_TRUE(g().Bullets[i].Launch(g(), g(), g().Hero, 0, 100 + 10 * i, 100));
    EXPECT_EQ(FirstFree(g().Bullets), nullptr);
    TMonster& m = world.AddMonster(0, 5, 300, 300);
    m.FireCooldown = 0;
    // Forcing the draw out of 150 to 0 makes the monster try to fire, so only the full pool can
    // stop the shot.
    world.ForceNextRandom(150, 0);
    m.FireAtTrain(g(), g(), g(), g().rng);
    EXPECT_EQ(m.FireCooldown, 249);  // the chance is used up all the same
    EXPECT_EQ(world.Played(kSoundFire), 3);
    // Freeing the middle slot shows that slots are reused in place, whatever the state of their
    // neighbours.
    g().Bullets[1].Deactivate();
    EXPECT_EQ(FirstFree(g().Bullets), &g().Bullets[1]);
}

}  // namespace
}  // namespace quillane::testing
