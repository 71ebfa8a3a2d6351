// The message loop: window events between frames, one frame per idle call, then the shut-down.
#include "shell/run.h"

#include "audio/sound.h"
#include "input/input.h"
#include "presentation/display.h"
#include "rules/game_flow.h"
#include "shell/frame_loop.h"
#include "shell/game.h"
#include "shell/startup.h"

namespace quillane {

namespace {

// Handles the window's waiting messages; false when the window is to close.
bool PumpEvents(Game& g) {
    platform::Event event;
    while (g.platform.events.PollEvent(event)) {
        switch (event.type) {
            case platform::Event::Type::kQuit:
                return false;
            case platform::Event::Type::kDeactivate:
                if (g.FActive) ApplicationEvents1Deactivate(g);
                break;
            case platform::Event::Type::kRestore:
                if (!g.FActive) ApplicationEvents1Restore(g);
                break;
            case platform::Event::Type::kChar:
                FormKeyPress(g, static_cast<char>(event.ch));
                break;
            case platform::Event::Type::kScreenshot:
                break;
        }
    }
    int32_t stream = 0;
    while (g.platform.audio.PollStreamEnded(stream)) OnJingleEnd(g, stream);
    return true;
}

}  // namespace

int RunGame(Game& g, FrameDirector* director) {
    try {
        FormCreate(g);
    } catch (const StartupAborted&) {
        FormDestroy(g);
        return 1;
    }
    // A failure reported while running (a screen's picture that cannot be loaded) ends the run the
    // same way as one at start-up.
    try {
        if (g.options.warp_level >= 1) StartWarpedGame(g, g.options.warp_level);
        if (director) director->Started(g);
        for (;;) {
            if (director && g.FActive) director->BeforeFrame(g);
            if (!PumpEvents(g)) break;
            const int32_t before = g.FrameCounter;
            ApplicationEvents1Idle(g);
            if (director && g.FrameCounter != before && !director->AfterFrame(g)) break;
            if (g.CloseRequested) break;
        }
    } catch (const StartupAborted&) {
        FormClose(g);
        FormDestroy(g);
        return 1;
    }
    FormClose(g);
    FormDestroy(g);
    return 0;
}

}  // namespace quillane
