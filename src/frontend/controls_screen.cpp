// The Controls screen: moving over the table, waiting for the new key or button, and drawing the table
// with the keys as they are bound now.
#include "frontend/controls_screen.h"

#include <string>

#include "audio/sound.h"
#include "frontend/frontend_context.h"
#include "frontend/menu.h"
#include "input/bindings.h"
#include "input/input.h"
#include "input/key_names.h"
#include "presentation/font.h"

namespace quillane {
namespace {

// The table stands on the menu picture's panel (x 206 to 594, y 168 to 505) in the panel's font, the
// chosen row and cell in the gold one; the two items below it in the menus' fonts.
constexpr int32_t kTitleY = 182;
constexpr int32_t kHeadingY = 222;
// The seven action rows start at 250, 276 and so on to 406; one more step of 26 gives 432, where
// kResetY puts the first item below the table, so an added row or a changed step means moving that
// too.
constexpr int32_t kFirstRowY = 250;
constexpr int32_t kRowStep = 26;
constexpr int32_t kLabelX = 226;
// Indexed by cell column: first key, second key, pad control.
constexpr int32_t kColumnX[3] = {304, 412, 516};
constexpr int32_t kResetY = 432;
constexpr int32_t kBackY = 466;
constexpr int32_t kNoteY = 515;
constexpr int32_t kHintY = 555;
constexpr int32_t kTableFont = 2;
constexpr int32_t kChosenFont = 3;

// The row is not checked: it must be below kControlsResetRow, since the two rows after the actions
// stand for no action.
Action RowAction(uint8_t row) {
    return kBindableActions[row];
}

const ActionBinding& RowBinding(const FrontendContext& g, uint8_t row) {
    return g.Bindings[static_cast<size_t>(RowAction(row))];
}

// The pad column has to be answered first, because keys is indexed only by the two key columns, 0
// and 1. A key code of 0 is an empty slot and shows as "-".
std::string CellText(const FrontendContext& g, uint8_t row, uint8_t column) {
    const ActionBinding& b = RowBinding(g, row);
    if (column == kControlsPadColumn) return std::string(PadLabel(b.pad));
    return b.keys[column] ? KeyLabel(b.keys[column]) : "-";
}

// What the screen says of a change.
std::string NoteOf(const Rebind& r, const std::string& what, Action action) {
    // For a refusal, r.other tells the two reasons apart: the action's own name means the key or
    // button cannot be bound at all, another action's name means that action keeps it.
    switch (r.result) {
        case Rebind::Result::kBound:
            return std::string(ActionLabel(action)) + ": " + what;
        case Rebind::Result::kSwapped:
            return what + " swapped with " + std::string(ActionLabel(r.other));
        case Rebind::Result::kRefused:
            if (r.other == action) return what + " cannot be bound";
            return what + " stays with " + std::string(ActionLabel(r.other));
        case Rebind::Result::kUnchanged:
            break;
    }
    return "Unchanged";
}

// The table changed: game.ini keeps it.
void Keep(FrontendContext& g) {
    // The entries are built anew from the whole table, so this has to follow a change to
    // g.Bindings, or the kept text would still hold the old keys.
    g.Controls = EntriesOfBindings(g.Bindings);
}

bool IsBackKey(const FrontendContext& g, uint8_t key) {
    // Empty slots hold 0, and so does "no key pressed"; without the test for 0 the two would
    // match.
    for (uint8_t k : g.Bindings[static_cast<size_t>(Action::Back)].keys)
        if (k != 0 && k == key) return true;
    return false;
}

// While a cell waits: the first key (or pad control, in the pad column) pressed is bound. Back's key
// cancels, or clears a second key; a pad control cancels a key cell, so a pad alone can leave it.
void UpdateWaiting(FrontendContext& g) {
    // Until an answer comes, the early returns leave ControlsWaiting set and the next frame asks
    // again. Bound, cleared and cancelled all go on to the common ending, which closes the wait.
    const Action action = RowAction(g.ControlsRow);
    const PadControl pad = FirstPadPressed(g);
    const uint8_t key = FirstKeyPressed(g);
    // In the pad column a pad control wins over a key pressed in the same frame, and a key other
    // than Back's is ignored.
    if (g.ControlsColumn == kControlsPadColumn) {
        if (pad != PadControl::None) {
            const Rebind r = BindPad(g.Bindings, action, pad);
            g.ControlsNote = NoteOf(r, "Pad " + std::string(PadLabel(pad)), action);
        } else if (key != 0 && IsBackKey(g, key)) {
            g.ControlsNote = "Unchanged";
        } else {
            return;
        }
    } else if (pad != PadControl::None) {
        g.ControlsNote = "Unchanged";
    } else if (key != 0) {
        // On Back's own row its keys are bound like any other, since otherwise they could not be
        // moved between its two cells; there a key cell is cancelled from the pad.
        if (IsBackKey(g, key) && action != Action::Back) {
            // Only a filled second cell can be cleared. In the first column, or with the second
            // already empty, Back's key just cancels, so this path never takes an action's first
            // key away.
            if (g.ControlsColumn == 1 && RowBinding(g, g.ControlsRow).keys[1] != 0) {
                ClearSecondKey(g.Bindings, action);
                g.ControlsNote = std::string(ActionLabel(action)) + ": one key";
            } else {
                g.ControlsNote = "Unchanged";
            }
        } else {
            const Rebind r = BindKey(g.Bindings, action, g.ControlsColumn, key);
            g.ControlsNote = NoteOf(r, KeyLabel(key), action);
        }
    } else {
        return;
    }
    g.ControlsWaiting = false;
    Keep(g);
    PlaySound(g, kSoundMenuEnter, -1);
}

void LeaveControls(FrontendContext& g) {
    // Nothing is saved here, as each change was already passed to Keep when it was made.
    g.MenuScreen = kOptionsScreen;
    PlaySound(g, kSoundMenuEnter, -1);
}

}  // namespace

// The cursor, the wait and the note live in the context and outlast the screen, so a visit has to
// clear what the last one left.
void OpenControls(FrontendContext& g) {
    g.MenuScreen = kControlsScreen;
    g.ControlsRow = 0;
    g.ControlsColumn = 0;
    g.ControlsWaiting = false;
    g.ControlsNote.clear();
}

void UpdateControls(FrontendContext& g) {
    AnimateStar(g);
    // A waiting cell takes the whole frame, so that the key being bound does not also move the
    // selection or leave the screen.
    if (g.ControlsWaiting) {
        UpdateWaiting(g);
        return;
    }
    MoveSelection(g, g.ControlsRow, 0, kControlsBackRow);
    // Left and right work only on the action rows; on the two items below, the column keeps its
    // value for the way back up. It stops at either end of the table without wrapping.
    if (g.ControlsRow < kControlsResetRow) {
        const bool left = ActionPressed(g, Action::Left), right = ActionPressed(g, Action::Right);
        if (left && g.ControlsColumn > 0) g.ControlsColumn = g.ControlsColumn - 1;
        if (right && g.ControlsColumn < kControlsPadColumn) g.ControlsColumn = g.ControlsColumn + 1;
        if (left || right) PlaySound(g, kSoundMenuMove, -1);
    }
    // Back is looked at before the choosing keys, so if both are pressed in one frame the screen
    // closes and no cell starts to wait.
    if (ActionPressed(g, Action::Back)) {
        LeaveControls(g);
        return;
    }
    if (!ActionPressed(g, Action::Confirm) && !ActionPressed(g, Action::Fire)) return;
    if (g.ControlsRow == kControlsBackRow) {
        LeaveControls(g);
    } else if (g.ControlsRow == kControlsResetRow) {
        g.Bindings = DefaultBindings();
        Keep(g);
        g.ControlsNote = "Controls reset to defaults";
        PlaySound(g, kSoundMenuEnter, -1);
    } else {
        // This frame is already past the waiting branch, so the first look for the new key comes
        // with the next call.
        g.ControlsWaiting = true;
        g.ControlsNote =
            g.ControlsColumn == kControlsPadColumn ? "Press a pad button or stick" : "Press a key";
        PlaySound(g, kSoundMenuEnter, -1);
    }
}

void DrawControls(FrontendContext& g) {
    WriteText(g, CentreX(g, "Controls", 0), kTitleY, "Controls", 1, 255);
    const char* headings[3] = {"Key", "Or", "Pad"};
    for (size_t c = 0; c < 3; ++c) WriteText(g, kColumnX[c], kHeadingY, headings[c], kChosenFont, 255);
    // The loop ends before the reset row because RowAction has no action for it or for the row
    // after it.
    for (uint8_t row = 0; row < kControlsResetRow; ++row) {
        const int32_t y = kFirstRowY + kRowStep * row;
        const bool selected = row == g.ControlsRow;
        WriteText(g, kLabelX, y, std::string(ActionIniName(RowAction(row))),
                  selected ? kChosenFont : kTableFont, 255);
        for (uint8_t column = 0; column < 3; ++column) {
            const bool chosen = selected && column == g.ControlsColumn;
            // The cell waiting for its key blinks, 16 frames on and 16 off.
            if (chosen && g.ControlsWaiting && g.FrameCounter % 32 >= 16) continue;
            // The old binding is hidden behind the "?" while the cell waits, but stays in the
            // table, so cancelling brings it back.
            const std::string text = chosen && g.ControlsWaiting ? "?" : CellText(g, row, column);
            WriteText(g, kColumnX[column], y, text, chosen ? kChosenFont : kTableFont, 255);
        }
    }
    const struct {
        uint8_t row;
        int32_t y;
        const char* text;
    } items[] = {{kControlsResetRow, kResetY, "Reset to defaults"}, {kControlsBackRow, kBackY, "Back"}};
    for (const auto& item : items) {
        if (item.row == g.ControlsRow) {
            // The chosen item is centred by its width in font 0, the one it is drawn in; the stars
            // stand five pixels clear of the text on both sides.
            const int32_t x = CentreX(g, item.text, 0);
            WriteText(g, x, item.y, item.text, 0, 255);
            DrawStar(g, x - g.StarWidth - 5, item.y, true);
            DrawStar(g, x + TextWidth(g, item.text, 0) + 5, item.y, false);
        } else {
            WriteText(g, CentreX(g, item.text, 1), item.y, item.text, 1, 255);
        }
    }
    if (!g.ControlsNote.empty()) WriteText(g, CentreX(g, g.ControlsNote, 1), kNoteY, g.ControlsNote, 1, 255);
    const std::string back = BackLabel(g);
    std::string hint = ChooseLabel(g) + ": change   " + back + ": back";
    // Back's key clears the cell only in the second column, hence the different wording there.
    if (g.ControlsWaiting) hint = back + (g.ControlsColumn == 1 ? ": no second key" : ": cancel");
    WriteText(g, CentreX(g, hint, 1), kHintY, hint, 1, 255);
}

}  // namespace quillane
