// Loading and saving the high-score table and the options in game.ini.
#pragma once

#include <cstddef>
#include <string>

#include "persistence/settings_state.h"

namespace quillane {

// Longest high-score name kept, in bytes.
inline constexpr size_t kMaxNameLength = 30;

// Reads s.SettingsPath once at start-up, before the audio applies the volumes. Every value missing from
// the file, or not readable as its type, takes its default (empty name, 0); so does everything when the
// file is missing or unreadable. Names lose their control characters and are cut to kMaxNameLength.
// Sets s.SettingsLoaded.
void LoadSettings(SettingsState& s);

// Writes the table and the options into s.SettingsPath at shut-down, keeping every other line of the
// file. The file is replaced atomically: on failure (also when the result would be larger than start-up
// reads) it keeps its old contents, error is "Unable to write to <path>" for the caller to show, and
// false is returned.
bool SaveSettings(const SettingsState& s, std::string& error);

class IniFile;
// The two halves without the file: the values LoadSettings takes from a parsed game.ini, and the keys
// SaveSettings updates in it (false when one cannot be written).
void ReadSettings(SettingsState& s, const IniFile& ini);
bool WriteSettings(const SettingsState& s, IniFile& ini);

}  // namespace quillane
