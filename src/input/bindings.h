// The binding table as game.ini's [Controls] section writes it, and the changes the Controls screen
// makes to it, each leaving every key and pad control bound to one action at most.
#pragma once

#include <cstdint>

#include "core/control_entries.h"
#include "input/actions.h"

namespace quillane {

// The defaults with every readable entry of the section laid over them: "Fire=Space,LeftCtrl" (one or
// two key names) and "FirePad=A" (a pad control, or None). An entry with an unknown name, more than two
// keys or no key keeps its action's default. Entries are laid over the table all at once, so keys moved
// round between actions (Up=Space, Fire=Up) read in any order; one that still leaves a key or control
// with two actions keeps its default, the latest first.
ActionBindings BindingsFromEntries(const ControlEntries& entries);
// Every bindable action's keys and pad control, in the Controls screen's order.
ControlEntries EntriesOfBindings(const ActionBindings& bindings);

// What a change made of the table.
struct Rebind {
    enum class Result : uint8_t {
        kBound,      // the key or control is the action's now
        kSwapped,    // taken from `other`, which has the action's old one (or its other key) instead
        kRefused,    // kept by `other`: it has no other key, or its keys do not change
        kUnchanged,  // the action had it there already
    };
    Result result = Result::kUnchanged;
    Action other = Action::Up;
};

// Key `slot` (0 or 1) of the action becomes key. A key of another bindable action is swapped for the
// action's old key in that place, or just taken when the action had none there and the other keeps a key;
// a key of Confirm, Yes or No, or one KeyBindable refuses, is refused.
Rebind BindKey(ActionBindings& bindings, Action action, size_t slot, uint8_t key);
// The action's second key is cleared.
void ClearSecondKey(ActionBindings& bindings, Action action);
// The action's pad control becomes pad; another action's is swapped. B stays Back's in the menus, so
// another action cannot have it.
Rebind BindPad(ActionBindings& bindings, Action action, PadControl pad);

}  // namespace quillane
