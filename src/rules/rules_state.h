// State of the game rules that lives across games and levels: the tutorial, the level-won texts' fade,
// the passwords and the music theme.
#pragma once

#include <cstdint>
#include <string>

namespace quillane {

struct RulesState {
    // A holding flag of the run; the game's and the level's own are in core/lifetimes.h.
    bool TutorialPending = true;  // the first game of the run shows the tutorial

    int32_t CompleteAlpha = 0;
    std::string LevelPassword;
    std::string TypedPassword;  // at most 8 characters, typed on the password screen

    uint8_t MusicTheme = 0;        // the theme of the next game, 0 or 1
    bool PasswordEntered = false;  // the password screen is starting this game

    // Shows the main menu when a game is left, and the hall of fame after one that ended; set where the
    // shell assembles the run.
    void (*ReturnToMenus)(RulesState& rules, bool game_ended) = nullptr;
};

}  // namespace quillane
