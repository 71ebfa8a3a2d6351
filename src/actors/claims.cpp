// The train's side of a capture: where the fills start, the burning track's own claim, and the points
// shown at the train.
#include "actors/claims.h"

#include <algorithm>

#include "actors/actor_state.h"
#include "actors/actors.h"
#include "audio/audio_state.h"
#include "audio/sound.h"
#include "core/lifetimes.h"
#include "playfield/grid.h"
#include "presentation/effects.h"

namespace quillane {

namespace {

void ShowPointsAtTrain(ActorState& actors, RandomGenerator& rng, const GameLifeState& game,
                       int32_t score_before) {
    const THero& hero = actors.Hero;
    const int32_t x = hero.Direction == 1 ? hero.X - 5 : hero.X + 5;
    ShowScoreText(actors, rng, x, hero.Y, game.Score - score_before);
}

}  // namespace

void Capture(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
             RandomGenerator& rng, GameLifeState& game, LevelLifeState& level) {
    ClearRevealQueue(level);
    if (actors.Track.Burning) {
        ClaimTrackOnly(actors, field, g, rng, game, level);
        StopChannel(audio, audio.BurnChannel);
        PlaySound(audio, kSoundEscape, -1);
        return;
    }
    GridArray work = field.Grid;
    // Frozen and dying monsters hold their ground as long as they are active.
    for (const TMonster& m : actors.Monsters)
        if (m.Active && actors.Kinds.HoldsGround(m.Kind)) FloodMark(work, m.CellX, m.CellY);
    ClaimRegions(actors, field, g, audio, rng, game, level, work);
}

void ClaimRegions(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
                  RandomGenerator& rng, GameLifeState& game, LevelLifeState& level, const GridArray& work) {
    const int32_t n = ClaimUnreached(field, g, level, rng, work);
    const int32_t before = game.Score;
    AddCaptureScore(field, game, n);
    ShowPointsAtTrain(actors, rng, game, before);
    PlayCaptureVoices(audio, rng, n);
}

void ClaimTrackOnly(ActorState& actors, PlayfieldState& field, PresentationState& g, RandomGenerator& rng,
                    GameLifeState& game, LevelLifeState& level) {
    const TTrack& track = actors.Track;
    int32_t n = 0;
    for (int32_t i = 1; i <= track.Count; ++i) {
        const TrackCell& cell = track.CellAtIndex(i);
        if (cell.State == kTrackHorizontal || cell.State == kTrackVertical) {
            n += 1;
            ClaimTrackCell(field, g, cell.CellX, cell.CellY);
        } else if (cell.State == kTrackBurning) {
            SetCell(field, cell.CellX, cell.CellY, CellOpen);
        }
    }
    level.ClaimedCount += n;
    const int32_t before = game.Score;
    AddCaptureScore(field, game, n);
    ShowPointsAtTrain(actors, rng, game, before);
}

void ShowScoreText(ActorState& actors, RandomGenerator& rng, int32_t x, int32_t y, int32_t value) {
    // A number rises one pixel an update and ends at the field's top, so one won on the top rows (where
    // most tracks close) would be gone before it could be read: it starts low enough to rise for a
    // second at least.
    y = std::max(y, kScoreTextLowestTop);
    if (TScores* text = FirstFree(actors.ScoreTexts))
        text->Show(rng, x + kFieldOriginX, y + kFieldOriginY, value);
}

}  // namespace quillane
