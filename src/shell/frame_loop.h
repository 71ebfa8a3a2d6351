// One frame: input, update and drawing by mode, present, and the wait that paces frames at 60 a second
// (45 while a relaxed game plays).
#pragma once

namespace quillane {

struct Game;

void StartFrameTimer(Game& g);
// Runs one frame when the game is active; called whenever the window has no messages waiting.
void ApplicationEvents1Idle(Game& g);
void WaitForNextFrame(Game& g);

}  // namespace quillane
