// The password and name entries played with a pad alone: until a key of the keyboard has been pressed in
// the run, an on-screen picker gives their characters. Up and Down choose the character, Right or Fire
// types it, Left takes the last one back and Pause ends the entry as Enter does.
#pragma once

#include <cstdint>

namespace quillane {

struct FrontendContext;

// The characters the picker offers: a password's digits and capitals, or a name's drawable ones.
inline constexpr const char* kPasswordLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
inline constexpr const char* kNameLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 !?.-";

bool PickerShown(const FrontendContext& g);
// One update of the picker over the entry that is open; true when it ends the entry.
bool UpdateLetterPicker(FrontendContext& g, const char* letters);
// The chosen character between the star pointers at y, with the pad's buttons named below it.
void DrawLetterPicker(FrontendContext& g, int32_t y, const char* letters);

}  // namespace quillane
