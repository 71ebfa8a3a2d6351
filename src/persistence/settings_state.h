// The high-score table and the options kept in game.ini between runs.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "core/control_entries.h"
#include "core/volumes.h"

namespace quillane {

struct HighScoreEntry {
    std::string Name;  // at most 30 characters
    int32_t Score = 0;
    bool Relaxed = false;  // scored at the relaxed pace
    bool operator==(const HighScoreEntry&) const = default;
};

using HighScoreTable = std::array<HighScoreEntry, 9>;  // [0] is entry 1, the best

// What game.ini holds of the table and the options.
struct SettingsValues : Volumes {
    HighScoreTable HighScores{};
    int32_t ControlSetting = 0;
    // A game in play that loses the focus, or its pad, pauses; 0 when the options turned that off.
    int32_t FocusPause = 1;
    ControlEntries Controls;
    bool RelaxedPace = false;  // games start at the relaxed pace, 45 updates a second
    // The level pack the menu chose, by name; empty for the shipped levels.
    std::string Pack;
    // The halls of fame of the other packs, by pack name as game.ini spells its section; the shipped
    // pack's is HighScores.
    std::map<std::string, HighScoreTable> PackHighScores;
    bool operator==(const SettingsValues&) const = default;
};

struct SettingsState : SettingsValues {
    bool SettingsLoaded = false;  // LoadSettings ran in this run, so shut-down saves
    std::string SettingsPath = "game.ini";
    // Read in place of SettingsPath while that file does not exist: the game.ini beside the program
    // when game.ini is kept in the user's own folder. Empty for none.
    std::string ShippedPath;
    // The values as the file held them when this run last read or wrote it. What this run changed is
    // what differs from them; the save merges only that into the file as it is on disk by then.
    SettingsValues OnDisk;
    // The pack being played, whose hall of fame the screens show; empty for the shipped levels.
    std::string CurrentPack;
};

}  // namespace quillane
