// The level editor's input: shortcuts and buttons, mouse strokes, drags and rectangles, and the cursor.
#include "frontend/editor_input.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "frontend/editor_layout.h"
#include "frontend/editor_state.h"
#include "input/actions.h"
#include "input/editor_keys.h"
#include "input/input_state.h"

namespace quillane {

namespace {

using platform::PointerState;
// Counted in calls of UpdateLevelPage, which takes one off per frame and clears the note when the
// count reaches zero.
constexpr int32_t kNoteFrames = 180;
constexpr int32_t kRepeatDelay = 12, kRepeatEvery = 3;  // frames before an arrow repeats, then between

// The field pixel at the centre of a cell.
int32_t CellCentre(int32_t cell) {
    // Cells count from 1 and are 8 pixels wide, so cell 1 gives pixel 4 and cell 86 gives 684.
    // UpdateCursor uses it to hand the enemy operations a pixel where the mouse would give its
    // own.
    return 8 * (cell - 1) + 4;
}

// Carries out one action, from a key or a button alike. What the model can do happens here and
// gives None; saving, trying, proving, exporting and leaving go back to the caller as commands.
EditorCommand Do(EditorState& e, EditorAction action) {
    LevelEditor& ed = e.Editor;
    using A = EditorAction;
    // Any other action withdraws the question about leaving. Leave itself must not, or its second
    // press would find the flag cleared and ask again for ever.
    if (action != A::Leave) e.LeaveAsked = false;
    const int32_t levels = static_cast<int32_t>(ed.Pack().levels.size());
    switch (action) {
        case A::Undo:
            if (!ed.Undo()) SetEditorNote(e, "Nothing to undo");
            break;
        case A::Redo:
            if (!ed.Redo()) SetEditorNote(e, "Nothing to redo");
            break;
        case A::Save:
            return EditorCommand::Save;
        case A::Try:
            return EditorCommand::Try;
        case A::Prove:
            return EditorCommand::Prove;
        case A::Export:
            return EditorCommand::Export;
        case A::Brush1:
        case A::Brush2:
        case A::Brush3:
            ed.tool = EditTool::Brush;
            // Relies on Brush1 to Brush3 being consecutive in the enum: Brush3 is two past Brush1,
            // so the brush becomes 3. The Kind actions below need the same.
            ed.brush = static_cast<int32_t>(action) - static_cast<int32_t>(A::Brush1) + 1;
            break;
        case A::ToolBrush:
            ed.tool = EditTool::Brush;
            break;
        case A::ToolRectangle:
            ed.tool = EditTool::Rectangle;
            break;
        case A::ToolEnemy:
            ed.tool = EditTool::Enemy;
            break;
        case A::NextKind:
            ed.tool = EditTool::Enemy;
            // Steps through 1 to 7 and round again: 3 gives 4, and 7 gives 7 % 7 + 1 = 1.
            ed.kind = ed.kind % 7 + 1;
            break;
        case A::Kind1:
        case A::Kind2:
        case A::Kind3:
        case A::Kind4:
        case A::Kind5:
        case A::Kind6:
        case A::Kind7:
            ed.tool = EditTool::Enemy;
            ed.kind = static_cast<int32_t>(action) - static_cast<int32_t>(A::Kind1) + 1;
            break;
        case A::NextPicture:
        case A::PreviousPicture:
            // May pass a number one past either end; SetPicture wraps it, as SetTile and SetMapNo
            // do below.
            ed.SetPicture(ed.Picture() + (action == A::NextPicture ? 1 : -1));
            break;
        case A::NextTile:
        case A::PreviousTile:
            ed.SetTile(ed.Def().BackgroundTile + (action == A::NextTile ? 1 : -1));
            break;
        case A::NextMap:
            ed.SetMapNo(ed.Def().FieldNo + 1);
            break;
        case A::CopyMap:
            if (!ed.CopyMap()) SetEditorNote(e, "A pack holds 20 maps at most");
            break;
        case A::NextLevel:
        case A::PreviousLevel:
            // Going back adds levels - 1 instead of subtracting 1, so the remainder is never taken
            // of a negative number: from level 0 of 5, (0 + 4) % 5 = 4.
            ed.SelectLevel((ed.Level() + (action == A::NextLevel ? 1 : levels - 1)) % levels);
            break;
        case A::AddLevel:
            if (!ed.AddLevel()) SetEditorNote(e, "A pack holds 50 levels at most");
            break;
        case A::RemoveLevel:
            if (!ed.RemoveLevel()) SetEditorNote(e, "A pack keeps one level at least");
            break;
        case A::Erase:
            // Returns before the rectangle is dropped below, since UpdateCursor, later in the same
            // frame, may use this very press to fill an open rectangle.
            return EditorCommand::None;  // the cursor's, below
        case A::Leave:
            // With unsaved changes the first request only asks; the second, with no other action
            // or edit between them, leaves. An unchanged pack is left at once.
            if (ed.Dirty() && !e.LeaveAsked) {
                e.LeaveAsked = true;
                SetEditorNote(e, "Not saved: Esc again leaves without saving, Ctrl+S saves");
                break;
            }
            return EditorCommand::Leave;
    }
    // An action that changes the tool, the level or the pack drops a half-drawn rectangle, whose
    // first corner belonged to the state before. Those that return a command leave it open.
    e.RectActive = false;
    return EditorCommand::None;
}

void NoteFull(EditorState& e, PlaceResult result) {
    if (result == PlaceResult::Full) SetEditorNote(e, "A level holds 10 enemies at most");
}

// The brush along the cells from (x0, y0) to (x1, y1), so a quick drag leaves no gaps.
void BrushLine(LevelEditor& ed, int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool claims) {
    // One step per cell of the longer axis, so neither coordinate moves more than one cell at a
    // time. From (1, 1) to (5, 3) there are 4 steps, and y runs 1, 1, 2, 2, 3.
    const int32_t steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int32_t i = 0; i <= steps; ++i) {
        // A line of a single cell has no steps, and the division would be by zero.
        const int32_t x = steps == 0 ? x1 : x0 + (x1 - x0) * i / steps;
        const int32_t y = steps == 0 ? y1 : y0 + (y1 - y0) * i / steps;
        ed.Brush(x, y, claims);
    }
}

// A button of the field's mouse went down over cell (cx, cy), field pixel (px, py).
void FieldPressed(EditorState& e, bool left, int32_t cx, int32_t cy, int32_t px, int32_t py) {
    // Starts what UpdateMouse continues while the button is held and finishes on release: a
    // stroke, a rectangle or a drag. The left button claims or places, the right one opens or
    // removes.
    LevelEditor& ed = e.Editor;
    e.LeaveAsked = false;
    switch (ed.tool) {
        case EditTool::Brush:
            ed.BeginStroke();
            e.Stroking = true;
            e.StrokeClaims = left;
            ed.Brush(cx, cy, left);
            break;
        case EditTool::Rectangle:
            e.RectActive = true;
            e.RectX = cx;
            e.RectY = cy;
            e.RectClaims = left;
            break;
        case EditTool::Enemy: {
            const int32_t slot = ed.EnemyAt(px, py);
            if (!left) {
                // With no enemy under the pointer the slot is -1, which RemoveEnemy ignores
                // without a history step.
                ed.RemoveEnemy(slot);
            } else if (slot >= 0) {
                // The stroke makes the whole drag one undo step; if the enemy never changes place,
                // nothing is recorded.
                ed.BeginStroke();
                e.Dragged = slot;
            } else {
                NoteFull(e, ed.PlaceEnemy(ed.kind, px, py));
            }
            break;
        }
    }
}

void UpdateMouse(EditorState& e, const InputState& in, const PresentationState& p, EditorCommand& command) {
    LevelEditor& ed = e.Editor;
    const PointerState& m = in.Pointer;
    int32_t cx = 0, cy = 0;
    const bool on_field = m.inside && FieldCellAt(m.x, m.y, cx, cy);
    const int32_t px = m.x - kEditorFieldLeft, py = m.y - kEditorFieldTop;
    // Only a moving pointer takes the cursor over, so a mouse at rest on the field doesn't pull it
    // back from the arrows.
    if (on_field && (m.x != in.PrevPointer.x || m.y != in.PrevPointer.y)) {
        e.CursorShown = false;
        e.CursorX = cx;
        e.CursorY = cy;
    }
    for (const PointerState::Button button : {PointerState::kLeft, PointerState::kRight}) {
        if (!PointerPressed(in, button) || !m.inside) continue;
        const bool left = button == PointerState::kLeft;
        if (const EditorButton* b = ButtonAt(EditorButtons(p, e), m.x, m.y)) {
            const EditorCommand c = Do(e, left ? b->action : b->alternate);
            if (c != EditorCommand::None) command = c;
        } else if (on_field) {
            FieldPressed(e, left, cx, cy, px, py);
        }
    }
    // The stroke belongs to the button that began it, and only letting go of that one ends it.
    const bool claims = e.StrokeClaims;
    const auto stroke_button = claims ? PointerState::kLeft : PointerState::kRight;
    if (e.Stroking && PointerHeld(in, stroke_button)) {
        int32_t x0 = 0, y0 = 0;
        // Joins last frame's cell to this one. If the pointer was off the field last frame there
        // is no cell to start from, and only the present one is painted.
        if (on_field && FieldCellAt(in.PrevPointer.x, in.PrevPointer.y, x0, y0)) {
            BrushLine(ed, x0, y0, cx, cy, claims);
        } else if (on_field) {
            ed.Brush(cx, cy, claims);
        }
    } else if (e.Stroking) {
        // Runs wherever the pointer is, so a button released off the field still closes the
        // history step.
        ed.EndStroke();
        e.Stroking = false;
    }
    if (e.Dragged >= 0 && PointerHeld(in, PointerState::kLeft)) {
        // The pointer may leave the field during a drag; the enemy then follows along the edge, as
        // the field is 688 by 512 pixels.
        ed.MoveEnemy(e.Dragged, std::clamp(px, 0, 687), std::clamp(py, 0, 511));
    } else if (e.Dragged >= 0) {
        ed.EndStroke();
        e.Dragged = -1;
    }
    const auto rect_button = e.RectClaims ? PointerState::kLeft : PointerState::kRight;
    // A rectangle opened from the keyboard waits for its second key press while the cursor is
    // shown, so a mouse release doesn't fill it. Releasing off the field drops the rectangle
    // unfilled.
    if (e.RectActive && !e.CursorShown && PointerReleased(in, rect_button)) {
        if (on_field) ed.FillRect(e.RectX, e.RectY, cx, cy, e.RectClaims);
        e.RectActive = false;
    }
}

// The arrows move the cursor, repeating while held; Space acts at it, Delete erases there.
void UpdateCursor(EditorState& e, const InputState& in) {
    LevelEditor& ed = e.Editor;
    const bool up = ActionHeld(in, Action::Up), down = ActionHeld(in, Action::Down);
    const bool left = ActionHeld(in, Action::Left), right = ActionHeld(in, Action::Right);
    if (up || down || left || right) {
        // Steps on the first frame, then after the delay at a steady pace: held for 20 frames, an
        // arrow steps at counts 0, 12, 15 and 18.
        const bool step = e.RepeatFrames == 0 || (e.RepeatFrames >= kRepeatDelay &&
                                                  (e.RepeatFrames - kRepeatDelay) % kRepeatEvery == 0);
        ++e.RepeatFrames;
        if (step) {
            e.CursorShown = true;
            // Opposite arrows cancel out. The cursor covers the whole field, 86 by 64 cells,
            // though the model ignores edits to cells outside the map's bounds.
            e.CursorX = std::clamp(e.CursorX + (right ? 1 : 0) - (left ? 1 : 0), 1, 86);
            e.CursorY = std::clamp(e.CursorY + (down ? 1 : 0) - (up ? 1 : 0), 1, 64);
        }
    } else {
        e.RepeatFrames = 0;
    }
    const bool act = ActionPressed(in, Action::Fire), erase = EditorActionPressed(in, EditorAction::Erase);
    if (!act && !erase) return;
    e.CursorShown = true;
    e.LeaveAsked = false;
    const int32_t px = CellCentre(e.CursorX), py = CellCentre(e.CursorY);
    switch (ed.tool) {
        case EditTool::Brush:
            ed.Brush(e.CursorX, e.CursorY, act);
            break;
        case EditTool::Rectangle:
            // The first press marks a corner and the second fills. The second key alone decides
            // the result: Space claims the rectangle and Delete opens it, whichever key marked the
            // corner.
            if (!e.RectActive) {
                e.RectActive = true;
                e.RectX = e.CursorX;
                e.RectY = e.CursorY;
            } else {
                ed.FillRect(e.RectX, e.RectY, e.CursorX, e.CursorY, act);
                e.RectActive = false;
            }
            break;
        case EditTool::Enemy:
            if (erase) {
                ed.RemoveEnemy(ed.EnemyAt(px, py));
                // Removal closes up the slots, so a carried number could now mean another enemy.
                e.Carried = -1;
            } else if (e.Carried >= 0) {
                // Space picks an enemy up and a second Space puts it down. Nothing moves in
                // between, so carrying is one history step, and none if it lands where it was.
                ed.MoveEnemy(e.Carried, px, py);
                e.Carried = -1;
            } else if (const int32_t slot = ed.EnemyAt(px, py); slot >= 0) {
                e.Carried = slot;
            } else {
                NoteFull(e, ed.PlaceEnemy(ed.kind, px, py));
            }
            break;
    }
}

}  // namespace

