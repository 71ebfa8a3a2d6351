// Bonuses: free places only, the giving up on a full field, at most two Lives a level, the question's
// outcomes, the effects of collecting, spoiling by monsters and the lifetime.
#include "actor_fixture.h"

namespace quillane::testing {
namespace {

class BonusTest : public ::testing::Test {
  protected:
    Game& g() { return world.g(); }
    // Makes slot 0 a bonus ready to collect without going through Spawn, so no random number is
    // drawn and only these four fields are set. A test that needs Alpha or Lifetime sets them
    // itself.
    TBonus& Collectable(uint8_t kind) {
        TBonus& b = g().Bonuses[0];
        b.Kind = kind;
        b.Active = true;
        b.X = 300;
        b.Y = 200;
        return b;
    }
    ActorWorld world;
};

TEST_F(BonusTest, IsPlacedOnlyWhereNothingElseIs) {
    world.FillInner(CellOpen);
    world.PlaceHero(40, 30, 1);
    // The kinds run 1 to 7 and then 1 to 3 again, on a diagonal from (40, 60) to (580, 375).
    for (int32_t i = 0; i < 10; ++i) world.AddMonster(i, 1 + i % 7, 40 + 60 * i, 60 + 35 * i);
    g().Hero.X = 300;
    for (int32_t i = 0; i < 3; ++i) g().Bullets[i].Launch(g(), g(), g().Hero, 0, 100 + 150 * i, 400);
    // Lays 76 cells along row 20 and 40 more down column 50 from row 21, so the track crosses the
    // field both ways.
    for (int32_t x = 5; x <= 80; ++x) g().Track.AddCell(g(), g().Hero.Direction, x, 20);
    for (int32_t y = 21; y <= 60; ++y) g().Track.AddCell(g(), g().Hero.Direction, 50, y);
    // Nine slots take one bonus of each kind, 0 to 8, and the last slot is left for the repeated
    // spawns below.
    for (int32_t i = 0; i < 9; ++i) ASSERT_TRUE(g().Bonuses[i].Spawn(g(), g(), g().rng, uint8_t(i)));
    TBonus& b = g().Bonuses[9];
    for (int32_t round = 0; round < 300; ++round) {
        ASSERT_TRUE(b.Spawn(g(), g(), g().rng, kBonusScore));
        const platform::Rect box = b.GetBounds(0);
        EXPECT_FALSE(RectsOverlap(box, g().Hero.GetBounds(0)));
        for (const TMonster& m : g().Monsters) EXPECT_FALSE(RectsOverlap(box, m.GetBounds(0)));
        for (int32_t i = 0; i < 9; ++i) EXPECT_FALSE(RectsOverlap(box, g().Bonuses[i].GetBounds(0)));
        for (const TBullet& s : g().Bullets) EXPECT_FALSE(RectsOverlap(box, s.GetBounds(0)));
        // Track cells are counted from 1 here, and cell c covers the pixels from 8(c - 1) to 8c:
        // column 50 is 392 to 400.
        for (int32_t i = 1; i <= g().Track.Count; ++i) {
            const TrackCell& c = g().Track.CellAtIndex(i);
            EXPECT_FALSE(RectsOverlap(box, {(c.CellX - 1) * 8, (c.CellY - 1) * 8, c.CellX * 8, c.CellY * 8}));
        }
        const int32_t dx = b.X - g().Hero.X, dy = b.Y - g().Hero.Y;
        // The squared distance saves a root: 2500 is 50 squared, so the corners of bonus and train
        // lie more than 50 pixels apart.
        EXPECT_GT(dx * dx + dy * dy, 2500);
        EXPECT_GE(b.X, 0);
        EXPECT_LE(b.X + b.Width, 688);
        EXPECT_LE(b.Y + b.Height, 512);
        b.Active = false;
    }
}

TEST_F(BonusTest, GivesUpOnAFieldWithNoFreePlace) {
    world.FillInner(CellOpen);
    for (int32_t x = 1; x <= 86; ++x)
        for (int32_t y = 1; y <= 64; ++y) g().Track.AddCell(g(), g().Hero.Direction, x, y);
    // A copy of the generator is moved on by two draws for each permitted try. The states agree at
    // the end only if Spawn used up its tries and drew nothing else, such as a lifetime for a
    // bonus that found no place.
    RandomGenerator expected = g().rng;
    for (int32_t i = 0; i < 2 * kBonusPlaceTries; ++i) expected.Next(600);  // X and Y of every try
    TBonus& b = g().Bonuses[0];
    EXPECT_FALSE(b.Spawn(g(), g(), g().rng, kBonusLife));
    EXPECT_FALSE(b.Active);
    EXPECT_EQ(g().rng.State(), expected.State());
}

TEST_F(BonusTest, ALevelProducesAtMostTwoLives) {
    int32_t lives = 0, questions = 0;
    for (int32_t round = 0; round < 400; ++round) {
        // Emptying the slots each round makes slot 0 the one that SpawnRandomBonus fills.
        for (TBonus& b : g().Bonuses) b.Active = false;
        SpawnRandomBonus(g(), g(), g().rng, g());
        TBonus& b = g().Bonuses[0];
        ASSERT_TRUE(b.Active);
        // A question has to be collected before the count below, because collecting it replaces
        // b.Kind with its outcome. A Life that comes out of a question therefore counts toward the
        // same two as one spawned directly.
        if (b.Kind == kBonusQuestion) {
            ++questions;
            CollectBonus(g(), g(), g(), g(), g().rng, g(), g(), g(), b);
        }
        lives += b.Kind == kBonusLife;
    }
    EXPECT_EQ(lives, 2);
    EXPECT_EQ(g().LifeBonusCount, 2);
    EXPECT_GT(questions, 0);
}

TEST_F(BonusTest, SpawningTakesTheFirstIdleSlotAndNothingWhenAllAreBusy) {
    g().Bonuses[0].Active = true;
    SpawnRandomBonus(g(), g(), g().rng, g());
    EXPECT_TRUE(g().Bonuses[1].Active);
    for (TBonus& b : g().Bonuses) b.Active = true;
    // With every slot busy the call must end before its first draw, so a full pool does not shift
    // the random numbers that follow.
    const uint32_t state = g().rng.State();
    SpawnRandomBonus(g(), g(), g().rng, g());
    EXPECT_EQ(g().rng.State(), state);
}

TEST_F(BonusTest, AQuestionNeverGivesDeathAnotherQuestionOrAThirdLife) {
    int32_t life_results = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        g().rng.Seed(seed);
        // Cycles through 0, 1 and 2 Lives already produced, a hundred seeds each, so outcomes are
        // tested both below the limit and at it.
        g().LifeBonusCount = seed % 3;
        const int32_t lives = g().LifeBonusCount;
        TBonus& b = Collectable(kBonusQuestion);
        CollectBonus(g(), g(), g(), g(), g().rng, g(), g(), g(), b);
        EXPECT_NE(b.Kind, kBonusQuestion);
        EXPECT_NE(b.Kind, kBonusDeath);
        if (lives >= 2) {
            EXPECT_NE(b.Kind, kBonusLife);
        }
        EXPECT_EQ(g().LifeBonusCount, lives + (b.Kind == kBonusLife));
        EXPECT_FALSE(b.Active);
        life_results += b.Kind == kBonusLife;
    }
    EXPECT_GT(life_results, 0);
    EXPECT_EQ(g().Lives, 3 + life_results);
    EXPECT_FALSE(g().Hero.Dying());
}

TEST_F(BonusTest, ADeathFromAQuestionBecomesFasterMonsters) {
    // A seed whose first draw of 0..8 other than the question is the Death.
    uint32_t seed = 1;
    // The probe repeats the draws expected of a question, skipping the question itself, until it
    // finds a seed whose first other result is the Death.
    for (;; ++seed) {
        RandomGenerator probe;
        probe.Seed(seed);
        int32_t k = 0;
        do k = probe.Next(9);
        while (k == kBonusQuestion);
        if (k == kBonusDeath) break;
    }
    world.FillInner(CellOpen);
    TMonster& m = world.AddMonster(0, 4, 300, 300);
    // Seeded only now, because AddMonster hands the same generator to Init; seeding earlier could
    // leave the question with a different draw.
    g().rng.Seed(seed);
    TBonus& b = Collectable(kBonusQuestion);
    CollectBonus(g(), g(), g(), g(), g().rng, g(), g(), g(), b);
    EXPECT_EQ(b.Kind, kBonusFastMonsters);
    EXPECT_EQ(m.Speed, 2.6f);
    EXPECT_EQ(g().Lives, 3);
    EXPECT_EQ(g().ScoreTexts[0].Text, "70");
    // The question's own sound is heard, not that of the kind it turned into.
    EXPECT_EQ(world.Played(kSoundQuestion), 1);
    EXPECT_EQ(world.Played(kSoundFastMonsters), 0);
}

TEST_F(BonusTest, CollectingAppliesTheKindAndShowsItsNumber) {
    struct Case {
        uint8_t kind;
        int32_t score, lives, ammo;
        const char* text;
    } cases[] = {{kBonusScore, 500, 3, 1, "500"}, {kBonusLife, 0, 4, 1, "50"},
                 {kBonusFastHero, 0, 3, 1, "50"}, {kBonusBullet, 0, 3, 2, "30"},
                 {kBonusDeath, 0, 2, 1, "10"},    {kBonusFreezing, 0, 3, 1, "40"}};
    // Each case gets a fresh world, so the expected totals start from no score, 3 lives and 1
    // ammo. The number shown is not always added to the score: a Life shows 50 while Score stays
    // 0.
    for (const Case& c : cases) {
        ActorWorld w;
        Game& g = w.g();
        w.FillInner(CellOpen);
        TMonster& m = w.AddMonster(0, 1, 500, 400);
        m.Kill(g);  // dying monsters are frozen all the same
        TBonus& b = g.Bonuses[3];
        b.Kind = c.kind;
        b.Active = true;
        b.X = 100;
        b.Y = 120;
        CollectBonus(g, g, g, g, g.rng, g, g, g, b);
        EXPECT_EQ(g.Score, c.score) << int(c.kind);
        EXPECT_EQ(g.Lives, c.lives) << int(c.kind);
        EXPECT_EQ(g.Ammo, c.ammo) << int(c.kind);
        EXPECT_EQ(g.ScoreTexts[0].Text, c.text);
        // The bonus at (100, 120) has its text at (156, 164). The shift of 56 and 44 equals the
        // margins around a 688 x 512 field centred on an 800 x 600 screen.
        EXPECT_EQ(g.ScoreTexts[0].X, 156);
        EXPECT_EQ(g.ScoreTexts[0].Y, 164);
        // Sounds are numbered in the order of the kinds, so a new kind needs its sound at the
        // matching place after kSoundScore.
        EXPECT_EQ(w.Played(kSoundScore + c.kind), 1);
        EXPECT_EQ(m.FreezeTimer, c.kind == kBonusFreezing ? 200 : 0);
        EXPECT_FALSE(b.Active);
    }
}

TEST_F(BonusTest, DeathCostsNothingWhileTheTrainIsProtected) {
    g().Hero.Invulnerable = 60;
    CollectBonus(g(), g(), g(), g(), g().rng, g(), g(), g(), Collectable(kBonusDeath));
    EXPECT_EQ(g().Lives, 3);
    EXPECT_FALSE(g().Hero.Dying());
}

TEST_F(BonusTest, SlowAffectsEveryoneAndALaterFastHeroWins) {
    world.FillInner(CellOpen);
    TMonster& m = world.AddMonster(0, 1, 300, 300);
    g().Hero.SpeedX = 2;
    CollectBonus(g(), g(), g(), g(), g().rng, g(), g(), g(), Collectable(kBonusSlow));
    EXPECT_EQ(g().Hero.SpeedX, 1.5f);
    // The sign of the timer tells the direction, negative for slowed and positive for sped up, and
    // its size is the time left.
    EXPECT_EQ(g().Hero.SpeedTimer, -200);
    EXPECT_EQ(m.Speed, 1.4f);
    CollectBonus(g(), g(), g(), g(), g().rng, g(), g(), g(), Collectable(kBonusFastHero));
    // The new speed is 2 + 0.5, not the slowed 1.5 + 0.5: the later bonus replaces the slowing
    // instead of adding to it. The monsters keep theirs.
    EXPECT_EQ(g().Hero.SpeedX, 2.5f);
    EXPECT_EQ(g().Hero.SpeedTimer, 200);
    EXPECT_EQ(m.SpeedTimer, -200);
}

TEST_F(BonusTest, ASpoiledBonusFadesAndTurnsTheMonsterBack) {
    TMonster& firebug = world.AddMonster(0, 1, 300, 300);
    TMonster& runner = world.AddMonster(1, 7, 80, 80);
    // Kept before the call, since SpoilBonus changes the monster's speeds in place.
    const float bx = firebug.SpeedX, by = firebug.SpeedY;
    TBonus& b = Collectable(kBonusScore);
    SpoilBonus(g(), b, firebug);
    EXPECT_TRUE(b.Fading);
    EXPECT_EQ(firebug.SpeedX, -bx);
    EXPECT_EQ(firebug.SpeedY, -by);
    EXPECT_EQ(world.Played(kSoundCrashBonus), 1);
    SpoilBonus(g(), b, runner);
    EXPECT_EQ(runner.SpeedY, 0.8f);
    int32_t updates = 0;
    b.Alpha = 255;
    // Long enough that the fade, not the lifetime, ends the bonus. The 64 updates fit a loss of 4
    // a step: 63 steps leave 255 - 252 = 3, and one more uses that up.
    b.Lifetime = 1000;
    while (b.Active && updates < 200) {
        b.Update();
        ++updates;
    }
    EXPECT_EQ(updates, 64);
}

TEST_F(BonusTest, ABonusVanishesAfterItsLifetime) {
    world.FillInner(CellOpen);
    TBonus& b = g().Bonuses[0];
    ASSERT_TRUE(b.Spawn(g(), g(), g().rng, kBonusBullet));
    const int32_t lifetime = b.Lifetime;
    EXPECT_GE(lifetime, 800);
    EXPECT_LE(lifetime, 999);
    // Runs one update short of the lifetime: for 800, the bonus is still there after 799 and gone
    // after the next.
    for (int32_t i = 1; i < lifetime; ++i) b.Update();
    EXPECT_TRUE(b.Active);
    b.Update();
    EXPECT_FALSE(b.Active);
}

}  // namespace
}  // namespace quillane::testing
