// The level editor's input: the shortcuts, the mouse over the buttons and the field, and the keyboard's
// cursor, turned into the model's operations.
#pragma once

#include <cstdint>
#include <string>

namespace quillane {

struct EditorState;
struct InputState;
struct PresentationState;

// What the level page asks of the screens around it.
enum class EditorCommand : uint8_t { None, Try, Save, Leave, Prove, Export };

// One frame of the level page; the model changes here, the rest is asked for.
EditorCommand UpdateLevelPage(EditorState& e, const InputState& in, const PresentationState& p);
// Shows a note for a few seconds.
void SetEditorNote(EditorState& e, const std::string& note);

}  // namespace quillane
