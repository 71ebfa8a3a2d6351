// The flow of a game: a fresh game, the level starts that change the theme or show a password, the
// passwords read back, and the keys of the tutorial, pause, quit question and game over.
#include "actors/hero.h"
#include "audio/sound.h"
#include "input/key_codes.h"
#include "presentation/messages.h"

#include "rules/password.h"
#include "rules_fixture.h"

namespace quillane::testing {
namespace {

// Follows a game through its starts and endings: a new game, the next level, a password resumed,
// and the ways back to the menu. The key tests drive whole frames with chosen keys down, and where
// an action needs a new press, an empty Frame in between releases the key. KeyDelay and PhaseTimer
// hold things back for a number of frames, so frames are counted exactly. Passwords are checked in
// both directions, made from the game's state and read back into it.
TEST_F(RulesTest, AFreshGameStartsAtLevelOneAndTheNextTakesTheOtherTheme) {
    const uint8_t theme = g.MusicTheme;
    // Leftovers of an earlier game, which NewGame has to replace.
    g.Lives = 0;
    g.Ammo = 7;
    g.Score = 999;
    g.GameOver = g.Paused = g.QuitAsked = true;
    g.PictureNumber = 9;
    NewGame(g);
    EXPECT_EQ(g.GameMode, 1);
    EXPECT_EQ(g.CurrentLevel, 1);
    EXPECT_EQ(g.Lives, 3);
    EXPECT_EQ(g.Ammo, 1);
    EXPECT_EQ(g.Score, 0);
    EXPECT_EQ(g.PictureNumber, 1);
    EXPECT_EQ(g.IntroStyle, kIntroCurtain);
    EXPECT_TRUE(g.LevelIntro);
    EXPECT_FALSE(g.GameOver || g.Paused || g.QuitAsked || g.PasswordShown || g.GameComplete);
    EXPECT_TRUE(g.TutorialPending) << "the first game of the run";
    EXPECT_EQ(g.KeyDelay, 20);
    EXPECT_EQ(g.MessageIndex, 14);
    // The theme alternates between 0 and 1. The music number is the theme plus 1, because 0 is
    // what a left game has, with no theme playing.
    EXPECT_EQ(g.MusicTheme, (theme + 1) % 2);
    EXPECT_EQ(g.CurrentMusic, g.MusicTheme + 1);
    int32_t monsters = 0;
    for (const TMonster& m : g.Monsters) monsters += m.Active;
    EXPECT_EQ(monsters, 1);
    EXPECT_GT(g.TargetCount, 0);

    const uint8_t playing = g.CurrentMusic;
    LeaveGame(g);
    EXPECT_EQ(g.GameMode, 0);
    EXPECT_EQ(g.CurrentMusic, 0);
    g.TutorialPending = false;  // closed during the first game
    NewGame(g);
    EXPECT_EQ(g.MessageIndex, 11) << "Welcome, player!";
    EXPECT_NE(g.CurrentMusic, playing) << "two games in a row play different themes";
}

TEST_F(RulesTest, LevelStartsChangeTheThemeEveryFifthLevelAndShowPasswordsEverySixth) {
    // The theme changes at 6, 11 and 16, each one past a multiple of 5, but not at level 1;
    // passwords come at multiples of 6. Level 6 is listed from both themes to show a swap and not
    // a fixed choice.
    const struct {
        int32_t level;
        uint8_t music_before, music_after;
        bool password;
    } cases[] = {{6, 1, 2, true},  {6, 2, 1, true},   {7, 1, 1, false}, {11, 2, 1, false},
                 {12, 1, 1, true}, {16, 1, 2, false}, {48, 2, 2, true}, {1, 2, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        StartPlaying();
        g.PasswordShown = false;
        PlayMusic(g, c.music_before, true);
        // One less, because StartNextLevel raises the level itself; the row for level 1 starts
        // from 0.
        g.CurrentLevel = c.level - 1;
        g.Score = 77;
        g.Lives = 4;
        // Sets the hold to 120, so the 0 expected below must come from the level's start.
        ShowGameMessage(g, 5);
        StartNextLevel(g);
        EXPECT_EQ(g.CurrentLevel, c.level);
        EXPECT_EQ(g.CurrentMusic, c.music_after);
        EXPECT_TRUE(g.LevelIntro);
        // The row for level 1 passes here too: the curtain comes from starting a game, not from
        // StartNextLevel.
        EXPECT_GE(g.IntroStyle, kIntroColumns) << "only the first level opens with the curtain";
        EXPECT_LE(g.IntroStyle, kIntroRows);
        EXPECT_EQ(g.PasswordShown, c.password);
        if (!c.password) {
            EXPECT_EQ(g.MessageHold, 0) << "the last message fades from the level's start";
            continue;
        }
        EXPECT_EQ(g.MessageIndex, 13) << "Press Space to continue";
        PasswordState s;
        ASSERT_TRUE(DecodePassword(g.LevelPassword, s)) << g.LevelPassword;
        EXPECT_EQ(s.level, c.level);
        EXPECT_EQ(s.score, 77);
        EXPECT_EQ(s.lives, 4);
    }
}

TEST_F(RulesTest, APasswordResumesItsLevelWithItsScoreAndLives) {
    for (int32_t level = 6; level <= 48; level += 6) {
        SCOPED_TRACE(level);
        // 1048580 is 2^20 + 4, so the low 20 bits keep only the 4. The other scores, 48005 at
        // most, fit whole.
        const int32_t score = level == 12 ? 1048580 : 1000 * level + 5;
        g.Score = score;
        g.CurrentLevel = level;
        g.Lives = level / 6;
        MakePassword(g);
        ASSERT_EQ(g.LevelPassword.size(), 8u);
        // Cleared, so the values checked below can only come from the text.
        g.Score = g.CurrentLevel = g.Lives = 0;
        g.TypedPassword = g.LevelPassword;
        ASSERT_TRUE(ReadPassword(g));
        EXPECT_EQ(g.Score, level == 12 ? 4 : score) << "the low 20 bits of the score";
        // One below the password's level, since the level start that follows adds 1.
        EXPECT_EQ(g.CurrentLevel, level - 1);
        EXPECT_EQ(g.Lives, level / 6);
    }
    g.TypedPassword = "ABCDEFGH";
    EXPECT_FALSE(ReadPassword(g));
    EXPECT_EQ(g.CurrentLevel, 47) << "a refused text changes nothing";

    // Typed on the password screen: that level, picture 1, the curtain, and the level's panel again.
    g.Score = 1048580;
    g.CurrentLevel = 12;
    g.Lives = 5;
    MakePassword(g);
    g.TypedPassword = g.LevelPassword;
    g.PictureNumber = 7;
    // Makes NewGame take its level, score and lives from TypedPassword instead of starting afresh
    // at level 1.
    g.PasswordEntered = true;
    NewGame(g);
    g.PasswordEntered = false;
    EXPECT_EQ(g.CurrentLevel, 12);
    EXPECT_EQ(g.Score, 4);
    EXPECT_EQ(g.Lives, 5);
    EXPECT_EQ(g.PictureNumber, 1);
    EXPECT_EQ(g.IntroStyle, kIntroCurtain);
    EXPECT_TRUE(g.PasswordShown);
    // The panel's password is made anew from the cut score of 4 and still gives the same text,
    // because the typed one held only those bits.
    EXPECT_EQ(g.LevelPassword, g.TypedPassword);
    EXPECT_EQ(g.MessageIndex, 13) << "the message line names the key that closes the panel";
    Frame({DIK_RETURN});
    EXPECT_TRUE(g.PasswordShown);
    Frame({DIK_SPACE});
    EXPECT_FALSE(g.PasswordShown);
}

TEST_F(RulesTest, EscAfterTheTutorialsDelayClosesItAndAsksToQuitInTheSameFrame) {
    NewGame(g);
    ASSERT_TRUE(g.TutorialPending);
    Frame({DIK_ESCAPE});  // too early for the tutorial, but Esc still asks
    EXPECT_TRUE(g.TutorialPending);
    EXPECT_TRUE(g.QuitAsked);
    Frame({DIK_N});
    EXPECT_FALSE(g.QuitAsked);
    // KeyDelay starts at 20: the two frames above and these 18 bring it to 0.
    Frames(18);
    EXPECT_EQ(g.KeyDelay, 0);
    EXPECT_TRUE(g.TutorialPending);
    Frame({DIK_ESCAPE});
    EXPECT_FALSE(g.TutorialPending);
    EXPECT_TRUE(g.QuitAsked);
}

TEST_F(RulesTest, PauseAndTheQuitQuestionTakeTheirOwnKeys) {
    StartPlaying();
    Frame({DIK_P});
    EXPECT_TRUE(g.Paused);
    Frame({DIK_P});  // held: no new press
    EXPECT_TRUE(g.Paused);
    // Releases the keys, so that a key sent in a later frame counts as a new press.
    Frame();
    Frame({DIK_ESCAPE});
    EXPECT_FALSE(g.Paused) << "Esc while paused only ends the pause";
    EXPECT_FALSE(g.QuitAsked);
    Frame();
    Frame({DIK_PAUSE});
    EXPECT_TRUE(g.Paused);
    Frame();
    Frame({DIK_PAUSE});
    EXPECT_FALSE(g.Paused);
    Frame();
    Frame({DIK_ESCAPE});
    EXPECT_TRUE(g.QuitAsked);
    Frame();
    Frame({DIK_P});
    EXPECT_FALSE(g.Paused) << "P on the quit question does nothing";
    EXPECT_TRUE(g.QuitAsked);
    Frame();
    Frame({DIK_ESCAPE});
    EXPECT_FALSE(g.QuitAsked) << "Esc goes back to the game";
    EXPECT_EQ(g.GameMode, 1);
}

TEST_F(RulesTest, YesOnTheQuitQuestionLeavesWithoutAHallOfFameEntry) {
    StartPlaying();
    const std::array<HighScoreEntry, 9> scores = g.HighScores;
    const uint8_t playing = g.CurrentMusic;
    // High enough to enter the table, so an unchanged table shows that leaving this way records
    // nothing.
    g.Score = 900000;
    Frame({DIK_ESCAPE});
    Frame();
    Frame({DIK_Y});
    EXPECT_EQ(g.GameMode, 0);
    EXPECT_EQ(g.MenuScreen, 0);
    EXPECT_EQ(g.CurrentMusic, 0);
    EXPECT_EQ(g.MusicTheme, playing - 1) << "the next game moves on from the theme that played";
    for (size_t i = 0; i < scores.size(); ++i) {
        EXPECT_EQ(g.HighScores[i].Score, scores[i].Score);
        EXPECT_EQ(g.HighScores[i].Name, scores[i].Name);
    }
}

// A pad alone answers the quit question: Back asks, A says yes; A in play only fires.
TEST_F(RulesTest, APadsAAnswersYesToTheQuitQuestion) {
    StartPlaying();
    t.input.has_joystick = true;
    platform::JoystickState a, back;
    a.button0 = 0x80;
    back.back = 0x80;
    // One frame with the button down and one without, so each call is a single new press.
    const auto pad = [this](platform::JoystickState js) {
        t.input.joystick = js;
        Frame();
        t.input.joystick = {};
        Frame();
    };
    pad(a);
    EXPECT_EQ(g.GameMode, 1);
    EXPECT_FALSE(g.QuitAsked);
    pad(back);
    ASSERT_TRUE(g.QuitAsked);
    pad(a);
    EXPECT_EQ(g.GameMode, 0);
}

TEST_F(RulesTest, AGameLeftDuringTheLevelWonDelayDoesNotHoldTheNextOpeningBack) {
    StartPlaying();
    g.ClaimedCount = g.TargetCount;
    Frame();
    ASSERT_EQ(g.PhaseTimer, 60);
    // Leaving from here abandons a timer that is still running; carried into the new game, it
    // would hold the opening at step 0.
    Frame({DIK_ESCAPE});
    Frame();
    Frame({DIK_Y});
    ASSERT_EQ(g.GameMode, 0);
    NewGame(g);
    Frame();
    EXPECT_EQ(g.IntroStep, 1) << "the curtain's first row is drawn in the game's first frame";
}

TEST_F(RulesTest, GameOverWaitsItsDelayThenGoesToTheHallOfFame) {
    StartPlaying();
    g.Score = 900000;
    RaiseGameOver(g, g, g);
    // The delay is 20: 19 frames leave 1, the 20th brings it to 0 after its key test, and the 21st
    // accepts the key. Space is down throughout, so no new press is needed.
    Frames(19, {DIK_SPACE});
    EXPECT_EQ(g.GameMode, 1);
    Frame({DIK_SPACE});
    EXPECT_EQ(g.KeyDelay, 0);
    EXPECT_EQ(g.GameMode, 1) << "the key test comes before the countdown";
    Frame({DIK_SPACE});
    EXPECT_EQ(g.GameMode, 0);
    EXPECT_EQ(g.MenuScreen, 2);
    EXPECT_EQ(g.HighScores[0].Score, 900000);
    EXPECT_EQ(g.CurrentMusic, 0);
}

TEST_F(RulesTest, ThePasswordPanelTakesOnlySpace) {
    StartPlaying();
    // StartNextLevel raises this to 6, the first level that shows a password.
    g.CurrentLevel = 5;
    StartNextLevel(g);
    ASSERT_TRUE(g.PasswordShown);
    Frame({DIK_ESCAPE});
    EXPECT_FALSE(g.QuitAsked);
    Frame({DIK_SPACE});
    EXPECT_FALSE(g.PasswordShown);
}

}  // namespace
}  // namespace quillane::testing
