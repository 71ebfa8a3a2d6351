// The monsters' paths ahead: the bouncing kinds followed frame by frame with their own edge probes on the
// grid as it stands, the runner straight on until it may turn, the ghost and everything uncertain as a circle
// that grows at the monster's top speed.
#include "autoplay/forecast.h"

#include <algorithm>
#include <cmath>

#include "actors/actor_state.h"
#include "actors/monster.h"

namespace quillane::autoplay {

namespace {

using Layer = std::array<SliceMask, kCellCount>;

constexpr int kTrackMargin = 2;  // pixels around a monster in which a track cell counts as touched
constexpr int kTrainMargin = 7;  // pixels around a monster in which the train counts as hit
constexpr SliceMask kAll = ~SliceMask{0};

int SliceOf(int frame) {
    return std::clamp(frame / kSliceFrames, 0, kSlices - 1);
}

// Marks the cells under the pixel box [x0, x1) x [y0, y1), grown by margin, with bits.
void MarkBox(Layer& layer, double x0, double y0, double x1, double y1, int margin, SliceMask bits) {
    const int cx0 = std::clamp(static_cast<int>(std::floor((x0 - margin) / 8.0)) + 1, 0, kGridWidth - 1);
    const int cy0 = std::clamp(static_cast<int>(std::floor((y0 - margin) / 8.0)) + 1, 0, kGridHeight - 1);
    const int cx1 = std::clamp(static_cast<int>(std::floor((x1 - 1 + margin) / 8.0)) + 1, 0, kGridWidth - 1);
    const int cy1 = std::clamp(static_cast<int>(std::floor((y1 - 1 + margin) / 8.0)) + 1, 0, kGridHeight - 1);
    for (int x = cx0; x <= cx1; ++x)
        for (int y = cy0; y <= cy1; ++y) layer[CellIndex(x, y)] |= bits;
}

// Marks every cell a monster centred at (cx, cy) at frame `from` can reach within the horizon, moving
// at most `speed` pixels a frame in any direction; reach is the distance at which it already hits.
void MarkCircle(Layer& layer, double cx, double cy, double reach, double speed, int from) {
    const double far = reach + speed * kHorizon;
    const int x0 = std::max(1, static_cast<int>((cx - far) / 8.0));
    const int x1 = std::min(kGridWidth - 2, static_cast<int>((cx + far) / 8.0) + 2);
    const int y0 = std::max(1, static_cast<int>((cy - far) / 8.0));
    const int y1 = std::min(kGridHeight - 2, static_cast<int>((cy + far) / 8.0) + 2);
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) {
            // sqrt is exact in IEEE arithmetic, so every platform plans alike.
            const double dx = 8.0 * x - 4 - cx, dy = 8.0 * y - 4 - cy;
            const double d = std::sqrt(dx * dx + dy * dy);
            int frame = from;
            if (d > reach) {
                if (speed <= 0) continue;
                frame += static_cast<int>(std::ceil((d - reach) / speed));
            }
            if (frame >= kHorizon) continue;
            layer[CellIndex(x, y)] |= kAll << SliceOf(frame);
        }
}

// A monster's body as the forecast moves it: the game's single-precision position and its rounding.
struct Body {
    float px, py, sx, sy;
    int x, y, w, h;
};

// One bounce step on ground code `ground`, with the probes the monsters use: only the cells strictly
// between the two corner cells of the leading edge count.
void BounceStep(const PlayfieldState& g, Body& b, int32_t ground) {
    auto blocked = [&](bool horizontal) {
        CellPos a, z;
        if (horizontal) {
            const double lead =
                b.sx > 0 ? b.x + static_cast<double>(b.sx) + b.w : b.x + static_cast<double>(b.sx);
            a = CellOf(lead, b.y + static_cast<double>(b.sy));
            z = CellOf(lead, b.y + static_cast<double>(b.sy) + b.h);
            for (int32_t r = a.y + 1; r <= z.y - 1; ++r)
                if (CellAt(g, a.x, r) != ground) return true;
        } else {
            const double lead =
                b.sy > 0 ? b.y + b.h + static_cast<double>(b.sy) : b.y + static_cast<double>(b.sy);
            a = CellOf(b.x + static_cast<double>(b.sx), lead);
            z = CellOf(b.x + static_cast<double>(b.sx) + b.w, lead);
            for (int32_t c = a.x + 1; c <= z.x - 1; ++c)
                if (CellAt(g, c, a.y) != ground) return true;
        }
        return false;
    };
    if (blocked(true)) b.sx = -b.sx;
    if (blocked(false)) b.sy = -b.sy;
    b.px += b.sx;
    b.py += b.sy;
    b.x = Nearest(b.px);
    b.y = Nearest(b.py);
}

Body BodyOf(const TMonster& m) {
    return {m.PosX, m.PosY, m.SpeedX, m.SpeedY, m.X, m.Y, m.Width, m.Height};
}

int16_t HoldCell(int x, int y) {
    const CellPos c = CellOf(x, y);
    return static_cast<int16_t>(
        CellIndex(std::clamp(c.x, 0, kGridWidth - 1), std::clamp(c.y, 0, kGridHeight - 1)));
}

// Where a monster's top-left corner is at the start of each slice.
struct Path {
    std::array<int16_t, kSlices> x{}, y{};
};

void PredictBouncing(const PlayfieldState& g, const TMonster& m, Forecast& f,
                     std::array<int16_t, kSlices>& holds, Path& path) {
    Body b = BodyOf(m);
    const bool on_claimed = m.Traits->forecast == manifest::kForecastBounceOnClaimed;
    const int32_t ground = on_claimed ? CellClaimed : CellOpen;
    int frozen = m.FreezeTimer;
    for (int t = 0; t < kHorizon; ++t) {
        if (t % kSliceFrames == 0) {
            holds[t / kSliceFrames] = HoldCell(b.x, b.y);
            path.x[t / kSliceFrames] = static_cast<int16_t>(b.x);
            path.y[t / kSliceFrames] = static_cast<int16_t>(b.y);
        }
        const SliceMask bit = SliceMask{1} << SliceOf(t);
        if (on_claimed) {
            MarkBox(f.claimed, b.x, b.y, b.x + b.w, b.y + b.h, kTrainMargin, bit);
        } else {
            MarkBox(f.track, b.x, b.y, b.x + b.w, b.y + b.h, kTrackMargin, bit);
            MarkBox(f.laying, b.x, b.y, b.x + b.w, b.y + b.h, kTrainMargin, bit);
        }
        if (frozen > 0) {
            --frozen;
        } else {
            BounceStep(g, b, ground);
        }
    }
}

// The runner keeps its line until its turn cooldown runs out or the lane ends; from there on it may
// be anywhere its speed takes it.
void PredictRunner(const TMonster& m, Forecast& f, std::array<int16_t, kSlices>& holds) {
    Body b = BodyOf(m);
    int frozen = m.FreezeTimer;
    int cooldown = m.TurnCooldown;
    bool may_turn = m.TurnWanted && cooldown <= 0;
    int t = 0;
    for (; t < kHorizon; ++t) {
        if (t % kSliceFrames == 0) holds[t / kSliceFrames] = HoldCell(b.x, b.y);
        const SliceMask bit = SliceMask{1} << SliceOf(t);
        MarkBox(f.track, b.x, b.y, b.x + b.w, b.y + b.h, kTrackMargin, bit);
        MarkBox(f.laying, b.x, b.y, b.x + b.w, b.y + b.h, kTrainMargin, bit);
        MarkBox(f.claimed, b.x, b.y, b.x + b.w, b.y + b.h, kTrainMargin, bit);
        if (frozen > 0) {
            --frozen;
            continue;
        }
        if (cooldown > 0) --cooldown;
        if (cooldown <= 0) may_turn = true;
        if (b.x % 8 == 0 && b.y % 8 == 0) {
            TMonster probe = m;
            probe.X = b.x;
            probe.Y = b.y;
            if (may_turn || probe.Blocked(b.sx, b.sy)) break;
        }
        b.px += b.sx;
        b.py += b.sy;
        b.x = Nearest(b.px);
        b.y = Nearest(b.py);
    }
    for (int s = t / kSliceFrames; s < kSlices; ++s) holds[s] = HoldCell(b.x, b.y);
    if (t >= kHorizon) return;
    const double cx = b.x + b.w / 2.0, cy = b.y + b.h / 2.0;
    MarkCircle(f.track, cx, cy, b.w / 2.0 + kTrackMargin + 4, m.Speed, t);
    MarkCircle(f.laying, cx, cy, b.w / 2.0 + kTrainMargin + 4, m.Speed, t);
    MarkCircle(f.claimed, cx, cy, b.w / 2.0 + kTrainMargin + 4, m.Speed, t);
}

// A gunner may fire in any update once its cooldown has run out, at the train's top-left corner as it
// is then; the train is taken to stay about where it is, which is when an aimed shot is deadly. Each
// slice from the first possible shot on sends one line of bullet boxes at 3 pixels an update.
void PredictShots(const ActorState& g, const TMonster& m, const Path& path, Forecast& f) {
    constexpr int kShotBox = 12;  // the bullet's box, a little larger than its sprite
    constexpr double kShotSpeed = 3.0;
    const int first = std::max(m.FreezeTimer, 0) + std::max(m.FireCooldown, 0);
    const double hx = g.Hero.X, hy = g.Hero.Y;
    for (int s = (first + kSliceFrames - 1) / kSliceFrames; s < kSlices; ++s) {
        const double gx = path.x[s], gy = path.y[s];
        const double dx = hx - gx, dy = hy - gy;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d <= 0) continue;
        const double vx = dx / d * kShotSpeed, vy = dy / d * kShotSpeed;
        double x = gx, y = gy;
        for (int t = s * kSliceFrames;
             t < kHorizon && x > -16 && y > -16 && x < kFieldWidth && y < kFieldHeight; t += 2) {
            const SliceMask bits = FrameWindow(t, t + 1);
            MarkBox(f.laying, x, y, x + kShotBox, y + kShotBox, kTrainMargin, bits);
            MarkBox(f.claimed, x, y, x + kShotBox, y + kShotBox, kTrainMargin, bits);
            x += 2 * vx;
            y += 2 * vy;
        }
    }
}

}  // namespace

