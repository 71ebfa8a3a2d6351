// The machine's input device as the game reads it: key presses shorter than a frame and the touch
// screen's swipes and taps folded into the key snapshot. A recording is taken above it, so it holds
// the snapshots the game saw and replays them as they were.
#pragma once

#include "input/actions.h"
#include "input/key_taps.h"
#include "input/touch_gestures.h"
#include "platform/devices.h"

namespace quillane {

class TapInput : public platform::InputDevice {
  public:
    explicit TapInput(platform::InputDevice& device) : device_(device) {}
    // The table whose keys the touches press (the game's own, which outlives this device's use).
    void UseBindings(const ActionBindings& bindings) { bindings_ = &bindings; }

    platform::HResult Init() override { return device_.Init(); }
    platform::HResult ReadKeyboard(uint8_t state[256]) override;
    platform::HResult AcquireKeyboard() override { return device_.AcquireKeyboard(); }
    bool ReadPointer(platform::PointerState& state) override { return device_.ReadPointer(state); }
    bool HasJoystick() override { return device_.HasJoystick(); }
    platform::HResult ReadJoystick(platform::JoystickState& state) override {
        return device_.ReadJoystick(state);
    }
    platform::HResult AcquireJoystick() override { return device_.AcquireJoystick(); }
    void SetJoystickAcquired(bool acquired) override { device_.SetJoystickAcquired(acquired); }
    void Shutdown() override { device_.Shutdown(); }

  private:
    platform::InputDevice& device_;
    ActionBindings default_bindings_ = DefaultBindings();
    const ActionBindings* bindings_ = &default_bindings_;
    KeyTaps taps_;
    TouchGestures touches_;
};

}  // namespace quillane
