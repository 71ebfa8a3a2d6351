// Where the editor's buttons and field lie on the screen: read by its input (what a click hits) and by
// its drawing alike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "input/editor_keys.h"
#include "platform/surface.h"

namespace quillane {

struct EditorState;
struct PresentationState;

// The field is where the game shows it: cell (x, y) at screen (56 + 8 (x - 1), 44 + 8 (y - 1)).
constexpr int32_t kEditorFieldLeft = 56, kEditorFieldTop = 44;
constexpr int32_t kEditorButtonFont = 2;

struct EditorButton {
    EditorAction action;     // what a left click (or the button's key) does
    EditorAction alternate;  // what a right click does; the same action when there is no other
    std::string label;
    platform::Rect area;
    bool lit = false;  // the tool or brush in use
};

// The buttons in their rows: tools and commands above the field, the level's choices below it, the
// enemy kinds to its left.
std::vector<EditorButton> EditorButtons(const PresentationState& p, const EditorState& e);
// The button at screen point (x, y), or null.
const EditorButton* ButtonAt(const std::vector<EditorButton>& buttons, int32_t x, int32_t y);
// The field cell under screen point (x, y); false off the field.
bool FieldCellAt(int32_t x, int32_t y, int32_t& cell_x, int32_t& cell_y);
// The text in lines no wider than `width` in the font, broken between words.
std::vector<std::string> WrapText(const PresentationState& p, const std::string& text, int32_t font,
                                  int32_t width);

}  // namespace quillane
