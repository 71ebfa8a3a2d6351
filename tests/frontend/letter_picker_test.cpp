// The password and a high-score name entered with a pad alone, through the letter picker, and the picker
// gone once a key of the keyboard was pressed.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "audio/sound.h"
#include "frontend/letter_picker.h"
#include "frontend/menu.h"
#include "frontend/menu_screens.h"
#include "input/input.h"
#include "input/key_codes.h"
#include "rules/password.h"
#include "support/test_game.h"

namespace quillane {
namespace {

class LetterPickerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LoadSounds(g);
        g.IntroShowing = false;
        t.input.has_joystick = true;
        down.y = 1000;
        left.x = -1000;
        a.button0 = 0x80;
        start.start = 0x80;
    }
    // One frame with the pad as given, then one with it let go.
    void Tap(platform::JoystickState pad) {
        for (const platform::JoystickState& js : {pad, platform::JoystickState{}}) {
            t.input.joystick = js;
            PollInput(g);
            UpdateMenu(g, g, g);
        }
    }
    // The stick down until the picker shows c, then A.
    void Pick(std::string_view letters, char c) {
        while (letters[g.PickerLetter] != c) Tap(down);
        Tap(a);
    }
    testing::TestGame t;
    Game& g = t.game;
    platform::JoystickState down, left, a, start;
};

TEST_F(LetterPickerTest, APadAloneTypesAPasswordAndStartsTheGame) {
    const std::string password = MakePasswordText(1234, 12, 3);
    ASSERT_EQ(password.size(), 8u);
    OpenPasswordScreen(g, g);
    ASSERT_TRUE(PickerShown(g));
    Pick(kPasswordLetters, 'Z');
    Tap(left);  // takes it back
    EXPECT_EQ(g.TypedPassword, "");
    for (char c : password) Pick(kPasswordLetters, c);
    EXPECT_EQ(g.TypedPassword, password);
    Tap(start);
    EXPECT_EQ(g.GameMode, kModeGame);
    EXPECT_EQ(g.CurrentLevel, 12);
}

TEST_F(LetterPickerTest, APadAloneNamesANewHighScore) {
    EnterHallOfFame(g, g, g, 5000);
    ASSERT_TRUE(g.NameEntryActive);
    const std::string_view letters = kNameLetters;
    for (char c : std::string("AB")) Pick(letters, c);
    Tap(left);
    Pick(letters, '!');
    EXPECT_EQ(g.HighScores[g.NewEntryRank - 1].Name, "A!");
    Tap(start);
    EXPECT_FALSE(g.NameEntryActive);
    EXPECT_EQ(g.HighScores[g.NewEntryRank - 1].Name, "A!");
}

TEST_F(LetterPickerTest, OnceAKeyWasPressedThePadTypesNothing) {
    OpenPasswordScreen(g, g);
    t.input.keys[DIK_DOWN] = 0x80;  // any key of the keyboard
    PollInput(g);
    t.input.keys[DIK_DOWN] = 0;
    EXPECT_FALSE(PickerShown(g));
    Tap(a);
    Tap(start);
    EXPECT_EQ(g.TypedPassword, "");
    EXPECT_EQ(g.MenuScreen, kPasswordEntry);
}

}  // namespace
}  // namespace quillane
