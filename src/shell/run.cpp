// The message loop: window events between frames, one frame per idle call, then the shut-down.
#include "shell/run.h"

#include <cstdio>
#include <filesystem>

#include "audio/sound.h"
#include "frontend/menu.h"
#include "frontend/text_entry.h"
#include "input/input.h"
#include "platform/files.h"
#include "platform/image_io.h"
#include "presentation/display.h"
#include "rules/game_flow.h"
#include "shell/frame_loop.h"
#include "shell/game.h"
#include "shell/notice.h"
#include "shell/startup.h"

namespace quillane {

std::string NextScreenshotPath(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (int n = 1; n <= 999; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "quillane-%03d.png", n);
        const fs::path path = platform::PathFromUtf8(dir) / name;
        if (!fs::exists(path, ec) && !ec) return platform::Utf8FromPath(path);
    }
    return "";
}

namespace {

// F12: the back surface as it was last composed; the screen names the file for a moment.
void SaveScreenshot(Game& g) {
    const std::string path = NextScreenshotPath(g.options.screenshot_dir);
    if (path.empty()) {
        std::fprintf(stderr, "quillane: no free screenshot name in %s\n", g.options.screenshot_dir.c_str());
    } else if (!g.FDDSBack || !platform::WriteScreenshot(path, *g.FDDSBack)) {
        std::fprintf(stderr, "quillane: cannot write screenshot %s\n", path.c_str());
    } else {
        ShowNotice(g, "Saved " + platform::Utf8FromPath(platform::PathFromUtf8(path).filename()));
        return;
    }
    ShowNotice(g, "Screenshot not saved");
}

// The window lost the focus: it goes down to the task bar, the pad lets go and the music stops until
// the focus comes back.
void ApplicationEvents1Deactivate(Game& g) {
    g.platform.display.Minimise();
    SetJoystickAcquired(g, false);
    StopMusic(g);
    RestAudio(g, true);
    g.FActive = false;
}

void ApplicationEvents1Restore(Game& g) {
    SetJoystickAcquired(g, true);
    RestAudio(g, false);
    PlayMusic(g, g.CurrentMusic, true);
    g.FActive = true;
}

// Handles the window's waiting messages; false when the window is to close.
bool PumpEvents(Game& g) {
    platform::Event event;
    while (g.platform.events.PollEvent(event)) {
        switch (event.type) {
            case platform::Event::Type::kQuit:
                return false;
            case platform::Event::Type::kDeactivate:
                if (g.FActive) {
                    if (g.FocusPause) PauseForFocusLoss(g);
                    ApplicationEvents1Deactivate(g);
                }
                break;
            case platform::Event::Type::kRestore:
                if (!g.FActive) ApplicationEvents1Restore(g);
                break;
            case platform::Event::Type::kChar:
                FormKeyPress(g, static_cast<char>(event.ch));
                break;
            case platform::Event::Type::kPadUnplugged:
                if (g.FocusPause) PauseForFocusLoss(g);
                break;
            case platform::Event::Type::kScreenshot:
                SaveScreenshot(g);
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
        if (g.options.warp_level >= 1) {
            SkipIntro(g);
            StartWarpedGame(g, g.options.warp_level);
        }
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
    return g.SettingsSaveFailed ? 1 : 0;
}

}  // namespace quillane
