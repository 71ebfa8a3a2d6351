// Effects: lifetimes, motion, the glow that follows the train, reveal timing, drawing order, and the
// fireworks' bursts and bounces.
#include <gtest/gtest.h>

#include <numbers>
#include <set>

#include "fixture.h"
#include "presentation/blend.h"
#include "presentation/effects.h"
#include "shell/state_json.h"

namespace quillane::test {
namespace {

// Steps the effect list one update at a time over a started presentation, and tests the fireworks'
// particles apart from it. The fixture's tests put effects in through AddEffect or QueueReveal,
// advance them with Update, which hands over the train's current box, and read the outcome from
// the list or from pixels of FDDSBack. New effects go to the front of the list, which decides both
// the drawing order and the order of the state dump. Several tests keep the reference AddEffect
// returns across updates, so an effect must stay at its address while it lives. The fireworks
// tests replay the random sequence or set particles by hand.
class EffectsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteArtwork();
        StartPresentation(t.game);
    }
    // One update of the effects with the train where the game's train stands.
    void Update() {
        const THero& hero = t.game.Hero;
        UpdateEffects(t.game, t.game, TrainBox{hero.X, hero.Y, hero.Width, hero.Height});
    }
    int32_t Count() const {
        return static_cast<int32_t>(std::distance(t.game.Effects.begin(), t.game.Effects.end()));
    }

    ScratchFolder folder;
    TestGame t;
};

TEST_F(EffectsTest, EachKindLivesItsFramesTimesItsDelay) {
    // Indexed by kind. The update that removes the effect is counted too: kind 0 shows its frames
    // for 18 updates and is gone after the 19th.
    const int32_t lifetimes[6] = {19, 25, 49, 46, 46, 121};
    for (EffectKind kind = 0; kind <= 5; ++kind) {
        SCOPED_TRACE(static_cast<int>(kind));
        ClearEffects(t.game);
        AddEffect(t.game, kind, 100, 100, 0.0f);
        int32_t updates = 0;
        // The cap ends the loop should an effect fail to expire; the longest lifetime here is 121.
        while (Count() > 0 && updates < 1000) {
            Update();
            ++updates;
        }
        EXPECT_EQ(updates, lifetimes[kind]);
    }
}

TEST_F(EffectsTest, ASparkUpdatedBeforeItsFirstDrawShowsFramesOneToSix) {
    const TEffect& e = AddEffect(t.game, kEffectSimple, 10, 10, 0.0f);
    std::set<int32_t> seen;
    // Six frames in 18 updates make three updates a frame. Frame 0 is missing from the set because
    // the first update has already moved on to frame 1.
    for (int i = 0; i < 18; ++i) {
        Update();
        seen.insert(e.Frame);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3, 4, 5, 6}));
    Update();
    EXPECT_EQ(Count(), 0);
}

TEST_F(EffectsTest, SmokeDriftsAThirdOfAPixelPerUpdate) {
    const TEffect& right = AddEffect(t.game, kEffectSmoke, 100, 200, 0.0f);
    // The angle is in radians and grows from right towards down, so a quarter turn moves Y.
    const TEffect& down = AddEffect(t.game, kEffectSmoke, 300, 50, std::numbers::pi_v<float> / 2);
    int32_t moves = 0, last = right.X;
    for (int i = 0; i < 10; ++i) {
        Update();
        EXPECT_LE(right.X - last, 1);
        moves += right.X != last;
        last = right.X;
        EXPECT_EQ(right.Y, 200);
        // The cosine of pi / 2 as a float is tiny but not zero, and that drift must not shift X by
        // a pixel.
        EXPECT_EQ(down.X, 300);
    }
    // Ten thirds are 3.33, of which three whole pixels show: 100 becomes 103, in three moves of
    // one.
    EXPECT_EQ(right.X, 103);
    EXPECT_EQ(moves, 3);
    EXPECT_EQ(down.Y, 53);
}

