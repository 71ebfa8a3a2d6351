// Plain-number conversions of the SDL drivers, free of SDL so that tests can check them: keyboard
// scancodes (USB HID usage numbers, as SDL numbers them) to DirectInput key codes, stick axes to
// -1000..1000, volumes to the mixer's 0..128 and RGB565 pixels to 32 bits.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

// SDL numbers its scancodes below this.
constexpr int32_t kScancodeCount = 512;

// The DirectInput code (DIK_ value) of the key with this scancode; 0 for a key DirectInput has no
// code for (F16 to F24, the exotic keypad keys) and for numbers outside the table.
constexpr uint8_t KeyCodeFromScancode(int32_t scancode) {
    // Letters A..Z are scancodes 4..29; DirectInput numbers them by their place on the rows.
    constexpr uint8_t kLetters[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                      0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                      0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
    if (scancode >= 4 && scancode <= 29) return kLetters[scancode - 4];
    if (scancode >= 30 && scancode <= 39) return static_cast<uint8_t>(0x02 + (scancode - 30));     // 1..9, 0
    if (scancode >= 58 && scancode <= 67) return static_cast<uint8_t>(0x3B + (scancode - 58));     // F1..F10
    if (scancode >= 104 && scancode <= 106) return static_cast<uint8_t>(0x64 + (scancode - 104));  // F13..F15
    // clang-format off
    switch (scancode) {
        case 40: return 0x1C;   // Return
        case 41: return 0x01;   // Escape
        case 42: return 0x0E;   // Backspace
        case 43: return 0x0F;   // Tab
        case 44: return 0x39;   // Space
        case 45: return 0x0C;   // Minus
        case 46: return 0x0D;   // Equals
        case 47: return 0x1A;   // Left bracket
        case 48: return 0x1B;   // Right bracket
        // NOLINTNEXTLINE(bugprone-branch-clone): two keys, one position
        case 49: return 0x2B;   // Backslash
        case 50: return 0x2B;   // ISO hash: the same key position, so the same code
        case 51: return 0x27;   // Semicolon
        case 52: return 0x28;   // Apostrophe
        case 53: return 0x29;   // Grave
        case 54: return 0x33;   // Comma
        case 55: return 0x34;   // Period
        case 56: return 0x35;   // Slash
        case 57: return 0x3A;   // Caps Lock
        case 68: return 0x57;   // F11
        case 69: return 0x58;   // F12
        case 70: return 0xB7;   // Print Screen (DIK_SYSRQ)
        case 71: return 0x46;   // Scroll Lock
        case 72: return 0xC5;   // Pause
        case 73: return 0xD2;   // Insert
        case 74: return 0xC7;   // Home
        case 75: return 0xC9;   // Page Up
        case 76: return 0xD3;   // Delete
        case 77: return 0xCF;   // End
        case 78: return 0xD1;   // Page Down
        case 79: return 0xCD;   // Right
        case 80: return 0xCB;   // Left
        case 81: return 0xD0;   // Down
        case 82: return 0xC8;   // Up
        case 83: return 0x45;   // Num Lock
        case 84: return 0xB5;   // Keypad /
        case 85: return 0x37;   // Keypad *
        case 86: return 0x4A;   // Keypad -
        case 87: return 0x4E;   // Keypad +
        case 88: return 0x9C;   // Keypad Enter
        case 89: return 0x4F;   // Keypad 1
        case 90: return 0x50;   // Keypad 2
        case 91: return 0x51;   // Keypad 3
        case 92: return 0x4B;   // Keypad 4
        case 93: return 0x4C;   // Keypad 5
        case 94: return 0x4D;   // Keypad 6
        case 95: return 0x47;   // Keypad 7
        case 96: return 0x48;   // Keypad 8
        case 97: return 0x49;   // Keypad 9
        case 98: return 0x52;   // Keypad 0
        case 99: return 0x53;   // Keypad .
        case 100: return 0x56;  // ISO key beside left Shift (DIK_OEM_102)
        case 101: return 0xDD;  // Application (menu key)
        case 102: return 0xDE;  // Power
        case 103: return 0x8D;  // Keypad =
        case 127: return 0xA0;  // Mute
        case 128: return 0xB0;  // Volume up
        case 129: return 0xAE;  // Volume down
        case 133: return 0xB3;  // Keypad ,
        case 135: return 0x73;  // Ro, ABNT slash (DIK_ABNT_C1)
        case 136: return 0x70;  // Katakana/Hiragana (DIK_KANA)
        case 137: return 0x7D;  // Yen
        case 138: return 0x79;  // Henkan (DIK_CONVERT)
        case 139: return 0x7B;  // Muhenkan (DIK_NOCONVERT)
        case 154: return 0xB7;  // SysRq: Print Screen's other name
        case 224: return 0x1D;  // Left Ctrl
        case 225: return 0x2A;  // Left Shift
        case 226: return 0x38;  // Left Alt
        case 227: return 0xDB;  // Left GUI (DIK_LWIN)
        case 228: return 0x9D;  // Right Ctrl
        case 229: return 0x36;  // Right Shift
        case 230: return 0xB8;  // Right Alt
        case 231: return 0xDC;  // Right GUI (DIK_RWIN)
        case 257: return 0xB8;  // Mode switch: AltGr on some layouts
        case 258: return 0x99;  // Next track
        case 259: return 0x90;  // Previous track
        case 260: return 0xA4;  // Media stop
        case 261: return 0xA2;  // Play/pause
        case 262: return 0xA0;  // Mute (media key)
        case 263: return 0xED;  // Media select
        case 265: return 0xEC;  // Mail
        case 266: return 0xA1;  // Calculator
        case 267: return 0xEB;  // My computer
        case 268: return 0xE5;  // Web search
        case 269: return 0xB2;  // Web home
        case 270: return 0xEA;  // Web back
        case 271: return 0xE9;  // Web forward
        case 272: return 0xE8;  // Web stop
        case 273: return 0xE7;  // Web refresh
        case 274: return 0xE6;  // Web favourites
        case 282: return 0xDF;  // Sleep
        default: return 0;
    }
    // clang-format on
}

// The whole table at once, for a snapshot of every scancode.
constexpr std::array<uint8_t, kScancodeCount> MakeScancodeTable() {
    std::array<uint8_t, kScancodeCount> table{};
    for (int32_t s = 0; s < kScancodeCount; ++s) table[s] = KeyCodeFromScancode(s);
    return table;
}

// A stick axis from SDL's -32768..32767 to -1000..1000; both halves are scaled on their own so that
// both ends reach exactly 1000, and the result is truncated towards zero.
constexpr int32_t ScaleAxis(int32_t raw) {
    if (raw < -32768) raw = -32768;
    if (raw > 32767) raw = 32767;
    return raw < 0 ? raw * 1000 / 32768 : raw * 1000 / 32767;
}

// A volume 0..100 as the mixer's 0..128, to the nearest step; out-of-range volumes are clamped.
constexpr int32_t MixerVolume(int32_t volume) {
    if (volume < 0) volume = 0;
    if (volume > 100) volume = 100;
    return (volume * 128 + 50) / 100;
}

// Keeps the Enter of Alt+Enter, which switches the screen mode, out of the game's key snapshots for as
// long as that key stays down, even when Alt is let go first or the switch itself delays the window's
// events so that a snapshot shows Enter without Alt.
class AltEnterFilter {
  public:
    // The window saw Enter go down with Alt held and switched the mode.
    void Toggled() { swallow_ = true; }
    // Applies to one snapshot of DirectInput codes: Enter and keypad Enter read up while they belong to
    // a switch; a snapshot showing Alt with Enter belongs to one too.
    void Filter(uint8_t state[256]);

  private:
    bool swallow_ = false;
};

// Widens `count` RGB565 pixels into 32-bit pixels 0xFFRRGGBB (SDL's RGB888) in the machine's byte
// order at dst, each channel widened to 8 bits by repeating its top bits as the screenshots do, so
// white stays white. SDL 2's OpenGL renderers take no RGB565 textures, and SDL's own conversion of a
// frame costs several times more than this one.
void Widen565(const uint16_t* src, void* dst, int32_t count);

}  // namespace platform
