// The track drawn from its own layer: every frame of a seeded run shows on the back surface what drawing
// each piece straight onto it shows, while cells are laid, overlap, burn, change strip frame, explode and
// are cleared, through level starts, a won level, a lost display, a strips key that a track pixel has,
// and pieces off the field.
#include <memory>
#include <random>
#include <vector>

#include "actors/track_layer.h"
#include "input/key_codes.h"
#include "rules_fixture.h"
#include "shell/game_screen.h"
#include "shell/notice.h"

namespace quillane::testing {
namespace {

class TrackLayerDrawingTest : public RulesTest {
  protected:
    // One frame as the frame loop runs it, its drawing checked against the same frame drawn on a
    // surface of its own without the layer, from the same random state. True when the layer showed
    // the track.
    bool CheckedFrame(const std::vector<uint8_t>& keys) {
        ReadKeys(keys);
        UpdateGame(g);
        const RandomGenerator before = g.rng;
        const std::vector<uint16_t> layer_before = PixelsOf(*g.FDDSTrack);
        DrawGameScreen(g);
        // The backdrop took the layer's log, so nothing wrote on the layer after the drawing of it.
        const bool laid = !g.LevelIntro && !g.LevelComplete && g.Track.Count > 0 &&
                          g.FDDSTrack->Changes(Surface::kDrawn).Empty() &&
                          g.TrackShown.pieces.size() == static_cast<size_t>(g.Track.Count);
        redrawn += layer_before != PixelsOf(*g.FDDSTrack);
        if (!g.LevelIntro) ExpectWholeRedrawShows(before, true);
        PresentWithNotice(g, g, g.PictureNumber);
        g.FrameCounter = g.FrameCounter + 1;
        return laid;
    }

    // A cell anywhere on the field, in rows close together so that pieces land on each other.
    void AddRandomCell(std::mt19937& random) {
        g.Hero.Direction = static_cast<int32_t>(random() % 4);
        g.Track.AddCell(g, g.Hero.Direction, 2 + static_cast<int32_t>(random() % 20),
                        2 + static_cast<int32_t>(random() % 6));
    }

    int32_t redrawn = 0;
};

TEST_F(TrackLayerDrawingTest, TheLayerShowsWhatDrawingEachPieceShows) {
    StartPlaying();
    std::mt19937 random(5);
    const uint8_t arrows[] = {DIK_LEFT, DIK_RIGHT, DIK_UP, DIK_DOWN};
    uint8_t held = DIK_LEFT;
    int32_t laid = 0;
    const uint16_t strips_key = g.FDDSCharacters->ColorKey();
    for (int32_t frame = 0; frame < 1500; ++frame) {
        SCOPED_TRACE(frame);
        if (frame % 15 == 0) held = arrows[random() % 4];
        std::vector<uint8_t> keys{held};
        g.Lives = 3;  // no game over
        const uint32_t roll = random() % 100;
        if (!g.LevelIntro && !g.LevelComplete && !g.Track.Exploding()) {
            if (roll < 30) AddRandomCell(random);
            if (roll == 30 && g.Track.Count > 0) {
                const TrackCell& c = g.Track.CellAtIndex(1 + static_cast<int32_t>(random() % g.Track.Count));
                g.Track.Ignite(g, c.CellX, c.CellY);
            }
            if (roll == 31 && g.Track.Count > 0) g.Track.BlowUp(g, g);
            if (roll == 32) g.Track.Clear(g);
        }
        if (frame == 300) {
            // A piece off the field, then back on it.
            AddRandomCell(random);
            g.Track.CellAtIndex(g.Track.Count).CellX = 0;
        }
        if (frame == 303 && g.Track.Count > 0) g.Track.CellAtIndex(g.Track.Count).CellX = 1;
        if (frame == 420) {
            // The display is lost with the layer, restored at the present, and what a restored surface
            // holds is anything.
            g.FDDSTrack->MarkLost();
            t.display.lose_next_present = true;
        }
        if (frame == 421) g.FDDSTrack->Fill(nullptr, 0x0841);
        if (frame == 460) {
            // The pieces' pixels change; the display then loses the strips and they are loaded again.
            for (int32_t y = 38; y < 55; ++y)
                for (int32_t x = 0; x < 50; ++x) g.FDDSCharacters->SetPixel(x, y, 0x07E0);
        }
        if (frame == 480) {
            g.FDDSCharacters->MarkLost();
            t.display.lose_next_present = true;
        }
        if (frame == 500) {
            // The strips' key becomes a colour of the laid track's pieces, and later what it was.
            const platform::Rect piece = g.Track.StripFrameRect(g, kTrackHorizontal);
            g.FDDSCharacters->SetColorKey(g.FDDSCharacters->Pixel(piece.left + 3, piece.top + 3));
        }
        if (frame == 620) g.FDDSCharacters->SetColorKey(strips_key);
        if (frame == 700) g.ClaimedCount = g.TargetCount;  // the level is won ...
        if (frame == 820) keys.push_back(DIK_SPACE);       // ... and the next one opens
        if (frame == 950) {
            // A long track, burning in three places.
            for (int32_t i = 0; i < 300; ++i)
                g.Track.AddCell(g, g.Hero.Direction, 3 + i % 80,
                                20 + 2 * (i / 80) + static_cast<int32_t>(random() % 2));
            for (int32_t i : {20, 150, 280})
                g.Track.Ignite(g, g.Track.CellAtIndex(i).CellX, g.Track.CellAtIndex(i).CellY);
        }
        if (frame == 1100) {
            g.TutorialPending = false;
            NewGame(g);
        }
        laid += CheckedFrame(keys);
        if (HasFailure()) return;
    }
    // Most frames of play showed the track from the layer: many drew on it, many left it as it stood.
    EXPECT_GT(laid, 1000);
    EXPECT_GT(redrawn, 200);
    EXPECT_GT(laid - redrawn, 200);
}

}  // namespace
}  // namespace quillane::testing