// (Width - train width) div 2 truncates toward zero: a 9-pixel glow over a 16-pixel train sits 3 + 9
// pixels up and left of it, not 4 + 9.
TEST_F(EffectsTest, TheGlowKeepsItsOffsetFromTheMovingTrain) {
    ASSERT_EQ(t.game.SpriteBitmaps[26].FrameWidth, 9);
    t.game.Hero.X = 100;
    t.game.Hero.Y = 200;
    t.game.Hero.Width = 16;
    t.game.Hero.Height = 16;
    // Added at 0, 0 on purpose: the position has to come from the train at each update, not from
    // where the effect was placed.
    const TEffect& glow = AddEffect(t.game, kEffectHeroBright, 0, 0, 0.0f);
    const int32_t dy = (glow.Height - 16) / 2 - 9;
    for (int i = 0; i < 5; ++i) {
        // The train moves before the update and the glow must already match its new place, with no
        // lag of one update.
        t.game.Hero.X += 3;
        t.game.Hero.Y -= 1;
        Update();
        // (9 - 16) / 2 is -3, and 9 more makes -12.
        EXPECT_EQ(glow.X, t.game.Hero.X - 12);
        EXPECT_EQ(glow.Y, t.game.Hero.Y + dy);
    }
}

TEST_F(EffectsTest, RevealsStartWhenDueAndAClearDropsThosePending) {
    ClearRevealQueue(t.game);
    QueueReveal(t.game, t.game, 8, 16, 1);
    QueueReveal(t.game, t.game, 24, 32, 40);
    Update();
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(t.game.Effects.front().Kind, kEffectReveal);
    EXPECT_EQ(t.game.Effects.front().X, 8);
    // With the update above this makes 39, one short of the second reveal's delay.
    for (int i = 2; i < 40; ++i) Update();
    EXPECT_EQ(Count(), 1);
    // The first reveal has started but still counts: the queue empties as a whole once the last
    // one has started, as the 0 below shows.
    EXPECT_EQ(t.game.RevealCount, 2);
    Update();
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(t.game.Effects.front().Y, 32);
    EXPECT_EQ(t.game.RevealCount, 0);

    // A second capture within the first's delays loses the sparkles still pending.
    ClearEffects(t.game);
    ClearRevealQueue(t.game);
    QueueReveal(t.game, t.game, 0, 0, 30);
    // Ten of the 30 updates pass, then the clear. The 40 that follow run well past the moment the
    // reveal was due.
    for (int i = 0; i < 10; ++i) Update();
    ClearRevealQueue(t.game);
    for (int i = 0; i < 40; ++i) Update();
    EXPECT_EQ(Count(), 0);
}

TEST_F(EffectsTest, AFullRevealQueueTakesNoMore) {
    ClearRevealQueue(t.game);
    // The index serves as X, so the tests below can tell which entries were taken.
    for (int32_t i = 0; i < kRevealQueueSize + 5; ++i) QueueReveal(t.game, t.game, i, 0, 1);
    EXPECT_EQ(t.game.RevealCount, kRevealQueueSize);
    Update();
    EXPECT_EQ(Count(), kRevealQueueSize);
    // The newest effect is the last entry that fitted, so the five extra ones were dropped and did
    // not overwrite earlier ones.
    EXPECT_EQ(t.game.Effects.front().X, kRevealQueueSize - 1);
}

// Drawn from the head (newest) on, so the older effect lies on top.
TEST_F(EffectsTest, OlderEffectsAreDrawnOverNewerOnes) {
    AddEffect(t.game, kEffectBurstBullet, 40, 40, 0.0f);
    AddEffect(t.game, kEffectSimple, 40, 40, 0.0f);
    t.game.FDDSBack->Fill(nullptr, 0);
    DrawEffects(t.game);
    // Effect coordinates count from the field's origin at 56, 44, so 40, 40 lands at 96, 84. Both
    // pixels checked lie off the magenta diagonals ((x + y) % 4 is 1 and 3), so the older effect
    // really covers them.
    EXPECT_EQ(t.game.FDDSBack->Pixel(96 + 1, 84), To565(SpritePixel(25, 1, 0)));
    EXPECT_EQ(t.game.FDDSBack->Pixel(96 + 2, 84 + 1), To565(SpritePixel(25, 2, 1)));
}

