// A run played with the pad alone is recorded with every control the game reads and replays the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/game.h"
#include "shell/headless_game.h"
#include "shell/replay.h"
#include "shell/run.h"
#include "shell/state_json.h"
#include "support/test_game.h"

namespace quillane {
namespace {

using testing::GameFolder;

// From frame `from` on, the pad shows `state` (until a later step).
struct PadStep {
    int32_t from;
    platform::JoystickState state;
};

constexpr platform::JoystickState kRest{}, kDown{0, 1000, 0}, kUp{0, -1000, 0}, kA{0, 0, 0x80};
constexpr platform::JoystickState kB{0, 0, 0, 0x80, 0, 0}, kStart{0, 0, 0, 0, 0x80, 0},
    kBack{0, 0, 0, 0, 0, 0x80};

// Plays the run, keeps the devices' frame counter and ends it after `last` with its state.
struct Director : FrameDirector {
    int32_t& frame;
    int32_t last;
    const std::vector<PadStep>* steps = nullptr;  // none while a replay gives the input
    platform::ScriptedInput* pad = nullptr;
    int32_t plug_at = 0;             // the frame the pad is plugged in at
    FrameDirector* inner = nullptr;  // the recorder or the player
    std::string state;

    Director(int32_t& f, int32_t l) : frame(f), last(l) {}
    void Started(Game& g) override {
        frame = g.FrameCounter;
        if (inner) inner->Started(g);
    }
    void BeforeFrame(Game& g) override {
        frame = g.FrameCounter;
        if (steps) {
            pad->has_joystick = g.FrameCounter >= plug_at;
            for (const PadStep& step : *steps)
                if (step.from <= g.FrameCounter) pad->joystick = step.state;
        }
        if (inner) inner->BeforeFrame(g);
    }
    bool AfterFrame(Game& g) override {
        frame = g.FrameCounter;
        if (inner) inner->AfterFrame(g);
        if (g.FrameCounter <= last) return true;
        state = GameStateJson(g);
        return false;
    }
};

RunOptions Options(int32_t warp) {
    RunOptions options;
    options.has_seed = true;
    options.seed = 6;
    options.warp_level = warp;
    return options;
}

// The state after the recorded run, and after its recording played back on other devices.
std::pair<std::string, std::string> RecordAndReplay(const GameFolder& folder, int32_t warp, int32_t plug_at,
                                                    const std::vector<PadStep>& steps, int32_t last) {
    const std::string recording = folder.File("pad.txt");
    int32_t frame = 0;
    Director recorded(frame, last);
    {
        platform::HeadlessPlatform devices;
        devices.input.has_joystick = plug_at == 0;
        Recorder recorder(devices.input, devices.events, frame);
        platform::Platform platform{devices.display, recorder, devices.audio, devices.clock, recorder};
        Game game(platform, Options(warp));
        game.SettingsPath = folder.File("recorded.ini");
        recorded.steps = &steps;
        recorded.pad = &devices.input;
        recorded.plug_at = plug_at;
        recorded.inner = &recorder;
        EXPECT_TRUE(recorder.Open(recording, 6, warp, ""));
        EXPECT_EQ(RunGame(game, &recorded), 0);
        EXPECT_TRUE(recorder.Close());
    }
    Replay replay;
    std::string error;
    EXPECT_TRUE(LoadReplay(recording, replay, error)) << error;
    Director played(frame, last);
    {
        platform::HeadlessPlatform devices;
        platform::QueuedEvents typed(&devices.events);
        Player player(replay, typed, frame);
        platform::Platform platform{devices.display, player, devices.audio, devices.clock, typed};
        Game game(platform, Options(warp));
        game.SettingsPath = folder.File("played.ini");
        played.inner = &player;
        EXPECT_EQ(RunGame(game, &played), 0);
    }
    return {recorded.state, played.state};
}

TEST(PadReplay, APadOnlyRunReplaysItsEveryButton) {
    GameFolder folder;
    testing::ScopedCurrentDir cd(folder.path());
    // The intro goes on A; four steps down the main menu and A open the help screen.
    const std::vector<PadStep> to_help = {{10, kA},    {12, kRest}, {20, kDown}, {22, kRest},
                                          {26, kDown}, {28, kRest}, {32, kDown}, {34, kRest},
                                          {38, kDown}, {40, kRest}, {46, kA},    {48, kRest}};
    const struct {
        const char* name;
        int32_t warp;
        int32_t plug_at;
        std::vector<PadStep> steps;
        const char* field;
        const char* shown;  // the field after the run
    } cases[] = {
        {"B leaves the help screen", 0, 0, {{100, kB}, {104, kRest}}, "MenuItem", "5"},
        {"Back leaves the help screen", 0, 0, {{100, kBack}, {104, kRest}}, "MenuItem", "5"},
        {"Start pauses the game", 2, 0, {{60, kStart}, {64, kRest}}, "Paused", "true"},
        // The recording starts without a pad; the game reads the pad from when it came.
        {"a pad plugged in after the start", 0, 5, {{100, kB}, {104, kRest}}, "MenuItem", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PadStep> steps = c.warp == 0 ? to_help : std::vector<PadStep>{};
        steps.insert(steps.end(), c.steps.begin(), c.steps.end());
        const auto [recorded, played] = RecordAndReplay(folder, c.warp, c.plug_at, steps, 120);
        ASSERT_FALSE(recorded.empty());
        EXPECT_EQ(testing::StateField(recorded, c.field), c.shown) << "the pad did not reach the state";
        if (c.warp == 0) {
            EXPECT_EQ(testing::StateField(recorded, "MenuScreen"), "0") << "still in the help";
        }
        EXPECT_EQ(played, recorded);
    }
}

}  // namespace
}  // namespace quillane
