// The screens that wait for any key take a key pressed for them: not one held since before they
// opened, and never a modifier or a shortcut of the window's shell (Alt+Enter, Alt+F4, F12), pressed
// quickly or held, whichever of its keys is let go first.
#include <string>
#include <vector>

#include "actors/hero.h"
#include "frontend/menu_screens.h"
#include "input/key_codes.h"
#include "rules_fixture.h"

namespace quillane::testing {
namespace {

// These index the driver's key array by DirectInput scan code. The right Alt and keypad Enter are
// the plain key's code plus 0x80: 0x38 becomes 0xB8, and Enter's 0x1C becomes 0x9C.
constexpr uint8_t kLeftAlt = 0x38, kRightAlt = 0xB8, kKeypadEnter = 0x9C, kF4 = 0x3E, kF12 = 0x58;

// The order matters: ScreenName uses the value as an index into its table of names.
enum class Screen { kIntro, kTutorial, kLevelWon, kGameComplete, kGameOver, kHallOfFame, kWrongPassword };

// For `frames` frames exactly `keys` are down; an empty list means every key is let go.
struct Step {
    int frames;
    std::vector<uint8_t> keys;
};

struct Shortcut {
    const char* name;
    std::vector<Step> steps;
};

// Each row ends with two frames of no keys, so the next row, or the Space that ends the test,
// starts as a fresh press.
const Shortcut kShortcuts[] = {
    {"Alt+Enter, Enter let go first",
     {{1, {kLeftAlt}}, {3, {kLeftAlt, DIK_RETURN}}, {2, {kLeftAlt}}, {2, {}}}},
    {"Alt+Enter, Alt let go first",
     {{1, {kLeftAlt}}, {3, {kLeftAlt, DIK_RETURN}}, {2, {DIK_RETURN}}, {2, {}}}},
    {"Alt+Enter held a second, Enter let go first",
     {{1, {kLeftAlt}}, {60, {kLeftAlt, DIK_RETURN}}, {5, {kLeftAlt}}, {2, {}}}},
    {"Alt+Enter held a second, Alt let go first",
     {{1, {kLeftAlt}}, {60, {kLeftAlt, DIK_RETURN}}, {60, {DIK_RETURN}}, {2, {}}}},
    {"AltGr+keypad Enter held",
     {{2, {kRightAlt}}, {60, {kRightAlt, kKeypadEnter}}, {2, {kKeypadEnter}}, {2, {}}}},
    {"Alt+F4 held, Alt let go first", {{1, {kLeftAlt}}, {60, {kLeftAlt, kF4}}, {10, {kF4}}, {2, {}}}},
    {"F12 held a second", {{60, {kF12}}, {2, {}}}},
};

class WaitingScreenTest : public RulesTest, public ::testing::WithParamInterface<Screen> {
  protected:
    // Hides the inherited Frames(int, keys), which is why this class calls that one as
    // RulesTest::Frames. The keys are set here because Frame takes an initializer_list, which a
    // vector cannot become.
    void Frames(const Step& s) {
        for (int i = 0; i < s.frames; ++i) {
            t.input.keys.fill(0);
            for (uint8_t k : s.keys) t.input.keys[k] = 0x80;
            ApplicationEvents1Idle(g);
        }
    }
    void Hold(int frames, uint8_t key) { Frames({frames, {key}}); }

    // Opens the screen with a key held from before it opened until past its delay, as the player's hand
    // is still on the key that led there.
    void Open(Screen screen) {
        // Where a key is held across the opening, the Hold calls before and after it use the same
        // key with no empty frame between, so the screen never sees a new press.
        switch (screen) {
            case Screen::kIntro:
                break;  // shown from start-up: no key was held before it
            case Screen::kTutorial:
                // TutorialPending is left alone here, whereas StartPlaying would clear it and no
                // tutorial would wait.
                g.IntroShowing = false;
                Hold(30, DIK_RETURN);  // New Game, the first of the run
                break;
            case Screen::kLevelWon:
            case Screen::kGameComplete:
                StartPlaying();
                // Must follow StartPlaying, which begins at level 1.
                if (screen == Screen::kGameComplete) g.CurrentLevel = 50;
                Hold(3, DIK_DOWN);
                // Meeting the target by hand lets the next updates win the level while Down is
                // still held.
                g.ClaimedCount = g.TargetCount;
                Hold(110, DIK_DOWN);
                break;
            case Screen::kGameOver:
                StartPlaying();
                Hold(3, DIK_RIGHT);
                RaiseGameOver(g, g, g);
                Hold(30, DIK_RIGHT);
                break;
            case Screen::kHallOfFame:
                g.IntroShowing = false;
                StartPlaying();
                g.Score = 900000;
                RaiseGameOver(g, g, g);
                // Frames without a key, then one of Space and one of nothing, so that the Enter
                // below is a new press.
                RulesTest::Frames(21);
                Frame({DIK_SPACE});
                Frame();
                Hold(50, DIK_RETURN);  // confirms the name, then stays down
                break;
            case Screen::kWrongPassword:
                g.IntroShowing = false;
                g.MenuScreen = kPasswordEntry;
                g.TypedPassword = "ABC";
                Hold(30, DIK_RETURN);
                break;
        }
    }

    bool Waiting(Screen screen) const {
        switch (screen) {
            case Screen::kIntro:
                return g.IntroShowing;
            case Screen::kTutorial:
                return g.GameMode == kModeGame && g.TutorialPending;
            case Screen::kLevelWon:
            case Screen::kGameComplete:
                return g.GameMode == kModeGame && g.LevelComplete;
            case Screen::kGameOver:
                return g.GameMode == kModeGame && g.GameOver;
            case Screen::kHallOfFame:
                // The table is also up while the name is typed, so it counts as waiting only once
                // the entry is over.
                return g.GameMode == kModeMenu && g.MenuScreen == kHallOfFame && !g.NameEntryActive;
            case Screen::kWrongPassword:
                return g.MenuScreen == kPasswordEntry && g.PasswordWrong;
        }
        return false;
    }
};

TEST_P(WaitingScreenTest, TakesOnlyAKeyPressedForIt) {
    const Screen screen = GetParam();
    Open(screen);
    ASSERT_TRUE(Waiting(screen)) << "the key held since before the screen opened does not end it";
    // Lets go of the key held by Open before the first shortcut.
    RulesTest::Frames(2);
    for (const Shortcut& s : kShortcuts) {
        SCOPED_TRACE(s.name);
        for (const Step& step : s.steps) Frames(step);
        // Checked after the keys are released, so a screen that closes on release fails too. The
        // shortcuts run in turn on the same open screen, so the first failure stops the test.
        ASSERT_TRUE(Waiting(screen));
    }
    Frame({DIK_SPACE});
    EXPECT_FALSE(Waiting(screen)) << "a plain key, pressed anew, does end it";
}

// GoogleTest needs unique suffixes of letters, digits or underscores. A new Screen needs its name
// here at the matching position.
std::string ScreenName(const ::testing::TestParamInfo<Screen>& info) {
    static const char* const kNames[] = {"Intro",    "Tutorial",   "LevelWon",     "GameComplete",
                                         "GameOver", "HallOfFame", "WrongPassword"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(AnyKeyScreens, WaitingScreenTest,
                         ::testing::Values(Screen::kIntro, Screen::kTutorial, Screen::kLevelWon,
                                           Screen::kGameComplete, Screen::kGameOver, Screen::kHallOfFame,
                                           Screen::kWrongPassword),
                         ScreenName);

}  // namespace
}  // namespace quillane::testing
