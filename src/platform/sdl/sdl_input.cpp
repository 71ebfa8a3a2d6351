// Key snapshots in DirectInput codes, and the pad read as a stick of -1000..1000 and one button.
#include "platform/sdl/sdl_input.h"

#include <algorithm>

#include "platform/frame_scaler.h"
#include "platform/sdl_codes.h"

namespace platform {

namespace {

// The table is written in plain numbers; these keys decide the game, so check them against SDL's names.
static_assert(KeyCodeFromScancode(SDL_SCANCODE_ESCAPE) == 1);
static_assert(KeyCodeFromScancode(SDL_SCANCODE_Y) == 21);
static_assert(KeyCodeFromScancode(SDL_SCANCODE_P) == 25);
static_assert(KeyCodeFromScancode(SDL_SCANCODE_RETURN) == 28);
static_assert(KeyCodeFromScancode(SDL_SCANCODE_N) == 49);
static_assert(KeyCodeFromScancode(SDL_SCANCODE_SPACE) == 57);
static_assert(KeyCodeFromScancode(SDL_SCANCODE_PAUSE) == 197);
static_assert(KeyCodeFromScancode(SDL_SCANCODE_UP) == 200);
static_assert(KeyCodeFromScancode(SDL_SCANCODE_LEFT) == 203);
static_assert(KeyCodeFromScancode(SDL_SCANCODE_RIGHT) == 205);
static_assert(KeyCodeFromScancode(SDL_SCANCODE_DOWN) == 208);
static_assert(KeyCodeFromScancode(SDL_SCANCODE_RGUI) == 0xDC &&
              KeyCodeFromScancode(SDL_SCANCODE_SLEEP) == 0xDF);
static_assert(SDL_NUM_SCANCODES == kScancodeCount);

constexpr std::array<uint8_t, kScancodeCount> kKeyCodes = MakeScancodeTable();

// With no device attached, a new one is looked for at every this many looks at the event queue (about
// half a second at one look a frame).
constexpr int32_t kIdleScanEvery = 30;

}  // namespace

HResult SdlInput::Init() {
    // Keys arrive through the window, so the video subsystem must be up.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return E_FAIL;
    // The pads are read in PollPads, not at every pump of SDL's queue.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    if (!pads_ && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) pads_ = true;
    if (pads_ && !joystick_) OpenFirstDevice();
    SDL_StartTextInput();
    text_input_ = true;
    return DD_OK;
}

void SdlInput::PollPads() {
    if (!pads_) return;
    if (SDL_NumJoysticks() == 0 && ++idle_polls_ < kIdleScanEvery) return;
    idle_polls_ = 0;
    SDL_JoystickUpdate();
}

HResult SdlInput::ReadKeyboard(uint8_t state[256]) {
    std::fill(state, state + 256, 0);
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    count = std::min(count, kScancodeCount);
    for (int s = 0; s < count; ++s) {
        if (keys[s] && kKeyCodes[s]) state[kKeyCodes[s]] = 0x80;
    }
    alt_enter_.Filter(state);
    return DD_OK;
}

void SdlInput::TakeKeyPresses(uint8_t presses[256]) {
    std::copy(presses_.begin(), presses_.end(), presses);
    presses_.fill(0);
}

void SdlInput::KeyWentDown(SDL_Scancode scancode) {
    if (scancode < 0 || scancode >= kScancodeCount) return;
    const uint8_t code = kKeyCodes[scancode];
    if (code != 0 && presses_[code] < 255) ++presses_[code];
}

bool SdlInput::PollTouch(TouchEvent& touch) {
    if (touches_.empty()) return false;
    touch = touches_.front();
    touches_.pop_front();
    return true;
}

void SdlInput::Touched(const SDL_TouchFingerEvent& finger) {
    // A mouse that SDL passes off as a finger is not the touch screen.
    if (!touch_ || finger.touchId == SDL_MOUSE_TOUCHID) return;
    TouchEvent::Type type = TouchEvent::Type::kMove;
    if (finger.type == SDL_FINGERDOWN) type = TouchEvent::Type::kDown;
    if (finger.type == SDL_FINGERUP) type = TouchEvent::Type::kUp;
    // A frame that did not run for long (a hidden tab) does not pile up old touches.
    if (touches_.size() >= 256) touches_.pop_front();
    touches_.push_back(TouchEvent{type, static_cast<int64_t>(finger.fingerId), finger.x, finger.y});
}

namespace {

uint8_t ButtonBit(uint8_t sdl_button) {
    if (sdl_button == SDL_BUTTON_LEFT) return PointerState::kLeft;
    if (sdl_button == SDL_BUTTON_RIGHT) return PointerState::kRight;
    return 0;
}

}  // namespace

void SdlInput::ButtonWentDown(const SDL_MouseButtonEvent& button) {
    if (button.which != SDL_TOUCH_MOUSEID) buttons_pressed_ |= ButtonBit(button.button);
}

bool SdlInput::ReadPointer(PointerState& state) {
    int mx = 0, my = 0;
    const uint32_t held = SDL_GetMouseState(&mx, &my);
    uint8_t buttons = buttons_pressed_;
    if (held & SDL_BUTTON_LMASK) buttons |= PointerState::kLeft;
    if (held & SDL_BUTTON_RMASK) buttons |= PointerState::kRight;
    buttons_pressed_ = 0;
    SDL_Window* window = SDL_GetMouseFocus();
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    // The picture sits in the window as the display fits it; the mouse is read in its pixels.
    const PictureRect at = FitPicture(w, h, 800, 600, integer_scale_);
    if (!window || at.w <= 0 || at.h <= 0) {
        state.inside = false;
        state.buttons = 0;
        return true;
    }
    const int32_t x = static_cast<int32_t>(static_cast<int64_t>(mx - at.x) * 800 / at.w);
    const int32_t y = static_cast<int32_t>(static_cast<int64_t>(my - at.y) * 600 / at.h);
    state.inside = mx >= at.x && my >= at.y && x < 800 && y < 600;
    state.x = std::clamp(x, 0, 799);
    state.y = std::clamp(y, 0, 599);
    state.buttons = buttons;
    return true;
}

HResult SdlInput::ReadJoystick(JoystickState& state) {
    state = JoystickState{};
    if (!acquired_ || !joystick_) return DD_OK;
    if (controller_) {
        state.x = ScaleAxis(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX));
        state.y = ScaleAxis(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTY));
        if (SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) state.x = -1000;
        if (SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) state.x = 1000;
        if (SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_UP)) state.y = -1000;
        if (SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) state.y = 1000;
        if (SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_A)) state.button0 = 0x80;
        if (SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_B)) state.button1 = 0x80;
        if (SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_START)) state.start = 0x80;
        if (SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_BACK)) state.back = 0x80;
        return DD_OK;
    }
    if (SDL_JoystickNumAxes(joystick_) > 0) state.x = ScaleAxis(SDL_JoystickGetAxis(joystick_, 0));
    if (SDL_JoystickNumAxes(joystick_) > 1) state.y = ScaleAxis(SDL_JoystickGetAxis(joystick_, 1));
    // A joystick whose stick is a hat steers with it like a pad's cross.
    if (SDL_JoystickNumHats(joystick_) > 0) {
        const Uint8 hat = SDL_JoystickGetHat(joystick_, 0);
        if (hat & SDL_HAT_LEFT) state.x = -1000;
        if (hat & SDL_HAT_RIGHT) state.x = 1000;
        if (hat & SDL_HAT_UP) state.y = -1000;
        if (hat & SDL_HAT_DOWN) state.y = 1000;
    }
    if (SDL_JoystickNumButtons(joystick_) > 0 && SDL_JoystickGetButton(joystick_, 0)) state.button0 = 0x80;
    return DD_OK;
}

