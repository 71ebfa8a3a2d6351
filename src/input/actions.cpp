// The default action table and the tests that read actions from the key snapshot.
#include "input/actions.h"

#include "input/input.h"
#include "input/input_state.h"
#include "input/key_codes.h"

namespace quillane {

// Translates between actions and keys through one binding table: the tests look up an action's row
// and read its keys in the snapshot, while the autoplayer writes a snapshot from a set of actions,
// which the same tests then read. Rows are indexed by the Action value, and the pad column filled
// here is not read by these tests.
ActionBindings DefaultBindings() {
    ActionBindings b{};
    auto bind = [&b](Action action, ActionBinding binding) { b[static_cast<size_t>(action)] = binding; };
    bind(Action::Up, {{DIK_UP, 0}, PadControl::StickUp});
    bind(Action::Down, {{DIK_DOWN, 0}, PadControl::StickDown});
    bind(Action::Left, {{DIK_LEFT, 0}, PadControl::StickLeft});
    bind(Action::Right, {{DIK_RIGHT, 0}, PadControl::StickRight});
    bind(Action::Fire, {{DIK_SPACE, 0}, PadControl::A});
    bind(Action::Pause, {{DIK_P, DIK_PAUSE}, PadControl::Start});
    bind(Action::Back, {{DIK_ESCAPE, 0}, PadControl::Back});
    bind(Action::Confirm, {{DIK_RETURN, 0}, PadControl::None});
    bind(Action::Yes, {{DIK_Y, 0}, PadControl::None});
    bind(Action::No, {{DIK_N, 0}, PadControl::None});
    return b;
}

bool ActionHeld(const InputState& g, Action action) {
    // Slot value 0 means no key, so it is skipped instead of being looked up as entry 0.
    for (uint8_t key : g.Bindings[static_cast<size_t>(action)].keys)
        if (key != 0 && g.KeyState[key] == 0x80) return true;
    return false;
}

bool ActionPressed(const InputState& g, Action action) {
    for (uint8_t key : g.Bindings[static_cast<size_t>(action)].keys)
        if (key != 0 && KeyJustPressed(g, key)) return true;
    return false;
}

KeySnapshot SnapshotOfActions(const ActionBindings& bindings, const ActionSet& actions) {
    KeySnapshot keys{};
    for (size_t a = 0; a < kActionCount; ++a) {
        // Pause, by default, presses DIK_P and leaves DIK_PAUSE up; an action with an empty first
        // slot presses nothing.
        const uint8_t key = bindings[a].keys[0];
        if (actions[a] && key != 0) keys[key] = 0x80;
    }
    return keys;
}

void PlayActions(InputState& g, const ActionSet& actions) {
    // Replaces all 256 entries, so keys already down in this snapshot are lost unless an action
    // sets them.
    g.KeyState = SnapshotOfActions(g.Bindings, actions);
}

}  // namespace quillane
