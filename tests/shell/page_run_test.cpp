// A run in a browser page: frames taken at the page's own display times, and game.ini saved as soon as
// the hall of fame or the options change.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "persistence/settings.h"
#include "platform/drivers.h"
#include "shell/frame_loop.h"
#include "shell/run.h"
#include "support/test_game.h"

namespace quillane {
namespace {

using testing::TempDir;
using testing::TestGame;

// The game frames taken by display callbacks `step` ticks apart (every other one `jitter` ticks late)
// over `seconds`, at 6,000 ticks a second: a period of 100 ticks.
int32_t FramesTaken(int64_t step, int64_t jitter, int32_t seconds) {
    TestGame t;
    t.clock.frequency = 6000;
    StartFrameTimer(t.game);
    int32_t frames = 0;
    for (int64_t at = step; at <= seconds * 6000; at += step) {
        t.clock.counter = at + ((at / step) % 2 ? jitter : 0);
        if (TakeFrameSlot(t.game)) ++frames;
    }
    return frames;
}

TEST(TakeFrameSlot, DisplaysOfSixtyFramesASecondOrMoreGiveSixtyGameFrames) {
    const struct {
        int64_t step, jitter;
        int32_t frames;  // in 10 s
    } cases[] = {
        {100, 0, 600},   // 60 Hz in step with the game
        {100, 45, 600},  // 60 Hz, every other callback almost half a period late
        {99, 0, 600},    // a display a little faster than 60 Hz
        {50, 0, 600},    // 120 Hz
        {42, 20, 600},   // 144 Hz, unevenly
        {80, 0, 600},    // 75 Hz
        {120, 0, 500},   // 50 Hz: one frame a display frame, no catching up
    };
    for (const auto& c : cases)
        EXPECT_EQ(FramesTaken(c.step, c.jitter, 10), c.frames) << c.step << " " << c.jitter;
}

// A relaxed game in a page keeps its own pace whatever the display's rate.
TEST(TakeFrameSlot, ARelaxedGameTakesFortyFiveFramesASecond) {
    for (const int64_t step : {150, 75, 120}) {  // 60, 120 and 75 Hz at 9,000 ticks a second
        TestGame t;
        t.clock.frequency = 9000;
        StartFrameTimer(t.game);
        t.game.GameMode = kModeGame;
        t.game.Relaxed = true;
        int32_t frames = 0;
        for (int64_t at = step; at <= 10 * 9000; at += step) {
            t.clock.counter = at;
            if (TakeFrameSlot(t.game)) ++frames;
        }
        EXPECT_EQ(frames, 450) << step;
    }
}

TEST(TakeFrameSlot, TakesAFrameFromHalfAPeriodBeforeItsDeadline) {
    TestGame t;
    t.clock.frequency = 6000;
    StartFrameTimer(t.game);
    t.clock.counter = 49;  // the first deadline is at 100
    EXPECT_FALSE(TakeFrameSlot(t.game));
    EXPECT_EQ(t.game.LastFrameTime, 0);
    t.clock.counter = 50;
    EXPECT_TRUE(TakeFrameSlot(t.game));
    EXPECT_EQ(t.game.LastFrameTime, 100);  // the schedule, not the call's time
    t.clock.counter = 210;                 // a frame a little late keeps the schedule
    EXPECT_TRUE(TakeFrameSlot(t.game));
    EXPECT_EQ(t.game.LastFrameTime, 200);
    t.clock.counter = 500;  // a stall of more than a period starts the deadlines again from now
    EXPECT_TRUE(TakeFrameSlot(t.game));
    EXPECT_EQ(t.game.LastFrameTime, 500);
    t.clock.counter = 540;
    EXPECT_FALSE(TakeFrameSlot(t.game));
}

TEST(RunFrameIfDue, RunsNoFrameWhileTheGameIsDeactivated) {
    TestGame t;
    t.clock.frequency = 6000;
    StartFrameTimer(t.game);
    t.game.FActive = false;
    t.clock.counter = 1000;
    RunFrameIfDue(t.game);
    EXPECT_EQ(t.game.FrameCounter, 0);
    EXPECT_EQ(t.game.LastFrameTime, 0);  // nor is its slot taken
}

class CountingPage : public platform::PageHost {
  public:
    void Run(std::function<bool()>, std::function<void()>) override {}
    void FrameRan(int32_t) override {}
    void Persist() override { ++persisted; }
    void Offer(const std::string&) override {}
    int persisted = 0;
};

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SaveChangedSettings, SavesAndPersistsWhatChangedOnce) {
    enum class Change { kNothing, kMusicVolume, kEnteredName, kNameBeingTyped };
    const struct {
        Change change;
        bool saved;
        const char* line;  // in game.ini once saved
    } cases[] = {
        {Change::kNothing, false, nullptr},
        {Change::kMusicVolume, true, "Music Volume=7"},
        {Change::kEnteredName, true, "Name1=Ann"},
        {Change::kNameBeingTyped, false, nullptr},
    };
    for (const auto& c : cases) {
        TempDir dir;
        TestGame t;
        t.game.SettingsPath = dir.File("game.ini");
        LoadSettings(t.game);
        CountingPage page;
        switch (c.change) {
            case Change::kNothing:
                break;
            case Change::kMusicVolume:
                t.game.MusicVolume = 7;
                break;
            case Change::kNameBeingTyped:
                t.game.NameEntryActive = true;
                [[fallthrough]];
            case Change::kEnteredName:
                t.game.HighScores[0] = HighScoreEntry{"Ann", 500};
                break;
        }
        SaveChangedSettings(t.game, page);
        const std::string text = Read(t.game.SettingsPath);
        EXPECT_EQ(page.persisted, c.saved ? 1 : 0) << static_cast<int>(c.change);
        EXPECT_EQ(!text.empty(), c.saved) << static_cast<int>(c.change);
        if (c.line) {
            EXPECT_NE(text.find(c.line), std::string::npos) << text;
        }
        // Saved once: the next turn finds nothing new.
        SaveChangedSettings(t.game, page);
        EXPECT_EQ(page.persisted, c.saved ? 1 : 0) << static_cast<int>(c.change);
    }
}

}  // namespace
}  // namespace quillane
