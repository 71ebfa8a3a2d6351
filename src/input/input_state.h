// The per-frame key snapshot and the previous one, for edge tests.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "core/shell_state.h"
#include "input/actions.h"
#include "platform/devices.h"

namespace quillane {

struct InputState {
    std::array<uint8_t, 256> KeyState{};
    std::array<uint8_t, 256> PrevKeyState{};
    // Keys the snapshot shows up until they are let go: pressed as a shortcut of the window's shell (with
    // Alt held), or the key that ended the demo.
    std::bitset<256> KeysWithheld;
    // Keys that were down when a screen began to wait for any key: until let go they do not end it.
    std::bitset<256> KeysHeldOver;
    // The keys and pad controls of each action.
    ActionBindings Bindings = DefaultBindings();
    // The pad's controls down in this frame and the last, by PadControl, and the keys they pressed: the
    // Controls screen tells a pad's press from a key's by them.
    std::bitset<kPadControlCount> PadDown, PrevPadDown;
    std::bitset<256> KeysFromPad;
    // A key of the keyboard (not one the pad pressed) has been down in this run: the text entries stop
    // offering the pad's letter picker.
    bool KeyboardUsed = false;
    // The mouse in this frame and the last, for the editor's edge tests.
    platform::PointerState Pointer, PrevPointer;
    // Where the keys and the pad are read, and the frame loop's mode (the pad's menu button counts in the
    // menus only), set where the shell assembles the run.
    platform::InputDevice* Input = nullptr;
    const Mode* RunMode = nullptr;
};

}  // namespace quillane