// Every frame of every kind, drawn: the pixels right of the last whole frame never show, and the glow is
// blended from the first row at opacity 200.
TEST_F(EffectsTest, FramesNeverShowLeftoverPixelsAndTheGlowIsBlended) {
    const uint16_t leftover = To565(kLeftover);
    for (EffectKind kind = 0; kind <= 5; ++kind) {
        ClearEffects(t.game);
        TEffect& e = AddEffect(t.game, kind, 300, 200, 0.0f);
        for (int32_t f = 0; f < e.FrameCount; ++f) {
            // Set directly, without updates, so that the last frame is reached too; it borders on
            // the leftover pixels.
            e.Frame = f;
            t.game.FDDSBack->Fill(nullptr, 0x0841);
            DrawEffects(t.game);
            for (int32_t y = 240; y < 260; ++y)
                for (int32_t x = 350; x < 380; ++x) ASSERT_NE(t.game.FDDSBack->Pixel(x, y), leftover);
        }
    }
    ClearEffects(t.game);
    TEffect& glow = AddEffect(t.game, kEffectHeroBright, 300, 200, 0.0f);
    glow.Frame = 3;
    t.game.FDDSBack->Fill(nullptr, 0x0841);
    DrawEffects(t.game);
    // Frame 3 of a glow 9 pixels wide starts at column 27, so this is column 29. 29 % 4 is 1, not
    // magenta, and the next assertion guards that: a keyed pixel would show no blend at all.
    const int32_t fx = 3 * glow.Width + 2;
    ASSERT_NE(To565(SpritePixel(27, fx, 0)), kSpriteKey);
    EXPECT_EQ(t.game.FDDSBack->Pixel(358, 244),
              platform::BlendPixel(To565(SpritePixel(27, fx, 0)), 0x0841, 200, {}));
}

TEST_F(EffectsTest, TheStateDumpListsLiveEffectsNewestFirst) {
    t.game.PictureNumber = 4;
    // Due long after the single update below, so the dump still finds one reveal pending.
    QueueReveal(t.game, t.game, 1, 2, 50);
    AddEffect(t.game, kEffectBurstTrack, 11, 22, 0.0f);
    AddEffect(t.game, kEffectSmoke, 33, 44, 0.0f);
    Update();
    const std::string json = GameStateJson(t.game);
    EXPECT_NE(json.find("\"PictureNumber\": 4"), std::string::npos);
    EXPECT_NE(json.find("\"RevealCount\": 1"), std::string::npos);
    const size_t smoke = json.find("\"Kind\": 1"), burst = json.find("\"Kind\": 4");
    ASSERT_NE(smoke, std::string::npos);
    ASSERT_NE(burst, std::string::npos);
    EXPECT_LT(smoke, burst);
    // Searching from the burst's Kind onwards skips the smoke's entry, which comes first.
    EXPECT_NE(json.find("\"X\": 11", burst), std::string::npos);
    EXPECT_NE(json.find("\"Frame\": 1", burst), std::string::npos);
}

TEST(Fireworks, ABurstAtTheFieldCornerStartsAtTheFieldOriginDrawingInOrder) {
    TestGame t;
    t.game.rng.Seed(1234);
    EXPECT_TRUE(FireworksDue(t.game.Fireworks));
    FireworksBurstAt(t.game.Fireworks, t.game.rng, 0, 0);
    // A second generator with the same seed replays the draws: the timer once, then life, angle
    // and speed for each particle. Any change of that order breaks the match.
    RandomGenerator expected;
    expected.Seed(1234);
    const TParticleSystem& fw = t.game.Fireworks;
    EXPECT_EQ(fw.BurstTimer, 28 + expected.Next(22));
    EXPECT_EQ(fw.LastIndex, 100);
    // LastIndex is inclusive, so a burst fills 101 particles and number 101 stays untouched.
    for (int32_t i = 0; i <= 100; ++i) {
        const TParticle& p = fw.Particles[i];
        EXPECT_EQ(p.X, 56.0f);
        EXPECT_EQ(p.Y, 44.0f);
        EXPECT_EQ(p.Life, expected.Next(200));
        EXPECT_EQ(p.Angle, expected.Next(360));
        const float r = static_cast<float>(expected.Next(10) - 5);
        EXPECT_EQ(p.SpeedX, SinTable()[p.Angle] * r);
        EXPECT_EQ(p.SpeedY, CosTable()[p.Angle] * r);
    }
    EXPECT_FALSE(FireworksDue(t.game.Fireworks));
    EXPECT_EQ(fw.Particles[101].Life, 0);
}

