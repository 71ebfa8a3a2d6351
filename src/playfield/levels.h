// Level files: the field maps of fields.dat and the level definitions of game.dat.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillane {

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

// A pack's levels: the blocks its game.dat defines, up to the last one within 50.
int32_t DefinedLevelCount(const PlayfieldState& g);
// Reads a pack folder's fields.dat and game.dat into g and checks levels 1..DefinedLevelCount as
// LevelFault does and, with check_rules, by the fairness rules; the first fault, naming the file and
// level, or empty when the pack can be played. g.LevelCount is set to the levels found either way.
// The shipped levels are the forge's, held to its own rules: they are read without check_rules.
std::string ReadPackLevels(const std::string& folder, PlayfieldState& g, const DisplaySurfaces& p,
                           bool check_rules);
// The same without keeping the tables: count is set to the levels found.
std::string CheckPackLevels(const std::string& folder, const DisplaySurfaces& p, int32_t& count);
// Puts a pack's levels in g, in place of the tables it held, with the pack's pictures (the shipped one
// of each level in turn) and its name (empty: the shipped levels, which must be all 50 and are not
// held to the fairness rules again). The levels are read aside first: on a fault g stays as it was.
std::string UsePackLevels(const std::string& folder, const std::string& pack_name,
                          const std::vector<int32_t>& pictures, PlayfieldState& g, const DisplaySurfaces& p);

}  // namespace quillane
