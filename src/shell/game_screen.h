// The game screen: field, frame, status panel, actors, the panels over the field, the level texts and
// the opening animations with which each level's field comes into view.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace quillane {

struct Game;

// What the game screen's status panel last wrote on the back surface, taken into its backdrop: a frame
// with the same texts, where nothing was laid again, leaves it as it stands.
struct StatusPanelShown {
    // What the panel's texts follow from: the shown score, level, lives, claimed and target counts,
    // and the message's index and alpha (-1 without a message).
    struct Values {
        int32_t score = 0, level = 0, lives = 0, claimed = 0, target = 0, message = -1, alpha = -1;
        bool operator==(const Values&) const = default;
    };
    bool valid = false;
    Values values;
    const platform::Surface* font = nullptr;
    uint64_t font_version = 0;
    std::vector<platform::Rect> rows;       // the span written on each row
    std::vector<platform::Layer> backdrop;  // the layers under it, kept to spare an allocation a frame
};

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
