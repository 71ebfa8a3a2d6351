// Level files: the field maps of fields.dat and the level definitions of game.dat.
#pragma once

#include <string>

namespace quillane {

struct PlayfieldState;
struct DisplaySurfaces;
struct PlayfieldState;

// Called once by start-up, after the sprite bitmaps: reads fields.dat and game.dat from the current
// folder, then refuses (through ReportFault) a file it cannot read (not a plain file, or over 1 MiB)
// and a set of levels the game cannot play.
void LoadLevelDefs(PlayfieldState& g, const DisplaySurfaces& p);

// fields.dat's bytes: whole 660-byte records, at most 20; a partial last record is ignored.
void ReadFieldMaps(PlayfieldState& p, const std::string& bytes);
// game.dat's text, block by block; a line where a header is expected that does not begin with '#'
// still uses up a level number.
void ReadGameDat(PlayfieldState& p, const std::string& text);

// The first fault of the level files that makes a level unplayable, naming the file, the level and the
// fault; empty when all 50 levels can be played. Monster sizes come from the sprite bitmaps.
std::string LevelFilesFault(const PlayfieldState& g, const DisplaySurfaces& p, bool have_fields,
                            bool have_game);
// The fault of one level (1..50) as LevelFilesFault names it; empty when the level can be played.
std::string LevelFault(const PlayfieldState& g, const DisplaySurfaces& p, int32_t level);

}  // namespace quillane
