// A fingerprint of the data files a run's state depends on, so a replay is played only against the data
// it was recorded with.
#pragma once

#include <string>

namespace quillane {

// Sixteen hex digits: a 64-bit FNV-1a hash over the level files (fields.dat, game.dat) and every file
// under Data/ (artwork and fonts, whose sizes place and time the actors), in name order, read from the
// current folder. Each file adds its name, its size and its bytes; a missing or unreadable one adds its
// name and a mark of its own. Music and sounds are left out: nothing in the game's state depends on them.
std::string DataFingerprint();

}  // namespace quillane
