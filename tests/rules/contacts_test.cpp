// Contact tests: who hurts the train on which ground, the box shrink of each test at the edge where
// boxes start to meet, and the cases where dying, protected or overlapping actors behave apart.
#include "rules/contacts.h"
#include "actors/actor_fixture.h"

namespace quillane::testing {
namespace {

// The actors' world with helpers that put sprites at chosen places.
struct ContactWorld {
    Game& g() { return world.g(); }
    // The train standing with its corner at field point (x, y).
    THero& TrainAt(int32_t x, int32_t y) {
        THero& h = g().Hero;
        h.X = x;
        h.Y = y;
        return h;
    }
    TBonus& BonusAt(int32_t slot, uint8_t kind, int32_t x, int32_t y) {
        TBonus& b = g().Bonuses[slot];
        b.SetImage(g(), kind + 1);
        b.Kind = kind;
        b.Active = true;
        b.Fading = false;
        b.Alpha = 255;
        b.X = x;
        b.Y = y;
        return b;
    }
    TBullet& BulletAt(int32_t slot, uint8_t owner, int32_t x, int32_t y) {
        TBullet& b = g().Bullets[slot];
        b.SetImage(g(), owner == 1 ? kHeroBulletImage : kMonsterBulletImage);
        b.Owner = owner;
        b.Active = true;
        b.X = x;
        b.Y = y;
        return b;
    }
    ActorWorld world;
};

class ContactTest : public ::testing::Test, public ContactWorld {};

TEST_F(ContactTest, KindAndGroundDecideWhoHurtsTheTrain) {
    // Deadly while laying track: 1, 3, 4, 5, 6, 7; on claimed ground: 2, 6, 7.
    const bool deadly_laying[8] = {false, true, false, true, true, true, true, true};
    const bool deadly_claimed[8] = {false, false, true, false, false, false, true, true};
    for (int32_t kind = 1; kind <= 7; ++kind) {
        for (bool laying : {false, true}) {
            ActorWorld w;
            Game& game = w.g();
            game.Hero.X = 300;
            game.Hero.Y = 200;
            game.Hero.LayingTrack = laying;
            w.AddMonster(4, kind, 300, 200);
            CheckHeroMonsters(game, game, game, game, game);
            const bool expected = laying ? deadly_laying[kind] : deadly_claimed[kind];
            EXPECT_EQ(game.Hero.Dying(), expected) << "kind " << kind << (laying ? " laying" : " claimed");
            EXPECT_EQ(game.Lives, expected ? 2 : 3);
        }
    }
}

// Sprites of three sizes, so that every shrink percentage of every test, and their order, gives its own
// box edges: the train 40 wide (5 % = 2, 10 % = 4 pixels), monsters 60 (10 % = 6, 15 % = 9), bonuses 40
// (5 % = 2, 15 % = 6) and bullets 30 (5 % = 2, 15 % = 4).
struct SizedWorld : ContactWorld {
    SizedWorld() {
        world.SetSprite(kHeroImage, {40, 40, 4, 4, 5});
        world.SetSprite(13, {60, 60, 4, 1, 5});
        world.SetSprite(kBonusScore + 1, {40, 40, 4, 1, 5});
        world.SetSprite(kHeroBulletImage, {30, 30, 4, 4, 5});
        world.SetSprite(kMonsterBulletImage, {30, 30, 4, 1, 5});
        g().Hero.SetImage(g(), kHeroImage);
    }
};

// For each test: the second sprite placed `touch` pixels right of the first, where the shrunken boxes
// share only an edge; one pixel closer they overlap.
TEST(ContactBoxes, EachTestShrinksItsBoxesByItsOwnPercentages) {
    struct Case {
        const char* name;
        int32_t touch;
        void (*place)(ContactWorld&, int32_t dx);
        bool (*met)(ContactWorld&);
    };
    const Case cases[] = {
        // train 10 % (right edge at 36), monster 10 % (left edge at 6)
        {"train and monster", 30,
         [](ContactWorld& c, int32_t dx) {
             c.TrainAt(300, 200).LayingTrack = true;
             c.world.AddMonster(0, 1, 300 + dx, 200);
             CheckHeroMonsters(c.g(), c.g(), c.g(), c.g(), c.g());
         },
         [](ContactWorld& c) { return c.g().Hero.Dying(); }},
        // train 5 % (38), bonus 5 % (2)
        {"train and bonus", 36,
         [](ContactWorld& c, int32_t dx) {
             c.TrainAt(300, 200);
             c.BonusAt(0, kBonusScore, 300 + dx, 200);
             CollectBonuses(c.g(), c.g(), c.g(), c.g(), c.g().rng, c.g(), c.g(), c.g());
         },
         [](ContactWorld& c) { return !c.g().Bonuses[0].Active; }},
        // monster 10 % (54), bonus 15 % (6)
        {"monster and bonus", 48,
         [](ContactWorld& c, int32_t dx) {
             c.TrainAt(0, 0);
             c.world.AddMonster(0, 1, 300, 200);
             c.BonusAt(0, kBonusScore, 300 + dx, 200);
             CheckMonsterBonuses(c.g(), c.g());
         },
         [](ContactWorld& c) { return c.g().Bonuses[0].Fading; }},
        // monster 15 % (51), train bullet 15 % (4)
        {"train bullet and monster", 47,
         [](ContactWorld& c, int32_t dx) {
             c.world.AddMonster(0, 1, 300, 200);
             c.BulletAt(0, 1, 300 + dx, 200);
             CheckHeroBullets(c.g(), c.g());
         },
         [](ContactWorld& c) { return c.g().Monsters[0].Dying; }},
        // train 5 % (38), monster bullet 5 % (2)
        {"monster bullet and train", 36,
         [](ContactWorld& c, int32_t dx) {
             c.TrainAt(300, 200);
             c.BulletAt(0, 0, 300 + dx, 200);
             CheckMonsterBullets(c.g(), c.g(), c.g(), c.g(), c.g());
         },
         [](ContactWorld& c) { return c.g().Hero.Dying(); }},
    };
    for (const Case& test : cases) {
        for (int32_t dx : {test.touch, test.touch - 1}) {
            SizedWorld fresh;
            test.place(fresh, dx);
            EXPECT_EQ(test.met(fresh), dx < test.touch) << test.name << " at " << dx;
        }
    }
}

TEST_F(ContactTest, ADyingMonsterSparesTheTrainButStillSpoilsABonus) {
    TrainAt(300, 200).LayingTrack = true;
    TMonster& m = world.AddMonster(0, 1, 300, 200);
    m.Kill(g());
    BonusAt(0, kBonusLife, 305, 205);
    CheckHeroMonsters(g(), g(), g(), g(), g());
    EXPECT_FALSE(g().Hero.Dying());
    CheckMonsterBonuses(g(), g());
    EXPECT_TRUE(g().Bonuses[0].Fading);
}

TEST_F(ContactTest, TheGhostPassesOverBonusesAndAFadingBonusIsSpoiledOnce) {
    world.AddMonster(0, 6, 300, 200);
    TMonster& first = world.AddMonster(1, 1, 300, 200);
    TMonster& second = world.AddMonster(2, 1, 300, 200);
    const float first_x = first.SpeedX;
    const float second_x = second.SpeedX;
    BonusAt(0, kBonusLife, 304, 204);
    const float ghost_speed = g().Monsters[0].SpeedX;
    CheckMonsterBonuses(g(), g());
    EXPECT_TRUE(g().Bonuses[0].Fading);
    EXPECT_EQ(g().Monsters[0].SpeedX, ghost_speed);
    EXPECT_EQ(first.SpeedX, -first_x) << "the first monster turns back";
    EXPECT_EQ(second.SpeedX, second_x) << "the bonus already fades for the second";
    EXPECT_EQ(world.Played(kSoundCrashBonus), 1);
}

TEST_F(ContactTest, OneTrainBulletKillsEveryMonsterItOverlaps) {
    world.AddMonster(0, 1, 300, 200);
    world.AddMonster(5, 4, 304, 196);
    world.AddMonster(6, 1, 400, 200);  // elsewhere
    BulletAt(1, 1, 310, 205);
    CheckHeroBullets(g(), g());
    EXPECT_TRUE(g().Monsters[0].Dying);
    EXPECT_TRUE(g().Monsters[5].Dying);
    EXPECT_FALSE(g().Monsters[6].Dying);
    EXPECT_FALSE(g().Bullets[1].Active);
}

TEST_F(ContactTest, AMonsterBulletOnAProtectedTrainIsSpentWithoutALife) {
    TrainAt(300, 200).Invulnerable = 50;
    BulletAt(2, 0, 305, 205);
    BulletAt(0, 1, 305, 205);  // the train's own bullet passes
    CheckMonsterBullets(g(), g(), g(), g(), g());
    EXPECT_FALSE(g().Bullets[2].Active);
    EXPECT_TRUE(g().Bullets[0].Active);
    EXPECT_EQ(world.Played(kSoundBulletDestroy), 1);
    EXPECT_EQ(g().Lives, 3);
    EXPECT_FALSE(g().Hero.Dying());
}

}  // namespace
}  // namespace quillane::testing
