// The relaxed pace: the same updates as the normal game, spaced a 45th of a second apart while a game
// plays, and kept by recordings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frontend/demo.h"
#include "rules/game_flow.h"
#include "shell/frame_loop.h"
#include "shell/game.h"
#include "shell/harness.h"
#include "shell/run.h"
#include "shell/state_json.h"
#include "support/test_game.h"

namespace quillane {
namespace {

using testing::GameFolder;
using testing::ReadFile;
using testing::TestGame;
using testing::WriteFile;

// The wait before the next frame, period 100 at 60 a second and 133 at 45: the mode the frame left
// for the next one and the pace of the game in it decide.
TEST(RelaxedPace, SpacesOnlyTheFramesOfARelaxedGame) {
    const struct {
        const char* name;
        Mode mode;
        bool relaxed;
        int64_t period;
    } cases[] = {
        {"menus", kModeMenu, false, 100},
        {"menus after a relaxed game", kModeMenu, true, 100},
        {"normal game", kModeGame, false, 100},
        {"relaxed game", kModeGame, true, 133},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        t.clock.frequency = 6000;
        StartFrameTimer(t.game);
        t.game.GameMode = c.mode;
        t.game.Relaxed = c.relaxed;
        for (int frame = 1; frame <= 3; ++frame) {
            t.clock.counter += 30;  // the frame's own work
            WaitForNextFrame(t.game);
            EXPECT_EQ(t.clock.counter, frame * c.period);
        }
    }
}

TEST(RelaxedPace, StartingAndLeavingAGameChangesTheSpacingFromTheNextFrame) {
    TestGame t;
    t.clock.frequency = 6000;
    StartFrameTimer(t.game);
    WaitForNextFrame(t.game);  // a menu frame
    EXPECT_EQ(t.clock.counter, 100);
    t.game.GameMode = kModeGame;  // the menu's update started a relaxed game
    t.game.Relaxed = true;
    WaitForNextFrame(t.game);
    EXPECT_EQ(t.clock.counter, 233);
    t.game.GameMode = kModeMenu;  // and the game's last update left it
    WaitForNextFrame(t.game);
    EXPECT_EQ(t.clock.counter, 333);
}

TEST(RelaxedPace, TheCoarseClockWaitsTwentyTwoMilliseconds) {
    const struct {
        uint32_t elapsed;
        bool waits;
    } cases[] = {{16, true}, {21, true}, {22, false}};
    for (const auto& c : cases) {
        TestGame t;
        t.clock.has_counter = false;
        t.clock.frequency = 1000;
        t.clock.ms_base = 5000;
        StartFrameTimer(t.game);
        t.game.GameMode = kModeGame;
        t.game.Relaxed = true;
        t.clock.counter = c.elapsed;
        WaitForNextFrame(t.game);
        EXPECT_EQ(t.clock.waits > 0, c.waits) << c.elapsed;
        EXPECT_EQ(static_cast<uint32_t>(t.game.LastFrameTime), 5000 + std::max<uint32_t>(c.elapsed, 22));
    }
}

// A whole run on headless devices and virtual time, a game from level 2 steered by a script: the
// clock when play began, after `frames` updates, and the state then.
struct TimedRun : FrameDirector {
    explicit TimedRun(platform::HeadlessPlatform& devices) : devices(devices) {}
    platform::HeadlessPlatform& devices;
    int32_t frames = 0;
    int64_t began = -1, ended = -1;
    std::string state;
    bool stayed_in_game = true;

