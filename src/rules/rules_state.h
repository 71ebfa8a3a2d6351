// State of the game rules that lives across games and levels: the message line, the tutorial, the
// level-won texts' fade, the key delay, the password and the music theme.
#pragma once

#include <cstdint>
#include <string>

namespace quillane {

struct RulesState {
    // The message line at the bottom of the screen.
    uint8_t MessageIndex = 0;
    uint8_t MessageAlpha = 0;
    int32_t MessageHold = 0;

    // A holding flag of the run; the game's and the level's own are in shell/lifetimes.h.
    bool TutorialPending = true;  // the first game of the run shows the tutorial

    int32_t CompleteAlpha = 0;
    int32_t KeyDelay = 0;
    std::string LevelPassword;

    uint8_t MusicTheme = 0;        // the theme of the next game, 0 or 1
    bool PasswordEntered = false;  // the password screen is starting this game
};

}  // namespace quillane
