// Loading and saving the high-score table and the options in game.ini.
#pragma once

#include <cstddef>
#include <string>

#include "persistence/settings_state.h"

namespace quillane {

// Longest high-score name kept, in bytes.
inline constexpr size_t kMaxNameLength = 30;

// Reads s.SettingsPath once at start-up, before the audio applies the volumes; while that file does not
// exist, s.ShippedPath is read in its place. Every value missing from the file, or not readable as its
// type, takes its default (empty name, 0); so does everything when the file is missing or unreadable.
// Names lose their control characters and are cut to kMaxNameLength. Sets s.SettingsLoaded and
// s.OnDisk.
void LoadSettings(SettingsState& s);

// Writes the table and the options into s.SettingsPath at shut-down, keeping every other line of the
// file. Under a lock shared by every instance, the file is read as it is now and this run's changes since
// it last read or wrote it are merged in (MergeSettings), so entries another instance saved meanwhile
// survive; when no lock can be had the file is read again just before it is replaced and merged anew
// if it changed, and message says the save ran without a lock. A run that changed nothing leaves the
// file's bytes alone. A link is written through to the file it leads to, but only when that file is
// missing, empty or holds a "High Scores" or "Settings" section; anything else is left alone, false
// and message naming it. A file too large to read (or to read back once saved) is kept under another
// name (platform::MoveAside) and a new one written, message saying so. The file is replaced
// atomically: on failure it keeps its old contents, message is "Unable to write to <path>" for the
// caller to show, and false is returned. A file nobody may write (mode 0444) is left alone: true, with
// message saying so. On success s holds what was written.
bool SaveSettings(SettingsState& s, std::string& message);

// The merge of a save: disk is what the file holds now, read what this run last read or wrote, now what
// it holds in memory. While the file's table is still the one read, this run's table is written as it
// is; otherwise this run's new entries are entered into the file's table by InsertHighScore, the nine
// best of both staying. An option this run changed takes this run's value, any other the file's.
SettingsValues MergeSettings(const SettingsValues& disk, const SettingsValues& read,
                             const SettingsValues& now);

// Enters an entry as the hall of fame does: above the first entry whose score is not higher, the last
// entry dropping out; not at all when every entry is higher. A relaxed entry pushes out the lowest
// relaxed or empty (0 points) entry at or below its rank instead, and does not enter when there is
// none: a relaxed game never pushes a normal score out. Returns the index entered at, or table.size().
size_t InsertHighScore(HighScoreTable& table, const HighScoreEntry& entry);

// The hall of fame of the pack being played (s.CurrentPack): HighScores for the shipped levels, else
// the pack's own table, which the first access that may change it adds.
HighScoreTable& CurrentHighScores(SettingsState& s);
const HighScoreTable& CurrentHighScores(const SettingsState& s);

class IniFile;
// The two halves without the file: the values LoadSettings takes from a parsed game.ini, and the keys
// SaveSettings updates in it (false when one cannot be written).
void ReadSettings(SettingsState& s, const IniFile& ini);
bool WriteSettings(const SettingsValues& s, IniFile& ini);

}  // namespace quillane
