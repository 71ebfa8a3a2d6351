// Steering and firing on a touch screen. A finger that moves far enough from where it went down swipes:
// it holds the direction it moved most in (up, down, left or right) until it is lifted, and swiping
// again while it stays down turns it. A finger lifted soon without having moved that far taps, which
// fires. Time is counted in frames, so the same touches give the same game.
#pragma once

#include <array>
#include <cstdint>

#include "input/actions.h"
#include "platform/devices.h"

namespace quillane {

// How far a finger moves before it swipes, as a share of the window's width or height.
constexpr float kSwipeDistance = 0.05f;
// A touch that lasts fewer frames than this, without a swipe, is a tap.
constexpr int32_t kTapFrames = 30;

// What the touches ask of one frame: the actions held, and how often each was pressed since the last.
struct TouchActions {
    ActionSet held;
    std::array<uint8_t, kActionCount> presses{};
};

class TouchGestures {
  public:
    void Take(const platform::TouchEvent& touch);
    // Called once a frame, after the frame's touches were taken.
    TouchActions Frame();

  private:
    struct Finger {
        bool down = false;
        bool swiped = false;
        int64_t id = 0;
        float x = 0, y = 0;  // where it went down or last swiped
        int32_t frames = 0;  // frames it has been down
        Action direction = Action::Up;
    };
    Finger* Find(int64_t id);
    void Move(Finger& finger, float x, float y);

    std::array<Finger, 4> fingers_{};  // more fingers at once are not followed
    std::array<uint8_t, kActionCount> presses_{};
};

}  // namespace quillane