// Replaces any note still showing and starts its time afresh.
void SetEditorNote(EditorState& e, const std::string& note) {
    e.Note = note;
    e.NoteFrames = kNoteFrames;
}

// Keys come first, then the mouse, then the cursor, all on the same state, so a tool chosen by key
// already applies to a click in the same frame. If several commands arise, the last one wins, and
// a button's beats a key's.
EditorCommand UpdateLevelPage(EditorState& e, const InputState& in, const PresentationState& p) {
    // Counted down before any input is handled, so a note set in this frame gets its full time.
    if (e.NoteFrames > 0 && --e.NoteFrames == 0) e.Note.clear();
    EditorCommand command = EditorCommand::None;
    // Kind7 ends the range: an action declared after it in the enum would not be polled here.
    for (int32_t a = 0; a <= static_cast<int32_t>(EditorAction::Kind7); ++a) {
        const auto action = static_cast<EditorAction>(a);
        if (!EditorActionPressed(in, action)) continue;
        const EditorCommand c = Do(e, action);
        if (c != EditorCommand::None) command = c;
    }
    UpdateMouse(e, in, p, command);
    UpdateCursor(e, in);
    // Undo, a removal or a change of level can leave fewer enemies than the carried slot number,
    // which then names none.
    if (e.Carried >= EnemyCount(e.Editor.Def())) e.Carried = -1;
    return command;
}

}  // namespace quillane
