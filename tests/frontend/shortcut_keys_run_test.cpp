// The window's shortcuts played through a script into the real binary: Alt+Enter (quick or held a
// second, either key let go first), AltGr+keypad Enter, Alt+F4 and F12 leave every screen that waits
// for a key as it was, the demo included; the plain key after them does what it does there.
#include <gtest/gtest.h>

#include <string>

#include "support/test_game.h"

namespace quillane {
namespace {

using testing::GameFolder;
using testing::ReadFile;
using testing::RunGameBinary;
using testing::StateField;
using testing::WriteFile;

// Script lines from `frame` on, each shortcut after the other; `frame` ends past the last of them.
std::string Shortcuts(int32_t& frame) {
    const struct {
        const char* down;   // held first
        const char* chord;  // pressed with it
        int32_t held;       // frames both stay down
        bool first_up_first;
    } kPresses[] = {
        {"#56", "Return", 3, false}, {"#56", "Return", 3, true}, {"#56", "Return", 60, false},
        {"#56", "Return", 60, true}, {"#184", "#156", 60, true}, {"#56", "#62", 60, true},
        {"#88", nullptr, 60, false},
    };
    std::string s;
    auto line = [&](int32_t f, const std::string& what) { s += std::to_string(f) + " " + what + "\n"; };
    for (const auto& p : kPresses) {
        line(frame, std::string("down ") + p.down);
        if (p.chord) line(frame + 1, std::string("down ") + p.chord);
        const int32_t up = frame + 1 + p.held;
        const char* first = p.chord && !p.first_up_first ? p.chord : p.down;
        const char* second = first == p.down ? p.chord : p.down;
        line(up, std::string("up ") + first);
        if (second) line(up + 2, std::string("up ") + second);
        frame = up + 6;
    }
    return s;
}

TEST(ShortcutKeysRun, NoShortcutReachesAScreenThatWaitsForAKey) {
    const struct {
        const char* screen;
        const char* reach;  // script lines that lead to the screen before frame `start`
        int32_t start;
        const char* mode;   // the game mode while it waits
        const char* field;  // what tells that the screen still waits
        const char* waiting;
        const char* key;  // the plain key that ends the wait
        const char* after;
    } cases[] = {
        {"intro", "", 40, "0", "IntroShowing", "true", "Space", "false"},
        {"main menu", "0 tap Space\n", 40, "0", "GameMode", "0", "Return", "1"},
        {"tutorial", "0 tap Space\n10 tap Return\n", 40, "1", "TutorialPending", "true", "Space", "false"},
        // The main menu's second item is the pack choice.
        {"hall of fame", "0 tap Space\n10 tap Down\n13 tap Down\n16 tap Down\n19 tap Return\n", 80, "0",
         "MenuScreen", "2", "Space", "0"},
        {"wrong password",
         "0 tap Space\n10 tap Down\n13 tap Down\n16 tap Return\n18 type AB\n20 tap Return\n", 60, "0",
         "MenuScreen", "1", "Space", "0"},
        // The key that ends the demo does nothing else: the menu is back and stays, no game starts.
        {"demo", "0 tap Space\n", 1900, "1", "Demo", "true", "Return", "false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        GameFolder dir;
        int32_t frame = c.start;
        std::string script = c.reach + Shortcuts(frame);
        script += std::to_string(frame) + " state " + dir.File("waiting.json") + "\n";
        script += std::to_string(frame + 1) + " tap " + c.key + "\n";
        script += std::to_string(frame + 8) + " state " + dir.File("after.json") + "\n";
        WriteFile(dir.File("s.txt"), script);
        std::string err;
        ASSERT_EQ(RunGameBinary("--headless --seed 2 --script " + dir.File("s.txt"), dir, &err), 0) << err;
        const std::string waiting = ReadFile(dir.File("waiting.json"));
        EXPECT_EQ(StateField(waiting, c.field), c.waiting);
        EXPECT_EQ(StateField(waiting, "GameMode"), c.mode) << "no game started, none left";
        const std::string after = ReadFile(dir.File("after.json"));
        EXPECT_EQ(StateField(after, c.field), c.after);
        if (c.start > 1800) {
            EXPECT_EQ(StateField(after, "GameMode"), "0");
        }
    }
}

}  // namespace
}  // namespace quillane
