// The keyboard through SDL's key state, and the first pad or joystick, picked up and dropped as it is
// plugged in and out.
#pragma once

#include <SDL.h>

#include <array>
#include <deque>

#include "platform/devices.h"
#include "platform/sdl_codes.h"

namespace platform {

class SdlInput : public InputDevice {
  public:
    // With `touch`, the touch screen's fingers are passed on to the game; with `integer_scale`, the
    // display shows the picture at whole multiples, which the mouse's place follows.
    explicit SdlInput(bool touch = false, bool integer_scale = false)
        : touch_(touch), integer_scale_(integer_scale) {}
    ~SdlInput() override { Shutdown(); }
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    HResult Init() override;
    HResult ReadKeyboard(uint8_t state[256]) override;
    HResult AcquireKeyboard() override { return DD_OK; }
    void TakeKeyPresses(uint8_t presses[256]) override;
    bool PollTouch(TouchEvent& touch) override;
    bool ReadPointer(PointerState& state) override;
    bool HasJoystick() override { return joystick_ != nullptr; }
    HResult ReadJoystick(JoystickState& state) override;
    HResult AcquireJoystick() override;
    void SetJoystickAcquired(bool acquired) override { acquired_ = acquired; }
    void Shutdown() override;

    // From the window's events: SDL's device index of a new device, the instance id of a removed one.
    void DeviceAdded(int device_index);
    // True when it was the device in use.
    bool DeviceRemoved(SDL_JoystickID instance);
    // From the window's events: a key went down (not a repeat), a finger touched, moved or was lifted.
    void KeyWentDown(SDL_Scancode scancode);
    void Touched(const SDL_TouchFingerEvent& finger);
    // From the window's events: a mouse button went down (a touch passed off as the mouse is not one).
    void ButtonWentDown(const SDL_MouseButtonEvent& button);
    // From the window's events: Alt+Enter switched the screen mode; its Enter is not the game's.
    void SwallowEnter() { alt_enter_.Toggled(); }
    // Before each look at the event queue: reads the pads, and looks for one plugged in. SDL would do
    // both at every look; with nothing plugged in, looking every few frames is enough and spares the
    // device scan's system calls.
    void PollPads();
    bool PadsAttached() const { return pads_ && SDL_NumJoysticks() > 0; }

  private:
    bool OpenDevice(int device_index);
    void OpenFirstDevice();
    void CloseDevice();

    bool touch_;
    bool integer_scale_;
    uint8_t buttons_pressed_ = 0;         // PointerState::Button bits since the last ReadPointer
    std::array<uint8_t, 256> presses_{};  // since the last TakeKeyPresses, by DirectInput code
    std::deque<TouchEvent> touches_;      // since the last frame took them
    bool pads_ = false;                   // the game controller subsystem is ours to quit
    bool text_input_ = false;
    SDL_GameController* controller_ = nullptr;
    SDL_Joystick* joystick_ = nullptr;  // the controller's own when controller_ is set
    SDL_JoystickID instance_ = -1;
    bool acquired_ = false;
    int32_t idle_polls_ = 0;  // looks at the queue since the last scan for a new device
    AltEnterFilter alt_enter_;
};

}  // namespace platform
