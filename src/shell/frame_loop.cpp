// The frame: the mode read once decides both the update and the drawing of this frame.
#include "shell/frame_loop.h"

#include <algorithm>
#include <cmath>

#include "audio/sound.h"
#include "frontend/demo.h"
#include "frontend/editor_screen.h"
#include "frontend/menu.h"
#include "input/input.h"
#include "presentation/display.h"
#include "rules/game_flow.h"
#include "shell/game.h"
#include "shell/game_screen.h"
#include "shell/notice.h"

namespace quillane {

namespace {

constexpr int32_t kFramesPerSecond = 60;
constexpr int32_t kRelaxedFramesPerSecond = 45;

int32_t PeriodAt(int64_t frequency, int32_t rate) {
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(frequency) / rate));
}

// The wait before the next frame is that frame's: a game played at the relaxed pace spaces its updates
// a 45th of a second apart, and the menus (the mode the update left for the next frame) a 60th.
bool NextFrameRelaxed(const ShellState& shell, const GameLifeState& game) {
    return shell.GameMode == kModeGame && game.Relaxed;
}

}  // namespace

void StartFrameTimer(Game& g) {
    platform::Clock& clock = g.platform.clock;
    int64_t frequency = 0;
    if (clock.QueryFrequency(frequency) && frequency > 0) {
        g.TimerFrequency = frequency;
        g.HighResTimer = true;
        g.LastFrameTime = clock.QueryCounter();
        g.FramePeriod = PeriodAt(frequency, kFramesPerSecond);
        g.RelaxedFramePeriod = PeriodAt(frequency, kRelaxedFramesPerSecond);
    } else {
        g.HighResTimer = false;
        g.LastFrameTime = clock.Milliseconds();
    }
}

namespace {

// Frames that show nothing new before the frames' waits are joined into one sleep.
constexpr int32_t kStillBeforeJoining = 2;
// The most frames one sleep of a still screen takes: such a screen wakes the program four times a
// second, and at once for an event.
constexpr int32_t kMostJoined = 15;
// While the game is deactivated no frames run and the loop sleeps until an event comes (the focus
// back, a quit, the end of a stream); it looks again at least this often.
constexpr int32_t kInactiveWaitMs = 250;

// How many frames the sleep before the next frame may take, that frame's own slot included: as many
// as the screen has been still, but never past the frame at which the last still run ended in a
// change, so that a steady animation shows each of its steps in that step's own slot.
int32_t FramesToJoin(const ShellState& g) {
    if (g.StillFrames < kStillBeforeJoining) return 1;
    int32_t frames = std::min(g.StillFrames, kMostJoined);
    if (g.StillFrames <= g.StillRun) frames = std::min(frames, g.StillRun + 1 - g.StillFrames);
    return frames;
}

// From one frame's deadline to the next: counter ticks, or milliseconds on the coarse clock (16, or 22
// at the relaxed pace).
int64_t NextFramePeriod(const Game& g) {
    const bool relaxed = NextFrameRelaxed(g, g);
    if (!g.HighResTimer) return relaxed ? 1000 / kRelaxedFramesPerSecond : 16;
    return relaxed ? g.RelaxedFramePeriod : g.FramePeriod;
}

// The coarse clock: a frame every 16 ms (22 ms at the relaxed pace), counted from the last deadline
// in the same way.
void WaitForNextMillisecondFrame(Game& g) {
    platform::Clock& clock = g.platform.clock;
    const uint32_t period_ms = static_cast<uint32_t>(NextFramePeriod(g));
    const uint32_t last = static_cast<uint32_t>(g.LastFrameTime);
    uint32_t now = clock.Milliseconds();
    // Differences modulo 2^32: the clock's wrap after 49.7 days is one more difference.
    if (static_cast<uint32_t>(now - last) >= 2 * period_ms) {
        g.LastFrameTime = now;
        return;
    }
    while (static_cast<uint32_t>(now - last) < period_ms) {
        clock.Wait(period_ms - static_cast<uint32_t>(now - last), false);
        now = clock.Milliseconds();
    }
    g.LastFrameTime = static_cast<uint32_t>(last + period_ms);
}

}  // namespace

