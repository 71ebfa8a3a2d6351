// Frame pacing: the period's rounding, waits measured from the end of the last wait, the coarse clock.
#include <gtest/gtest.h>

#include "input/input.h"
#include "shell/frame_loop.h"
#include "support/test_game.h"

namespace quillane {
namespace {

using testing::TestGame;

TEST(StartFrameTimer, RoundsThePeriodHalfToEven) {
    const struct {
        int64_t frequency;
        int32_t period;
    } cases[] = {{6000, 100}, {3000030, 50000}, {3000090, 50002}, {1000000, 16667}, {60, 1}};
    for (const auto& c : cases) {
        TestGame t;
        t.clock.frequency = c.frequency;
        t.clock.counter = 12345;
        StartFrameTimer(t.game);
        EXPECT_TRUE(t.game.HighResTimer);
        EXPECT_EQ(t.game.FramePeriod, c.period) << c.frequency;
        EXPECT_EQ(t.game.LastFrameTime, 12345);
    }
}

TEST(WaitForNextFrame, WaitsAFullPeriodFromTheEndOfTheLastWait) {
    TestGame t;
    t.clock.frequency = 6000;
    StartFrameTimer(t.game);
    t.clock.counter += 30;  // a quick frame
    WaitForNextFrame(t.game);
    EXPECT_EQ(t.clock.counter, 100);
    EXPECT_EQ(t.game.LastFrameTime, 100);

    t.clock.counter += 200;  // a frame that took two periods: the next one starts at once
    const int waits = t.clock.waits;
    WaitForNextFrame(t.game);
    EXPECT_EQ(t.clock.waits, waits);
    EXPECT_EQ(t.game.LastFrameTime, 300);

    WaitForNextFrame(t.game);  // and the one after waits a whole period again
    EXPECT_EQ(t.game.LastFrameTime, 400);
}

TEST(WaitForNextFrame, MillisecondClockWaitsSixteenAndSurvivesTheWrap) {
    const struct {
        uint32_t start;
        uint32_t elapsed;
        bool waits;
    } cases[] = {{1000, 15, true}, {1000, 16, false}, {0xFFFFFFF8u, 15, true}, {0xFFFFFFF8u, 16, false}};
    for (const auto& c : cases) {
        TestGame t;
        t.clock.has_counter = false;
        t.clock.frequency = 1000;
        t.clock.ms_base = c.start;
        StartFrameTimer(t.game);
        EXPECT_FALSE(t.game.HighResTimer);
        t.clock.counter = c.elapsed;
        WaitForNextFrame(t.game);
        EXPECT_EQ(t.clock.waits > 0, c.waits) << c.start << " + " << c.elapsed;
        EXPECT_EQ(static_cast<uint32_t>(t.game.LastFrameTime), c.start + std::max<uint32_t>(c.elapsed, 16));
    }
}

TEST(ApplicationEvents1Idle, DoesNothingWhileInactive) {
    TestGame t;
    t.game.FDDSBack = std::make_unique<platform::Surface>(800, 600);
    t.game.FActive = false;
    t.input.keys[DIK_SPACE] = 0x80;
    ApplicationEvents1Idle(t.game);
    EXPECT_EQ(t.game.FrameCounter, 0);
    EXPECT_EQ(t.game.KeyState[DIK_SPACE], 0) << "no input is read";
    EXPECT_EQ(t.display.presents, 0);

    t.game.FActive = true;
    ApplicationEvents1Idle(t.game);
    EXPECT_EQ(t.game.FrameCounter, 1);
    EXPECT_EQ(t.game.KeyState[DIK_SPACE], 0x80);
    EXPECT_EQ(t.display.presents, 1);
}

}  // namespace
}  // namespace quillane
