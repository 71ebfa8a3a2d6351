// The frame: the mode read once decides both the update and the drawing of this frame.
#include "shell/frame_loop.h"

#include <cmath>

#include "frontend/demo.h"
#include "frontend/menu.h"
#include "input/input.h"
#include "presentation/display.h"
#include "rules/game_flow.h"
#include "shell/game.h"
#include "shell/game_screen.h"
#include "shell/notice.h"

namespace quillane {

void StartFrameTimer(Game& g) {
    platform::Clock& clock = g.platform.clock;
    int64_t frequency = 0;
    if (clock.QueryFrequency(frequency) && frequency > 0) {
        g.TimerFrequency = frequency;
        g.HighResTimer = true;
        g.LastFrameTime = clock.QueryCounter();
        g.FramePeriod = static_cast<int32_t>(std::nearbyint(static_cast<double>(frequency) / 60.0));
    } else {
        g.HighResTimer = false;
        g.LastFrameTime = clock.Milliseconds();
    }
}

namespace {

// Frames that show nothing new before the waits between them are joined in pairs.
constexpr int32_t kStillBeforeJoining = 2;

}  // namespace

void WaitForNextFrame(Game& g) {
    platform::Clock& clock = g.platform.clock;
    if (g.HighResTimer) {
        int64_t now = clock.QueryCounter();
        if (g.FrameOwed) {
            g.FrameOwed = false;
            g.LastFrameTime = now;
            return;
        }
        if (g.StillFrames >= kStillBeforeJoining && g.TimerFrequency > 0) {
            // Nothing to show: the next frame's slot is waited out too, unless an event comes, and
            // that frame then runs at once after this one. Input is still read before every frame.
            const int64_t left = g.LastFrameTime + 2 * int64_t{g.FramePeriod} - now;
            const int64_t ms = (left * 1000 + g.TimerFrequency / 2) / g.TimerFrequency;
            if (ms > 0) {
                if (!g.platform.events.WaitForEvent(static_cast<int32_t>(ms))) {
                    g.FrameOwed = true;
                    g.LastFrameTime = clock.QueryCounter();
                    return;
                }
                now = clock.QueryCounter();
            }
        }
        while (now - g.LastFrameTime < g.FramePeriod) {
            clock.Wait(g.FramePeriod - (now - g.LastFrameTime), true);
            now = clock.QueryCounter();
        }
        g.LastFrameTime = now;
    } else {
        const uint32_t last = static_cast<uint32_t>(g.LastFrameTime);
        uint32_t now = clock.Milliseconds();
        while (static_cast<uint32_t>(now - last) < 16u) {
            clock.Wait(16 - static_cast<uint32_t>(now - last), false);
            now = clock.Milliseconds();
        }
        g.LastFrameTime = clock.Milliseconds();
    }
}

void ApplicationEvents1Idle(Game& g) {
    if (!g.FActive) return;
    const bool keys_read = PollInput(g);
    if (g.DemoRunning) DemoInput(g, keys_read);
    const Mode mode = g.GameMode;
    if (mode == kModeMenu) {
        UpdateMenu(g);
        DrawMenu(g);
    } else if (mode == kModeGame) {
        UpdateGame(g);
        DrawGameScreen(g);
        if (g.DemoRunning) DrawDemoMarker(g);
    }
    const bool drew =
        g.NoticeFrames > 0 || !g.FDDSBack || !g.FDDSBack->Changes(platform::Surface::kShown).Empty();
    PresentWithNotice(g);
    g.StillFrames = drew ? 0 : g.StillFrames + 1;
    WaitForNextFrame(g);
    g.FrameCounter = g.FrameCounter + 1;
}

}  // namespace quillane
