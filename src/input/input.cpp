// Per-frame keyboard snapshot, joystick folding and the text entries' typed characters.
#include "input/input.h"

#include <cctype>
#include <cstdlib>

#include "input/input_state.h"
#include "input/key_codes.h"
#include "platform/devices.h"

namespace quillane {

using platform::DD_OK;
using platform::HResult;

namespace {

constexpr uint8_t kLeftAlt = 0x38, kRightAlt = 0xB8;

// Modifiers and lock keys, and the keys the desktop or the window's shell takes for itself: F12 (the
// game's screenshot), Print Screen, the Windows and menu keys, power, sleep, wake, and the media,
// volume and web keys.
constexpr std::array<bool, 256> ShellKeys() {
    std::array<bool, 256> keys{};
    for (int k : {0x1D, 0x9D, 0x2A, 0x36, 0x38, 0xB8, 0x3A, 0x45, 0x46, 0x58, 0xB7, 0xDB, 0xDC,
                  0xDD, 0xDE, 0xDF, 0xE3, 0x90, 0x99, 0xA0, 0xA1, 0xA2, 0xA4, 0xAE, 0xB0, 0xB2})
        keys[static_cast<size_t>(k)] = true;
    for (int k = 0xE5; k <= 0xED; ++k) keys[static_cast<size_t>(k)] = true;
    return keys;
}
constexpr std::array<bool, 256> kShellKeys = ShellKeys();

// Keys let go are free again. A key that goes down while Alt is held is the shell's (Alt+Enter switches
// the screen mode, Alt+F4 closes the window, Alt+Tab leaves it), not the game's, until it is let go,
// whichever of the two is let go first.
void WithholdShellShortcuts(InputState& g) {
    const bool alt = g.KeyState[kLeftAlt] == 0x80 || g.KeyState[kRightAlt] == 0x80;
    for (size_t k = 0; k < 256; ++k) {
        if (g.KeyState[k] != 0x80) {
            g.KeysWithheld.reset(k);
            g.KeysHeldOver.reset(k);
            continue;
        }
        if (alt && g.PrevKeyState[k] == 0 && !kShellKeys[k]) g.KeysWithheld.set(k);
        if (g.KeysWithheld[k]) g.KeyState[k] = 0;
    }
}

bool PadControlDown(const platform::JoystickState& js, PadControl control) {
    switch (control) {
        case PadControl::StickUp:
            return js.y < -kJoystickDeadZone;
        case PadControl::StickDown:
            return js.y > kJoystickDeadZone;
        case PadControl::StickLeft:
            return js.x < -kJoystickDeadZone;
        case PadControl::StickRight:
            return js.x > kJoystickDeadZone;
        case PadControl::A:
            return (js.button0 & 0x80) != 0;
        case PadControl::B:
            return (js.button1 & 0x80) != 0;
        case PadControl::Start:
            return (js.start & 0x80) != 0;
        case PadControl::Back:
            return (js.back & 0x80) != 0;
        case PadControl::None:
            break;
    }
    return false;
}

}  // namespace

HResult InitDirectInput(InputState& g) {
    const HResult result = g.Input->Init();
    if (result < 0) return result;
    return DD_OK;
}

bool PollInput(InputState& g) {
    g.PrevKeyState = g.KeyState;
    g.PrevPadDown = g.PadDown;
    const HResult result = g.Input->ReadKeyboard(g.KeyState.data());
    if (result == platform::DIERR_INPUTLOST && g.Input->AcquireKeyboard() == DD_OK) return false;
    FoldJoystick(g);
    WithholdShellShortcuts(g);
    g.PrevPointer = g.Pointer;
    g.Input->ReadPointer(g.Pointer);
    for (size_t k = 0; k < 256 && !g.KeyboardUsed; ++k)
        if (g.KeyState[k] == 0x80 && !g.KeysFromPad[k]) g.KeyboardUsed = true;
    return true;
}

HResult FoldJoystick(InputState& g) {
    platform::InputDevice& input = *g.Input;
    g.PadDown.reset();
    g.KeysFromPad.reset();
    if (!input.HasJoystick()) return DD_OK;
    platform::JoystickState js;
    HResult result;
    // Lost input is acquired again and read again; a device that keeps losing it gives up the frame.
    for (int attempt = 0; (result = input.ReadJoystick(js)) == platform::DIERR_INPUTLOST; ++attempt) {
        const HResult acquired = input.AcquireJoystick();
        if (acquired != DD_OK) return acquired;
        if (attempt == 8) return result;
    }
    if (result != DD_OK) return result;
    // The pad presses the first key of the action its control is bound to, so the snapshot (and what
    // records it) holds the pad as keys.
    const auto press = [&g](Action action) {
        const uint8_t key = g.Bindings[static_cast<size_t>(action)].keys[0];
        if (key == 0) return;
        if (g.KeyState[key] != 0x80) g.KeysFromPad.set(key);
        g.KeyState[key] = 0x80;
    };
    for (size_t c = 1; c < kPadControlCount; ++c)
        g.PadDown[c] = PadControlDown(js, static_cast<PadControl>(c));
    for (size_t a = 0; a < kActionCount; ++a)
        if (PadControlDown(js, g.Bindings[a].pad)) press(static_cast<Action>(a));
    if (*g.RunMode == kModeMenu && PadControlDown(js, kMenuPadBinding.pad)) press(kMenuPadBinding.action);
    return DD_OK;
}

// True for a single poll per press, since a held key is already 0x80 in the previous snapshot on
// the next one.
bool KeyJustPressed(const InputState& g, uint8_t code) {
    return g.KeyState[code] == 0x80 && g.PrevKeyState[code] == 0;
}

bool AnyKeyDown(const InputState& g) {
    for (uint8_t b : g.KeyState)
        if (b == 0x80) return true;
    return false;
}

bool AnyKeyToContinue(const InputState& g) {
    for (size_t k = 0; k < 256; ++k)
        if (g.KeyState[k] == 0x80 && !g.KeysHeldOver[k] && !kShellKeys[k]) return true;
    return false;
}

void BeginKeyWait(InputState& g) {
    for (size_t k = 0; k < 256; ++k) g.KeysHeldOver[k] = g.KeyState[k] == 0x80;
}

void WithholdKeysDown(InputState& g) {
    for (size_t k = 0; k < 256; ++k) {
        if (g.KeyState[k] != 0x80) continue;
        g.KeysWithheld.set(k);
        g.KeyState[k] = 0;
    }
}

uint8_t FirstKeyPressed(const InputState& g) {
    for (size_t k = 1; k < 256; ++k)
        if (KeyJustPressed(g, static_cast<uint8_t>(k)) && !g.KeysFromPad[k]) return static_cast<uint8_t>(k);
    return 0;
}

bool PadPressed(const InputState& g, PadControl control) {
    const auto c = static_cast<size_t>(control);
    return control != PadControl::None && g.PadDown[c] && !g.PrevPadDown[c];
}

PadControl FirstPadPressed(const InputState& g) {
    for (size_t c = 1; c < kPadControlCount; ++c)
        if (g.PadDown[c] && !g.PrevPadDown[c]) return static_cast<PadControl>(c);
    return PadControl::None;
}

int32_t SetJoystickAcquired(InputState& g, bool acquire) {
    g.Input->SetJoystickAcquired(acquire);
    return 0;
}

int32_t FreeJoystick(InputState& g) {
    g.Input->SetJoystickAcquired(false);
    return 0;
}

void FormShow(InputState& g) {
    SetJoystickAcquired(g, true);
}

int32_t KeyCodeFromName(const std::string& name) {
    static const struct {
        const char* name;
        int32_t code;
    } kNamed[] = {{"Escape", DIK_ESCAPE},       {"Return", DIK_RETURN},
                  {"Space", DIK_SPACE},         {"Up", DIK_UP},
                  {"Down", DIK_DOWN},           {"Left", DIK_LEFT},
                  {"Right", DIK_RIGHT},         {"Pause", DIK_PAUSE},
                  {"Backspace", kKeyBackspace}, {"Tab", 15}};
    // The comparison is case-sensitive, so "escape" falls through to -1.
    for (const auto& k : kNamed)
        if (name == k.name) return k.code;
    if (name.size() == 1) {
        // Letters by their place on the keyboard rows, digits 1..9 then 0.
        static const char* kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
        // Codes run consecutively along each row: Y is index 5 of the first row, 16 + 5 = 21,
        // which is DIK_Y. Only capitals match.
        static const int32_t kRowStart[] = {16, 30, 44};
        const char c = name[0];
        for (int r = 0; r < 3; ++r)
            for (int i = 0; kRows[r][i]; ++i)
                if (kRows[r][i] == c) return kRowStart[r] + i;
        if (c >= '1' && c <= '9') return 2 + (c - '1');
        if (c == '0') return 11;
    }
    if (name.size() > 1 && name[0] == '#') {
        char* end = nullptr;
        const long v = std::strtol(name.c_str() + 1, &end, 10);
        // Requiring the number to end the string rejects "#57x", and the range keeps the code a
        // valid KeyState index; "#57" gives DIK_SPACE.
        if (*end == 0 && v >= 0 && v <= 255) return static_cast<int32_t>(v);
    }
    return -1;
}

}  // namespace quillane
