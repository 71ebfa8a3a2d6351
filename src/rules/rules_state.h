// Game-wide and level-wide state of a running game: score, message line, holding flags and phases.
#pragma once

#include <cstdint>
#include <string>

namespace quillane {

struct RulesState {
    int32_t Score = 0;
    int32_t ShownScore = 0;  // what the panel shows, counting up towards Score

    // The message line at the bottom of the screen.
    uint8_t MessageIndex = 0;
    uint8_t MessageAlpha = 0;
    int32_t MessageHold = 0;

    // Holding flags: while any is set the play stands still.
    bool LevelComplete = false;
    bool GameComplete = false;
    bool LevelIntro = false;
    bool TutorialPending = true;  // the first game of the run shows the tutorial
    bool GameOver = false;
    bool Paused = false;
    bool QuitAsked = false;
    bool PasswordShown = false;

    int32_t CompleteAlpha = 0;
    int32_t PhaseTimer = 0;
    int32_t IntroStep = 0;        // the opening animation's next step
    int32_t IntroShownStep = -1;  // the step whose tiles this frame's drawing adds; -1 for none
    int32_t IntroStyle = 0;
    int32_t KeyDelay = 0;
    std::string LevelPassword;

    uint8_t MusicTheme = 0;        // the theme of the next game, 0 or 1
    bool PasswordEntered = false;  // the password screen is starting this game
};

}  // namespace quillane
