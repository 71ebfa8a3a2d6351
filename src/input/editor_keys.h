// The level editor's shortcuts, bound to keys here like the game's actions, and the mouse's edge tests.
#pragma once

#include <cstdint>

#include "platform/devices.h"

namespace quillane {

struct InputState;

enum class EditorAction : uint8_t {
    Undo,
    Redo,
    Save,
    Try,
    Prove,
    Export,
    Brush1,
    Brush2,
    Brush3,
    ToolBrush,
    ToolRectangle,
    ToolEnemy,
    NextKind,
    NextPicture,
    PreviousPicture,
    NextTile,
    PreviousTile,
    NextMap,  // the level opens on the pack's next map
    CopyMap,  // the level's map becomes a new map of its own
    NextLevel,
    PreviousLevel,
    AddLevel,
    RemoveLevel,
    Erase,  // the keyboard's cursor: erase ground or remove the enemy there
    Leave,  // back to the pack chooser, or from it to the main menu
    Kind1,  // the enemy tool with kind 1 .. 7
    Kind2,
    Kind3,
    Kind4,
    Kind5,
    Kind6,
    Kind7,
};

// A shortcut's key, and whether Ctrl is held with it (a shortcut without Ctrl is not taken with it).
struct EditorKey {
    uint8_t key;
    bool ctrl;
};
EditorKey EditorKeyOf(EditorAction action);
// The shortcut's key went down in this frame, with Ctrl as it wants.
bool EditorActionPressed(const InputState& g, EditorAction action);

// The mouse's button went down in this frame, is down, or went up in this frame.
bool PointerPressed(const InputState& g, platform::PointerState::Button button);
bool PointerHeld(const InputState& g, platform::PointerState::Button button);
bool PointerReleased(const InputState& g, platform::PointerState::Button button);

}  // namespace quillane
