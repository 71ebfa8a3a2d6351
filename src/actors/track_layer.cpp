// The track layer: the track's pieces on a field-sized surface keyed like the strips, so that laying it
// keyed shows exactly what copying each piece keyed onto the screen shows. Only the cells whose pieces
// changed are cleared to the key and drawn again, with every piece over them in the track's order.
#include "actors/track_layer.h"

#include <algorithm>

#include "presentation/display_surfaces.h"

namespace quillane {

namespace {

using platform::Rect;

constexpr int32_t kCell = 8;
constexpr int32_t kColumns = kFieldWidth / kCell;
constexpr int32_t kRows = kFieldHeight / kCell;

// A piece's rectangle on the layer: where the copy would go before it is cut to the strips.
Rect OnLayer(const TrackPiece& p) {
    const int32_t x = p.X - kFieldOriginX, y = p.Y - kFieldOriginY;
    return {x, y, x + p.Source.Width(), y + p.Source.Height()};
}

bool Shows(const TrackPiece& p) {
    return !p.Source.Empty();
}

// The cells of the layer a rectangle on it covers, [first, last) each way.
struct CellSpan {
    int32_t left, top, right, bottom;
};
CellSpan CellsOf(const Rect& r) {
    return {r.left / kCell, r.top / kCell, (r.right + kCell - 1) / kCell, (r.bottom + kCell - 1) / kCell};
}

Rect CellRect(int32_t cell) {
    const int32_t x = kCell * (cell % kColumns), y = kCell * (cell / kColumns);
    return {x, y, x + kCell, y + kCell};
}

void MarkStale(TrackLayerShown& shown, const TrackPiece& p) {
    if (!Shows(p)) return;
    const CellSpan c = CellsOf(OnLayer(p));
    for (int32_t y = c.top; y < c.bottom; ++y)
        for (int32_t x = c.left; x < c.right; ++x) {
            const int32_t cell = y * kColumns + x;
            if (shown.stale[static_cast<size_t>(cell)]) continue;
            shown.stale[static_cast<size_t>(cell)] = 1;
            shown.stale_cells.push_back(cell);
            TrackLayerShown::Columns& row = shown.stale_columns[static_cast<size_t>(y)];
            row = {std::min(row.left, x), std::max(row.right, x + 1)};
        }
}

// The part of piece `p` that falls in the stale cells, copied keyed as the whole copy would copy it.
void DrawOverStale(Surface& layer, const Surface& strips, const TrackPiece& p, const TrackLayerShown& shown) {
    const Rect on = OnLayer(p);
    const CellSpan c = CellsOf(on);
    for (int32_t y = c.top; y < c.bottom; ++y) {
        // Most pieces lie on no stale cell: only the columns of the row's stale cells are looked at.
        const TrackLayerShown::Columns& row = shown.stale_columns[static_cast<size_t>(y)];
        for (int32_t x = std::max(c.left, row.left); x < std::min(c.right, row.right); ++x) {
            const int32_t cell = y * kColumns + x;
            if (!shown.stale[static_cast<size_t>(cell)]) continue;
            const Rect r = CellRect(cell);
            const Rect part{std::max(on.left, r.left), std::max(on.top, r.top), std::min(on.right, r.right),
                            std::min(on.bottom, r.bottom)};
            const int32_t dx = p.Source.left - on.left, dy = p.Source.top - on.top;
            layer.BltFast(part.left, part.top, strips,
                          {part.left + dx, part.top + dy, part.right + dx, part.bottom + dy}, true);
        }
    }
}

}  // namespace

Rect TrackLayerArea() {
    return {kFieldOriginX, kFieldOriginY, kFieldOriginX + kFieldWidth, kFieldOriginY + kFieldHeight};
}

bool UpdateTrackLayer(const TTrack& track, DisplaySurfaces& g, TrackLayerShown& shown) {
    Surface* layer = g.FDDSTrack.get();
    Surface* strips = g.FDDSCharacters.get();
    if (!layer || !strips || layer->IsLost() || strips->IsLost() || !strips->HasColorKey()) return false;
    if (layer->Width() != kFieldWidth || layer->Height() != kFieldHeight) return false;
    track.Pieces(g, shown.wanted);
    const Rect field{0, 0, kFieldWidth, kFieldHeight};
    for (const TrackPiece& p : shown.wanted) {
        if (!Shows(p)) continue;
        const Rect on = OnLayer(p);
        if (on.left < field.left || on.top < field.top || on.right > field.right || on.bottom > field.bottom)
            return false;
    }
    const uint16_t key = strips->ColorKey();
    // The backdrop empties the layer's kDrawn log each frame it lays the layer, so what the log holds
    // now was written by someone else (or the last frame's lay never came); the strips' log is this
    // drawing's alone.
    if (shown.layer != layer || shown.strips != strips || !layer->Changes(Surface::kDrawn).Empty() ||
        !strips->Changes(Surface::kDrawn).Empty() || !layer->HasColorKey() || layer->ColorKey() != key) {
        // Nothing of what the layer holds can be trusted.
        layer->SetColorKey(key);
        layer->Fill(nullptr, key);
        shown.pieces.clear();
        shown.layer = layer;
        shown.strips = strips;
        strips->ClearChanges(Surface::kDrawn);
    }
    shown.stale.resize(static_cast<size_t>(kColumns) * kRows);
    shown.stale_columns.resize(static_cast<size_t>(kRows), {kColumns, 0});
    const size_t n = std::max(shown.pieces.size(), shown.wanted.size());
    const TrackPiece none{};
    for (size_t i = 0; i < n; ++i) {
        const TrackPiece& was = i < shown.pieces.size() ? shown.pieces[i] : none;
        const TrackPiece& is = i < shown.wanted.size() ? shown.wanted[i] : none;
        if (was == is) continue;
        MarkStale(shown, was);
        MarkStale(shown, is);
    }
    if (!shown.stale_cells.empty()) {
        for (int32_t cell : shown.stale_cells) {
            const Rect r = CellRect(cell);
            layer->Fill(&r, key);
        }
        for (bool late : {false, true})
            for (const TrackPiece& p : shown.wanted)
                if (p.Late == late && Shows(p)) DrawOverStale(*layer, *strips, p, shown);
        for (int32_t cell : shown.stale_cells) {
            shown.stale[static_cast<size_t>(cell)] = 0;
            shown.stale_columns[static_cast<size_t>(cell / kColumns)] = {kColumns, 0};
        }
        shown.stale_cells.clear();
    }
    std::swap(shown.pieces, shown.wanted);
    return true;
}

}  // namespace quillane
