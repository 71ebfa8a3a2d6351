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
    int32_t FramePeriod = 0;         // ticks between frames at 60 a second
    int32_t RelaxedFramePeriod = 0;  // and at 45, the pace of play in a relaxed game
    // When the last frame was due: deadlines follow one another a period apart from the start, so
    // the time a wait oversleeps is not carried into the next frame.
    int64_t LastFrameTime = 0;
    // Frames in a row that showed nothing new, the length of the last such run that ended in a
    // change, and how many frames' slots the last sleep took beyond its own: those frames run at once.
    int32_t StillFrames = 0;
    int32_t StillRun = 0;
    int32_t FramesOwed = 0;

    bool CloseRequested = false;      // the window is to close after this frame
    bool SettingsSaveFailed = false;  // the shut-down could not write game.ini

    // The program's notice over the picture (F12's confirmation): not the game's, so never dumped,
    // recorded or read by its logic.
    std::string NoticeText;
    int32_t NoticeFrames = 0;
};

}  // namespace quillane
