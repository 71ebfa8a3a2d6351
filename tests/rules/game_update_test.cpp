// The frame of a running game: the win seen in the frame after the capture, the delays of the
// level-won phase, what a held play keeps still, the panel's score and the message line.
#include "input/key_codes.h"
#include "presentation/messages.h"
#include "rules_fixture.h"

namespace quillane::testing {
namespace {

// Runs the game frame by frame and checks what one update may change: a capture, the win found a
// frame later, the delay before the next level, and a pause. Counters that should tick or stand
// still are read before a frame and compared after it, so the order of the calls is part of the
// check. This helper compares the field with the level's picture and stops at the first
// difference, which tells a won field from one with ground left. The message line is tested on a
// game of its own, by calling its fade directly.
bool FieldShowsWholePicture(const Game& g) {
    for (int32_t y = 0; y < 512; ++y)
        for (int32_t x = 0; x < 688; ++x)
            if (g.FDDSField->Pixel(x, y) != g.FDDSPicture->Pixel(x, y)) return false;
    return true;
}

TEST_F(RulesTest, AWinningCaptureEndsItsFrameOfPlayAndTheWinShowsInTheNext) {
    StartPlaying();
    Frames(2);  // the monster's first moves give it its cell
    TMonster& monster = g.Monsters[0];
    ASSERT_TRUE(monster.Active);
    monster.FreezeTimer = 100000;          // it stays where it is and keeps the right half open
    g.ClaimedCount = g.TargetCount - 100;  // so the cut down the middle wins
    int32_t freeze = monster.FreezeTimer;
    int frames = 0;
    // freeze is read before each frame, so after the loop it holds the timer as it was going into
    // the winning frame. The limit of 400 ends the loop if the cut never closes.
    while (g.ClaimedCount < g.TargetCount && frames < 400) {
        freeze = monster.FreezeTimer;
        Frame({DIK_DOWN});
        ++frames;
    }
    ASSERT_GE(g.ClaimedCount, g.TargetCount) << "the cut down column 43 closed";
    EXPECT_FALSE(g.LevelComplete);
    EXPECT_EQ(monster.FreezeTimer, freeze - 1) << "the rest of the step of play ran after the capture";
    EXPECT_FALSE(FieldShowsWholePicture(g)) << "the monster's half is still ground";
    const float train_y = g.Hero.PosY;

    Frame({DIK_DOWN});
    EXPECT_TRUE(g.LevelComplete);
    EXPECT_EQ(g.PhaseTimer, 60);
    EXPECT_EQ(g.CompleteAlpha, 255);
    EXPECT_EQ(g.MessageIndex, 14);
    EXPECT_TRUE(FieldShowsWholePicture(g)) << "the whole picture at once";
    EXPECT_EQ(g.Hero.PosY, train_y) << "no play in the frame that finds the win";
    // The same value as after the capture, so the monster's step did not run in this frame either.
    EXPECT_EQ(monster.FreezeTimer, freeze - 1);
}

TEST_F(RulesTest, TheLevelWonPhaseWaitsItsDelayAndTheLastLevelEndsTheGame) {
    // Level 50 is the last and has the longer delay; at level 51 a met target changes nothing.
    const struct {
        int32_t level;
        bool won;
        int32_t delay;
        bool game_complete;
    } cases[] = {{1, true, 60, false}, {49, true, 60, false}, {50, true, 100, true}, {51, false, 0, false}};
    for (const auto& c : cases) {
        for (bool key_held_throughout : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "level " << c.level << (key_held_throughout ? " held" : ""));
            StartPlaying();
            g.CurrentLevel = c.level;
            g.Score = 4321;
            g.ClaimedCount = g.TargetCount + 100;
            Frame();
            ASSERT_EQ(g.LevelComplete, c.won);
            if (!c.won) continue;
            EXPECT_EQ(g.GameComplete, c.game_complete);
            EXPECT_EQ(g.PhaseTimer, c.delay);
            if (key_held_throughout) {
                // The winning frame sets the timer and each later one takes 1 off: with a delay of
                // 60, 59 frames leave 1, and the next reaches 0 and accepts the key. Space has
                // been down since the delay began, so a held key is enough.
                Frames(c.delay - 1, {DIK_SPACE});
                EXPECT_TRUE(g.LevelComplete);
                EXPECT_EQ(g.GameMode, 1);
                Frame({DIK_SPACE});  // the first frame in which the timer is 0
            } else {
                Frames(c.delay);
                EXPECT_EQ(g.CompleteAlpha, 255) << "the texts stay whole through the delay";
                // With the timer at 0 the texts fade by 10 a frame, and a key is accepted while
                // they are still visible.
                Frame();
                EXPECT_EQ(g.CompleteAlpha, 245);
                EXPECT_TRUE(g.LevelComplete);
                Frame({DIK_SPACE});
            }
            if (c.game_complete) {
                EXPECT_EQ(g.GameMode, 0);
                EXPECT_EQ(g.MenuScreen, 2) << "the hall of fame";
                // NewEntryRank counts from 1, the table from 0.
                EXPECT_EQ(g.HighScores[g.NewEntryRank - 1].Score, 4321);
                EXPECT_EQ(g.CurrentMusic, 0);
            } else {
                EXPECT_EQ(g.GameMode, 1);
                EXPECT_EQ(g.CurrentLevel, c.level + 1);
                EXPECT_FALSE(g.LevelComplete);
                EXPECT_TRUE(g.LevelIntro);
            }
        }
    }
}

TEST_F(RulesTest, AHeldPlayCountsTheScoreUpButMovesNothingElse) {
    StartPlaying();
    Frames(5);  // the train's glow and a puff or two are under way
    g.Score = 1234;
    g.Paused = true;
    ShowGameMessage(g, 2);
    // A copy, not a reference, so it keeps the monster as it was before the held frames.
    const TMonster monster = g.Monsters[0];
    const int32_t effects = static_cast<int32_t>(std::distance(g.Effects.begin(), g.Effects.end()));
    const uint32_t draws = g.rng.State();
    // The shown score climbs 50 a frame: 24 frames make 1200, and the 25th adds only the missing
    // 34.
    Frames(24);
    EXPECT_EQ(g.ShownScore, 1200);
    Frame();
    EXPECT_EQ(g.ShownScore, 1234) << "never past the score";
    EXPECT_EQ(g.Monsters[0].PosX, monster.PosX);
    EXPECT_EQ(g.Monsters[0].Frame, monster.Frame);
    EXPECT_EQ(std::distance(g.Effects.begin(), g.Effects.end()), effects);
    EXPECT_EQ(g.rng.State(), draws) << "no bonus draw while held";
    EXPECT_EQ(g.MessageAlpha, 255);
    EXPECT_EQ(g.MessageHold, 120);

    g.ShownScore = 5000;  // above the score: left alone
    Frame();
    EXPECT_EQ(g.ShownScore, 5000);

    // The press ends the pause before the frame's play runs, so the message and the monster
    // already move in this same frame.
    Frame({DIK_P});
    EXPECT_FALSE(g.Paused);
    EXPECT_EQ(g.MessageHold, 119) << "the hold starts once the play moves";
    EXPECT_NE(g.Monsters[0].PosX, monster.PosX);
}

TEST(MessageLine, HoldsFor120UpdatesThenFadesTo3AndStays) {
    TestGame t;
    Game& g = t.game;
    EXPECT_EQ(g.MessageAlpha, 0);
    ShowGameMessage(g, 5);
    EXPECT_EQ(g.MessageIndex, 5);
    for (int i = 0; i < 120; ++i) FadeMessage(g);
    EXPECT_EQ(g.MessageAlpha, 255);
    EXPECT_EQ(g.MessageHold, 0);
    FadeMessage(g);
    EXPECT_EQ(g.MessageAlpha, 252);
    // Each call takes 3 off: 252 - 83 * 3 = 3. One more step would give 0, and the fade stops
    // short of it.
    for (int i = 0; i < 83; ++i) FadeMessage(g);
    EXPECT_EQ(g.MessageAlpha, 3);
    for (int i = 0; i < 50; ++i) FadeMessage(g);
    EXPECT_EQ(g.MessageAlpha, 3) << "never back to 0";
    ShowGameMessage(g, 7);
    EXPECT_EQ(g.MessageAlpha, 255);
    EXPECT_EQ(g.MessageHold, 120);
}

}  // namespace
}  // namespace quillane::testing
