// Actions read from the key snapshot through the binding table, the pad folded through it, and the
// snapshot the autoplayer's actions press.
#include <gtest/gtest.h>

#include <vector>

#include "input/input.h"
#include "input/key_codes.h"
#include "support/test_game.h"

namespace quillane {
namespace {

using testing::TestGame;

constexpr uint8_t kW = 17, kLeftCtrl = 0x1D;

// Asks about the actions in ascending order and keeps that order, so comparing the whole vector
// also fails when an extra action is held.
std::vector<Action> ActionsHeld(const InputState& g) {
    std::vector<Action> held;
    for (size_t a = 0; a < kActionCount; ++a)
        if (ActionHeld(g, static_cast<Action>(a))) held.push_back(static_cast<Action>(a));
    return held;
}

// Each row gets a fresh TestGame, so no earlier key is in the previous snapshot and the first poll
// must give a press. The second poll sees the same byte again, which leaves the action held but no
// longer pressed.
TEST(Actions, EachDefaultKeyMeansItsActionAlone) {
    const struct {
        uint8_t key;
        Action action;
    } cases[] = {
        {DIK_UP, Action::Up},       {DIK_DOWN, Action::Down},   {DIK_LEFT, Action::Left},
        {DIK_RIGHT, Action::Right}, {DIK_SPACE, Action::Fire},  {DIK_P, Action::Pause},
        {DIK_PAUSE, Action::Pause}, {DIK_ESCAPE, Action::Back}, {DIK_RETURN, Action::Confirm},
        {DIK_Y, Action::Yes},       {DIK_N, Action::No},
    };
    for (const auto& c : cases) {
        TestGame t;
        t.input.keys[c.key] = 0x80;
        PollInput(t.game);
        EXPECT_EQ(ActionsHeld(t.game), std::vector<Action>{c.action}) << int(c.key);
        EXPECT_TRUE(ActionPressed(t.game, c.action)) << int(c.key);
        PollInput(t.game);  // held: still the action, no new press
        EXPECT_TRUE(ActionHeld(t.game, c.action)) << int(c.key);
        EXPECT_FALSE(ActionPressed(t.game, c.action)) << int(c.key);
    }
    TestGame t;
    t.input.keys[30] = 0x80;  // A: bound to nothing
    PollInput(t.game);
    EXPECT_EQ(ActionsHeld(t.game), std::vector<Action>{});
}

TEST(Actions, TheSecondKeyOfAnActionPressesItWhileTheFirstIsHeld) {
    TestGame t;
    t.input.keys[DIK_P] = 0x80;
    // The first poll gives P's press and the second uses it up, so Pause is held but not pressed
    // when the other key goes down.
    PollInput(t.game);
    PollInput(t.game);
    ASSERT_FALSE(ActionPressed(t.game, Action::Pause));
    t.input.keys[DIK_PAUSE] = 0x80;
    PollInput(t.game);
    // Presses are judged key by key: the action was already held through P, so comparing its held
    // state before and after would miss this one.
    EXPECT_TRUE(ActionPressed(t.game, Action::Pause));
}

// Up on W or Up, Fire on Ctrl alone: the keys and the pad follow the table, not the keys of old.
TEST(Actions, ARewrittenTableDecidesWhatKeysAndPadMean) {
    platform::JoystickState none, stick_up, button_a;
    stick_up.y = -1000;
    button_a.button0 = 0x80;
    const struct {
        const char* name;
        std::vector<uint8_t> keys;
        platform::JoystickState pad;
        std::vector<Action> held;
        std::vector<uint8_t> down;  // the snapshot after the pad's fold
    } cases[] = {
        {"W", {kW}, none, {Action::Up}, {kW}},
        {"Up, the second key", {DIK_UP}, none, {Action::Up}, {DIK_UP}},
        {"Ctrl", {kLeftCtrl}, none, {Action::Fire}, {kLeftCtrl}},
        {"Space, no longer bound", {DIK_SPACE}, none, {}, {DIK_SPACE}},
        {"the stick up presses W", {}, stick_up, {Action::Up}, {kW}},
        {"the pad's A presses Ctrl", {}, button_a, {Action::Fire}, {kLeftCtrl}},
    };
    for (const auto& c : cases) {
        TestGame t;
        // The table has to be rewritten before PollInput, because the fold looks up in it which
        // key the pad presses. W stands first, so the stick sets 17 and leaves DIK_UP alone. A 0
        // marks an empty place.
        t.game.Bindings[static_cast<size_t>(Action::Up)].keys = {kW, DIK_UP};
        t.game.Bindings[static_cast<size_t>(Action::Fire)].keys = {kLeftCtrl, 0};
        // The joystick is connected in the keyboard rows too, so a pad at rest must add nothing to
        // their snapshots.
        t.input.has_joystick = true;
        t.input.joystick = c.pad;
        for (uint8_t k : c.keys) t.input.keys[k] = 0x80;
        PollInput(t.game);
        EXPECT_EQ(ActionsHeld(t.game), c.held) << c.name;
        std::vector<uint8_t> down;
        // Scans upward, so a row's down list has to name its keys in ascending code order.
        for (int k = 0; k < 256; ++k)
            if (t.game.KeyState[k] == 0x80) down.push_back(static_cast<uint8_t>(k));
        EXPECT_EQ(down, c.down) << c.name;
    }
}

TEST(SnapshotOfActions, PressesEachActionsFirstKeyAndReadsBackTheSame) {
    const ActionBindings defaults = DefaultBindings();
    for (size_t a = 0; a < kActionCount; ++a) {
        ActionSet actions;
        actions.set(a);
        InputState g;
        g.KeyState = SnapshotOfActions(defaults, actions);
        EXPECT_EQ(ActionsHeld(g), std::vector<Action>{static_cast<Action>(a)}) << a;
        // Pause has two default keys, P and DIK_PAUSE, yet the count must be 1, since just the
        // first key is pressed.
        int down = 0;
        for (uint8_t b : g.KeyState) down += b == 0x80;
        EXPECT_EQ(down, 1) << a;
    }
    // An action bound to no key presses nothing; the others still do.
    ActionBindings unbound = defaults;
    unbound[static_cast<size_t>(Action::Fire)].keys = {0, 0};
    ActionSet fire_and_left;
    fire_and_left.set(static_cast<size_t>(Action::Fire)).set(static_cast<size_t>(Action::Left));
    const KeySnapshot keys = SnapshotOfActions(unbound, fire_and_left);
    // An empty place holds 0, and treating that as a key would set byte 0 of the snapshot.
    EXPECT_EQ(keys[0], 0);
    EXPECT_EQ(keys[DIK_SPACE], 0);
    EXPECT_EQ(keys[DIK_LEFT], 0x80);
}

}  // namespace
}  // namespace quillane
