// The key snapshot's edges, the joystick fold and its dead zone, and the two text entries.
#include <gtest/gtest.h>

#include "frontend/text_entry.h"
#include "input/input.h"
#include "input/key_codes.h"
#include "support/test_game.h"

namespace quillane {
namespace {

using testing::TestGame;

// KeyJustPressed needs a key to be up in the snapshot before, while AnyKeyDown looks at the
// current one alone. The second poll with Up still down therefore ends the press but not the
// level.
TEST(PollInput, KeyEdgesAndLevels) {
    TestGame t;
    Game& g = t.game;
    t.input.keys[DIK_UP] = 0x80;
    PollInput(g);
    EXPECT_TRUE(KeyJustPressed(g, DIK_UP));
    EXPECT_TRUE(AnyKeyDown(g));
    PollInput(g);  // held: no new press, still down
    EXPECT_FALSE(KeyJustPressed(g, DIK_UP));
    EXPECT_TRUE(AnyKeyDown(g));
    t.input.keys[DIK_UP] = 0;
    PollInput(g);
    EXPECT_FALSE(AnyKeyDown(g));
    // A byte other than 0x80 is not a key down.
    t.input.keys[5] = 0x01;
    PollInput(g);
    EXPECT_FALSE(AnyKeyDown(g));
}

TEST(PollInput, LostKeyboardKeepsTheOldSnapshotForAFrame) {
    TestGame t;
    t.input.keys[DIK_P] = 0x80;
    PollInput(t.game);
    t.input.read_result = platform::DIERR_INPUTLOST;
    t.input.keys[DIK_N] = 0x80;
    // The failed read keeps KeyState, but the previous snapshot still moves on; otherwise P would
    // count as newly pressed for a second frame. N went down during the lost read and is not seen.
    PollInput(t.game);
    EXPECT_FALSE(KeyJustPressed(t.game, DIK_N));
    EXPECT_FALSE(KeyJustPressed(t.game, DIK_P));
    EXPECT_EQ(t.game.KeyState[DIK_P], 0x80);
}

// Snapshots one after the other, each the keys down; BeginKeyWait before the first.
TEST(AnyKeyToContinue, TakesAKeyPressedWhileTheScreenWaits) {
    constexpr uint8_t kAlt = 0x38, kShift = 0x2A, kF12 = 0x58;
    // Being taken is not just an edge: Right, pressed in the first frame, still counts in the
    // second after Alt has joined it. A key held when the wait begins counts only once it has been
    // let go and pressed again. One pressed under Alt stays out of the snapshot until it is let
    // go, even if Alt goes up first.
    const struct {
        const char* name;
        std::vector<uint8_t> held_before;  // down when the wait begins
        std::vector<std::vector<uint8_t>> frames;
        bool taken;  // in the last frame
        bool shown;  // the last frame's last key stands in the snapshot
    } cases[] = {
        {"a new key", {}, {{}, {DIK_N}}, true, true},
        {"held from before", {DIK_N}, {{DIK_N}, {DIK_N}}, false, true},
        {"held from before, let go, pressed anew", {DIK_N}, {{DIK_N}, {}, {DIK_N}}, true, true},
        {"another key beside the held one", {DIK_N}, {{DIK_N}, {DIK_N, DIK_Y}}, true, true},
        {"Shift alone", {}, {{kShift}}, false, true},
        {"F12", {}, {{kF12}}, false, true},
        {"with Alt held", {}, {{kAlt}, {kAlt, DIK_RETURN}}, false, false},
        {"with Alt, Alt let go first", {}, {{kAlt}, {kAlt, DIK_RETURN}, {DIK_RETURN}}, false, false},
        {"with Alt, let go, pressed alone", {}, {{kAlt}, {kAlt, DIK_RETURN}, {}, {DIK_RETURN}}, true, true},
        {"held before Alt went down", {}, {{DIK_RIGHT}, {kAlt, DIK_RIGHT}}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        Game& g = t.game;
        for (uint8_t k : c.held_before) t.input.keys[k] = 0x80;
        // The held keys must be in the snapshot before BeginKeyWait, or it could not tell them
        // from keys pressed during the wait.
        PollInput(g);
        BeginKeyWait(g);
        for (const auto& frame : c.frames) {
            t.input.keys.fill(0);
            for (uint8_t k : frame) t.input.keys[k] = 0x80;
            PollInput(g);
        }
        EXPECT_EQ(AnyKeyToContinue(g), c.taken);
        // The last key listed is the one under test, so Alt stands before Return in a frame, and
        // the last frame of a case must not be empty.
        EXPECT_EQ(g.KeyState[c.frames.back().back()] == 0x80, c.shown);
    }
}

TEST(FoldJoystick, DeadZoneAndDirections) {
    // An axis counts from 308 on in either direction, so 307 and -307 together give no key.
    // Positive x is right and positive y is down, and a diagonal presses two keys. The button at
    // 0x7F is still up; 0x80 is down.
    const struct {
        int32_t x, y;
        uint8_t button;
        std::vector<uint8_t> down;
    } cases[] = {
        {307, -307, 0, {}},        {308, 0, 0, {DIK_RIGHT}}, {-308, 0, 0, {DIK_LEFT}},
        {0, 308, 0, {DIK_DOWN}},   {0, -308, 0, {DIK_UP}},   {1000, -1000, 0, {DIK_UP, DIK_RIGHT}},
        {0, 0, 0x80, {DIK_SPACE}}, {0, 0, 0x7F, {}},
    };
    for (const auto& c : cases) {
        TestGame t;
        t.input.has_joystick = true;
        t.input.joystick = {c.x, c.y, c.button};
        PollInput(t.game);
        std::vector<uint8_t> down;
        for (int k = 0; k < 256; ++k)
            if (t.game.KeyState[k] == 0x80) down.push_back(static_cast<uint8_t>(k));
        EXPECT_EQ(down, c.down) << c.x << "," << c.y << " button " << int(c.button);
    }
}

TEST(FoldJoystick, AddsToTheKeyboardAndPressesLikeSpace) {
    TestGame t;
    t.input.has_joystick = true;
    t.input.keys[DIK_LEFT] = 0x80;
    // The stick adds to the keyboard and does not override it: Left from the keys and Right from
    // the stick are down together, and neither cancels the other.
    t.input.joystick = {1000, 0, 0};
    PollInput(t.game);
    EXPECT_EQ(t.game.KeyState[DIK_LEFT], 0x80);
    EXPECT_EQ(t.game.KeyState[DIK_RIGHT], 0x80);
    EXPECT_FALSE(KeyJustPressed(t.game, DIK_SPACE));
    t.input.joystick.button0 = 0x80;
    PollInput(t.game);
    EXPECT_TRUE(KeyJustPressed(t.game, DIK_SPACE));
}

TEST(FoldJoystick, PadMenuButtonsPressTheirKeys) {
    platform::JoystickState none;
    platform::JoystickState start = none, back = none, b = none;
    start.start = back.back = b.button1 = 0x80;
    // B depends on where the player is: it gives Escape on the options screen and in the hall of
    // fame but nothing in a game. Start gives P in both modes, and so does Back with Escape.
    const struct {
        const char* name;
        platform::JoystickState pad;
        Mode mode;
        MenuScreenId screen;
        std::vector<uint8_t> down;
    } cases[] = {
        {"Start in a game", start, kModeGame, kMainMenu, {DIK_P}},
        {"Start in the menu", start, kModeMenu, kMainMenu, {DIK_P}},
        {"Back in a game", back, kModeGame, kMainMenu, {DIK_ESCAPE}},
        {"Back on the help screen", back, kModeMenu, kHelpScreen, {DIK_ESCAPE}},
        {"B on the options", b, kModeMenu, kOptionsScreen, {DIK_ESCAPE}},
        {"B on the hall of fame", b, kModeMenu, kHallOfFame, {DIK_ESCAPE}},
        {"B in a game", b, kModeGame, kMainMenu, {}},
        {"nothing pressed", none, kModeMenu, kOptionsScreen, {}},
    };
    for (const auto& c : cases) {
        TestGame t;
        // Mode and screen have to be set before the poll, since what B presses is decided while
        // the pad is folded in.
        t.game.GameMode = c.mode;
        t.game.MenuScreen = c.screen;
        t.input.has_joystick = true;
        t.input.joystick = c.pad;
        PollInput(t.game);
        std::vector<uint8_t> down;
        for (int k = 0; k < 256; ++k)
            if (t.game.KeyState[k] == 0x80) down.push_back(static_cast<uint8_t>(k));
        EXPECT_EQ(down, c.down) << c.name;
        // Held, it presses once, as a key does.
        PollInput(t.game);
        // This needs the folded keys in the previous snapshot too; with the bare keyboard there, a
        // held button would be a new press in each frame.
        for (uint8_t k : c.down) EXPECT_FALSE(KeyJustPressed(t.game, k)) << c.name;
    }
}

// Types each character of `keys` (with \b for Backspace) into the entry.
void Type(Game& g, const std::string& keys) {
    for (char c : keys) FormKeyPress(g, g, g, g, g, c);
}

TEST(FormKeyPress, PasswordEntry) {
    // Letters are stored as capitals. Backspace on an empty entry and Return both leave the text
    // as it is.
    const struct {
        std::string keys, result;
    } cases[] = {
        {"abc123", "ABC123"}, {"ABCDEFGHIJ", "ABCDEFGH"},  // the ninth is ignored
        {"a-b c!", "ABC"},                                 // only letters and digits
        {"ABC\b", "AB"},      {"\b\b", ""},
        {"\r", ""},
    };
    for (const auto& c : cases) {
        TestGame t;
        t.game.MenuScreen = kPasswordEntry;
        Type(t.game, c.keys);
        EXPECT_EQ(t.game.TypedPassword, c.result) << c.keys;
    }
}

TEST(FormKeyPress, PasswordBackspaceDropsTrailingJunkFirst) {
    TestGame t;
    t.game.MenuScreen = kPasswordEntry;
    t.game.TypedPassword = "AB#?";
    // 8 is the code of Backspace. This one press takes the trailing ? and #, which the entry does
    // not accept as typing, and then the B as well.
    FormKeyPress(t.game, t.game, t.game, t.game, t.game, 8);
    EXPECT_EQ(t.game.TypedPassword, "A");
}

TEST(FormKeyPress, NameEntry) {
    // Unlike a password, a name takes punctuation. It is full at 30 characters, so the y after
    // thirty X is ignored.
    const struct {
        std::string before, keys, result;
    } cases[] = {
        {"", "ann", "ANN"},
        {"ANN", "\b", "AN"},
        {"AN~", "\b", "A"},      // the undrawable tilde goes with the last drawable one
        {"", "a\nb\x01", "AB"},  // control characters never enter a name
        {std::string(30, 'X'), "y", std::string(30, 'X')},
        {"", "1.2!", "1.2!"},
    };
    for (const auto& c : cases) {
        TestGame t;
        t.game.MenuScreen = kHallOfFame;
        t.game.NameEntryActive = true;
        // The rank counts from 1, so rank 3 edits HighScores[2].
        t.game.NewEntryRank = 3;
        t.game.HighScores[2].Name = c.before;
        Type(t.game, c.keys);
        EXPECT_EQ(t.game.HighScores[2].Name, c.result) << c.before << " + " << c.keys;
    }
}

TEST(FormKeyPress, OtherScreensIgnoreTyping) {
    TestGame t;
    t.game.MenuScreen = kMainMenu;
    Type(t.game, "abc");
    EXPECT_EQ(t.game.TypedPassword, "");
    t.game.MenuScreen = kHallOfFame;  // hall of fame without a name being entered
    Type(t.game, "abc");
    EXPECT_EQ(t.game.HighScores[0].Name, "");
}

// Unknown names give -1 because 0 is a valid answer here, for "#0"; KeyFromIniName answers 0
// instead. Case matters, so "A" is 30 and "a" is unknown. A # takes a raw code from 0 to 255. The
// digits follow the keyboard's row, not their value: "1" is 2, "9" is 10 and "0" is 11.
TEST(KeyCodeFromName, NamesOfTheScripts) {
    const struct {
        const char* name;
        int32_t code;
    } cases[] = {{"Escape", 1}, {"Return", 28}, {"Space", 57},  {"Up", 200},       {"Down", 208},
                 {"Left", 203}, {"Right", 205}, {"Pause", 197}, {"Backspace", 14}, {"Tab", 15},
                 {"Y", 21},     {"P", 25},      {"N", 49},      {"A", 30},         {"Z", 44},
                 {"M", 50},     {"1", 2},       {"9", 10},      {"0", 11},         {"#0", 0},
                 {"#255", 255}, {"#256", -1},   {"#x", -1},     {"a", -1},         {"Esc", -1},
                 {"", -1}};
    for (const auto& c : cases) EXPECT_EQ(KeyCodeFromName(c.name), c.code) << c.name;
}

}  // namespace
}  // namespace quillane
