// The intro, the main menu's navigation and the screens behind it: password, options, hall of fame.
#include <gtest/gtest.h>

#include "audio/sound.h"
#include "frontend/menu.h"
#include "frontend/menu_screens.h"
#include "input/input.h"
#include "input/key_codes.h"
#include "rules/password.h"
#include "support/test_game.h"

namespace quillane {
namespace {

using testing::TestGame;

// Drives the menu one update at a time on the fixture's game and checks the menu fields and the
// sounds that come out. The tests write a starting state straight into g, then call Frame, which
// replaces the key table, polls input and runs UpdateMenu. The menu acts on new presses, so a key
// that must count twice needs a Frame without it in between. Played looks sounds up by handle,
// which is why SetUp loads them first.
constexpr uint8_t kKeyA = 30;
constexpr uint8_t kKeyB = 48;

class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LoadSounds(g);
        g.IntroShowing = false;
    }
    // One frame of the menu with exactly these keys down.
    void Frame(std::initializer_list<uint8_t> keys = {}) {
        t.input.keys.fill(0);
        for (uint8_t k : keys) t.input.keys[k] = 0x80;
        PollInput(g);
        UpdateMenu(g, g, g);
    }
    int Played(int32_t sound) const {
        int n = 0;
        for (const auto& p : t.audio.played)
            if (p.first == g.SoundHandles[sound]) ++n;
        return n;
    }
    TestGame t;
    Game& g = t.game;
};

TEST_F(MenuTest, SelectionWrapsAndMovesWithOneSound) {
    Frame({DIK_UP});
    EXPECT_EQ(g.MenuItem, kMainMenuItemCount);
    Frame();
    Frame({DIK_DOWN});
    EXPECT_EQ(g.MenuItem, 1);
    EXPECT_EQ(Played(kSoundMenuMove), 2);
    Frame();
    Frame({DIK_UP, DIK_DOWN});  // both in one frame: back where it was, one sound
    EXPECT_EQ(g.MenuItem, 1);
    EXPECT_EQ(Played(kSoundMenuMove), 3);
    Frame({DIK_ESCAPE});  // Esc does nothing on the main menu
    EXPECT_EQ(g.MenuScreen, 0);
    EXPECT_FALSE(g.CloseRequested);
}

TEST_F(MenuTest, HeldKeyLeavesTheIntroWithoutChoosing) {
    g.IntroShowing = true;
    Frame({DIK_RETURN});
    EXPECT_FALSE(g.IntroShowing);
    EXPECT_EQ(g.GameMode, 0);
    Frame({DIK_RETURN});  // still held: the menu sees no new press
    EXPECT_EQ(g.GameMode, 0);
    EXPECT_EQ(Played(kSoundMenuEnter), 0);
    Frame();
    Frame({DIK_SPACE});  // a new press chooses "New Game"
    EXPECT_EQ(g.GameMode, 1);
    EXPECT_EQ(Played(kSoundMenuEnter), 1);
}

TEST_F(MenuTest, ItemsOpenTheirScreens) {
    const struct {
        uint8_t item;
        uint8_t screen;
    } cases[] = {{2, kPasswordEntry}, {3, kHallOfFame}, {6, kEditorScreen}, {4, kOptionsScreen}};
    for (const auto& c : cases) {
        g.MenuScreen = kMainMenu;
        g.MenuItem = c.item;
        g.TypedPassword = "OLD";
        g.OptionsItem = 2;
        Frame();
        Frame({DIK_RETURN});
        EXPECT_EQ(g.MenuScreen, c.screen) << int(c.item);
    }
    EXPECT_EQ(g.OptionsItem, 0);
    g.MenuScreen = kMainMenu;
    g.MenuItem = kMainMenuItemCount;
    Frame();
    Frame({DIK_SPACE});
    EXPECT_TRUE(g.CloseRequested);
}

