// The state that lives for one game and the state that lives for one level, each reset by value when
// a game or a level starts, so that no member can be left out of a reset. Everything else in the
// context lives for the run.
#pragma once

#include <cstdint>

namespace quillane {

// The opening animations of a level. The values are the ones state dumps show.
enum IntroStyleId : int32_t {
    kIntroCurtain = 0,      // screen columns, odd ones down from the top, even ones up from the bottom
    kIntroColumns = 1,      // field columns, the same way
    kIntroRandomTiles = 2,  // the field's tiles in the shuffled order
    kIntroRows = 3,         // field rows, odd ones from the left, even ones from the right
};

// Reset when a game starts (NewGame, StartWarpedGame), before a password fills in its part.
struct GameLifeState {
    int32_t Score = 0;
    int32_t ShownScore = 0;  // what the panel shows, counting up towards Score
    // Holding flags of the game: while any is set the play stands still.
    bool GameComplete = false;
    bool GameOver = false;
    bool Paused = false;
    bool QuitAsked = false;
    bool PasswordShown = false;
    int32_t PictureNumber = 0;  // every game shows the pictures from the first one on
    int32_t Lives = 0;          // the train's, set by the start of the game
    int32_t Ammo = 0;           // the train's shots
    // Played at the relaxed pace (the setting when the game started): the same updates, 45 a second.
    bool Relaxed = false;
};

// Reset when a level starts (StartNextLevel), as its opening animation begins.
struct LevelLifeState {
    bool LevelComplete = false;
    bool LevelIntro = false;
    int32_t PhaseTimer = 0;
    int32_t IntroStep = 0;        // the opening animation's next step
    int32_t IntroShownStep = -1;  // the step whose tiles this frame's drawing adds; -1 for none
    IntroStyleId IntroStyle = kIntroCurtain;
    int32_t ClaimedCount = 0;
    int32_t LifeBonusCount = 0;  // Life bonuses this level has produced, by spawning or by a question
    int32_t RevealCount = 0;     // the reveal queue's entries and its clock
    int32_t RevealClock = 0;
};

}  // namespace quillane
