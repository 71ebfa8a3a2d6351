// game.ini: the high-score table and the options, read at start-up and written at shut-down.
#pragma once

#include <string>

#include "persistence/settings_state.h"

namespace quillane {

void LoadSettings(SettingsState& s);
// False, with error "Unable to write to <path>", when the file could not be written.
bool SaveSettings(const SettingsState& s, std::string& error);

}  // namespace quillane