// Return on the short text sets PasswordWrong. A goes down anew on the odd updates 1 to 17 and is
// ignored; the press on update 20 leaves the screen. The typed text comes through unchanged.
TEST_F(MenuTest, WrongPasswordWaitsTwentyUpdatesForAnyKey) {
    g.MenuScreen = kPasswordEntry;
    g.TypedPassword = "ABCDEFG";  // seven characters
    Frame({DIK_RETURN});
    EXPECT_TRUE(g.PasswordWrong);
    for (int i = 1; i < 19; ++i) {
        Frame(i % 2 ? std::initializer_list<uint8_t>{kKeyA} : std::initializer_list<uint8_t>{});
        ASSERT_EQ(g.MenuScreen, 1) << "update " << i;
    }
    Frame();         // update 19
    Frame({kKeyA});  // update 20
    EXPECT_EQ(g.MenuScreen, 0);
    EXPECT_EQ(g.TypedPassword, "ABCDEFG");
}

TEST_F(MenuTest, ValidPasswordStartsAGameAndEscLeaves) {
    g.MenuScreen = kPasswordEntry;
    Frame({DIK_ESCAPE});
    EXPECT_EQ(g.MenuScreen, 0);
    g.MenuScreen = kPasswordEntry;
    g.TypedPassword = MakePasswordText(1000, 12, 4);
    Frame({DIK_RETURN});
    EXPECT_EQ(g.GameMode, 1);
    EXPECT_EQ(g.MenuScreen, 0);
    EXPECT_FALSE(g.PasswordEntered);
}

// Lives no game could carry into the level make a password as incorrect as a bad check does.
TEST_F(MenuTest, PasswordWithLivesTheLevelCannotHaveIsIncorrect) {
    const struct {
        std::string text;
        bool starts;
    } cases[] = {
        {MakePasswordText(0, 6, 13), true},  // the most lives level 6 allows
        {"4000Q0KF", false},                 // level 6, 31 lives
        {"4000Q0KG", false},                 // a bad check character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        g.GameMode = kModeMenu;
        OpenPasswordScreen(g, g);
        g.TypedPassword = c.text;
        Frame();
        Frame({DIK_RETURN});
        EXPECT_EQ(g.GameMode, c.starts ? kModeGame : kModeMenu);
        EXPECT_EQ(g.PasswordWrong, !c.starts);
        EXPECT_EQ(g.MenuScreen, c.starts ? kMainMenu : kPasswordEntry);
        if (c.starts) {
            EXPECT_EQ(g.Lives, 13);
        }
    }
}

TEST_F(MenuTest, OptionsVolumesStopAtTheirLimitsSilently) {
    g.MenuScreen = kOptionsScreen;
    g.MusicVolume = 9;
    Frame({DIK_RIGHT});
    EXPECT_EQ(g.MusicVolume, 9);
    Frame({DIK_LEFT});
    EXPECT_EQ(g.MusicVolume, 8);
    Frame();
    Frame({DIK_DOWN});
    EXPECT_EQ(g.OptionsItem, 1);
    g.SoundVolume = 0;
    Frame({DIK_LEFT});
    EXPECT_EQ(g.SoundVolume, 0);
    EXPECT_EQ(Played(kSoundBullet), 0);
    Frame({DIK_RIGHT});
    EXPECT_EQ(g.SoundVolume, 1);
    ASSERT_EQ(Played(kSoundBullet), 1);
    EXPECT_EQ(t.audio.played.back().second, VolumeOf(1)) << "the test sound plays at the new level";
    for (int line = kOptionsSound; line < kOptionsBack; ++line) {
        Frame();
        Frame({DIK_DOWN});
    }
    ASSERT_EQ(g.OptionsItem, kOptionsBack);
    Frame();
    Frame({DIK_RIGHT});  // nothing on "Back"
    EXPECT_EQ(g.SoundVolume, 1);
    EXPECT_FALSE(g.RelaxedPace);
    Frame({DIK_SPACE});
    EXPECT_EQ(g.MenuScreen, 0);
}

