// Typed characters for the password entry and the hall of fame's name entry.
#pragma once

#include <string>

namespace quillane {

struct AudioState;
struct FrontendState;
struct PresentationState;
struct RulesState;
struct SettingsState;

// One typed character (Enter 13, Backspace 8) for the password screen's entry or a new high score's name.
void FormKeyPress(const FrontendState& menus, SettingsState& settings, RulesState& rules, AudioState& audio,
                  const PresentationState& p, char key);
// A hall-of-fame name takes another character while it is narrower than 160 pixels in the large font
// and shorter than 30 characters; the screen shows when it is full.
bool NameHasRoom(const PresentationState& g, const std::string& name);

}  // namespace quillane
