// Typed characters for the password entry and the hall of fame's name entry.
#pragma once

#include <string>

namespace quillane {

struct PresentationState;

struct FrontendContext;

// One typed character (Enter 13, Backspace 8) for password or name entry.
void FormKeyPress(FrontendContext& g, char key);
// A hall-of-fame name takes another character while it is narrower than 160 pixels in the large font
// and shorter than 30 characters; the screen shows when it is full.
bool NameHasRoom(const PresentationState& g, const std::string& name);

}  // namespace quillane
