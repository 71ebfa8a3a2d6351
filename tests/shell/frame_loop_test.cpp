// Frame pacing: the period's rounding, deadlines counted from the start, the coarse clock, and the
// sleeps of a screen that shows nothing new.
#include <gtest/gtest.h>

#include "input/input.h"
#include "input/key_codes.h"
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

// A clock whose every wait ends late, as a real sleep does.
struct OversleepingClock : platform::VirtualClock {
    void Wait(int64_t ticks, bool counter_ticks) override {
        VirtualClock::Wait(ticks, counter_ticks);
        counter += oversleep;
    }
    int64_t oversleep = 0;
};

TEST(WaitForNextFrame, SixHundredFramesTakeTenSecondsThoughEveryWaitOversleeps) {
    OversleepingClock clock;  // microsecond ticks
    clock.oversleep = 100;
    platform::HeadlessPlatform devices;
    platform::Platform platform{devices.display, devices.input, devices.audio, clock, devices.events};
    Game game{platform};
    StartFrameTimer(game);
    for (int frame = 0; frame < 600; ++frame) {
        clock.counter += 3000;  // the frame's own work
        WaitForNextFrame(game);
    }
    EXPECT_NEAR(static_cast<double>(clock.counter), 10e6, 10e3);
}

// Lateness of a frame at its wait, period 100: under a period it keeps the schedule, so the next frame
// is due at 200 whatever it overran by; from a period on the deadlines start again from now.
TEST(WaitForNextFrame, ALateFrameKeepsTheScheduleUntilAPeriodLate) {
    const struct {
        int64_t now;
        int64_t starts;      // when the next frame starts
        int64_t after_next;  // and the one after it, with no work between
    } cases[] = {{30, 100, 200},  {100, 100, 200}, {150, 150, 200},         {199, 199, 200},
                 {200, 200, 300}, {250, 250, 350}, {100000, 100000, 100100}};
    for (const auto& c : cases) {
        TestGame t;
        t.clock.frequency = 6000;
        StartFrameTimer(t.game);  // at 0: the first frame is due at 100
        t.clock.counter = c.now;
        WaitForNextFrame(t.game);
        EXPECT_EQ(t.clock.counter, c.starts) << c.now;
        WaitForNextFrame(t.game);
        EXPECT_EQ(t.clock.counter, c.after_next) << c.now << ": never sooner than due, never a burst";
    }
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

TEST(WaitForNextFrame, AStillScreenSleepsThroughTheSlotsItJoinsUnlessAnEventComes) {
    StillScreen s;
    s.game.StillFrames = 1;  // one still frame: the frames keep their pace
    WaitForNextFrame(s.game);
    EXPECT_TRUE(s.timed.waits.empty());
    EXPECT_EQ(s.game.LastFrameTime, 100);

    s.game.StillFrames = 2;  // two: one sleep to the end of the next frame's slot, which then runs at once
    s.clock.counter += 10;
    const int sleeps = s.clock.waits;
    WaitForNextFrame(s.game);
    EXPECT_EQ(s.timed.waits, std::vector<int32_t>{32});  // 190 ticks, 31.7 ms, rounded up
    EXPECT_EQ(s.clock.counter, 302);
    EXPECT_EQ(s.clock.waits, sleeps);
    EXPECT_EQ(s.game.LastFrameTime, 200) << "the frame is counted at its deadline";
    WaitForNextFrame(s.game);
    EXPECT_EQ(s.clock.counter, 302) << "the joined frame runs at once";
    EXPECT_EQ(s.game.LastFrameTime, 300);

    // An event during the sleep: the frame keeps its own slot, and nothing is owed.
    s.timed.waits.clear();
    s.timed.event_at = 330;
    WaitForNextFrame(s.game);
    EXPECT_EQ(s.timed.waits.size(), 1u);
    EXPECT_EQ(s.clock.counter, 400);
    EXPECT_EQ(s.game.LastFrameTime, 400);
    WaitForNextFrame(s.game);
    EXPECT_EQ(s.timed.waits.size(), 2u) << "the next still frame sleeps again";

    // A frame that showed something: back to one frame a slot.
    s.timed.waits.clear();
    s.game.StillFrames = 0;
    const int64_t last = s.game.LastFrameTime;
    WaitForNextFrame(s.game);
    EXPECT_TRUE(s.timed.waits.empty());
    EXPECT_EQ(s.game.LastFrameTime, last + 100);
}

// How many frames one sleep takes: as many as have been still, at most 15, and never past the frame at
// which the last still run (StillRun frames) ended in a change.
TEST(WaitForNextFrame, TheSleepJoinsNoFramePastTheLastRunsChange) {
    const struct {
        int32_t still, last_run, joined;
    } cases[] = {{1, 0, 1}, {2, 0, 2}, {5, 0, 5}, {40, 0, 15}, {4, 7, 4}, {6, 7, 2}, {7, 7, 1}, {9, 7, 9}};
    for (const auto& c : cases) {
        StillScreen s;
        s.game.StillFrames = c.still;
        s.game.StillRun = c.last_run;
        WaitForNextFrame(s.game);  // from 0: the frame due at 100
        int32_t joined = 1;
        while (s.game.FramesOwed > 0) {
            WaitForNextFrame(s.game);
            ++joined;
        }
        EXPECT_EQ(joined, c.joined) << c.still << " still after a run of " << c.last_run;
        EXPECT_EQ(s.game.LastFrameTime, 100 * c.joined);
        EXPECT_EQ(s.timed.waits.size(), c.joined > 1 ? 1u : 0u);
        EXPECT_LT(s.clock.counter - s.game.LastFrameTime, 6) << "the last one within a millisecond of due";
    }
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

TEST(ApplicationEvents1Idle, AFrameTheDisplayFoundUnchangedIsStill) {
    TestGame t;
    t.game.FDDSBack = std::make_unique<platform::Surface>(800, 600);
    t.game.FActive = true;
    t.game.GameMode = kModeGame;
    t.display.changed = false;  // drawn again, but as it stood
    const platform::Rect r{10, 10, 20, 20};
    for (int frame = 0; frame < 3; ++frame) {
        t.game.FDDSBack->Fill(&r, 0x1234);
        ApplicationEvents1Idle(t.game);
    }
    EXPECT_EQ(t.game.StillFrames, 3);
    t.display.changed = true;
    t.game.FDDSBack->Fill(&r, 0x4321);
    ApplicationEvents1Idle(t.game);
    EXPECT_EQ(t.game.StillFrames, 0);
    EXPECT_EQ(t.game.StillRun, 3) << "the run that ended in this change";
}

// 600 frames of a screen that changes every `step` frames (0: never), on virtual time: each change is
// shown in its own frame's slot from the animation's second step on, no frame starts before it is due,
// and a screen with nothing to show sleeps a few times a second.
TEST(ApplicationEvents1Idle, AStillScreenSleepsLongAndAnAnimationKeepsItsSteps) {
    const struct {
        int step;
        size_t most_sleeps;
    } cases[] = {{0, 50}, {8, 310}, {30, 130}};
    for (const auto& c : cases) {
        StillScreen s;
        s.game.FDDSBack = std::make_unique<platform::Surface>(800, 600);
        s.game.FActive = true;
        s.game.GameMode = kModeGame;     // no level: only the test draws
        ApplicationEvents1Idle(s.game);  // a new surface shows whole
        for (int frame = 1; frame <= 600; ++frame) {
            const int64_t due = 100 * frame;
            EXPECT_GE(s.clock.counter, due) << "step " << c.step << ", frame " << frame;
            if (c.step > 0 && frame % c.step == 0) {
                const platform::Rect r{0, 0, 8, 8};
                s.game.FDDSBack->Fill(&r, static_cast<uint16_t>(frame));
                if (frame >= 2 * c.step) {
                    EXPECT_LT(s.clock.counter - due, 6)
                        << "step " << c.step << ", frame " << frame << " late";
                }
            }
            ApplicationEvents1Idle(s.game);
        }
        const size_t sleeps = s.timed.waits.size() + static_cast<size_t>(s.clock.waits);
        EXPECT_LE(sleeps, c.most_sleeps) << "step " << c.step;
    }
}

TEST(ApplicationEvents1Idle, SleepsUntilAnEventWhileInactive) {
    StillScreen s;
    s.game.FActive = false;
    ApplicationEvents1Idle(s.game);
    EXPECT_EQ(s.timed.waits, std::vector<int32_t>{250});
    EXPECT_EQ(s.game.FrameCounter, 0);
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
