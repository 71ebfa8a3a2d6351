// Message texts, their hold and fade.
#include "presentation/messages.h"

#include "core/play_state.h"

namespace quillane {

// The state of the message line lives in PlayState: ShowGameMessage selects an entry of this table
// and restarts the hold, and FadeMessage runs down first the hold, then the opacity. An entry's
// position is its message number, so inserting or removing one renumbers those after it.
const char* const GameMessages[kGameMessageCount] = {"You earned 500 points",
                                                     "Life for the train",
                                                     "Speed up for the train",
                                                     "The enemies move faster",
                                                     "Slow down",
                                                     "Ammo for the train",
                                                     "",
                                                     "You lost a life",
                                                     "The enemies are frozen!",
                                                     "",
                                                     "Level Complete!",
                                                     "Welcome, player! Good luck!",
                                                     "Go!",
                                                     "Press Space to continue",
                                                     "Press any key to continue"};

// A new message replaces the current one at once, even in the middle of its hold or fade.
void ShowGameMessage(PlayState& g, uint8_t index) {
    g.MessageIndex = index;
    g.MessageAlpha = 255;
    g.MessageHold = 120;
}

void FadeMessage(PlayState& g) {
    if (g.MessageHold > 0) {
        // 255 is a multiple of 3, so 84 steps end exactly at 3, 204 updates after the message was
        // shown.
        g.MessageHold = g.MessageHold - 1;
    } else if (g.MessageAlpha > 3) {
        g.MessageAlpha = static_cast<uint8_t>(g.MessageAlpha - 3);
    }
}

}  // namespace quillane
