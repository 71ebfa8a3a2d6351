// The track drawn once onto a surface of its own, the colour key wherever no piece shows, which the
// game screen lays as the last layer of its backdrop: a frame whose track did not change draws none of
// it, and a sprite moving over the track lays only what lies under the sprite again.
#pragma once

#include <cstdint>
#include <vector>

#include "actors/track.h"

namespace quillane {

// What the track layer (FDDSTrack) shows: the pieces last drawn on it, from which strips. The cells
// whose pieces changed are the backdrop's stale cells; a layer or strips written on by anything else
// are drawn afresh.
struct TrackLayerShown {
    const platform::Surface* layer = nullptr;
    const platform::Surface* strips = nullptr;
    std::vector<TrackPiece> pieces;
    // The frame's own working lists, kept so that a frame allocates nothing.
    std::vector<TrackPiece> wanted;
    std::vector<uint8_t> stale;  // per field cell: to be cleared and drawn again
    std::vector<int32_t> stale_cells;
    // Per row of cells, the columns [left, right) that hold every stale cell of the row.
    struct Columns {
        int32_t left, right;
    };
    std::vector<Columns> stale_columns;
};

// The track layer's area on the screen: the field.
platform::Rect TrackLayerArea();

// Brings the track layer in line with the track's pieces, drawing only the cells whose pieces changed;
// false when it cannot show the track this frame (no layer, a lost surface, strips without a colour
// key, a piece outside the field), and the track is then to be drawn straight onto the back surface.
bool UpdateTrackLayer(const TTrack& track, DisplaySurfaces& g, TrackLayerShown& shown);

}  // namespace quillane
