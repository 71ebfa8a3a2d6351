// The level editor's shortcuts and the mouse's edge tests.
#include "input/editor_keys.h"

#include <array>

#include "input/input_state.h"

namespace quillane {

namespace {

constexpr uint8_t kLeftCtrl = 0x1D, kRightCtrl = 0x9D;

// In EditorAction's order.
constexpr std::array<EditorKey, 32> kEditorKeys = {{
    {0x2C, true},                                 // Ctrl+Z undo
    {0x15, true},                                 // Ctrl+Y redo
    {0x1F, true},                                 // Ctrl+S save
    {0x14, false},                                // T try
    {0x2F, false},                                // V prove
    {0x12, true},                                 // Ctrl+E export
    {0x02, false},                                // 1, 2, 3: the brushes
    {0x03, false}, {0x04, false}, {0x30, false},  // B brush
    {0x13, false},                                // R rectangle
    {0x12, false},                                // E enemies
    {0x25, false},                                // K the next kind
    {0x19, false},                                // P, O: pictures
    {0x18, false}, {0x22, false},                 // G, F: ground tiles
    {0x21, false}, {0x32, false},                 // M the next map
    {0x31, false},                                // N a map of its own
    {0xD1, false},                                // Page Down, Page Up: levels
    {0xC9, false}, {0xD2, false},                 // Insert a level
    {0xD3, true},                                 // Ctrl+Delete the level
    {0xD3, false},                                // Delete erases
    {0x01, false},                                // Esc leaves
    {0x3B, false},                                // F1 .. F7: the enemy kinds
    {0x3C, false}, {0x3D, false}, {0x3E, false}, {0x3F, false}, {0x40, false}, {0x41, false},
}};
static_assert(kEditorKeys.size() == static_cast<size_t>(EditorAction::Kind7) + 1);

bool Held(const platform::PointerState& p, platform::PointerState::Button button) {
    return (p.buttons & button) != 0;
}

}  // namespace

EditorKey EditorKeyOf(EditorAction action) {
    return kEditorKeys[static_cast<size_t>(action)];
}

bool EditorActionPressed(const InputState& g, EditorAction action) {
    const EditorKey k = EditorKeyOf(action);
    const bool ctrl = g.KeyState[kLeftCtrl] == 0x80 || g.KeyState[kRightCtrl] == 0x80;
    return g.KeyState[k.key] == 0x80 && g.PrevKeyState[k.key] == 0 && ctrl == k.ctrl;
}

bool PointerPressed(const InputState& g, platform::PointerState::Button button) {
    return Held(g.Pointer, button) && !Held(g.PrevPointer, button);
}

bool PointerHeld(const InputState& g, platform::PointerState::Button button) {
    return Held(g.Pointer, button);
}

bool PointerReleased(const InputState& g, platform::PointerState::Button button) {
    return !Held(g.Pointer, button) && Held(g.PrevPointer, button);
}

}  // namespace quillane
