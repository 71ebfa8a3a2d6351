// A level's set-up on the grid: its cells, and the picture under claimed cells (the monsters and the
// target are placed by PlaceMonsters, actors/actors.h).
#pragma once

#include <cstdint>

namespace quillane {

struct DisplaySurfaces;
struct PlayfieldState;

// Called by the level start in this order, with CurrentLevel already the new level and every monster
// slot inactive: PlaceMonsters, BuildGrid, (picture and ground tile), ShowClaimedCells.
void BuildGrid(PlayfieldState& g);
void ShowClaimedCells(const PlayfieldState& p, DisplaySurfaces& g);

// The bit of a field map for a cell of the map area (x 3..84, y 3..62): true for open ground.
bool FieldMapBit(const PlayfieldState& p, int32_t field_no, int32_t x, int32_t y);

// Copies the picture's 8 x 8 piece under cell (x, y) into the field surface.
void ShowPictureCell(DisplaySurfaces& g, int32_t x, int32_t y);
// The whole picture over the field, as a won level shows it.
void ShowWholePicture(DisplaySurfaces& g);

}  // namespace quillane
