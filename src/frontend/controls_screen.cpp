// The Controls screen: moving over the table, waiting for the new key or button, and drawing the table
// with the keys as they are bound now.
#include "frontend/controls_screen.h"

#include <string>

#include "audio/sound.h"
#include "core/shell_state.h"
#include "frontend/frontend_state.h"
#include "frontend/menu.h"
#include "input/bindings.h"
#include "input/input.h"
#include "input/input_state.h"
#include "input/key_names.h"
#include "persistence/settings_state.h"
#include "presentation/font.h"

namespace quillane {
namespace {

// The table stands on the menu picture's panel (x 206 to 594, y 168 to 505) in the panel's font, the
// chosen row and cell in the gold one; the two items below it in the menus' fonts.
constexpr int32_t kTitleY = 182;
constexpr int32_t kHeadingY = 222;
constexpr int32_t kFirstRowY = 250;
constexpr int32_t kRowStep = 26;
constexpr int32_t kLabelX = 226;
constexpr int32_t kColumnX[3] = {304, 412, 516};
constexpr int32_t kResetY = 432;
constexpr int32_t kBackY = 466;
constexpr int32_t kNoteY = 515;
constexpr int32_t kHintY = 555;
constexpr int32_t kTableFont = 2;
constexpr int32_t kChosenFont = 3;

Action RowAction(uint8_t row) {
    return kBindableActions[row];
}

const ActionBinding& RowBinding(const InputState& in, uint8_t row) {
    return in.Bindings[static_cast<size_t>(RowAction(row))];
}

std::string CellText(const InputState& in, uint8_t row, uint8_t column) {
    const ActionBinding& b = RowBinding(in, row);
    if (column == kControlsPadColumn) return std::string(PadLabel(b.pad));
    return b.keys[column] ? KeyLabel(b.keys[column]) : "-";
}

// What the screen says of a change.
std::string NoteOf(const Rebind& r, const std::string& what, Action action) {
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
void Keep(SettingsState& settings, const InputState& in) {
    settings.Controls = EntriesOfBindings(in.Bindings);
}

bool IsBackKey(const InputState& in, uint8_t key) {
    for (uint8_t k : in.Bindings[static_cast<size_t>(Action::Back)].keys)
        if (k != 0 && k == key) return true;
    return false;
}

// While a cell waits: the first key (or pad control, in the pad column) pressed is bound. Back's key
// cancels, or clears a second key; a pad control cancels a key cell, so a pad alone can leave it.
void UpdateWaiting(FrontendState& menus, InputState& in, SettingsState& settings, AudioState& audio) {
    const Action action = RowAction(menus.ControlsRow);
    const PadControl pad = FirstPadPressed(in);
    const uint8_t key = FirstKeyPressed(in);
    if (menus.ControlsColumn == kControlsPadColumn) {
        if (pad != PadControl::None) {
            const Rebind r = BindPad(in.Bindings, action, pad);
            menus.ControlsNote = NoteOf(r, "Pad " + std::string(PadLabel(pad)), action);
        } else if (key != 0 && IsBackKey(in, key)) {
            menus.ControlsNote = "Unchanged";
        } else {
            return;
        }
    } else if (pad != PadControl::None) {
        menus.ControlsNote = "Unchanged";
    } else if (key != 0) {
        if (IsBackKey(in, key) && action != Action::Back) {
            if (menus.ControlsColumn == 1 && RowBinding(in, menus.ControlsRow).keys[1] != 0) {
                ClearSecondKey(in.Bindings, action);
                menus.ControlsNote = std::string(ActionLabel(action)) + ": one key";
            } else {
                menus.ControlsNote = "Unchanged";
            }
        } else {
            const Rebind r = BindKey(in.Bindings, action, menus.ControlsColumn, key);
            menus.ControlsNote = NoteOf(r, KeyLabel(key), action);
        }
    } else {
        return;
    }
    menus.ControlsWaiting = false;
    Keep(settings, in);
    PlaySound(audio, kSoundMenuEnter, -1);
}

void LeaveControls(FrontendState& menus, AudioState& audio) {
    menus.MenuScreen = kOptionsScreen;
    PlaySound(audio, kSoundMenuEnter, -1);
}

}  // namespace

void OpenControls(FrontendState& menus) {
    menus.MenuScreen = kControlsScreen;
    menus.ControlsRow = 0;
    menus.ControlsColumn = 0;
    menus.ControlsWaiting = false;
    menus.ControlsNote.clear();
}

void UpdateControls(FrontendState& menus, InputState& in, SettingsState& settings, AudioState& audio) {
    AnimateStar(menus);
    if (menus.ControlsWaiting) {
        UpdateWaiting(menus, in, settings, audio);
        return;
    }
    MoveSelection(in, audio, menus.ControlsRow, 0, kControlsBackRow);
    if (menus.ControlsRow < kControlsResetRow) {
        const bool left = ActionPressed(in, Action::Left), right = ActionPressed(in, Action::Right);
        if (left && menus.ControlsColumn > 0) menus.ControlsColumn = menus.ControlsColumn - 1;
        if (right && menus.ControlsColumn < kControlsPadColumn)
            menus.ControlsColumn = menus.ControlsColumn + 1;
        if (left || right) PlaySound(audio, kSoundMenuMove, -1);
    }
    if (ActionPressed(in, Action::Back)) {
        LeaveControls(menus, audio);
        return;
    }
    if (!ActionPressed(in, Action::Confirm) && !ActionPressed(in, Action::Fire)) return;
    if (menus.ControlsRow == kControlsBackRow) {
        LeaveControls(menus, audio);
    } else if (menus.ControlsRow == kControlsResetRow) {
        in.Bindings = DefaultBindings();
        Keep(settings, in);
        menus.ControlsNote = "Controls reset to defaults";
        PlaySound(audio, kSoundMenuEnter, -1);
    } else {
        menus.ControlsWaiting = true;
        menus.ControlsNote =
            menus.ControlsColumn == kControlsPadColumn ? "Press a pad button or stick" : "Press a key";
        PlaySound(audio, kSoundMenuEnter, -1);
    }
}

void DrawControls(PresentationState& g, const FrontendState& menus, const InputState& in,
                  const ShellState& shell) {
    WriteText(g, CentreX(g, "Controls", 0), kTitleY, "Controls", 1, 255);
    const char* headings[3] = {"Key", "Or", "Pad"};
    for (size_t c = 0; c < 3; ++c) WriteText(g, kColumnX[c], kHeadingY, headings[c], kChosenFont, 255);
    for (uint8_t row = 0; row < kControlsResetRow; ++row) {
        const int32_t y = kFirstRowY + kRowStep * row;
        const bool selected = row == menus.ControlsRow;
        WriteText(g, kLabelX, y, std::string(ActionIniName(RowAction(row))),
                  selected ? kChosenFont : kTableFont, 255);
        for (uint8_t column = 0; column < 3; ++column) {
            const bool chosen = selected && column == menus.ControlsColumn;
            // The cell waiting for its key blinks, 16 frames on and 16 off.
            if (chosen && menus.ControlsWaiting && shell.FrameCounter % 32 >= 16) continue;
            const std::string text = chosen && menus.ControlsWaiting ? "?" : CellText(in, row, column);
            WriteText(g, kColumnX[column], y, text, chosen ? kChosenFont : kTableFont, 255);
        }
    }
    const struct {
        uint8_t row;
        int32_t y;
        const char* text;
    } items[] = {{kControlsResetRow, kResetY, "Reset to defaults"}, {kControlsBackRow, kBackY, "Back"}};
    for (const auto& item : items) {
        if (item.row == menus.ControlsRow) {
            const int32_t x = CentreX(g, item.text, 0);
            WriteText(g, x, item.y, item.text, 0, 255);
            DrawStar(g, menus, x - menus.StarWidth - 5, item.y, true);
            DrawStar(g, menus, x + TextWidth(g, item.text, 0) + 5, item.y, false);
        } else {
            WriteText(g, CentreX(g, item.text, 1), item.y, item.text, 1, 255);
        }
    }
    if (!menus.ControlsNote.empty())
        WriteText(g, CentreX(g, menus.ControlsNote, 1), kNoteY, menus.ControlsNote, 1, 255);
    const std::string back = BackLabel(in);
    std::string hint = ChooseLabel(in) + ": change   " + back + ": back";
    if (menus.ControlsWaiting) hint = back + (menus.ControlsColumn == 1 ? ": no second key" : ": cancel");
    WriteText(g, CentreX(g, hint, 1), kHintY, hint, 1, 255);
}

}  // namespace quillane
