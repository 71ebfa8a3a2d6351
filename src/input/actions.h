// What the player can ask of the game, and the table that binds keys and pad controls to it. The game
// reads actions; the key snapshot (what recordings and scripts hold) is turned into them on each test.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

namespace quillane {

struct InputState;

enum class Action : uint8_t {
    Up,
    Down,
    Left,
    Right,
    Fire,     // the train's gun; also moves past the level's panels and picks a menu item
    Pause,    // pause and resume a level
    Back,     // leave a menu screen; ask to quit a level
    Confirm,  // choose a menu item, end an entry
    Yes,      // the quit panel's answers
    No,
};
constexpr size_t kActionCount = static_cast<size_t>(Action::No) + 1;

using ActionSet = std::bitset<kActionCount>;
using KeySnapshot = std::array<uint8_t, 256>;

// The pad's controls: the stick's four directions and its buttons.
enum class PadControl : uint8_t { None, StickUp, StickDown, StickLeft, StickRight, A, B, Start, Back };
constexpr size_t kPadControlCount = static_cast<size_t>(PadControl::Back) + 1;

// One action's row: up to two keys (0 for none; the first is the one the action presses in a snapshot)
// and one pad control.
struct ActionBinding {
    std::array<uint8_t, 2> keys{};
    PadControl pad = PadControl::None;
    bool operator==(const ActionBinding&) const = default;
};
using ActionBindings = std::array<ActionBinding, kActionCount>;

// The keys and pad controls the game has always had.
ActionBindings DefaultBindings();
// The pad control that also means an action in the menus only (B goes back there, not in a level).
inline constexpr struct {
    PadControl pad;
    Action action;
} kMenuPadBinding{PadControl::B, Action::Back};
// The pad control that also answers the quit question with Yes (its Back already answers No).
inline constexpr struct {
    PadControl pad;
    Action action;
} kQuitPadBinding{PadControl::A, Action::Yes};

// Level test: one of the action's keys is down in this frame's snapshot.
bool ActionHeld(const InputState& g, Action action);
// Edge test: one of the action's keys went down in this frame.
bool ActionPressed(const InputState& g, Action action);
// The snapshot that asks for these actions: each one's first key down. The autoplayer plays through it.
KeySnapshot SnapshotOfActions(const ActionBindings& bindings, const ActionSet& actions);
// This frame's snapshot becomes the one that asks for these actions (the demo's autoplayer).
void PlayActions(InputState& g, const ActionSet& actions);

}  // namespace quillane