// The pace line, the last above "Back": Left chooses Normal, Right Relaxed, Enter and Space the other one;
// a change is heard, a pace already chosen is not, and the screen stays open.
TEST_F(MenuTest, OptionsPaceLineChoosesNormalOrRelaxed) {
    const struct {
        bool relaxed;
        uint8_t key;
        bool after;
    } cases[] = {{false, DIK_RIGHT, true}, {true, DIK_RIGHT, true},   {true, DIK_LEFT, false},
                 {false, DIK_LEFT, false}, {false, DIK_RETURN, true}, {true, DIK_SPACE, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.relaxed << " key " << int(c.key));
        OpenOptions(g);
        g.RelaxedPace = c.relaxed;
        Frame();
        Frame({DIK_UP});
        Frame();
        Frame({DIK_UP});
        ASSERT_EQ(g.OptionsItem, kOptionsPace);
        const int moves = Played(kSoundMenuMove);
        Frame();
        Frame({c.key});
        EXPECT_EQ(g.RelaxedPace, c.after);
        EXPECT_EQ(Played(kSoundMenuMove) - moves, c.after != c.relaxed ? 1 : 0);
        EXPECT_EQ(g.MenuScreen, kOptionsScreen);
    }
}

TEST_F(MenuTest, AGameStartsAtThePaceTheOptionsSet) {
    for (const bool relaxed : {false, true}) {
        for (const bool password : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "relaxed " << relaxed << ", password " << password);
            g.GameMode = kModeMenu;
            g.RelaxedPace = relaxed;
            g.Relaxed = !relaxed;
            if (password) {
                OpenPasswordScreen(g, g);
                g.TypedPassword = MakePasswordText(1000, 12, 4);
            } else {
                g.MenuScreen = kMainMenu;
                g.MenuItem = 1;
            }
            Frame();
            Frame({DIK_RETURN});
            ASSERT_EQ(g.GameMode, kModeGame);
            EXPECT_EQ(g.Relaxed, relaxed);
        }
    }
}

TEST_F(MenuTest, NewScoreGoesAboveAnEqualOneAndNeedsAName) {
    for (int i = 0; i < 9; ++i) g.HighScores[i] = {"P" + std::to_string(i + 1), 900 - 100 * i};
    EnterHallOfFame(g, g, g, 600);  // equal to rank 4
    EXPECT_EQ(g.NewEntryRank, 4);
    EXPECT_EQ(g.HighScores[3].Score, 600);
    EXPECT_EQ(g.HighScores[3].Name, "");
    EXPECT_EQ(g.HighScores[4].Name, "P4");
    EXPECT_EQ(g.HighScores[8].Name, "P8");
    EXPECT_EQ(g.HofRows, 18);
    Frame({DIK_ESCAPE});  // no leaving while a name is typed
    EXPECT_EQ(g.MenuScreen, 2);
    Frame();
    Frame({DIK_RETURN});
    EXPECT_FALSE(g.NameEntryActive);
    EXPECT_EQ(g.HighScores[3].Name, "Noname");
    EXPECT_EQ(g.ReturnDelay, 39) << "the delay starts counting with the frame that confirms the name";
    for (int i = 0; i < 38; ++i) Frame();
    EXPECT_EQ(g.ReturnDelay, 1);
    Frame({kKeyA});  // the delay reaches 0 only at the end of this update
    EXPECT_EQ(g.MenuScreen, 2);
    Frame({kKeyB});
    EXPECT_EQ(g.MenuScreen, 0);
}

TEST_F(MenuTest, LowScoreOpensTheTableRowByRow) {
    for (int i = 0; i < 9; ++i) g.HighScores[i] = {"P", 1000};
    EnterHallOfFame(g, g, g, 999);
    EXPECT_EQ(g.NewEntryRank, 0);
    EXPECT_EQ(g.HofRows, 0);
    EXPECT_FALSE(g.NameEntryActive);
    for (int i = 0; i < 25; ++i) Frame();
    EXPECT_EQ(g.HofRows, 19);
    g.MenuScreen = kHallOfFame;
    g.ReturnDelay = 40;
    Frame({DIK_ESCAPE});  // Esc leaves at once when no name is typed
    EXPECT_EQ(g.MenuScreen, 0);
}

}  // namespace
}  // namespace quillane
