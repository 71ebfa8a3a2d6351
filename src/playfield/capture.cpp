// Territory capture on the field: the fills from the cells the monsters hold, the claim of what they
// do not reach, the capture score, and cells reverted to open ground.
#include "playfield/capture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "audio/audio_state.h"
#include "audio/sound.h"
#include "core/lifetimes.h"
#include "core/random.h"
#include "playfield/grid.h"
#include "playfield/playfield_state.h"
#include "presentation/effects.h"
#include "presentation/presentation_state.h"

namespace quillane {

namespace {

struct CellXY {
    int16_t x = 0;
    int16_t y = 0;
};

bool Inside(int32_t x, int32_t y) {
    return x >= 0 && x < kGridWidth && y >= 0 && y < kGridHeight;
}

}  // namespace

void FloodMark(GridArray& work, int32_t x, int32_t y) {
    // A monster beyond the array (one drifting over the edge) reaches nothing.
    if (!Inside(x, y)) return;
    // Every cell is pushed once, when it is marked, so the stack never holds more than the grid.
    std::array<CellXY, kGridWidth * kGridHeight> stack;
    int32_t top = 0;
    work[x][y] = CellReached;
    stack[top++] = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
    constexpr int32_t kStepX[4] = {1, -1, 0, 0};
    constexpr int32_t kStepY[4] = {0, 0, -1, 1};
    while (top > 0) {
        const CellXY c = stack[--top];
        for (int32_t k = 0; k < 4; ++k) {
            const int32_t nx = c.x + kStepX[k];
            const int32_t ny = c.y + kStepY[k];
            if (!Inside(nx, ny) || work[nx][ny] != CellOpen) continue;
            work[nx][ny] = CellReached;
            stack[top++] = {static_cast<int16_t>(nx), static_cast<int16_t>(ny)};
        }
    }
}

int32_t ClaimUnreached(PlayfieldState& g, PresentationState& p, LevelLifeState& level, RandomGenerator& rng,
                       const GridArray& work) {
    int32_t n = 0;
    for (int32_t y = 1; y <= 64; ++y) {
        for (int32_t x = 1; x <= 86; ++x) {
            const int32_t code = work[x][y];
            if (code != CellOpen && code != CellTrack) continue;
            if (rng.Next(10) == 0) QueueReveal(p, level, (x - 1) * 8, (y - 1) * 8, rng.Next(40) + 1);
            n += 1;
            g.Grid[x][y] = CellClaimed;
            ShowPictureCell(p, x, y);
        }
    }
    level.ClaimedCount += n;
    return n;
}

void PlayCaptureVoices(AudioState& audio, RandomGenerator& rng, int32_t n) {
    if (n >= 688) PlaySound(audio, kSoundOpenPicture3, -1);
    if (n >= 275) PlaySound(audio, rng.Next(2) == 0 ? kSoundStartDiscover : kSoundStartDiscover2, -1);
}

void AddCaptureScore(const PlayfieldState& g, GameLifeState& game, int32_t n) {
    const int32_t base = static_cast<int32_t>(std::nearbyint(7000.0 + 0.125 * 7000.0 * (g.CurrentLevel - 1)));
    // A target below one cannot come from a level's set-up; it is read as one rather than divided by.
    const int32_t target = g.TargetCount >= 1 ? g.TargetCount : 1;
    const float per_cell = static_cast<float>(static_cast<double>(base) / target);
    const double score = std::nearbyint(game.Score + static_cast<double>(n) * static_cast<double>(per_cell));
    game.Score = static_cast<int32_t>(score);
    game.Score -= game.Score % 5;
}

void ClaimTrackCell(PlayfieldState& g, PresentationState& p, int32_t x, int32_t y) {
    SetCell(g, x, y, CellClaimed);
    if (IsInnerCell(x, y)) ShowPictureCell(p, x, y);
}

void RevertCell(PlayfieldState& g, PresentationState& p, int32_t x, int32_t y) {
    // The ring around the field stays outside whoever asks.
    if (!IsInnerCell(x, y) || g.Grid[x][y] == CellOpen) return;
    g.TargetCount += 1;
    g.Grid[x][y] = CellOpen;
    if (!p.FDDSField || !p.FDDSBackground) return;
    const int32_t sx = ((x - 1) * 8) % 80 + (g.LevelTile - 1) * 80;
    const int32_t sy = ((y - 1) * 8) % 80;
    p.FDDSField->BltFast((x - 1) * 8, (y - 1) * 8, *p.FDDSBackground, platform::Rect{sx, sy, sx + 8, sy + 8},
                         false);
}

}  // namespace quillane
