// The train's side of a capture: where the fills start, the burning track's own claim, and the points
// shown at the train.
#include "actors/claims.h"

#include <algorithm>

#include "actors/actor_context.h"
#include "actors/actors.h"
#include "audio/sound.h"
#include "playfield/grid.h"
#include "presentation/effects.h"

namespace quillane {

namespace {

void ShowPointsAtTrain(ActorContext& g, int32_t score_before) {
    const THero& hero = g.Hero;
    const int32_t x = hero.Direction == 1 ? hero.X - 5 : hero.X + 5;
    ShowScoreText(g, x, hero.Y, g.Score - score_before);
}

}  // namespace

void Capture(ActorContext& g) {
    ClearRevealQueue(g);
    if (g.Track.Burning) {
        ClaimTrackOnly(g);
        StopChannel(g, g.BurnChannel);
        PlaySound(g, kSoundEscape, -1);
        return;
    }
    GridArray work = g.Grid;
    // Frozen and dying monsters hold their ground as long as they are active.
    for (const TMonster& m : g.Monsters)
        if (m.Active && g.Kinds.HoldsGround(m.Kind)) FloodMark(work, m.CellX, m.CellY);
    ClaimRegions(g, work);
}

void ClaimRegions(ActorContext& g, const GridArray& work) {
    const int32_t n = ClaimUnreached(g, g, g, g.rng, work);
    const int32_t before = g.Score;
    AddCaptureScore(g, g, n);
    ShowPointsAtTrain(g, before);
    PlayCaptureVoices(g, g.rng, n);
}

void ClaimTrackOnly(ActorContext& g) {
    int32_t n = 0;
    for (int32_t i = 1; i <= g.Track.Count; ++i) {
        const TrackCell& cell = g.Track.CellAtIndex(i);
        if (cell.State == kTrackHorizontal || cell.State == kTrackVertical) {
            n += 1;
            SetCell(g, cell.CellX, cell.CellY, CellClaimed);
            if (IsInnerCell(cell.CellX, cell.CellY)) ShowPictureCell(g, cell.CellX, cell.CellY);
        } else if (cell.State == kTrackBurning) {
            SetCell(g, cell.CellX, cell.CellY, CellOpen);
        }
    }
    g.ClaimedCount += n;
    const int32_t before = g.Score;
    AddCaptureScore(g, g, n);
    ShowPointsAtTrain(g, before);
}

void ShowScoreText(ActorContext& g, int32_t x, int32_t y, int32_t value) {
    // A number rises one pixel an update and ends at the field's top, so one won on the top rows (where
    // most tracks close) would be gone before it could be read: it starts low enough to rise for a
    // second at least.
    y = std::max(y, kScoreTextLowestTop);
    if (TScores* text = FirstFree(g.ScoreTexts))
        text->Show(g.rng, x + kFieldOriginX, y + kFieldOriginY, value);
}

}  // namespace quillane