// Frame N is due at the start plus N periods. A frame less than a period late keeps that schedule
// (the next one may follow at once); one a period or more late (a stall, a debugger, a frame of
// several periods) starts the deadlines again from now, so no burst of frames catches up.
void WaitForNextFrame(Game& g) {
    if (!g.HighResTimer) {
        WaitForNextMillisecondFrame(g);
        return;
    }
    platform::Clock& clock = g.platform.clock;
    const int64_t period = NextFramePeriod(g);
    const int64_t due = g.LastFrameTime + period;
    if (g.FramesOwed > 0) {
        // Its slot went by in the last sleep.
        --g.FramesOwed;
        g.LastFrameTime = due;
        return;
    }
    int64_t now = clock.QueryCounter();
    if (now - due >= period) {
        g.LastFrameTime = now;
        return;
    }
    const int32_t joined = FramesToJoin(g);
    if (joined > 1 && now < due && g.TimerFrequency > 0) {
        // Nothing to show: one sleep to the last joined frame's deadline, unless an event comes first.
        // The frames whose slots it took then run at once, each reading the input before it.
        const int64_t left = due + (joined - 1) * period - now;
        const int64_t ms = (left * 1000 + g.TimerFrequency - 1) / g.TimerFrequency;
        g.platform.events.WaitForEvent(static_cast<int32_t>(ms));
        now = clock.QueryCounter();
        if (now >= due) {
            g.FramesOwed = static_cast<int32_t>(std::min<int64_t>((now - due) / period, joined - 1));
            g.LastFrameTime = due;
            return;
        }
    }
    while (now < due) {
        clock.Wait(due - now, true);
        now = clock.QueryCounter();
    }
    g.LastFrameTime = due;
}

namespace {

// Input, the update and drawing of the mode read once, and the present: the frame without its wait.
void RunFrame(Game& g) {
    const bool keys_read = PollInput(g);
    if (g.DemoRunning) DemoInput(g, g, keys_read);
    if (g.Editing.Trying) EditorTryInput(g, g);
    const Mode mode = g.GameMode;
    if (mode == kModeMenu) {
        UpdateMenu(g, g, g);
        DrawMenu(g, g, g);
    } else if (mode == kModeGame) {
        UpdateGame(g);
        DrawGameScreen(g);
        if (g.DemoRunning) DrawDemoMarker(g);
    }
    // New is what the display really changed: a surface may log a part drawn again as it stood.
    const bool logged =
        g.NoticeFrames > 0 || !g.FDDSBack || !g.FDDSBack->Changes(platform::Surface::kShown).Empty();
    PresentWithNotice(g, g, g.PictureNumber);
    if (!g.FDDSBack || (logged && g.platform.display.PresentChanged())) {
        g.StillRun = g.StillFrames;
        g.StillFrames = 0;
    } else {
        ++g.StillFrames;
    }
}

}  // namespace

void ApplicationEvents1Idle(Game& g) {
    if (!g.FActive) {
        RestAudio(g, true);
        g.platform.events.WaitForEvent(kInactiveWaitMs);
        return;
    }
    RunFrame(g);
    WaitForNextFrame(g);
    g.FrameCounter = g.FrameCounter + 1;
}

// The display's frames come at their own times, a little early or late against the game's: a call up to
// half a period before its frame's deadline takes that frame, so a display of 60 frames a second or more
// gives exactly one game frame each period. The deadlines keep their schedule; a frame a period or more
// late starts them again from now, as the wait does.
bool TakeFrameSlot(Game& g) {
    platform::Clock& clock = g.platform.clock;
    const int64_t now = g.HighResTimer ? clock.QueryCounter() : clock.Milliseconds();
    const int64_t period = NextFramePeriod(g);
    // The coarse clock's differences are taken modulo 2^32, as in its wait.
    const int64_t since =
        g.HighResTimer
            ? now - g.LastFrameTime
            : static_cast<uint32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(g.LastFrameTime));
    const int64_t late = since - period;
    if (late < -(period / 2)) return false;
    if (late >= period) {
        g.LastFrameTime = now;
    } else {
        g.LastFrameTime =
            g.HighResTimer ? g.LastFrameTime + period : static_cast<uint32_t>(g.LastFrameTime + period);
    }
    return true;
}

void RunFrameIfDue(Game& g) {
    if (!g.FActive) {
        RestAudio(g, true);
        return;
    }
    if (!TakeFrameSlot(g)) return;
    RunFrame(g);
    g.FrameCounter = g.FrameCounter + 1;
}

}  // namespace quillane
