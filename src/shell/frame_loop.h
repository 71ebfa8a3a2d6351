// One frame: input, update and drawing by mode, present, and the wait that paces frames at 60 a second
// (45 while a relaxed game plays).
#pragma once

namespace quillane {

struct Game;

void StartFrameTimer(Game& g);
// Runs one frame when the game is active; called whenever the window has no messages waiting.
void ApplicationEvents1Idle(Game& g);
void WaitForNextFrame(Game& g);

// For a host that calls once for each frame of its display (a browser page): runs the frame whose time
// has come, if any, and returns without waiting.
void RunFrameIfDue(Game& g);
// Whether the next frame's time has come for such a host; if so, counts it as begun.
bool TakeFrameSlot(Game& g);

}  // namespace quillane
