// Level set-up on the grid: cells from the field map, and the picture under the claimed cells.
#include "playfield/grid.h"

#include <cmath>

#include "playfield/playfield_state.h"
#include "presentation/display_surfaces.h"

namespace quillane {

bool FieldMapBit(const PlayfieldState& p, int32_t field_no, int32_t x, int32_t y) {
    // A map fields.dat did not hold reads as all claimed; start-up refuses levels that name one.
    using namespace manifest;
    // Field numbers count from 1 while the array counts from 0, so this test must come before the
    // index below.
    if (field_no < 1 || field_no > p.FieldMapCount || x < kMapLeft || x > kMapRight || y < kMapTop ||
        y > kMapBottom)
        return false;
    const manifest::MapBit at = FieldMapBitOf(x, y);
    return (p.FieldMaps[field_no - 1][at.byte] >> at.bit) & 1;
}

// TargetCount must already hold the level's starting count: this lowers it in place, so a second
// call would shrink it again.
void BuildGrid(PlayfieldState& g) {
    for (int32_t x = 1; x <= 86; ++x)
        for (int32_t y = 1; y <= 64; ++y) g.Grid[x][y] = CellClaimed;
    // A level out of range gets map 0, which FieldMapBit reads as claimed throughout.
    const int32_t field_no =
        g.CurrentLevel >= 1 && g.CurrentLevel <= kLevelCount ? g.LevelDefs[g.CurrentLevel - 1].FieldNo : 0;
    // The map leaves out the two-cell frame, which stays claimed without lowering TargetCount
    // here.
    for (int32_t x = 3; x <= 84; ++x) {
        for (int32_t y = 3; y <= 62; ++y) {
            if (FieldMapBit(g, field_no, x, y)) {
                g.Grid[x][y] = CellOpen;
            } else {
                g.TargetCount -= 1;
            }
        }
    }
    // Halves round to even by default: 4975 cells give 3482.5, hence 3482. LevelTarget must round
    // alike.
    g.TargetCount = static_cast<int32_t>(std::nearbyint(static_cast<double>(g.TargetCount) * 70.0 / 100.0));
}

// Source and destination share coordinates, so pieces line up: cell (86, 64) covers pixels
// 680..687 by 504..511.
void ShowPictureCell(DisplaySurfaces& g, int32_t x, int32_t y) {
    if (!g.FDDSField || !g.FDDSPicture) return;
    const int32_t px = (x - 1) * 8;
    const int32_t py = (y - 1) * 8;
    g.FDDSField->BltFast(px, py, *g.FDDSPicture, platform::Rect{px, py, px + 8, py + 8}, false);
}

void ShowWholePicture(DisplaySurfaces& g) {
    if (g.FDDSField && g.FDDSPicture)
        g.FDDSField->BltFast(0, 0, *g.FDDSPicture, platform::Rect{0, 0, 688, 512}, false);
}

void ShowClaimedCells(const PlayfieldState& p, DisplaySurfaces& g) {
    for (int32_t y = 1; y <= 64; ++y)
        for (int32_t x = 1; x <= 86; ++x)
            if (p.Grid[x][y] == CellClaimed) ShowPictureCell(g, x, y);
}

}  // namespace quillane
