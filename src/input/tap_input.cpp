// One snapshot a frame, with what happened between the snapshots folded in.
#include "input/tap_input.h"

#include <algorithm>
#include <array>

namespace quillane {

platform::HResult TapInput::ReadKeyboard(uint8_t state[256]) {
    const platform::HResult result = device_.ReadKeyboard(state);
    // A frame whose keys were not read keeps the presses for the next one.
    if (result != platform::DD_OK) return result;
    std::array<uint8_t, 256> presses{};
    device_.TakeKeyPresses(presses.data());
    platform::TouchEvent touch;
    while (device_.PollTouch(touch)) touches_.Take(touch);
    const TouchActions touched = touches_.Frame();
    // A touch presses the first key of its action, as the pad does.
    for (size_t a = 0; a < kActionCount; ++a) {
        const uint8_t key = (*bindings_)[a].keys[0];
        if (key == 0) continue;
        if (touched.held[a]) state[key] = 0x80;
        presses[key] = static_cast<uint8_t>(std::min(presses[key] + touched.presses[a], 255));
    }
    FoldKeyTaps(taps_, state, presses.data());
    return result;
}

}  // namespace quillane
