// Losing the window's focus: a game in play comes back paused, nothing else changes; recordings keep
// the focus losses and replays give them back.
#include <gtest/gtest.h>

#include "support/test_game.h"

#include <filesystem>
#include <functional>
#include <string>

#include "frontend/demo.h"
#include "platform/headless/headless.h"
#include "rules/game_flow.h"
#include "shell/game.h"
#include "shell/run.h"
#include "shell/state_json.h"

namespace quillane {
namespace {

using testing::GameFolder;
using testing::ReadFile;
using testing::WriteFile;

// A whole run on headless devices: before frame `at`, `setup` puts the game into the state under test
// and the window loses the focus and has it back; the run ends after that frame.
struct FocusLossAt : FrameDirector {
    int32_t at = 0;
    bool tutorial = false;  // the first game of the run shows the tutorial; most cases close it at once
    bool unplug = false;    // the pad is unplugged instead
    std::function<void(Game&)> setup;
    platform::HeadlessPlatform* devices = nullptr;
    bool paused = false;
    std::string state;

    void Started(Game& g) override { g.TutorialPending = tutorial; }
    void BeforeFrame(Game& g) override {
        if (g.FrameCounter != at) return;
        if (setup) setup(g);
        if (unplug) {
            devices->events.PushPadUnplugged();
        } else {
            devices->events.PushFocusLoss();
        }
    }
    bool AfterFrame(Game& g) override {
        if (g.FrameCounter <= at) return true;
        paused = g.Paused;
        state = GameStateJson(g);
        return false;
    }
};

// A run on headless devices from level `warp` (0: the menus) under the director, its game.ini named by
// the case.
void RunUnder(const GameFolder& folder, const std::string& name, int32_t warp, FocusLossAt& director) {
    RunOptions options;
    options.has_seed = true;
    options.seed = 4;
    options.warp_level = warp;
    HeadlessGame run(1, options);
    run.game.SettingsPath = folder.File(name + ".ini");
    director.devices = &run;
    ASSERT_EQ(RunGame(run.game, &director), 0);
}

TEST(FocusLoss, PausesOnlyAGameInPlay) {
    GameFolder folder;
    testing::ScopedCurrentDir cd(folder.path());
    const struct Case {
        const char* name;
        int32_t warp;  // 0: the run stays in the menus
        int32_t at;
        bool tutorial;
        std::function<void(Game&)> setup;
        bool paused;
    } cases[] = {
        {"in play", 2, 60, false, nullptr, true},
        // Play begins the moment the animation ends, before the player is back at the keys.
        {"opening animation", 2, 10, false, nullptr, true},
        {"already paused", 2, 60, false, [](Game& g) { g.Paused = true; }, true},
        {"main menu", 0, 60, false, nullptr, false},
        {"demo", 0, 60, false, [](Game& g) { StartDemo(g, g); }, false},
        // These panels hold the game still themselves, and the pause panel would hide them.
        {"tutorial", 2, 60, true, nullptr, false},
        {"password panel", 6, 60, false, nullptr, false},
        {"quit question", 2, 60, false, [](Game& g) { g.QuitAsked = true; }, false},
        {"game over", 2, 60, false, [](Game& g) { g.GameOver = true; }, false},
        {"level won", 2, 60, false, [](Game& g) { BeginLevelComplete(g, g, g, g, g, g, g); }, false},
        {"turned off in the options", 2, 60, false, [](Game& g) { g.FocusPause = 0; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FocusLossAt director;
        director.at = c.at;
        director.tutorial = c.tutorial;
        director.setup = c.setup;
        RunUnder(folder, c.name, c.warp, director);
        ASSERT_FALSE(director.state.empty()) << "frames ran again after the focus came back";
        EXPECT_EQ(director.paused, c.paused);
        if (c.warp == 0 && !c.setup) {
            EXPECT_EQ(testing::StateNumber(director.state, "GameMode"), 0);
        }
    }
}

TEST(FocusLoss, APadUnpluggedInPlayPausesTheGameToo) {
    GameFolder folder;
    testing::ScopedCurrentDir cd(folder.path());
    const struct {
        const char* name;
        int32_t warp;
        int32_t focus_pause;
        bool paused;
    } cases[] = {{"in play", 2, 1, true}, {"turned off", 2, 0, false}, {"main menu", 0, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FocusLossAt director;
        director.at = 60;
        director.unplug = true;
        director.setup = [&c](Game& g) { g.FocusPause = c.focus_pause; };
        RunUnder(folder, c.name, c.warp, director);
        EXPECT_EQ(director.paused, c.paused);
    }
}

// Scripted focus losses through the real binary: recorded as input and replayed the same.
TEST(FocusLoss, IsRecordedAndReplayedLikeAKey) {
    GameFolder dir;
    // The tutorial's keys are taken after 20 frames; the train then sets off right.
    WriteFile(dir.File("s.txt"), "50 tap Left\n60 down Right\n70 unfocus\n72 state " + dir.File("rec.json") +
                                     "\n120 state " + dir.File("rec2.json") + "\n120 quit\n");
    ASSERT_EQ(testing::RunGameBinary("--headless --seed 8 --warp 2 --script " + dir.File("s.txt") +
                                         " --record " + dir.File("r.txt"),
                                     dir),
              0);
    const std::string recording = ReadFile(dir.File("r.txt"));
    EXPECT_NE(recording.find("\n70 unfocus\n"), std::string::npos) << recording;
    const std::string at72 = ReadFile(dir.File("rec.json"));
    EXPECT_EQ(testing::StateField(at72, "Paused"), "true");
    const std::string at120 = ReadFile(dir.File("rec2.json"));
    EXPECT_EQ(testing::StateField(at120, "Paused"), "true");
    // Held still: the train stands and play draws no random number.
    EXPECT_EQ(testing::StateField(at120, "Hero"), testing::StateField(at72, "Hero"));
    EXPECT_EQ(testing::StateField(at120, "RandSeed"), testing::StateField(at72, "RandSeed"));

    std::filesystem::remove(dir.File("game.ini"));  // the replay starts from the same settings
    EXPECT_EQ(testing::ReplayedStateAt(dir, 72), at72);
}

}  // namespace
}  // namespace quillane
