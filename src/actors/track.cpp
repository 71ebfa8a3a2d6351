// The track: laying, ignition and the fire fronts that run toward the train, the explosion when the
// train dies, and the drawing of its pieces.
#include "actors/track.h"

#include <algorithm>

#include "actors/hero.h"
#include "audio/audio_state.h"
#include "audio/sound.h"
#include "playfield/playfield_state.h"
#include "presentation/effects.h"
#include "presentation/font.h"
#include "presentation/presentation_state.h"

namespace quillane {

// Keeps the cells laid behind the train as a list, oldest first, and carries that list through
// fire and explosion to the screen. AddCell appends, Ignite opens a front at the struck cell, and
// Update moves the fronts outward until one has reached the newest cell and the hero dies. BlowUp
// switches to the exploding strip, and Update clears the list once that strip has played out. The
// current image thus doubles as the exploding state, which both DrawTrack and Pieces read; the two
// must place and order pieces alike.
void TTrack::Clear(const PresentationState& g) {
    Count = 0;
    FrontCount = 0;
    Burning = false;
    SetImage(g, kTrackHorizontal);
}

void TTrack::AddCell(PlayfieldState& field, uint8_t direction, int32_t x, int32_t y) {
    // Returning before the grid is touched keeps list and grid in step: a refused cell is not
    // marked as track either.
    if (Count >= kTrackCapacity) return;
    Count += 1;
    CellAtIndex(Count) = {x, y, direction <= 1 ? kTrackHorizontal : kTrackVertical};
    SetCell(field, x, y, CellTrack);
}

bool TTrack::Ignite(AudioState& audio, int32_t x, int32_t y) {
    PlaySound(audio, kSoundCrashTrack, -1);
    // A negative channel means no fire loop is running; PlaySound stores the new one there, so a
    // second fire does not start a second loop.
    if (audio.BurnChannel < 0) PlaySound(audio, kSoundTrackBurn, -1);
    for (int32_t i = 1; i <= Count; ++i) {
        TrackCell& cell = CellAtIndex(i);
        if (cell.CellX != x || cell.CellY != y) continue;
        // A cell already burning opens no new front, yet still counts as found.
        if (cell.State == kTrackHorizontal || cell.State == kTrackVertical) {
            // A sixteenth front finds no room: its cell still burns (and reopens if the train escapes),
            // but the fire spreads from there only by the fronts already running.
            if (FrontCount < kFrontCapacity) {
                FrontCount += 1;
                // Both ends start on the struck cell and Update parts them: struck at cell 5 of 9,
                // they stand at 4 and 6 after one update, at 1 and 9 after four, and the fifth
                // kills the train if it has laid nothing more.
                Fronts[FrontCount - 1] = {i, i};
            }
            Burning = true;
            cell.State = kTrackBurning;
        }
        return true;
    }
    return false;
}

void TTrack::BlowUp(PresentationState& g, AudioState& audio) {
    SetImage(g, kTrackExploding);
    StopChannel(audio, audio.BurnChannel);
    PlaySound(audio, kSoundBlowUpTrack, -1);
    const SpriteBitmap& burst = SheetOf(g.SpriteBitmaps, manifest::EffectSheet(kEffectBurstTrack));
    // Every second cell bursts: 7 cells give bursts at 2, 4 and 6, a single cell none.
    for (int32_t i = 2; i <= Count; i += 2) {
        const TrackCell& cell = CellAtIndex(i);
        AddEffect(g, kEffectBurstTrack, 8 * cell.CellX - burst.FrameWidth / 2,
                  8 * cell.CellY - burst.FrameHeight / 2, 255.0f);
    }
}

void TTrack::Update(THero& hero, PlayfieldState& field, PresentationState& g, AudioState& audio,
                    GameLifeState& game) {
    if (Exploding()) {
        if (Frame == FrameCount - 1) Clear(g);
    } else {
        for (int32_t k = 1; k <= FrontCount; ++k) {
            TrackFront& front = Fronts[k - 1];
            // The back end stops at cell 1, the oldest, while the forward end runs on.
            if (front.Back > 1) {
                front.Back -= 1;
                CellAtIndex(front.Back).State = kTrackBurning;
            }
            // Count grows as the train lays track, so the fire has to gain on it.
            if (front.Forward >= Count) {
                // The fire has reached the train.
                hero.Invulnerable = 0;
                hero.Die(*this, field, g, audio, game);
                // The death can start the explosion, so neither the remaining fronts nor the
                // animation step may run on it in this update.
                return;
            }
            front.Forward += 1;
            CellAtIndex(front.Forward).State = kTrackBurning;
        }
    }
    Animate();
}

void TTrack::SettleStrip() {
    // Replacing the image during an explosion would make Exploding() false before Update had
    // cleared the track.
    if (Count >= 1 && !Exploding()) ImageIndex = Burning ? kTrackBurning : kTrackVertical;
}

void TTrack::DrawTrack(PresentationState& g) const {
    if (Count < 1 || !g.FDDSBack || !g.FDDSCharacters) return;
    Surface& back = *g.FDDSBack;
    const Surface& strips = *g.FDDSCharacters;
    auto draw = [&](const TrackCell& cell, const platform::Rect& piece) {
        back.BltFast(8 * (cell.CellX - 1) + kFieldOriginX, 8 * (cell.CellY - 1) + kFieldOriginY, strips,
                     piece, true);
    };
    if (Exploding()) {
        const platform::Rect piece = GetFrameRect(g);
        for (int32_t i = 1; i <= Count; ++i) draw(CellAtIndex(i), piece);
        return;
    }
    // The strips share one frame counter, so every piece animates in step.
    const platform::Rect horizontal = StripFrameRect(g, kTrackHorizontal);
    const platform::Rect vertical = StripFrameRect(g, kTrackVertical);
    for (int32_t i = 1; i <= Count; ++i) {
        const TrackCell& cell = CellAtIndex(i);
        if (cell.State == kTrackHorizontal) draw(cell, horizontal);
        if (cell.State == kTrackVertical) draw(cell, vertical);
    }
    // A second pass puts the flames over neighbouring pieces, whatever their place in the list;
    // Pieces expresses this with Late.
    if (Burning) {
        const platform::Rect burning = StripFrameRect(g, kTrackBurning);
        for (int32_t i = 1; i <= Count; ++i)
            if (CellAtIndex(i).State == kTrackBurning) draw(CellAtIndex(i), burning);
    }
}

void TTrack::Pieces(const DisplaySurfaces& g, std::vector<TrackPiece>& out) const {
    // Resizing keeps old entries, so each one must be written again below.
    out.resize(static_cast<size_t>(std::max(Count, 0)));
    auto set = [&](int32_t i, const platform::Rect& source, bool late) {
        const TrackCell& cell = CellAtIndex(i);
        TrackPiece& piece = out[static_cast<size_t>(i - 1)];
        piece.X = 8 * (cell.CellX - 1) + kFieldOriginX;
        piece.Y = 8 * (cell.CellY - 1) + kFieldOriginY;
        piece.Source = source;
        piece.Late = late;
    };
    if (Exploding()) {
        const platform::Rect piece = StripFrameRect(g, ImageIndex);
        for (int32_t i = 1; i <= Count; ++i) set(i, piece, false);
        return;
    }
    const platform::Rect horizontal = StripFrameRect(g, kTrackHorizontal);
    const platform::Rect vertical = StripFrameRect(g, kTrackVertical);
    const platform::Rect burning = StripFrameRect(g, kTrackBurning);
    for (int32_t i = 1; i <= Count; ++i) {
        const int32_t state = CellAtIndex(i).State;
        if (state == kTrackHorizontal) {
            set(i, horizontal, false);
        } else if (state == kTrackVertical) {
            set(i, vertical, false);
        } else if (state == kTrackBurning && Burning) {
            set(i, burning, true);
        } else {
            // The empty piece overwrites last frame's entry and keeps cell i at [i - 1], which the
            // track layer relies on when it compares frames by index.
            out[static_cast<size_t>(i - 1)] = {};
        }
    }
}

}  // namespace quillane
