// Start-up and shut-down in their fixed orders (the error log of a failed start-up is in
// core/startup_error.h).
#pragma once

#include "core/startup_error.h"

namespace quillane {

struct Game;

// Starts every subsystem in order. A failing step reports through ReportError, which throws.
void FormCreate(Game& g);
// Hides the window so nothing of the game shows while shutting down.
void FormClose(Game& g);
// Releases what start-up created and writes game.ini.
void FormDestroy(Game& g);

}  // namespace quillane
