// The train's track: the cells laid in order, their fire fronts, the explosion and the cell-by-cell
// drawing from the characters strips.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "actors/records.h"
#include "presentation/sprite.h"

namespace quillane {

class THero;

constexpr int32_t kTrackCapacity = 86 * 64;  // every cell of the playfield
constexpr int32_t kFrontCapacity = 15;

// Cell states; also the strip each is drawn with.
constexpr int32_t kTrackHorizontal = 2;
constexpr int32_t kTrackVertical = 4;
constexpr int32_t kTrackBurning = 5;
constexpr int32_t kTrackExploding = 6;  // the strip shown on every cell while the track explodes

struct TrackCell {
    int32_t CellX = 0;
    int32_t CellY = 0;
    int32_t State = 0;
};

// A cell as the track draws it: the strip rectangle copied, keyed, to screen position (X, Y). Late
// pieces, the burning cells, go over all others.
struct TrackPiece {
    int32_t X = 0;
    int32_t Y = 0;
    platform::Rect Source;
    bool Late = false;
    bool operator==(const TrackPiece&) const = default;
};

// Indices into the cells (from 1) of a fire's two burning ends.
struct TrackFront {
    int32_t Back = 0;
    int32_t Forward = 0;
};

class TTrack : public TBaseSprite {
  public:
    TTrack() { UsesStrips = true; }

    // Empties the track (the grid is not touched).
    void Clear(const PresentationState& g);
    // Appends the cell the train, heading in `direction`, has just left and marks it Track in the grid.
    // A full list takes no more cells.
    void AddCell(PlayfieldState& field, uint8_t direction, int32_t x, int32_t y);
    // Sets the track on fire at a grid cell; false when the track does not hold the cell.
    bool Ignite(AudioState& audio, int32_t x, int32_t y);
    // Called by the train's death when the track has cells.
    void BlowUp(PresentationState& g, AudioState& audio);
    // Once per update, after the contact tests: the fronts burn one cell further each way, and a front
    // that reaches the train kills it.
    void Update(THero& hero, PlayfieldState& field, PresentationState& g, AudioState& audio,
                GameLifeState& game);
    // After each frame's update while the track is on screen: the image becomes the strip drawn last,
    // the fire's while the track burns, else the vertical pieces'. Drawing only reads it.
    void SettleStrip();
    void DrawTrack(PresentationState& g) const;
    // What DrawTrack draws, cell i's piece at [i - 1] (an empty one for a cell it leaves out); nothing
    // while the track is empty.
    void Pieces(const DisplaySurfaces& g, std::vector<TrackPiece>& out) const;
    bool Exploding() const { return ImageIndex == kTrackExploding; }

    // Cells and fronts are counted from 1, as their indices in the fronts are.
    TrackCell& CellAtIndex(int32_t i) { return Cells[i - 1]; }
    const TrackCell& CellAtIndex(int32_t i) const { return Cells[i - 1]; }
    const TrackFront& FrontAtIndex(int32_t k) const { return Fronts[k - 1]; }

    std::array<TrackCell, kTrackCapacity> Cells{};
    std::array<TrackFront, kFrontCapacity> Fronts{};
    int32_t Count = 0;
    int32_t FrontCount = 0;
    bool Burning = false;
};

}  // namespace quillane
