// The message line's texts that name Fire's key follow its binding.
#include <gtest/gtest.h>

#include "frontend/bound_keys.h"
#include "input/input_state.h"
#include "input/key_codes.h"

namespace quillane {
namespace {

// Checks that a text written with Space shows the first key bound to Fire instead, and that
// RemappedKey reports that key only when it differs from the default.
TEST(WithBoundKeys, SpaceInATextBecomesFiresKey) {
    constexpr uint8_t kLeftCtrl = 0x1D;
    const struct {
        const char* name;
        std::array<uint8_t, 2> fire;
        const char* text;
        const char* shown;
    } cases[] = {
        {"the default", {DIK_SPACE, 0}, "Press Space to continue", "Press Space to continue"},
        {"Ctrl", {kLeftCtrl, 0}, "Press Space to continue", "Press Ctrl to continue"},
        {"Space kept as the second key", {kLeftCtrl, DIK_SPACE}, "Space, Space", "Ctrl, Ctrl"},
        {"a text without the key", {kLeftCtrl, 0}, "Go!", "Go!"},
    };
    for (const auto& c : cases) {
        InputState g;
        g.Bindings[static_cast<size_t>(Action::Fire)].keys = c.fire;
        EXPECT_EQ(WithBoundKeys(g.Bindings, c.text), c.shown) << c.name;
        // Zero stands for a first key still at its default; the second key plays no part.
        EXPECT_EQ(RemappedKey(g.Bindings, Action::Fire), c.fire[0] == DIK_SPACE ? 0 : c.fire[0]) << c.name;
    }
}

}  // namespace
}  // namespace quillane