SliceMask FrameWindow(int first, int last) {
    const int a = SliceOf(std::max(first, 0));
    const int z = SliceOf(std::max(last, 0));
    if (z < a) return 0;
    const SliceMask upper = z == kSlices - 1 ? kAll : (SliceMask{1} << (z + 1)) - 1;
    return upper & (kAll << a);
}

void Predict(const ActorState& g, const PlayfieldState& field, Forecast& f) {
    f.track.fill(0);
    f.laying.fill(0);
    f.claimed.fill(0);
    for (auto& h : f.holds) h.fill(-1);
    for (int i = 0; i < kMonsterSlots; ++i) {
        const TMonster& m = g.Monsters[i];
        if (!m.Active || !m.Traits) continue;
        auto& holds = f.holds[i];
        const bool keeps_ground = m.Traits->Has(manifest::kHoldsGround);
        if (m.Dying) {
            // Harmless, but it still keeps its region open until the fade ends.
            if (keeps_ground) holds.fill(HoldCell(m.X, m.Y));
            continue;
        }
        switch (m.Traits->forecast) {
            case manifest::kForecastCircle: {
                const double reach = m.Width / 2.0 + g.Hero.Width / 2.0 + kTrainMargin;
                const double cx = m.X + m.Width / 2.0, cy = m.Y + m.Height / 2.0;
                const int from = m.FreezeTimer;
                const double top_speed = MonsterSpeed(m.Traits, 1);
                MarkCircle(f.laying, cx, cy, reach, top_speed, from);
                MarkCircle(f.claimed, cx, cy, reach, top_speed, from);
                // Where it might be is all that is known, so its region is taken to be where it is.
                if (keeps_ground) holds.fill(HoldCell(m.X, m.Y));
                break;
            }
            case manifest::kForecastRunner:
                PredictRunner(m, f, holds);
                break;
            case manifest::kForecastBounceOnOpen:
            case manifest::kForecastBounceOnClaimed: {
                std::array<int16_t, kSlices> scratch{};
                Path path;
                PredictBouncing(field, m, f, keeps_ground ? holds : scratch, path);
                if (m.Traits->Has(manifest::kFires)) PredictShots(g, m, path, f);
                break;
            }
        }
    }
    // Shots in flight go straight on.
    for (const TBullet& b : g.Bullets) {
        if (!b.Active || b.Owner != 0) continue;
        double x = b.X, y = b.Y;
        for (int t = 0; t < kHorizon && x > -16 && y > -16 && x < kFieldWidth && y < kFieldHeight; ++t) {
            const SliceMask bit = SliceMask{1} << SliceOf(t);
            MarkBox(f.laying, x, y, x + b.Width, y + b.Height, kTrainMargin, bit);
            MarkBox(f.claimed, x, y, x + b.Width, y + b.Height, kTrainMargin, bit);
            x += b.SpeedX;
            y += b.SpeedY;
        }
    }
    // Bonuses that hurt are walls for as long as they lie there.
    for (const TBonus& b : g.Bonuses) {
        if (!b.Active || b.Fading || (b.Kind != kBonusDeath && b.Kind != kBonusFastMonsters)) continue;
        const SliceMask bits = FrameWindow(0, b.Lifetime);
        MarkBox(f.laying, b.X, b.Y, b.X + b.Width, b.Y + b.Height, kTrainMargin, bits);
        MarkBox(f.claimed, b.X, b.Y, b.X + b.Width, b.Y + b.Height, kTrainMargin, bits);
    }
}

}  // namespace quillane::autoplay
