// The editor's buttons: their rows, labels and places.
#include "frontend/editor_layout.h"

#include "frontend/editor_state.h"
#include "presentation/font.h"

namespace quillane {

namespace {

constexpr int32_t kTopRowY = 12, kBottomRowY = 568, kGap = 14, kPad = 4;
constexpr int32_t kKindTop = 60, kKindStep = 66;

// Lays the buttons out from x = 8 along one row.
void Row(const PresentationState& p, std::vector<EditorButton>& out, int32_t y,
         std::vector<EditorButton> row) {
    const int32_t height = FontGlyphHeight(p, kEditorButtonFont);
    // x is where the label starts, and the area reaches 4 pixels beyond it on each side. A label
    // 40 wide gives an area from 4 to 52; the next label starts at 62 and its area at 58, so
    // neighbours keep 6 pixels between them.
    int32_t x = 8;
    for (EditorButton& b : row) {
        const int32_t w = TextWidth(p, b.label, kEditorButtonFont);
        b.area = {x - kPad, y - kPad, x + w + kPad, y + height + kPad};
        x += w + kGap;
        out.push_back(std::move(b));
    }
}

// The area stays empty here: Row fills it in from the label's width, or the caller sets it.
EditorButton Button(EditorAction action, EditorAction alternate, std::string label, bool lit = false) {
    return {action, alternate, std::move(label), {}, lit};
}

EditorButton Button(EditorAction action, std::string label, bool lit = false) {
    return Button(action, action, std::move(label), lit);
}

std::string Of(int32_t n, size_t count) {
    return std::to_string(n) + "/" + std::to_string(count);
}

}  // namespace

// Built afresh from the state on each call, because places depend on the text: "Level 9/12"
// growing to "Level 10/12" pushes the rest of its row to the right.
std::vector<EditorButton> EditorButtons(const PresentationState& p, const EditorState& e) {
    const LevelEditor& ed = e.Editor;
    using A = EditorAction;
    // The editor remembers its brush size while another tool is in use, so the size alone must not
    // light a brush button.
    const bool brush = ed.tool == EditTool::Brush;
    std::vector<EditorButton> out;
    Row(p, out, kTopRowY,
        {Button(A::Brush1, "Brush 1", brush && ed.brush == 1), Button(A::Brush2, "2", brush && ed.brush == 2),
         Button(A::Brush3, "3", brush && ed.brush == 3),
         Button(A::ToolRectangle, "Rect", ed.tool == EditTool::Rectangle),
         Button(A::ToolEnemy, "Enemy", ed.tool == EditTool::Enemy), Button(A::Undo, "Undo"),
         Button(A::Redo, "Redo"), Button(A::Try, "Try"), Button(A::Prove, "Prove", e.Proving),
         Button(A::Save, "Save"), Button(A::Export, "Export")});
    const EditedPack& pack = ed.Pack();
    Row(p, out, kBottomRowY,
        {Button(A::NextLevel, A::PreviousLevel, "Level " + Of(ed.Level() + 1, pack.levels.size())),
         Button(A::AddLevel, "Add"), Button(A::RemoveLevel, "Del"),
         Button(A::NextPicture, A::PreviousPicture, "Picture " + std::to_string(ed.Picture())),
         Button(A::NextTile, A::PreviousTile, "Tile " + std::to_string(ed.Def().BackgroundTile)),
         Button(A::NextMap, "Map " + Of(ed.Def().FieldNo, pack.maps.size())), Button(A::CopyMap, "New Map"),
         Button(A::Leave, "Back")});
    // The kinds, one sprite each, down the left of the field.
    for (int32_t k = 1; k <= 7; ++k) {
        // Kind 1 sits at y = 60 and kind 7 at 60 + 66 * 6 = 456.
        const int32_t y = kKindTop + kKindStep * (k - 1);
        EditorButton b = Button(static_cast<A>(static_cast<int32_t>(A::Kind1) + k - 1), "",
                                ed.tool == EditTool::Enemy && ed.kind == k);
        // These have no label for Row to measure, so each gets a fixed square of 32 pixels, ending
        // at x = 44, short of the field's left edge at 56.
        b.area = {12, y, 44, y + 32};
        out.push_back(std::move(b));
    }
    return out;
}

// The right and bottom edges are outside, and the first match wins. The result points into the
// vector passed in and lives no longer than its elements.
const EditorButton* ButtonAt(const std::vector<EditorButton>& buttons, int32_t x, int32_t y) {
    for (const EditorButton& b : buttons)
        if (x >= b.area.left && x < b.area.right && y >= b.area.top && y < b.area.bottom) return &b;
    return nullptr;
}

bool FieldCellAt(int32_t x, int32_t y, int32_t& cell_x, int32_t& cell_y) {
    // Must come before the division, which rounds towards zero: x = 50 would give -6 / 8 = 0 and
    // pass for cell 1. When it returns false, the outputs are left untouched.
    if (x < kEditorFieldLeft || x >= kEditorFieldLeft + 688 || y < kEditorFieldTop ||
        y >= kEditorFieldTop + 512)
        return false;
    // Screen point (56, 44) is cell (1, 1), and the last one, (743, 555), is cell (86, 64).
    cell_x = (x - kEditorFieldLeft) / 8 + 1;
    cell_y = (y - kEditorFieldTop) / 8 + 1;
    return true;
}

// Greedy: each word joins the current line while the result still fits. Empty text gives no lines.
std::vector<std::string> WrapText(const PresentationState& p, const std::string& text, int32_t font,
                                  int32_t width) {
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    while (at < text.size()) {
        // After the last space, find returns npos, and the minimum turns that into the end of the
        // text.
        const size_t end = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, end - at);
        at = end + 1;
        const std::string longer = line.empty() ? word : line + " " + word;
        // A word wider than the limit is not split: on an empty line it is taken whatever its
        // width.
        if (!line.empty() && TextWidth(p, longer, font) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace quillane
