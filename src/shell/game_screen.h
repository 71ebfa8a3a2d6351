// The game screen: field, frame, status panel, actors, the panels over the field, the level texts and
// the opening animations with which each level's field comes into view.
#pragma once

#include <cstdint>
#include <string>

namespace quillane {

struct Game;

// Once at start-up, after the random generator is seeded: the tile order of the random-tiles opening.
void ShuffleTileOrder(Game& g);
// Once per frame of a running game, after UpdateGame and before the frame is presented.
void DrawGameScreen(Game& g);

// The steps of DrawGameScreen.
void DrawField(Game& g);
void DrawFrame(Game& g);
void DrawStatusPanel(Game& g);
// Adds the tiles of the opening animation's step the update chose for this frame (IntroShownStep).
void DrawFieldTransition(Game& g);

// The status panel's texts: the score with at least six digits, the level and the lives with at least
// two, and the whole per cent of the target claimed, "100" once it is reached.
std::string ScoreText(int32_t score);
std::string TwoDigitText(int32_t value);
std::string ProgressText(int32_t claimed, int32_t target);

}  // namespace quillane
