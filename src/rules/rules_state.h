// Game-wide and level-wide state of a running game: score, message line and holding flags.
#pragma once

#include <cstdint>

namespace quillane {

struct RulesState {
    uint8_t MusicTheme = 0;        // the theme of the next game, 0 or 1
    bool PasswordEntered = false;  // the password screen is starting this game
};

}  // namespace quillane
