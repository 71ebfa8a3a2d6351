// The attract mode played by the real binary, headless: the main menu waits half a minute, the demo
// plays a level by itself, silently under the menu music, a key brings the menu back at once, and the
// player's hall of fame, tutorial and next theme are as they were. Two runs play the same demo.
#include <gtest/gtest.h>

#include <sstream>

#include "frontend/demo.h"
#include "input/key_codes.h"
#include "rules/rules_fixture.h"
#include "support/test_game.h"

namespace quillane::testing {
namespace {

struct DemoRun {
    std::string idle, started, playing, menu, audio;
};

DemoRun RunDemo(const GameFolder& dir) {
    // Return at frame 5 leaves the intro; from frame 6 on the main menu counts 1800 frames with no
    // key, so the demo starts in frame 1805. Escape in frame 2300 ends it.
    const std::string script =
        "5 tap Return\n"
        "1790 state " +
        dir.File("idle.json") +
        "\n"
        "1900 state " +
        dir.File("started.json") +
        "\n"
        "2299 state " +
        dir.File("playing.json") +
        "\n"
        "2300 down Escape\n"
        "2300 state " +
        dir.File("menu.json") +
        "\n"
        "2301 up Escape\n"
        "2340 quit\n";
    WriteFile(dir.File("s.txt"), script);
    std::string err;
    EXPECT_EQ(RunGameBinary("--headless --seed 5 --audio-log " + dir.File("audio.txt") + " --script " +
                                dir.File("s.txt"),
                            dir, &err),
              0)
        << err;
    return {ReadFile(dir.File("idle.json")), ReadFile(dir.File("started.json")),
            ReadFile(dir.File("playing.json")), ReadFile(dir.File("menu.json")),
            ReadFile(dir.File("audio.txt"))};
}

TEST(Demo, TheMenuLeftAloneShowsADemoThatAKeyEndsAtOnce) {
    GameFolder dir;
    const DemoRun run = RunDemo(dir);

    EXPECT_EQ(StateNumber(run.idle, "GameMode"), 0);
    EXPECT_EQ(StateField(run.idle, "Demo"), "false");

    EXPECT_EQ(StateNumber(run.started, "GameMode"), 1);
    EXPECT_EQ(StateField(run.started, "Demo"), "true");
    EXPECT_EQ(StateField(run.started, "TutorialPending"), "false") << "the demo plays without the tutorial";

    // Some 400 frames of play later the demo is still on and has claimed ground by itself.
    EXPECT_EQ(StateField(run.playing, "Demo"), "true");
    EXPECT_GT(StateNumber(run.playing, "ClaimedCount"), 0);

    // Escape: the main menu in the same frame, the key not taken as a press there.
    EXPECT_EQ(StateNumber(run.menu, "GameMode"), 0);
    EXPECT_EQ(StateNumber(run.menu, "MenuScreen"), 0);
    EXPECT_EQ(StateField(run.menu, "Demo"), "false");
    EXPECT_EQ(StateNumber(run.menu, "MenuItem"), StateNumber(run.idle, "MenuItem"));
    // Nothing of the player's changed: high scores, the tutorial for the first game, the next theme.
    EXPECT_EQ(StateField(run.menu, "HighScores"), StateField(run.idle, "HighScores"));
    EXPECT_EQ(StateField(run.menu, "TutorialPending"), StateField(run.idle, "TutorialPending"));
    EXPECT_EQ(StateField(run.menu, "MusicTheme"), StateField(run.idle, "MusicTheme"));

    // From the demo's start to the menu's return nothing sounded and the music was not touched.
    std::istringstream lines(run.audio);
    int requests = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        int frame = -1;
        std::string op;
        in >> frame >> op;
        if (frame >= 1805 && frame <= 2300 && (op.rfind("sample-", 0) == 0 || op.rfind("stream-", 0) == 0))
            ADD_FAILURE() << "during the demo: " << line;
        ++requests;
    }
    EXPECT_GT(requests, 0) << "the audio log was written";
}

TEST(Demo, TwoRunsPlayTheSameDemo) {
    GameFolder a, b;
    const DemoRun first = RunDemo(a);
    const DemoRun second = RunDemo(b);
    ASSERT_FALSE(first.playing.empty());
    EXPECT_EQ(StateField(first.playing, "Score"), StateField(second.playing, "Score"));
    EXPECT_EQ(StateNumber(first.playing, "ClaimedCount"), StateNumber(second.playing, "ClaimedCount"));
    EXPECT_EQ(StateField(first.playing, "RandSeed"), StateField(second.playing, "RandSeed"));
}

// A frame whose keyboard read was lost keeps the last snapshot, which in a demo is the autoplayer's
// keys: they are no key of the player's, so the demo plays on until the player presses one.
TEST_F(RulesTest, ADemoPlaysOnThroughFramesWhoseKeysWereLost) {
    g.IntroShowing = false;
    StartDemo(g, g);
    int autoplayer_keys = 0;
    for (int i = 0; i < 120; ++i) {
        t.input.read_result = i % 2 ? platform::DIERR_INPUTLOST : platform::DD_OK;
        Frame();
        ASSERT_TRUE(g.DemoRunning) << "frame " << i;
        autoplayer_keys += AnyKeyDown(g);
    }
    EXPECT_GT(autoplayer_keys, 0) << "the autoplayer pressed keys that a lost read kept";
    t.input.read_result = platform::DD_OK;
    Frame({DIK_SPACE});
    EXPECT_FALSE(g.DemoRunning);
    Frame({DIK_SPACE});
    EXPECT_EQ(g.GameMode, kModeMenu) << "the key that ended the demo chooses nothing";
}

}  // namespace
}  // namespace quillane::testing
