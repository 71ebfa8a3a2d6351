// Frame pacing: the period's rounding, waits measured from the end of the last wait, the coarse clock.
#include <gtest/gtest.h>

#include "input/input.h"
#include "shell/frame_loop.h"
#include "shell/notice.h"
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

// A window's events on virtual time: waiting for one moves the clock on to it, or to the end of the
// wait when none comes.
class TimedEvents : public platform::EventSource {
  public:
    explicit TimedEvents(platform::VirtualClock& clock) : clock_(clock) {}
    bool PollEvent(platform::Event&) override { return false; }
    bool WaitForEvent(int32_t ms) override {
        waits.push_back(ms);
        const int64_t until = clock_.counter + ms * clock_.frequency / 1000;
        if (event_at >= clock_.counter && event_at < until) {
            clock_.counter = event_at;
            event_at = -1;
            return true;
        }
        clock_.counter = until;
        return false;
    }
    int64_t event_at = -1;
    std::vector<int32_t> waits;

  private:
    platform::VirtualClock& clock_;
};

struct StillScreen : platform::HeadlessPlatform {
    StillScreen() {
        clock.frequency = 6000;  // a period of 100 ticks, 16.7 ms; a millisecond is 6 ticks
        StartFrameTimer(game);
    }
    TimedEvents timed{clock};
    platform::Platform timed_platform{display, input, audio, clock, timed};
    Game game{timed_platform};
};

TEST(WaitForNextFrame, AStillScreenJoinsTwoFramesIntoOneWaitUnlessAnEventComes) {
    StillScreen s;
    s.game.StillFrames = 1;  // one still frame: the frames keep their pace
    WaitForNextFrame(s.game);
    EXPECT_TRUE(s.timed.waits.empty());
    EXPECT_EQ(s.game.LastFrameTime, 100);

    s.game.StillFrames = 2;  // two: one wait to the end of the next frame's slot, which then runs at once
    s.clock.counter += 10;
    const int sleeps = s.clock.waits;
    WaitForNextFrame(s.game);
    EXPECT_EQ(s.timed.waits, std::vector<int32_t>{32});  // 190 ticks, 31.7 ms
    EXPECT_EQ(s.clock.counter, 302);                     // to the millisecond
    EXPECT_EQ(s.clock.waits, sleeps);
    WaitForNextFrame(s.game);
    EXPECT_EQ(s.clock.counter, 302) << "the owed frame runs at once";
    EXPECT_EQ(s.game.LastFrameTime, 302);

    // An event during the wait: the frame keeps its own slot, and nothing is owed.
    s.timed.waits.clear();
    s.timed.event_at = 330;
    WaitForNextFrame(s.game);
    EXPECT_EQ(s.timed.waits.size(), 1u);
    EXPECT_EQ(s.game.LastFrameTime, 402);
    WaitForNextFrame(s.game);
    EXPECT_EQ(s.timed.waits.size(), 2u) << "the next still frame waits again";
    WaitForNextFrame(s.game);  // and owes the frame after

    // A frame that showed something: back to one frame a slot.
    s.timed.waits.clear();
    s.game.StillFrames = 0;
    const int64_t last = s.game.LastFrameTime;
    WaitForNextFrame(s.game);
    EXPECT_TRUE(s.timed.waits.empty());
    EXPECT_EQ(s.game.LastFrameTime, last + 100);
}

TEST(ApplicationEvents1Idle, CountsTheFramesThatShowNothingNew) {
    TestGame t;
    t.game.FDDSBack = std::make_unique<platform::Surface>(800, 600);
    t.game.FActive = true;
    t.game.GameMode = kModeGame;     // no level: nothing is drawn
    ApplicationEvents1Idle(t.game);  // a new surface shows whole
    EXPECT_EQ(t.game.StillFrames, 0);
    ApplicationEvents1Idle(t.game);
    ApplicationEvents1Idle(t.game);
    EXPECT_EQ(t.game.StillFrames, 2);
    const platform::Rect r{10, 10, 20, 20};
    t.game.FDDSBack->Fill(&r, 0x1234);
    ApplicationEvents1Idle(t.game);
    EXPECT_EQ(t.game.StillFrames, 0);
    ShowNotice(t.game, "Screenshot saved");
    ApplicationEvents1Idle(t.game);
    EXPECT_EQ(t.game.StillFrames, 0) << "a notice over the picture is shown";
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
