// The high-score table and the options kept in game.ini between runs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quillane {

struct HighScoreEntry {
    std::string Name;  // at most 30 characters
    int32_t Score = 0;
};

struct SettingsState {
    std::array<HighScoreEntry, 9> HighScores{};  // [0] is entry 1, the best
    int32_t MusicVolume = 0;                     // 0 .. 9
    int32_t SoundVolume = 0;                     // 0 .. 9
    int32_t ControlSetting = 0;
    bool SettingsLoaded = false;  // LoadSettings ran in this run, so shut-down saves
    std::string SettingsPath = "game.ini";
};

}  // namespace quillane
