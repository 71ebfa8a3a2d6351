// The message loop: window events between frames, one frame per idle call, then the shut-down.
#include "shell/run.h"

#include <cstdio>
#include <filesystem>

#include "audio/sound.h"
#include "frontend/menu.h"
#include "frontend/text_entry.h"
#include "input/input.h"
#include "persistence/settings.h"
#include "platform/drivers.h"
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

// F12: the back surface as it was last composed; the screen names the file for a moment. A page offers
// the file as a download.
void SaveScreenshot(Game& g, platform::PageHost* page) {
    const std::string path = NextScreenshotPath(g.options.screenshot_dir);
    if (path.empty()) {
        std::fprintf(stderr, "quillane: no free screenshot name in %s\n", g.options.screenshot_dir.c_str());
    } else if (!g.FDDSBack || !platform::WriteScreenshot(path, *g.FDDSBack)) {
        std::fprintf(stderr, "quillane: cannot write screenshot %s\n", path.c_str());
    } else {
        ShowNotice(g, "Saved " + platform::Utf8FromPath(platform::PathFromUtf8(path).filename()));
        if (page) page->Offer(path);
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
bool PumpEvents(Game& g, platform::PageHost* page) {
    platform::Event event;
    while (g.platform.events.PollEvent(event)) {
        switch (event.type) {
            case platform::Event::Type::kQuit:
                return false;
            case platform::Event::Type::kDeactivate:
                if (g.FActive) {
                    if (g.FocusPause) PauseForFocusLoss(g, g, g, g);
                    ApplicationEvents1Deactivate(g);
                }
                break;
            case platform::Event::Type::kRestore:
                if (!g.FActive) ApplicationEvents1Restore(g);
                break;
            case platform::Event::Type::kChar:
                FormKeyPress(g, g, g, g, g, static_cast<char>(event.ch));
                break;
            case platform::Event::Type::kPadUnplugged:
                if (g.FocusPause) PauseForFocusLoss(g, g, g, g);
                break;
            case platform::Event::Type::kScreenshot:
                SaveScreenshot(g, page);
                break;
        }
    }
    int32_t stream = 0;
    while (g.platform.audio.PollStreamEnded(stream)) OnJingleEnd(g, stream);
    return true;
}

// One turn of the message loop: the waiting events, then the idle call, which a page's frames pace.
// False when the run is to end.
bool Turn(Game& g, FrameDirector* director, platform::PageHost* page) {
    if (director && g.FActive) director->BeforeFrame(g);
    if (!PumpEvents(g, page)) return false;
    const int32_t before = g.FrameCounter;
    if (page) {
        RunFrameIfDue(g);
    } else {
        ApplicationEvents1Idle(g);
    }
    if (director && g.FrameCounter != before && !director->AfterFrame(g)) return false;
    return !g.CloseRequested;
}

}  // namespace

void SaveChangedSettings(Game& g, platform::PageHost& page) {
    // A name still being typed is not an entry yet.
    if (!g.SettingsLoaded || g.SettingsSaveFailed || g.NameEntryActive) return;
    if (static_cast<const SettingsValues&>(g) == g.OnDisk) return;
    std::string message;
    const bool saved = SaveSettings(g, message);
    if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
    // A save that could not take the values in is not tried again each frame.
    if (!saved || static_cast<const SettingsValues&>(g) != g.OnDisk) g.SettingsSaveFailed = true;
    page.Persist();
}

int RunGame(Game& g, FrameDirector* director, platform::PageHost* page) {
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
            StartWarpedGame(g, g.options.warp_level, g.RelaxedPace);
        }
        if (director) director->Started(g);
        if (page) {
            // A page may be closed at any moment without a word, so the settings are saved as soon as
            // they change. The page may call the turns after this function has left: they take nothing
            // of its own.
            page->Run(
                [&g, director, page] {
                    try {
                        const int32_t before = g.FrameCounter;
                        const bool go_on = Turn(g, director, page);
                        if (g.FrameCounter != before) page->FrameRan(g.FrameCounter);
                        SaveChangedSettings(g, *page);
                        return go_on;
                    } catch (const StartupAborted&) {
                        return false;
                    }
                },
                [&g, page] {
                    FormClose(g);
                    FormDestroy(g);
                    page->Persist();
                });
            return 0;
        }
        while (Turn(g, director, nullptr)) {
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
