// Run-wide state of the application shell: the mode, the frame counter and the frame timer.
#pragma once

#include <cstdint>

namespace quillane {

struct ShellState {
    uint8_t GameMode = 0;  // 0 menu screens, 1 a game
    int32_t FrameCounter = 0;
    bool FActive = false;  // frames run only while set

    bool HighResTimer = false;
    int64_t TimerFrequency = 0;
    int32_t FramePeriod = 0;
    int64_t LastFrameTime = 0;

    bool CloseRequested = false;      // the window is to close after this frame
    bool SettingsSaveFailed = false;  // the shut-down could not write game.ini
};

}  // namespace quillane
