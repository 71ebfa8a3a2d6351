// Touches become the actions of the keys they stand for.
#include "input/touch_gestures.h"

#include <cmath>

namespace quillane {

namespace {

// Turns touch events into press counts and held directions for actions. Take follows up to four
// fingers by id and adds to the counts; Frame then hands them over, clears them and ages the
// fingers still down. A count stops at 255 instead of wrapping to 0.
void Press(std::array<uint8_t, kActionCount>& presses, Action action) {
    uint8_t& count = presses[static_cast<size_t>(action)];
    if (count < 255) ++count;
}

}  // namespace

TouchGestures::Finger* TouchGestures::Find(int64_t id) {
    for (Finger& f : fingers_)
        if (f.down && f.id == id) return &f;
    return nullptr;
}

void TouchGestures::Move(Finger& finger, float x, float y) {
    const float dx = x - finger.x, dy = y - finger.y;
    // The start point stays put here, so slow movement adds up: 0.03 and then 0.03 more makes
    // 0.06, a swipe.
    if (std::fabs(dx) < kSwipeDistance && std::fabs(dy) < kSwipeDistance) return;
    Action direction;
    if (std::fabs(dx) >= std::fabs(dy))
        direction = dx > 0 ? Action::Right : Action::Left;
    else
        direction = dy > 0 ? Action::Down : Action::Up;
    // Going on in the same direction moves the start point but presses nothing new; only a turn
    // does.
    if (!finger.swiped || direction != finger.direction) Press(presses_, direction);
    finger.swiped = true;
    finger.direction = direction;
    finger.x = x;
    finger.y = y;
}

void TouchGestures::Take(const platform::TouchEvent& touch) {
    using Type = platform::TouchEvent::Type;
    Finger* finger = Find(touch.finger);
    if (touch.type == Type::kDown) {
        if (finger) return;
        for (Finger& f : fingers_) {
            if (f.down) continue;
            f = Finger{true, false, touch.finger, touch.x, touch.y, 0, Action::Up};
            return;
        }
        return;
    }
    if (!finger) return;
    // A lift's position counts as movement first, so a quick flick becomes a swipe and not a tap.
    Move(*finger, touch.x, touch.y);
    if (touch.type == Type::kUp) {
        if (!finger->swiped && finger->frames < kTapFrames) Press(presses_, Action::Fire);
        finger->down = false;
    }
}

TouchActions TouchGestures::Frame() {
    TouchActions actions;
    actions.presses = presses_;
    presses_ = {};
    for (Finger& f : fingers_) {
        if (!f.down) continue;
        // A finger lifted before this call holds nothing, but its presses were already counted.
        if (f.swiped) actions.held.set(static_cast<size_t>(f.direction));
        ++f.frames;
    }
    return actions;
}

}  // namespace quillane