    void Started(Game& g) override {
        g.TutorialPending = false;
        began = devices.clock.counter;
    }
    bool AfterFrame(Game& g) override {
        stayed_in_game = stayed_in_game && g.GameMode == kModeGame;
        if (g.FrameCounter < frames) return true;
        ended = devices.clock.counter;
        state = GameStateJson(g);
        return false;
    }
};

// The train goes round in squares and fires, so the field, the enemies and the score all move.
std::string SteeringScript(int32_t frames) {
    const char* const keys[] = {"Right", "Down", "Left", "Up"};
    std::string script;
    for (int32_t at = 1, turn = 0; at + 40 < frames; at += 41, ++turn) {
        const std::string key = keys[turn % 4];
        script += std::to_string(at) + " down " + key + "\n" + std::to_string(at + 40) + " up " + key + "\n";
        if (turn % 3 == 0) script += std::to_string(at + 20) + " tap Space\n";
    }
    return script;
}

struct RunResult {
    int64_t ticks = 0;
    std::string state;
    bool in_game = false;
};

RunResult PlayFor(const GameFolder& folder, const std::string& ini, int32_t frames) {
    RunOptions options;
    options.has_seed = true;
    options.seed = 11;
    options.warp_level = 2;
    HeadlessGame run(1, options);
    run.game.SettingsPath = folder.File("game.ini");
    WriteFile(run.game.SettingsPath, ini);
    std::vector<ScriptCommand> commands;
    std::string error;
    EXPECT_TRUE(ParseScript(SteeringScript(frames), commands, error)) << error;
    ScriptDirector script(std::move(commands), &run.input, &run.events);
    TimedRun timed(run);
    timed.frames = frames;
    struct Both : FrameDirector {
        FrameDirector *a, *b;
        void Started(Game& g) override { a->Started(g), b->Started(g); }
        void BeforeFrame(Game& g) override { a->BeforeFrame(g), b->BeforeFrame(g); }
        bool AfterFrame(Game& g) override {
            const bool go_on = a->AfterFrame(g);
            return b->AfterFrame(g) && go_on;
        }
    } both;
    both.a = &script;
    both.b = &timed;
    EXPECT_EQ(RunGame(run.game, &both), 0);
    return {timed.ended - timed.began, timed.state, timed.stayed_in_game};
}

// What a relaxed run's dump has beyond a normal one's: the pace itself.
std::string WithoutThePace(std::string state) {
    for (const std::string mark : {"\n  \"RelaxedPace\": true,", "\n  \"Relaxed\": true,"}) {
        const size_t at = state.find(mark);
        EXPECT_NE(at, std::string::npos) << mark;
        if (at != std::string::npos) state.erase(at, mark.size());
    }
    return state;
}

TEST(RelaxedPace, TwoThousandUpdatesTakeTheSteadyClockAFortyFifthOfASecondEach) {
    GameFolder folder;
    testing::ScopedCurrentDir cd(folder.path());
    constexpr int32_t kUpdates = 2000;
    const RunResult normal = PlayFor(folder, "", kUpdates);
    const RunResult relaxed = PlayFor(folder, "[Settings]\r\nPace=Relaxed\r\n", kUpdates);
    ASSERT_TRUE(normal.in_game && relaxed.in_game) << "every frame was an update of play";
    // Microsecond ticks: 22222 a frame at 45 a second, 16667 at 60.
    EXPECT_NEAR(kUpdates * 1e6 / static_cast<double>(relaxed.ticks), 45.0, 0.01);
    EXPECT_NEAR(kUpdates * 1e6 / static_cast<double>(normal.ticks), 60.0, 0.01);
    EXPECT_EQ(WithoutThePace(relaxed.state), normal.state) << "the same updates, only slower";
    EXPECT_EQ(testing::StateField(relaxed.state, "Relaxed"), "true");
    EXPECT_GT(testing::StateNumber(normal.state, "Score"), 0) << "the play reached a capture";
}

TEST(RelaxedPace, TheDemoRunsAtTheMenusPace) {
    TestGame t;
    t.clock.frequency = 6000;
    StartFrameTimer(t.game);
    t.game.RelaxedPace = true;
    t.game.Relaxed = true;
    StartDemo(t.game, t.game);
    EXPECT_EQ(t.game.GameMode, kModeGame);
    WaitForNextFrame(t.game);
    EXPECT_EQ(t.clock.counter, 100);
}

// Through the real binary: a recording keeps the pace game.ini set, and plays at it whatever the
// game.ini it is played with says, leaving that file's pace as it was; one without the line (all
// recordings made before there was a pace) plays at the normal pace.
TEST(RelaxedPace, ARecordingPlaysAtItsOwnPace) {
    const struct {
        const char* name;
        const char* recorded_with;
        const char* played_with;
        bool relaxed;
    } cases[] = {
        {"relaxed, played where the pace is normal", "[Settings]\r\nPace=Relaxed\r\n", "", true},
        {"normal, played where the pace is relaxed", "", "[Settings]\r\nPace=Relaxed\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameFolder dir;
        WriteFile(dir.File("game.ini"), c.recorded_with);
        WriteFile(dir.File("s.txt"), "30 down Right\n60 state " + dir.File("rec.json") + "\n60 quit\n");
        ASSERT_EQ(testing::RunGameBinary("--headless --seed 3 --warp 1 --script " + dir.File("s.txt") +
                                             " --record " + dir.File("r.txt"),
                                         dir),
                  0);
        const std::string recording = ReadFile(dir.File("r.txt"));
        EXPECT_EQ(recording.find("\npace relaxed\n") != std::string::npos, c.relaxed) << recording;
        const std::string recorded = ReadFile(dir.File("rec.json"));
        EXPECT_EQ(recorded.find("\"Relaxed\": true") != std::string::npos, c.relaxed);

        WriteFile(dir.File("game.ini"), c.played_with);
        EXPECT_EQ(testing::ReplayedStateAt(dir, 60), recorded);
        const std::string after = ReadFile(dir.File("game.ini"));
        EXPECT_EQ(after.find("Pace=Relaxed") != std::string::npos,
                  std::string(c.played_with).find("Pace=Relaxed") != std::string::npos)
            << after;
    }
}

}  // namespace
}  // namespace quillane
