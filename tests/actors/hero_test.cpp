// The train: steering and its priorities, stopping, the no-reverse rule on open ground, the speeds
// around the first and last cells of a track, deaths, firing, speed spells and engine sounds.
#include "actor_fixture.h"
#include "input/input.h"
#include "input/key_codes.h"

namespace quillane::testing {
namespace {

class HeroTest : public ::testing::Test {
  protected:
    Game& g() { return world.g(); }
    THero& hero() { return world.g().Hero; }
    // Cells count from 1 and are 8 pixels wide, so the middle of a cell is 8 * cell - 4, and half
    // the train's width comes off that. Cell 21 spans 160 to 167, its centre is 164 and the
    // train's X is 154.
    static int32_t CentreX(int32_t cell) { return 8 * cell - 10 - 4; }  // for the 20 x 20 train
    void Step(int32_t n = 1) {
        for (int32_t i = 0; i < n; ++i) hero().Update(g(), g(), g(), g(), g(), g().rng, g(), g(), g());
    }
    // Updates until the train's centre has crossed into another cell's centre; false after max.
    bool StepToCell(int32_t cell_x, int32_t cell_y, int32_t max = 200) {
        // At least one update runs before the first check. The loop stops in the very update that
        // reaches the cell, so callers can test the position and speed at the moment of arrival.
        for (int32_t i = 0; i < max; ++i) {
            Step();
            if (hero().PrevCellX == cell_x && hero().PrevCellY == cell_y) return true;
        }
        return false;
    }
    ActorWorld world;
};

TEST_F(HeroTest, DownUpRightLeftIsThePriority) {
    struct Case {
        std::vector<uint8_t> keys;
        uint8_t direction;
        float speed_x, speed_y;
    } cases[] = {
        {{DIK_DOWN, DIK_RIGHT}, 3, 0, 2}, {{DIK_UP, DIK_RIGHT}, 2, 0, -2}, {{DIK_UP, DIK_DOWN}, 3, 0, 2},
        {{DIK_RIGHT, DIK_LEFT}, 1, 2, 0}, {{DIK_LEFT}, 0, -2, 0},          {{}, 1, 0, 0},
    };
    for (const Case& c : cases) {
        world.ReleaseKeys();
        // Facing right beforehand lets the last case show that without keys the facing stays as it
        // was, while the Left case has to change it.
        world.PlaceHero(20, 20, 1);
        for (uint8_t k : c.keys) world.Hold(k);
        world.audio.plays.clear();
        Step();
        EXPECT_EQ(hero().Direction, c.direction);
        EXPECT_EQ(hero().SpeedX, c.speed_x);
        EXPECT_EQ(hero().SpeedY, c.speed_y);
        EXPECT_EQ(world.Played(kSoundStartMove), c.keys.empty() ? 0 : 1);
    }
}

// The train steers and fires by the action table: W bound to Up steers it up, Space unbound fires nothing.
TEST_F(HeroTest, SteersAndFiresByTheKeysBoundToTheActions) {
    constexpr uint8_t kW = 17, kLeftCtrl = 0x1D;
    // Rebinding replaces the whole key pair, so the arrow and Space held in the first half must do
    // nothing at all. The ready cooldown and the 5 rounds rule out other reasons for not firing.
    g().Bindings[static_cast<size_t>(Action::Up)].keys = {kW, 0};
    g().Bindings[static_cast<size_t>(Action::Fire)].keys = {kLeftCtrl, 0};
    g().Ammo = 5;
    hero().FireCooldown = 0;
    world.PlaceHero(20, 20, 1);
    world.Hold(DIK_UP);
    world.Hold(DIK_SPACE);
    Step();
    EXPECT_EQ(hero().SpeedY, 0);
    EXPECT_EQ(g().Ammo, 5);
    world.ReleaseKeys();
    world.Hold(kW);
    world.Hold(kLeftCtrl);
    Step();
    EXPECT_EQ(hero().Direction, 2);
    EXPECT_EQ(hero().SpeedY, -2);
    EXPECT_EQ(g().Ammo, 4);
}

TEST_F(HeroTest, OnClaimedGroundItStopsOrReversesAtTheNextCentre) {
    world.PlaceHero(20, 20, 1);
    world.Hold(DIK_RIGHT);
    Step();
    world.ReleaseKeys();
    // The key was down for one update only, yet the train runs on to the next centre: 8 pixels at
    // 2 per update. It may rest only on a cell centre, which keeps it aligned for later turns.
    ASSERT_TRUE(StepToCell(21, 20));
    EXPECT_EQ(hero().SpeedX, 0);
    EXPECT_EQ(hero().X, CentreX(21));
    Step(5);
    EXPECT_EQ(hero().X, CentreX(21));

    world.Hold(DIK_RIGHT);
    Step();
    world.ReleaseKeys();
    // Left is asked for just after the train has left cell 21, but the reversal waits for the
    // centre of 22. X is exactly on that centre because the new speed has not moved the train yet.
    world.Hold(DIK_LEFT);
    ASSERT_TRUE(StepToCell(22, 20));
    EXPECT_EQ(hero().X, CentreX(22));
    EXPECT_EQ(hero().SpeedX, -2);
    EXPECT_EQ(hero().Direction, 0);
}

TEST_F(HeroTest, AtTheFieldsEdgeItStopsFacingOutward) {
    struct Case {
        int32_t cell_x, cell_y;
        uint8_t key, direction;
    } cases[] = {{86, 30, DIK_RIGHT, 1}, {1, 30, DIK_LEFT, 0}, {30, 64, DIK_DOWN, 3}, {43, 1, DIK_UP, 2}};
    for (const Case& c : cases) {
        world.ReleaseKeys();
        // The train starts facing another way than the key, so the facing check proves that it
        // turned although it could not move.
        world.PlaceHero(c.cell_x, c.cell_y, c.direction == 0 ? 1 : 0);
        world.Hold(c.key);
        world.audio.plays.clear();
        const int32_t x = hero().X, y = hero().Y;
        Step(5);
        EXPECT_EQ(hero().X, x);
        EXPECT_EQ(hero().Y, y);
        EXPECT_EQ(hero().Direction, c.direction);
        EXPECT_EQ(world.Played(kSoundStartMove), 0) << "a train that cannot start stays quiet";
    }
}

TEST_F(HeroTest, DrivingIntoTheEdgeWithTheKeyHeldSoundsTheStartOnce) {
    struct Case {
        int32_t cell_x, cell_y;
        uint8_t key;
    } cases[] = {{83, 30, DIK_RIGHT}, {4, 30, DIK_LEFT}, {30, 61, DIK_DOWN}, {43, 4, DIK_UP}};
    for (const Case& c : cases) {
        world.ReleaseKeys();
        world.PlaceHero(c.cell_x, c.cell_y, 1);
        world.Hold(c.key);
        world.audio.plays.clear();
        // Three cells are 24 pixels, or 12 updates at speed 2. In the other 48 the held key keeps
        // asking for a start that cannot happen, and none of these requests may sound.
        Step(60);  // three cells to the edge, then standing there
        EXPECT_EQ(hero().SpeedX, 0);
        EXPECT_EQ(hero().SpeedY, 0);
        EXPECT_EQ(world.Played(kSoundStartMove), 1) << "from cell " << c.cell_x << ", " << c.cell_y;
    }
}

class LayingTrackTest : public HeroTest {
  protected:
    // Claimed ground up to column 24, open from 25 to 60 on rows 10..30, claimed beyond.
    void SetUp() override {
        world.SetRect(25, 10, 60, 30, CellOpen);
        // Three claimed cells lie ahead of the open ground, so the train enters it already moving
        // at the claimed speed of 2.
        world.PlaceHero(22, 20, 1);
    }
};

TEST_F(LayingTrackTest, CrossesTheFirstOpenCellAtTheClaimedSpeed) {
    world.Hold(DIK_RIGHT);
    ASSERT_TRUE(StepToCell(25, 20));
    EXPECT_TRUE(hero().LayingTrack);
    EXPECT_EQ(hero().SpeedX, 2.0f);  // asked for before the ground changed
    ASSERT_TRUE(StepToCell(26, 20));
    EXPECT_EQ(hero().SpeedX, 3.0f);
    // A cell joins the track when the train moves on from it: on arrival in column 26 only 25 is
    // recorded. Track indexes start at 1.
    EXPECT_EQ(g().Track.Count, 1);
    EXPECT_EQ(g().Track.CellAtIndex(1).CellX, 25);
    EXPECT_EQ(g().Grid[25][20], CellTrack);
}

TEST_F(LayingTrackTest, WithoutAKeyItSpeedsUpAtOnce) {
    world.Hold(DIK_RIGHT);
    ASSERT_TRUE(StepToCell(24, 20));
    // The release has to come after centre 24, since on claimed ground a train without a key stops
    // at the next centre. Here that centre is 25, which is open, so it goes on, and no key asks
    // for the old speed.
    world.ReleaseKeys();
    ASSERT_TRUE(StepToCell(25, 20));
    EXPECT_TRUE(hero().LayingTrack);
    EXPECT_EQ(hero().SpeedX, 3.0f);
}

TEST_F(LayingTrackTest, NeitherStopsNorReversesButTurnsAtRightAngles) {
    world.Hold(DIK_RIGHT);
    ASSERT_TRUE(StepToCell(26, 20));
    world.ReleaseKeys();
    ASSERT_TRUE(StepToCell(30, 20));
    EXPECT_EQ(hero().SpeedX, 3.0f);
    // A held opposite key is ignored at three centres in a row; turning back would run the train
    // into its own track.
    world.Hold(DIK_LEFT);
    ASSERT_TRUE(StepToCell(33, 20));
    EXPECT_EQ(hero().SpeedX, 3.0f);
    EXPECT_EQ(hero().Direction, 1);
    world.ReleaseKeys();
    world.Hold(DIK_DOWN);
    ASSERT_TRUE(StepToCell(34, 20));
    EXPECT_EQ(hero().SpeedX, 0);
    EXPECT_EQ(hero().SpeedY, 3.0f);
    EXPECT_EQ(hero().X, CentreX(34));  // the turn starts from the cell centre
    // Two cells further down, X must still be that of column 34. By now the last recorded cell is
    // (34, 21), laid vertically, while index 2 is (26, 20) from the horizontal stretch.
    ASSERT_TRUE(StepToCell(34, 22));
    EXPECT_EQ(hero().X, CentreX(34));
    EXPECT_EQ(g().Track.CellAtIndex(g().Track.Count).State, kTrackVertical);
    EXPECT_EQ(g().Track.CellAtIndex(2).State, kTrackHorizontal);
}

TEST_F(LayingTrackTest, ClosingTheTrackWithAKeyCrossesTheFirstClaimedCellFast) {
    for (bool key_held : {true, false}) {
        world.FillInner(CellClaimed);
        world.SetRect(25, 10, 40, 30, CellOpen);
        // Both runs share one world, so the grid, the track and the claimed count are put back by
        // hand; otherwise the second count would include the first capture.
        g().Track.Clear(g());
        g().ClaimedCount = 0;
        world.audio.plays.clear();
        world.PlaceHero(22, 20, 1);
        world.ReleaseKeys();
        world.Hold(DIK_RIGHT);
        ASSERT_TRUE(StepToCell(38, 20));
        if (!key_held) world.ReleaseKeys();
        ASSERT_TRUE(StepToCell(41, 20));
        EXPECT_FALSE(hero().LayingTrack);
        EXPECT_EQ(g().Track.Count, 0);
        EXPECT_EQ(g().Grid[30][20], CellClaimed);  // the track and the pockets either side
        // Columns 25 to 40 and rows 10 to 30 make 16 x 21 = 336 cells. No monster holds either
        // side of the track, so both are claimed along with it.
        EXPECT_EQ(g().ClaimedCount, 16 * 21);
        // With the key held, the speed was asked for while the ground was still open, so 3 remains
        // in column 41. Without it the train stops at that first claimed centre.
        EXPECT_EQ(hero().SpeedX, key_held ? 3.0f : 0.0f);
        EXPECT_EQ(world.PlayedAny(kSoundOpenPicture, kSoundOpenPicture2), 1);
    }
}

TEST_F(LayingTrackTest, CrossingTheOwnTrackKillsEvenAProtectedTrain) {
    world.Hold(DIK_RIGHT);
    ASSERT_TRUE(StepToCell(27, 20));
    g().Track.AddCell(g(), g().Hero.Direction, 35, 20);  // a piece of the track ahead
    // The 8 cells to column 35 take about 22 updates at speed 3, so 100 cannot run out on the way.
    // The 0 found afterwards comes from the death itself.
    hero().Invulnerable = 100;
    ASSERT_TRUE(StepToCell(35, 20));
    EXPECT_TRUE(hero().Dying());
    EXPECT_EQ(g().Lives, 2);
    EXPECT_EQ(hero().Invulnerable, 0);
    EXPECT_TRUE(g().Track.Exploding());
    // The explosion gives back the cells laid by driving as well as the piece added by hand at 35.
    for (int32_t x = 25; x <= 35; ++x) EXPECT_EQ(g().Grid[x][20], CellOpen) << x;
}

TEST_F(HeroTest, DeathAnimatesInFullThenRespawnsAndRaisesGameOver) {
    g().Lives = 1;
    world.PlaceHero(30, 30, 1);
    hero().SpeedX = 2;
    hero().Die(g().Track, g(), g(), g(), g());
    EXPECT_EQ(g().Lives, 0);
    EXPECT_EQ(hero().SpeedX, 0);
    int32_t updates = 0;
    while (hero().Dying() && updates < 500) {
        // This runs before each Step, so the sound may come only in the update that ends the
        // animation, not when the last life is lost.
        EXPECT_EQ(world.Played(kSoundGameOver), 0) << "before the animation ended, update " << updates;
        hero().Die(g().Track, g(), g(), g(), g());  // a second hit while dying costs nothing
        Step();
        ++updates;
    }
    // 11 frames of 6 updates, the last held about eight times as long.
    EXPECT_EQ(updates, 102);
    EXPECT_EQ(g().Lives, 0);
    EXPECT_EQ(world.Played(kSoundHeroDeath), 1);
    EXPECT_EQ(world.Played(kSoundGameOver), 1);
    // The train respawns in cell (43, 1) facing down even with no lives left; Lives stays at 0 and
    // the game-over sound is the only difference checked here.
    EXPECT_EQ(hero().CellX, 43);
    EXPECT_EQ(hero().CellY, 1);
    EXPECT_EQ(hero().X, CentreX(43));
    EXPECT_EQ(hero().Y, CentreX(1));
    EXPECT_EQ(hero().Direction, 3);
    EXPECT_EQ(hero().Invulnerable, 119);
    EXPECT_EQ(hero().SpeedX, 0);
    Step(10);
    EXPECT_EQ(hero().X, CentreX(43));  // it waits for a key
}

TEST_F(HeroTest, ProtectionBlinksOneUpdateInThree) {
    world.PlaceHero(30, 30, 1);
    for (int32_t invulnerable : {0, 1, 2, 3, 4, 6}) {
        g().FDDSBack->Fill(nullptr, 0x1234);
        hero().Invulnerable = invulnerable;
        hero().Draw(g());
        // If the pixel still has the fill colour, Draw painted nothing there. Counter values 3 and
        // 6 hide the train; 0 must not, although it also divides by 3.
        const bool hidden = g().FDDSBack->Pixel(hero().X + 56 + 5, hero().Y + 44 + 5) == 0x1234;
        EXPECT_EQ(hidden, invulnerable > 0 && invulnerable % 3 == 0) << invulnerable;
    }
}

TEST_F(HeroTest, SpaceFiresEveryHundredUpdatesWhileAmmunitionLasts) {
    // From column 10 a shot needs about 155 updates at speed 4 to reach the right edge, so with
    // one shot per 100 updates the pool of three cannot fill up during the loop.
    world.PlaceHero(10, 30, 1);
    g().Ammo = 5;
    hero().FireCooldown = 0;
    world.Hold(DIK_SPACE);
    int32_t shots_at[3] = {-1, -1, -1};
    for (int32_t i = 0, n = 0; i < 250; ++i) {
        Step();
        for (TBullet& b : g().Bullets)
            if (b.Active) b.Update(g(), g());
        // The sound total rises by one per shot, so comparing it with the number already noted
        // gives the update in which each shot was fired.
        if (world.Played(kSoundFire) > n) shots_at[n++] = i;
    }
    EXPECT_EQ(shots_at[0], 0);
    EXPECT_EQ(shots_at[1], 100);
    EXPECT_EQ(shots_at[2], 200);
    EXPECT_EQ(g().Ammo, 2);

    // With three bullets in flight the shot is lost but the ammunition is spent.
    for (TBullet& b : g().Bullets) b.Active = true;
    hero().FireCooldown = 0;
    // The ammunition drops from 2 to 1 although no slot is free, and the sound count stays at 3
    // because nothing was launched.
    Step();
    EXPECT_EQ(g().Ammo, 1);
    EXPECT_EQ(world.Played(kSoundFire), 3);
}

TEST_F(HeroTest, ASpeedSpellEndsAtTheNormalSpeedOfTheGround) {
    struct Case {
        bool laying;
        int32_t mode;
        float during, after;
    } cases[] = {
        {false, 50, 2.5f, 2.0f}, {false, -50, 1.5f, 2.0f}, {true, 50, 3.5f, 3.0f}, {true, -50, 2.5f, 3.0f}};
    for (const Case& c : cases) {
        world.FillInner(CellClaimed);
        if (c.laying) world.SetRect(3, 3, 84, 62, CellOpen);
        g().Track.Clear(g());
        world.ReleaseKeys();
        world.PlaceHero(2, 30, 1);
        hero().SpeedTimer = 0;
        hero().LayingTrack = false;
        world.Hold(DIK_RIGHT);
        ASSERT_TRUE(StepToCell(4, 30));
        if (c.laying) world.ReleaseKeys();
        ASSERT_EQ(hero().LayingTrack, c.laying);
        // The sign of the mode picks half a unit faster or slower and its size is the duration in
        // updates: -50 on claimed ground gives 2.0 - 0.5 = 1.5 for 50 updates.
        hero().SetSpeedMode(c.mode);
        EXPECT_EQ(hero().SpeedX, c.during);
        // 49 updates leave the spell on its last one and the single Step after them ends it, so a
        // duration off by one either way fails.
        Step(49);
        EXPECT_EQ(hero().SpeedX, c.during);
        Step();
        EXPECT_EQ(hero().SpeedTimer, 0);
        EXPECT_EQ(hero().SpeedX, c.after);
    }
}

TEST_F(HeroTest, EngineSamplesComeFasterOnOpenGroundAndWithSpeed) {
    struct Case {
        bool laying;
        int32_t mode;
        int32_t interval;
    } cases[] = {{false, 0, 10}, {false, 1000, 8}, {false, -1000, 12},
                 {true, 0, 7},   {true, 1000, 5},  {true, -1000, 9}};
    for (const Case& c : cases) {
        world.FillInner(CellClaimed);
        if (c.laying) world.SetRect(3, 3, 84, 62, CellOpen);
        g().Track.Clear(g());
        world.ReleaseKeys();
        world.PlaceHero(2, 30, 1);
        hero().LayingTrack = false;
        hero().EngineCounter = 0;
        world.Hold(DIK_RIGHT);
        ASSERT_TRUE(StepToCell(4, 30));
        if (c.laying) world.ReleaseKeys();
        // A spell of 1000 updates far outlasts the 40 counted here. Mode 0 is set explicitly too,
        // so that the plain open-ground case does not depend on the slow spell of the case before
        // it.
        hero().SetSpeedMode(c.mode);
        world.audio.plays.clear();
        std::vector<int32_t> at;
        for (int32_t i = 0, n = 0; i < 40; ++i) {
            Step();
            const int32_t now = world.PlayedAny(kSoundEngine1, kSoundEngine1 + 7);
            if (now > n) at.push_back(i);
            n = now;
        }
        ASSERT_GE(at.size(), 3u);
        // The engine counter was already running when counting began, so the wait before the first
        // sound says nothing about the interval. Even at 12 updates apart, 40 updates hold the
        // three sounds needed.
        EXPECT_EQ(at[2] - at[1], c.interval) << (c.laying ? "laying" : "claimed") << " mode " << c.mode;
        // Engine 1 to 4 on claimed ground, 5 to 8 while laying track.
        const int32_t first = c.laying ? kSoundEngine1 + 4 : kSoundEngine1;
        EXPECT_EQ(world.PlayedAny(first, first + 3), int32_t(at.size()));
    }
}

}  // namespace
}  // namespace quillane::testing
