// Run-wide state of the application shell: the mode, the frame counter and the frame timer.
#pragma once

#include <cstdint>
#include <string>

namespace quillane {

// What the frame loop runs: the menu screens or a game. The values are the ones state dumps show.
enum Mode : uint8_t { kModeMenu = 0, kModeGame = 1 };

struct ShellState {
    Mode GameMode = kModeMenu;
    int32_t FrameCounter = 0;
    bool FActive = false;      // frames run only while set
    bool DemoRunning = false;  // the attract mode plays, silently, under the menu music

    bool HighResTimer = false;
    int64_t TimerFrequency = 0;
    int32_t FramePeriod = 0;
    int64_t LastFrameTime = 0;
    // Frames in a row that showed nothing new, and whether the last wait took the next frame's slot
    // as well, so that frame runs at once: a still screen wakes the program every other frame.
    int32_t StillFrames = 0;
    bool FrameOwed = false;

    bool CloseRequested = false;      // the window is to close after this frame
    bool SettingsSaveFailed = false;  // the shut-down could not write game.ini

    // The program's notice over the picture (F12's confirmation): not the game's, so never dumped,
    // recorded or read by its logic.
    std::string NoticeText;
    int32_t NoticeFrames = 0;
};

}  // namespace quillane
