// Key, pad and action names. Labels use only characters the bitmap fonts draw (letters, digits, space
// and a few marks), so punctuation keys are spelled out.
#include "input/key_names.h"

#include <array>

#include "input/input_state.h"
#include "input/key_codes.h"

namespace quillane {
namespace {

// Builds one table of key names, indexed by key code, on first use, from the named keys, the
// letter rows and the digits. Lookups from code to name index it, and the lookup from name to code
// scans it without regard to letter case. A key's empty name marks it as unnamed, and that alone
// decides most of what may be bound. Pad controls and actions have tables of their own, read by
// enum value. The menu labels join both kinds: they take the pad's names until the input state
// says a keyboard key was used, then the names of the bound keys.
struct NamedKey {
    uint8_t code;
    const char* ini;
    const char* label;  // nullptr: the same as ini
};

// Letters and digits are named by the character they carry, below; these are the other keys.
constexpr NamedKey kNamedKeys[] = {
    {DIK_ESCAPE, "Escape", "Esc"},
    {0x0C, "Minus", nullptr},
    {0x0D, "Equals", nullptr},
    {kKeyBackspace, "Backspace", nullptr},
    {0x0F, "Tab", nullptr},
    {0x1A, "LeftBracket", "L Bracket"},
    {0x1B, "RightBracket", "R Bracket"},
    {DIK_RETURN, "Return", "Enter"},
    {0x1D, "LeftCtrl", "Ctrl"},
    {0x27, "Semicolon", nullptr},
    {0x28, "Apostrophe", nullptr},
    {0x29, "Grave", nullptr},
    {0x2A, "LeftShift", "Shift"},
    {0x2B, "Backslash", nullptr},
    {0x33, "Comma", nullptr},
    {0x34, "Period", nullptr},
    {0x35, "Slash", nullptr},
    {0x36, "RightShift", "R Shift"},
    {0x37, "KeypadMultiply", "Num Times"},
    {0x38, "LeftAlt", "Alt"},
    {DIK_SPACE, "Space", nullptr},
    {0x3A, "CapsLock", "Caps"},
    {0x3B, "F1", nullptr},
    {0x3C, "F2", nullptr},
    {0x3D, "F3", nullptr},
    {0x3E, "F4", nullptr},
    {0x3F, "F5", nullptr},
    {0x40, "F6", nullptr},
    {0x41, "F7", nullptr},
    {0x42, "F8", nullptr},
    {0x43, "F9", nullptr},
    {0x44, "F10", nullptr},
    {0x47, "Keypad7", "Num 7"},
    {0x48, "Keypad8", "Num 8"},
    {0x49, "Keypad9", "Num 9"},
    {0x4A, "KeypadMinus", "Num -"},
    {0x4B, "Keypad4", "Num 4"},
    {0x4C, "Keypad5", "Num 5"},
    {0x4D, "Keypad6", "Num 6"},
    {0x4E, "KeypadPlus", "Num +"},
    {0x4F, "Keypad1", "Num 1"},
    {0x50, "Keypad2", "Num 2"},
    {0x51, "Keypad3", "Num 3"},
    {0x52, "Keypad0", "Num 0"},
    {0x53, "KeypadPeriod", "Num ."},
    {0x57, "F11", nullptr},
    {0x58, "F12", nullptr},
    {0x9C, "KeypadEnter", "Num Enter"},
    {0x9D, "RightCtrl", "R Ctrl"},
    {0xB5, "KeypadDivide", "Num /"},
    {0xB8, "RightAlt", "Alt Gr"},
    {DIK_PAUSE, "Pause", nullptr},
    {0xC7, "Home", nullptr},
    {DIK_UP, "Up", nullptr},
    {0xC9, "PageUp", "PgUp"},
    {DIK_LEFT, "Left", nullptr},
    {DIK_RIGHT, "Right", nullptr},
    {0xCF, "End", nullptr},
    {DIK_DOWN, "Down", nullptr},
    {0xD1, "PageDown", "PgDn"},
    {0xD2, "Insert", nullptr},
    {0xD3, "Delete", nullptr},
};

// The letters by their place on the keyboard rows, as DirectInput numbers them, and the digits 1..9, 0.
constexpr const char* kLetterRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
// The code of each row's first letter; the rest follow one by one, so S, second in its row, is
// 0x1E + 1 = 0x1F.
constexpr uint8_t kLetterRowStart[] = {0x10, 0x1E, 0x2C};
constexpr const char* kDigits = "1234567890";

// Both arrays are indexed by key code, and a code that no table fills keeps empty strings in both.
struct KeyNames {
    std::array<std::string, 256> ini;
    std::array<std::string, 256> label;
};

KeyNames MakeKeyNames() {
    KeyNames names;
    for (const NamedKey& k : kNamedKeys) {
        names.ini[k.code] = k.ini;
        names.label[k.code] = k.label ? k.label : k.ini;
    }
    for (size_t r = 0; r < 3; ++r)
        for (size_t i = 0; kLetterRows[r][i]; ++i) {
            const size_t code = kLetterRowStart[r] + i;
            names.ini[code] = names.label[code] = std::string(1, kLetterRows[r][i]);
        }
    // The digits' codes run from 2 for 1 to 11 for 0, which comes last in the string as on the
    // keyboard.
    for (size_t i = 0; i < 10; ++i) names.ini[2 + i] = names.label[2 + i] = std::string(1, kDigits[i]);
    return names;
}

// Built on the first call and never changed after, so the views KeyIniName returns into its
// strings stay valid.
const KeyNames& Names() {
    static const KeyNames names = MakeKeyNames();
    return names;
}

struct NamedPad {
    PadControl pad;
    const char* ini;
    const char* label;
};
// PadName and PadLabel index this by the control's value, so the rows must keep the enum's order,
// with None first. Only PadFromName searches it.
constexpr NamedPad kPads[] = {
    {PadControl::None, "None", "-"},
    {PadControl::StickUp, "StickUp", "Up"},
    {PadControl::StickDown, "StickDown", "Down"},
    {PadControl::StickLeft, "StickLeft", "Left"},
    {PadControl::StickRight, "StickRight", "Right"},
    {PadControl::A, "A", "A"},
    {PadControl::B, "B", "B"},
    {PadControl::Start, "Start", "Start"},
    {PadControl::Back, "Back", "Back"},
};

struct NamedAction {
    const char* ini;
    const char* label;
};
// Indexed by the action's value, so the rows must keep the enum's order. An action counted in
// kActionCount but given no row would have null names, from which no string_view may be made.
constexpr NamedAction kActionNames[kActionCount] = {
    {"Up", "Steer up"}, {"Down", "Steer down"}, {"Left", "Steer left"},  {"Right", "Steer right"},
    {"Fire", "Fire"},   {"Pause", "Pause"},     {"Back", "Back / quit"}, {"Confirm", "Choose"},
    {"Yes", "Yes"},     {"No", "No"},
};

}  // namespace

// Folds A to Z only, whatever the locale; other bytes must match exactly. The length test comes
// first so that b is never read past its end.
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string_view KeyIniName(uint8_t code) {
    return Names().ini[code];
}

uint8_t KeyFromIniName(std::string_view name) {
    // Codes without a name hold empty strings, so an empty name would otherwise match the first of
    // them, 0x45.
    if (name.empty()) return 0;
    for (size_t code = 1; code < 256; ++code)
        if (SameLetters(Names().ini[code], name)) return static_cast<uint8_t>(code);
    return 0;
}

std::string KeyLabel(uint8_t code) {
    const std::string& label = Names().label[code];
    // Code 0x45 has no name, for example, and reads "Key 69".
    return label.empty() ? "Key " + std::to_string(code) : label;
}

bool KeyBindable(uint8_t code) {
    // Alt and F12 have names in the table, so they are ruled out by code; code 0 has no name and
    // fails the first test.
    return !Names().ini[code].empty() && code != 0x38 && code != 0xB8 && code != 0x58;
}

bool KeyBindableTo(Action action, uint8_t code) {
    if (!KeyBindable(code)) return false;
    // Letters and digits are the keys whose names are one character long. Backspace has a longer
    // name and needs its own test, while keypad digits such as "Keypad7" pass.
    return action != Action::Back || (KeyIniName(code).size() > 1 && code != kKeyBackspace);
}

std::string_view PadName(PadControl pad) {
    return kPads[static_cast<size_t>(pad)].ini;
}

// Writes pad only on a match. "None" is a known name too, so the result, not the control, tells
// whether the name was found.
bool PadFromName(std::string_view name, PadControl& pad) {
    for (const NamedPad& p : kPads)
        if (SameLetters(p.ini, name)) {
            pad = p.pad;
            return true;
        }
    return false;
}

std::string_view PadLabel(PadControl pad) {
    return kPads[static_cast<size_t>(pad)].label;
}

std::string ChooseLabel(const InputState& g) {
    // The pad's choosing control is read from Fire's binding, not Confirm's; if Fire has no pad
    // control, the label is "-".
    if (!g.KeyboardUsed) return std::string(PadLabel(g.Bindings[static_cast<size_t>(Action::Fire)].pad));
    return KeyLabel(g.Bindings[static_cast<size_t>(Action::Confirm)].keys[0]);
}

std::string BackLabel(const InputState& g) {
    // Taken from the menus' own pad binding, the one FoldJoystick presses in menu mode, so
    // changing Back's pad control in the bindings does not change this label.
    if (!g.KeyboardUsed) return std::string(PadLabel(kMenuPadBinding.pad));
    return KeyLabel(g.Bindings[static_cast<size_t>(Action::Back)].keys[0]);
}

std::string_view ActionIniName(Action action) {
    return kActionNames[static_cast<size_t>(action)].ini;
}

std::string_view ActionLabel(Action action) {
    return kActionNames[static_cast<size_t>(action)].label;
}

}  // namespace quillane