TEST(Fireworks, ParticlesBounceOffTheEdgesAndFall) {
    TParticleSystem fw;
    fw.LastIndex = 3;
    // Fields are X, Y, SpeedX, SpeedY, Life and Angle. 790 + 4 reaches the right limit of 794,
    // where the speed turns round and halves.
    fw.Particles[0] = {790, 300, 4, 0, 10, 0};
    fw.Particles[1] = {300, 590, 0, 5, 10, 0};
    fw.Particles[2] = {7, 6, -3, -3, 10, 0};
    fw.Particles[3] = {400, 400, 1, 1, 0, 0};
    fw.Update();
    EXPECT_EQ(fw.Particles[0].X, 794.0f);
    EXPECT_EQ(fw.Particles[0].SpeedX, -2.0f);
    EXPECT_FLOAT_EQ(fw.Particles[0].SpeedY, 0.2f);
    EXPECT_EQ(fw.Particles[1].Y, 594.0f);
    // 590 + 5 is held at 594; the bounce keeps three tenths of the speed, reversed, and gravity
    // then adds 0.2.
    EXPECT_FLOAT_EQ(fw.Particles[1].SpeedY, -1.5f + 0.2f);
    EXPECT_EQ(fw.Particles[2].X, 5.0f);
    EXPECT_EQ(fw.Particles[2].SpeedX, 1.5f);
    EXPECT_EQ(fw.Particles[2].Y, 5.0f);
    // The top edge turns the speed round without loss: -3 becomes 3, plus 0.2. The left edge
    // halves it.
    EXPECT_FLOAT_EQ(fw.Particles[2].SpeedY, 3.2f);
    EXPECT_EQ(fw.Particles[2].Life, 9);
    // A particle without life neither moves nor shows.
    EXPECT_EQ(fw.Particles[3].X, 400.0f);
    EXPECT_EQ(fw.Particles[3].Life, 0);

    platform::Surface back(800, 600);
    back.Fill(nullptr, 0xFFFF);
    // Positions are cut to whole pixels, 100.7 to 100 and 50.2 to 50, and each live particle is a
    // black block of 2 by 2.
    fw.Particles[0] = {100.7f, 50.2f, 0, 0, 5, 0};
    EXPECT_EQ(fw.Draw(back), platform::DD_OK);
    EXPECT_EQ(back.Pixel(100, 50), 0);
    EXPECT_EQ(back.Pixel(101, 51), 0);
    EXPECT_EQ(back.Pixel(102, 50), 0xFFFF);
    EXPECT_EQ(back.Pixel(100, 52), 0xFFFF);
    EXPECT_EQ(back.Pixel(400, 400), 0xFFFF);
    back.MarkLost();
    EXPECT_EQ(fw.Draw(back), platform::DDERR_SURFACELOST);
}

TEST(Fireworks, TablesHoldWholeDegrees) {
    EXPECT_EQ(SinTable()[0], 0.0f);
    EXPECT_EQ(SinTable()[90], 1.0f);
    EXPECT_EQ(CosTable()[180], -1.0f);
    EXPECT_FLOAT_EQ(SinTable()[30], 0.5f);
    // Index 360 must exist, so the table holds both ends of the circle. The value is rounded,
    // hence the tolerance.
    EXPECT_NEAR(CosTable()[360], 1.0f, 1e-7);
}

}  // namespace
}  // namespace quillane::test