HResult SdlInput::AcquireJoystick() {
    acquired_ = true;
    return DD_OK;
}

void SdlInput::Shutdown() {
    CloseDevice();
    if (pads_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    pads_ = false;
    if (text_input_ && SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
    text_input_ = false;
}

bool SdlInput::OpenDevice(int device_index) {
    if (SDL_IsGameController(device_index)) {
        controller_ = SDL_GameControllerOpen(device_index);
        if (controller_) {
            joystick_ = SDL_GameControllerGetJoystick(controller_);
            instance_ = SDL_JoystickInstanceID(joystick_);
            return true;
        }
    }
    joystick_ = SDL_JoystickOpen(device_index);
    if (!joystick_) return false;
    instance_ = SDL_JoystickInstanceID(joystick_);
    return true;
}

void SdlInput::OpenFirstDevice() {
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i)
        if (OpenDevice(i)) return;
}

void SdlInput::CloseDevice() {
    if (controller_) {
        SDL_GameControllerClose(controller_);
    } else if (joystick_) {
        SDL_JoystickClose(joystick_);
    }
    controller_ = nullptr;
    joystick_ = nullptr;
    instance_ = -1;
}

void SdlInput::DeviceAdded(int device_index) {
    if (pads_ && !joystick_) OpenDevice(device_index);
}

bool SdlInput::DeviceRemoved(SDL_JoystickID instance) {
    if (!joystick_ || instance != instance_) return false;
    CloseDevice();
    OpenFirstDevice();
    return true;
}

}  // namespace platform
