// The Controls screen: reached from the options, a cell chosen and its new key or pad control pressed,
// swaps and refusals said on the screen, the defaults back, and all of it with the keyboard or a pad.
#include <gtest/gtest.h>

#include "audio/sound.h"
#include "frontend/controls_screen.h"
#include "frontend/menu.h"
#include "input/bindings.h"
#include "input/input.h"
#include "input/key_codes.h"
#include "support/test_game.h"

namespace quillane {
namespace {

using testing::TestGame;

constexpr uint8_t kLeftCtrl = 0x1D, kW = 0x11;
constexpr size_t kFire = static_cast<size_t>(Action::Fire);
constexpr uint8_t kFireRow = 4;

class ControlsScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LoadSounds(g);
        g.IntroShowing = false;
        g.MenuScreen = kOptionsScreen;
        g.OptionsItem = kOptionsControls;
    }
    // One frame of the menu with exactly these keys down and the pad as given.
    void Frame(std::initializer_list<uint8_t> keys = {}, platform::JoystickState pad = {}) {
        t.input.keys.fill(0);
        for (uint8_t k : keys) t.input.keys[k] = 0x80;
        t.input.joystick = pad;
        PollInput(g);
        UpdateMenu(g, g, g);
    }
    // A key pressed for one frame and let go.
    void Tap(uint8_t key) {
        Frame({key});
        Frame();
    }
    void TapPad(platform::JoystickState pad) {
        Frame({}, pad);
        Frame();
    }
    TestGame t;
    Game& g = t.game;
};

TEST_F(ControlsScreenTest, FireMovedToCtrlIsKeptForGameIniAndFiresFromThen) {
    Tap(DIK_RETURN);
    ASSERT_EQ(g.MenuScreen, kControlsScreen);
    for (int i = 0; i < kFireRow; ++i) Tap(DIK_DOWN);
    EXPECT_EQ(g.ControlsRow, kFireRow);
    Tap(DIK_RETURN);
    EXPECT_TRUE(g.ControlsWaiting);
    EXPECT_EQ(g.ControlsNote, "Press a key");
    Tap(kLeftCtrl);
    EXPECT_FALSE(g.ControlsWaiting);
    EXPECT_EQ(g.Bindings[kFire].keys, (std::array<uint8_t, 2>{kLeftCtrl, 0}));
    EXPECT_EQ(g.ControlsNote, "Fire: Ctrl");
    EXPECT_EQ(BindingsFromEntries(g.Controls), g.Bindings) << "game.ini is to keep the new table";
    t.input.keys.fill(0);
    t.input.keys[kLeftCtrl] = 0x80;
    PollInput(g);
    EXPECT_TRUE(ActionHeld(g, Action::Fire));
    t.input.keys.fill(0);
    t.input.keys[DIK_SPACE] = 0x80;
    PollInput(g);
    EXPECT_FALSE(ActionHeld(g, Action::Fire));
}

TEST_F(ControlsScreenTest, AKeyBoundElsewhereIsSwappedOrRefusedWithANote) {
    OpenControls(g);
    const struct {
        const char* name;
        uint8_t column;
        uint8_t key;
        const char* note;
        std::array<uint8_t, 2> fire;
    } cases[] = {
        {"swapped with Steer up", 0, DIK_UP, "Up swapped with Steer up", {DIK_UP, 0}},
        {"Enter is Choose's", 0, DIK_RETURN, "Enter stays with Choose", {DIK_SPACE, 0}},
        {"Esc cancels", 0, DIK_ESCAPE, "Unchanged", {DIK_SPACE, 0}},
        {"a second key", 1, kW, "Fire: W", {DIK_SPACE, kW}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g.Bindings = DefaultBindings();
        g.ControlsRow = kFireRow;
        g.ControlsColumn = c.column;
        Tap(DIK_SPACE);
        ASSERT_TRUE(g.ControlsWaiting);
        Tap(c.key);
        EXPECT_FALSE(g.ControlsWaiting);
        EXPECT_EQ(g.ControlsNote, c.note);
        EXPECT_EQ(g.Bindings[kFire].keys, c.fire);
    }
    EXPECT_EQ(g.MenuScreen, kControlsScreen) << "Esc while waiting leaves the screen open";
    // Esc on a second key clears it.
    g.ControlsColumn = 1;
    Tap(DIK_SPACE);
    Tap(DIK_ESCAPE);
    EXPECT_EQ(g.Bindings[kFire].keys, (std::array<uint8_t, 2>{DIK_SPACE, 0}));
}

TEST_F(ControlsScreenTest, ResetAndBackAreTheLastRows) {
    OpenControls(g);
    g.Bindings[kFire].keys = {kLeftCtrl, 0};
    Tap(DIK_UP);  // wraps to Back
    EXPECT_EQ(g.ControlsRow, kControlsBackRow);
    Tap(DIK_UP);
    Tap(DIK_RETURN);
    EXPECT_EQ(g.Bindings, DefaultBindings());
    EXPECT_EQ(BindingsFromEntries(g.Controls), DefaultBindings());
    Tap(DIK_DOWN);
    Tap(DIK_RETURN);
    EXPECT_EQ(g.MenuScreen, kOptionsScreen);
    EXPECT_EQ(g.OptionsItem, kOptionsControls) << "back on the line that opened it";
    OpenControls(g);
    Tap(DIK_ESCAPE);
    EXPECT_EQ(g.MenuScreen, kOptionsScreen);
}

// A pad alone opens the screen, moves to Fire's pad cell, binds Start (swapped from Pause) and leaves.
TEST_F(ControlsScreenTest, APadAloneRebindsItsButtons) {
    t.input.has_joystick = true;
    platform::JoystickState a, b, start, down, right;
    a.button0 = 0x80;
    b.button1 = 0x80;
    start.start = 0x80;
    down.y = 1000;
    right.x = 1000;
    TapPad(a);
    ASSERT_EQ(g.MenuScreen, kControlsScreen);
    for (int i = 0; i < kFireRow; ++i) TapPad(down);
    TapPad(right);
    TapPad(right);
    EXPECT_EQ(g.ControlsColumn, kControlsPadColumn);
    TapPad(a);
    ASSERT_TRUE(g.ControlsWaiting);
    EXPECT_EQ(g.ControlsNote, "Press a pad button or stick");
    TapPad(start);
    EXPECT_FALSE(g.ControlsWaiting);
    EXPECT_EQ(g.Bindings[kFire].pad, PadControl::Start);
    EXPECT_EQ(g.Bindings[static_cast<size_t>(Action::Pause)].pad, PadControl::A);
    EXPECT_EQ(g.ControlsNote, "Pad Start swapped with Pause");
    // A key cell waiting for a key is left with a pad button, unchanged.
    g.ControlsColumn = 0;
    TapPad(start);  // Start is Fire's now, and chooses
    ASSERT_TRUE(g.ControlsWaiting);
    TapPad(b);
    EXPECT_FALSE(g.ControlsWaiting);
    EXPECT_EQ(g.Bindings[kFire].keys, DefaultBindings()[kFire].keys);
    TapPad(b);
    EXPECT_EQ(g.MenuScreen, kOptionsScreen);
}

}  // namespace
}  // namespace quillane
