// The names of keys, pad controls and actions: as game.ini and recordings write them ("LeftCtrl",
// "Fire", "FirePad=A") and as the screens show them ("Ctrl", "Steer up").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "input/actions.h"

namespace quillane {

struct InputState;

// Names match without regard to ASCII letter case, as game.ini's keys do.
bool SameLetters(std::string_view a, std::string_view b);

// The name game.ini writes for a key the player may bind; empty for any other code.
std::string_view KeyIniName(uint8_t code);
// The key of a name KeyIniName gives, in any letter case; 0 for none.
uint8_t KeyFromIniName(std::string_view name);
// What a screen writes for a key, short enough for the Controls screen's columns: "Ctrl", "Esc",
// "R Shift"; "Key <code>" for a key without a name.
std::string KeyLabel(uint8_t code);
// A key the player may bind to an action: one with a name, other than Alt (which withholds the keys
// pressed with it) and F12 (the screenshot).
bool KeyBindable(uint8_t code);
// A key the action may have: Back (which leaves the password entry) takes no key that types there, no
// letter, digit or Backspace.
bool KeyBindableTo(Action action, uint8_t code);

// "A", "B", "Start", "Back", "StickUp" ...; "None" for no control.
std::string_view PadName(PadControl pad);
// The control of a name PadName gives, in any letter case; false for an unknown name.
bool PadFromName(std::string_view name, PadControl& pad);
// What a screen writes for a pad control: "A", "Start", "Up" for the stick up, "-" for none.
std::string_view PadLabel(PadControl pad);

// What a menu writes for choosing and for going back: Confirm's and Back's keys, or, while no keyboard
// key has been pressed in the run, the pad's Fire control and B.
std::string ChooseLabel(const InputState& g);
std::string BackLabel(const InputState& g);

// The actions the player may bind, in the Controls screen's order; Confirm, Yes and No keep their keys.
inline constexpr Action kBindableActions[] = {Action::Up,   Action::Down,  Action::Left, Action::Right,
                                              Action::Fire, Action::Pause, Action::Back};
constexpr bool Bindable(Action action) {
    return static_cast<size_t>(action) <= static_cast<size_t>(Action::Back);
}
// The action's key in game.ini ("Fire"); its pad control's key adds "Pad".
std::string_view ActionIniName(Action action);
// What a screen writes for the action: "Steer up", "Fire", "Back / quit".
std::string_view ActionLabel(Action action);

}  // namespace quillane
