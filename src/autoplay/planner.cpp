// The autoplayer's decisions: routes over claimed ground to a start cell, incursions from there judged
// against the forecast, the gain of each by the capture's own rule, and the way home when a plan fails.
#include "autoplay/planner.h"

#include <algorithm>
#include <cmath>

#include "actors/actor_state.h"
#include "actors/hero.h"
#include "core/lifetimes.h"
#include "core/play_state.h"
#include "input/input.h"
#include "rules/rules_state.h"

namespace quillane::autoplay {

namespace {

constexpr int kDx[4] = {-1, 1, 0, 0};  // the train's directions: 0 left, 1 right, 2 up, 3 down
constexpr int kDy[4] = {0, 0, -1, 1};
constexpr Action kDirAction[4] = {Action::Left, Action::Right, Action::Up, Action::Down};
constexpr int kDelta[4] = {-kGridHeight, kGridHeight, -1, 1};  // the same steps as cell indices

constexpr int kCloseMargin = 12;      // frames a closed track must stay untouched after the closing
constexpr int kStartCandidates = 48;  // start cells tried, every other one along the edge, nearest first
constexpr int kWaitFrames = 6;
constexpr int kLegOut[] = {1, 3, 6, 10, 16, 24};
constexpr int kLegAcross[] = {2, 5, 10, 18, 30, 200};

int Left(int d) {
    static constexpr int kLeft[4] = {3, 2, 0, 1};
    return kLeft[d];
}
int Right(int d) {
    static constexpr int kRight[4] = {2, 3, 1, 0};
    return kRight[d];
}
int Opposite(int d) {
    return d ^ 1;
}

int Code(const PlayfieldState& g, int cell) {
    return g.Grid[CellIndexX(cell)][CellIndexY(cell)];
}

int DirectionBetween(int from, int to) {
    for (int d = 0; d < 4; ++d)
        if (from + kDelta[d] == to) return d;
    return -1;
}

int HeroDirection(const THero& h) {
    if (h.SpeedX > 0) return 1;
    if (h.SpeedX < 0) return 0;
    if (h.SpeedY > 0) return 3;
    if (h.SpeedY < 0) return 2;
    return h.Direction;
}

// The cell whose centre the train reaches next: where it stands when still.
int NextCentre(const THero& h) {
    const bool moving = h.SpeedX != 0 || h.SpeedY != 0;
    if (!moving) return CellIndex(h.CellX, h.CellY);
    if (h.CellX == h.PrevCellX && h.CellY == h.PrevCellY) {
        const int d = HeroDirection(h);
        return CellIndex(h.CellX + kDx[d], h.CellY + kDy[d]);
    }
    return CellIndex(h.CellX, h.CellY);
}

// A good bonus's worth in cells claimed; 0 for the ones to leave alone.
int BonusWorth(uint8_t kind) {
    switch (kind) {
        case kBonusLife:
            return 600;
        case kBonusFreezing:
            return 300;
        case kBonusBullet:
        case kBonusScore:
        case kBonusFastHero:
            return 120;
        default:
            return 0;
    }
}

// Frames of each step of a route: claimed ground at the claimed-ground speed, the first open cells
// still at it (the wish was read before the ground changed), the rest at the track speed.
struct Pace {
    double claimed, laying;
    explicit Pace(const THero& h)
        : claimed(8.0 / HeroSpeed(false, h.SpeedTimer)), laying(8.0 / HeroSpeed(true, h.SpeedTimer)) {}
};

}  // namespace

void AutoPlayer::Reset() {
    route_ = {};
    pos_ = 0;
    next_cell_ = -1;
    wait_ = 0;
}

double AutoPlayer::FramesToNextCentre(const ActorState& g) const {
    const THero& h = g.Hero;
    const int d = NextCentre(h);
    const double cx = 8.0 * CellIndexX(d) - 4, cy = 8.0 * CellIndexY(d) - 4;
    const double dist = std::fabs(h.X + h.Width / 2 - cx) + std::fabs(h.Y + h.Height / 2 - cy);
    const double speed = std::max(std::fabs(h.SpeedX), std::fabs(h.SpeedY));
    return speed > 0 ? dist / speed : 0.0;
}

// Conflicts between the route from index `from` (the train's next centre) and the forecast; 0 when no
// monster is expected to touch the train or its track before the track is closed.
int AutoPlayer::Risk(const ActorState& g, const PlayfieldState& field, const Route& r, int from) const {
    const THero& h = g.Hero;
    const Pace pace(h);
    const int n = static_cast<int>(r.cells.size());
    std::vector<double>& times = times_;
    times.assign(n, 0);
    double t = FramesToNextCentre(g);
    int opened = h.LayingTrack ? 2 : 0;
    for (int i = from; i < n; ++i) {
        if (i > from)
            t += (Code(field, r.cells[i - 1]) == CellOpen && opened >= 2) ? pace.laying : pace.claimed;
        times[i] = t;
        if (Code(field, r.cells[i]) == CellOpen) ++opened;
    }
    const int close = static_cast<int>(times[n - 1]);
    const bool lays = r.open_from >= 0 || h.LayingTrack;
    if (lays && close > kHorizon - 2 * kCloseMargin) return n;
    int risk = 0;
    for (int i = from; i < n; ++i) {
        const int c = r.cells[i];
        const int ti = static_cast<int>(times[i]);
        if (Code(field, c) == CellOpen) {
            risk += (forecast_.track[c] & FrameWindow(ti, close + kCloseMargin)) != 0;
            risk += (forecast_.laying[c] & FrameWindow(ti - 6, ti + 6)) != 0;
        } else if (i == n - 1) {
            risk += (forecast_.claimed[c] & FrameWindow(ti - 4, ti + (lays ? 24 : 40))) != 0;
        } else {
            risk += (forecast_.claimed[c] & FrameWindow(ti - 4, ti + 4)) != 0;
        }
    }
    if (h.LayingTrack) {
        // The track already laid, and the cell the train is leaving, burn as easily.
        const SliceMask window = FrameWindow(0, close + kCloseMargin);
        for (int i = 1; i <= g.Track.Count; ++i) {
            const TrackCell& tc = g.Track.CellAtIndex(i);
            risk += (forecast_.track[CellIndex(tc.CellX, tc.CellY)] & window) != 0;
        }
        risk += (forecast_.track[CellIndex(h.PrevCellX, h.PrevCellY)] & window) != 0;
    }
    return risk;
}

// Cells the capture would claim if the train closed `cells` (open from index open_from to the one
// before the last) at frame close_frame: the track, and every piece of the open region it cuts that
// no monster holds. The pieces are filled from the track's sides in step, so the big piece, the one
// left when all the others are done, is never filled whole.

int AutoPlayer::Gain(const std::vector<int>& cells, int open_from, int close_frame) {
    const int region = label_[cells[open_from]];
    const int now = ++stamp_now_;
    const int last = static_cast<int>(cells.size()) - 1;
    constexpr int kTrack = -2;
    for (int i = open_from; i < last; ++i) {
        stamp_[cells[i]] = now;
        owner_[cells[i]] = kTrack;
    }
    const int track = last - open_from;
    // One fill a side cell; fills that meet are one piece.
    fills_.clear();
    auto find = [&](int f) {
        while (fills_[f].parent != f) f = fills_[f].parent = fills_[fills_[f].parent].parent;
        return f;
    };
    auto claim = [&](int c, int f) {
        stamp_[c] = now;
        owner_[c] = f;
        fills_[f].frontier.push_back(c);
        ++fills_[find(f)].size;
    };
    for (int i = open_from; i < last; ++i)
        for (int d = 0; d < 4; ++d) {
            const int n = cells[i] + kDelta[d];
            if (label_[n] != region || stamp_[n] == now) continue;
            const int f = static_cast<int>(fills_.size());
            fills_.push_back({f, 0, {}, {}});
            claim(n, f);
        }
    int open_pieces = 0;
    for (;;) {
        // The pieces still growing.
        open_pieces = 0;
        for (int f = 0; f < static_cast<int>(fills_.size()); ++f) fills_[f].growing = false;
        for (int f = 0; f < static_cast<int>(fills_.size()); ++f)
            if (!fills_[f].frontier.empty()) fills_[find(f)].growing = true;
        for (int f = 0; f < static_cast<int>(fills_.size()); ++f)
            open_pieces += find(f) == f && fills_[f].growing;
        if (open_pieces <= 1) break;
        for (int f = 0; f < static_cast<int>(fills_.size()); ++f) {
            std::swap(fills_[f].frontier, fills_[f].next);
            fills_[f].frontier.clear();
            for (const int c : fills_[f].next)
                for (int d = 0; d < 4; ++d) {
                    const int n = c + kDelta[d];
                    if (label_[n] != region) continue;
                    if (stamp_[n] != now) {
                        claim(n, f);
                    } else if (owner_[n] >= 0) {
                        const int a = find(owner_[n]), b = find(f);
                        if (a != b) {
                            fills_[a].parent = b;
                            fills_[b].size += fills_[a].size;
                        }
                    }
                }
        }
    }
    // Which pieces a monster holds; the unfinished piece holds whatever is not in a finished one.
    int finished = 0;
    for (int f = 0; f < static_cast<int>(fills_.size()); ++f)
        if (find(f) == f && !fills_[f].growing) finished += fills_[f].size;
    const int rest = label_size_[region] - track - finished;
    int gain = track + label_size_[region] - track;  // everything, less what the monsters hold below
    bool rest_held = false;
    const int slice = std::clamp(close_frame / kSliceFrames, 0, kSlices - 1);
    std::vector<int>& held = held_;
    held.clear();
    auto hold = [&](int c) {
        if (label_[c] != region) return;
        if (stamp_[c] != now) {
            rest_held = true;
        } else if (owner_[c] >= 0) {
            const int r = find(owner_[c]);
            if (fills_[r].growing) {
                rest_held = true;
            } else if (std::find(held.begin(), held.end(), r) == held.end()) {
                held.push_back(r);
            }
        }
    };
    for (const auto& holds : forecast_.holds) {
        const int c = holds[slice];
        if (c < 0) continue;
        if (stamp_[c] == now && owner_[c] == kTrack) {  // on the track: it reaches the cells beside it
            for (int d = 0; d < 4; ++d) hold(c + kDelta[d]);
        } else {
            hold(c);
        }
    }
    for (const int r : held) gain -= fills_[r].size;
    if (rest_held) gain -= rest;
    return gain;
}

void AutoPlayer::Plan(const ActorState& g, const PlayfieldState& field, const LevelLifeState& level) {
    const THero& h = g.Hero;
    wait_ = kWaitFrames;
    Predict(g, field, forecast_);
    const int start = NextCentre(h);

    // Open regions and their sizes.
    label_.assign(kCellCount, -1);
    label_size_.clear();
    stamp_.resize(kCellCount, 0);
    owner_.resize(kCellCount, -1);
    for (int c = 0; c < kCellCount; ++c) {
        if (label_[c] >= 0 || Code(field, c) != CellOpen) continue;
        const int id = static_cast<int>(label_size_.size());
        queue_.assign(1, c);
        label_[c] = id;
        for (size_t head = 0; head < queue_.size(); ++head)
            for (int d = 0; d < 4; ++d) {
                const int n = queue_[head] + kDelta[d];
                if (label_[n] < 0 && Code(field, n) == CellOpen) {
                    label_[n] = id;
                    queue_.push_back(n);
                }
            }
        label_size_.push_back(static_cast<int>(queue_.size()));
    }

    // Walks over claimed ground from the next centre, nearest first.
    dist_.assign(kCellCount, -1);
    parent_.assign(kCellCount, -1);
    std::vector<int> order{start};
    dist_[start] = 0;
    for (size_t head = 0; head < order.size(); ++head)
        for (int d = 0; d < 4; ++d) {
            const int n = order[head] + kDelta[d];
            if (dist_[n] < 0 && Code(field, n) == CellClaimed) {
                dist_[n] = dist_[order[head]] + 1;
                parent_[n] = order[head];
                order.push_back(n);
            }
        }
    auto walk_to = [&](int cell) {
        std::vector<int> w;
        for (int c = cell; c >= 0; c = parent_[c]) w.push_back(c);
        std::reverse(w.begin(), w.end());
        return w;
    };

    // The good bonuses lying in the field, by cell.
    std::vector<std::pair<int, int>> bonus_cells;  // (cell, slot)
    for (int i = 0; i < static_cast<int>(g.Bonuses.size()); ++i) {
        const TBonus& b = g.Bonuses[i];
        if (!b.Active || b.Fading || BonusWorth(b.Kind) == 0 || b.Lifetime < 60) continue;
        for (int x = b.X / 8 + 1; x <= (b.X + b.Width - 1) / 8 + 1; ++x)
            for (int y = b.Y / 8 + 1; y <= (b.Y + b.Height - 1) / 8 + 1; ++y)
                bonus_cells.push_back({CellIndex(x, y), i});
    }
    auto bonus_worth = [&](const std::vector<int>& cells) {
        int worth = 0;
        uint32_t taken = 0;
        for (const auto& [cell, slot] : bonus_cells)
            if (!(taken & (1u << slot)) && std::find(cells.begin(), cells.end(), cell) != cells.end()) {
                taken |= 1u << slot;
                worth += BonusWorth(g.Bonuses[slot].Kind);
            }
        return worth;
    };

    const int need = std::max(1, field.TargetCount - level.ClaimedCount);
    Route best;
    std::vector<int> cand;
    auto consider = [&](const std::vector<int>& walk, const std::vector<int>& inc) {
        Route r;
        r.cells = walk;
        r.cells.insert(r.cells.end(), inc.begin() + 1, inc.end());
        r.open_from = static_cast<int>(walk.size());
        if (Risk(g, field, r, 0) != 0) return;
        const double frames = times_.back();
        const int region = label_size_[label_[r.cells[r.open_from]]];
        if (2.0 * (std::min(region, need + 200) + bonus_worth(r.cells)) / (frames + 40.0) <= best.value)
            return;
        const int gain = Gain(r.cells, r.open_from, static_cast<int>(frames));
        double value = (std::min(gain, need + 200) + bonus_worth(r.cells)) / (frames + 40.0);
        if (gain >= need) value *= 2;
        if (value > best.value) {
            best = std::move(r);
            best.value = value;
        }
    };

    // Builds an incursion leg by leg; false when it would cross a track or leave the field.
    std::vector<int> seen(kCellCount, 0);
    int seen_now = 0;
    auto leg = [&](std::vector<int>& inc, int dir, int n, bool& closed) {
        for (int k = 0; k < n; ++k) {
            const int c = inc.back() + kDelta[dir];
            const int code = Code(field, c);
            if (code == CellClaimed) {
                inc.push_back(c);
                closed = true;
                return true;
            }
            if (code != CellOpen || seen[c] == seen_now) return false;
            seen[c] = seen_now;
            inc.push_back(c);
        }
        return true;
    };

    int starts = 0, edges = 0;
    for (const int s : order) {
        if (starts >= kStartCandidates) break;
        bool edge = false;
        for (int d = 0; d < 4; ++d) edge = edge || Code(field, s + kDelta[d]) == CellOpen;
        if (!edge || (edges++ % 2) != 0) continue;
        ++starts;
        const std::vector<int> walk = walk_to(s);
        for (int d = 0; d < 4; ++d) {
            if (Code(field, s + kDelta[d]) != CellOpen) continue;
            // Straight across.
            {
                ++seen_now;
                cand.assign(1, s);
                bool closed = false;
                if (leg(cand, d, 90, closed) && closed) consider(walk, cand);
            }
            for (const int a : kLegOut)
                for (const int side : {Left(d), Right(d)})
                    for (const int b : kLegAcross) {
                        ++seen_now;
                        cand.assign(1, s);
                        bool closed = false;
                        if (!leg(cand, d, a, closed) || closed) break;
                        if (!leg(cand, side, b, closed)) break;
                        if (!closed && !(leg(cand, Opposite(d), 90, closed) && closed)) continue;
                        consider(walk, cand);
                        if (static_cast<int>(cand.size()) < a + b + 1)
                            break;  // closed early: longer b's repeat it
                    }
        }
    }

    // Nothing safe: a walk to a good bonus on claimed ground, or a place to wait.
    if (best.cells.empty()) {
        for (const auto& [cell, slot] : bonus_cells) {
            if (dist_[cell] < 0) continue;
            Route r;
            r.cells = walk_to(cell);
            if (Risk(g, field, r, 0) != 0) continue;
            const double value = BonusWorth(g.Bonuses[slot].Kind) / (times_.back() + 40.0);
            if (value > best.value) {
                best = std::move(r);
                best.value = value;
            }
        }
    }
    if (best.cells.empty()) {
        for (const int c : order) {
            Route r;
            r.cells = walk_to(c);
            if (Risk(g, field, r, 0) == 0) {
                best = std::move(r);
                break;
            }
        }
    }
    if (best.cells.empty()) best.cells.assign(1, start);
    route_ = std::move(best);
    pos_ = 0;
    next_cell_ = start;
}

// The train lays track and its route is no longer safe: the least risky way back to claimed ground.
void AutoPlayer::Escape(const ActorState& g, const PlayfieldState& field) {
    const THero& h = g.Hero;
    Predict(g, field, forecast_);
    const int start = NextCentre(h);
    next_cell_ = start;
    if (Code(field, start) != CellOpen) return;  // the track closes at this centre
    // Breadth first over (cell, direction): no reversing, no track cells.
    const int states = kCellCount * 4;
    dist_.assign(states, -1);
    parent_.assign(states, -1);
    const int forbidden = CellIndex(h.PrevCellX, h.PrevCellY);
    const int first = start * 4 + HeroDirection(h);
    dist_[first] = 0;
    std::vector<int> order{first};
    std::vector<std::pair<int, int>> goals;  // (state before, claimed cell)
    for (size_t head = 0; head < order.size() && goals.size() < 40; ++head) {
        const int st = order[head];
        const int c = st / 4, d = st % 4;
        for (const int nd : {d, Left(d), Right(d)}) {
            const int n = c + kDelta[nd];
            const int code = Code(field, n);
            if (code == CellClaimed) {
                goals.push_back({st, n});
                continue;
            }
            if (code != CellOpen || n == forbidden) continue;
            const int ns = n * 4 + nd;
            if (dist_[ns] >= 0) continue;
            dist_[ns] = dist_[st] + 1;
            parent_[ns] = st;
            order.push_back(ns);
        }
    }
    Route best;
    int best_risk = 1 << 30;
    for (const auto& [st, end] : goals) {
        Route r;
        r.cells.push_back(end);
        for (int s = st; s >= 0; s = parent_[s]) r.cells.push_back(s / 4);
        std::reverse(r.cells.begin(), r.cells.end());
        // A path that loops over itself would cross its own track.
        std::vector<int> sorted = r.cells;
        std::sort(sorted.begin(), sorted.end());
        if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) continue;
        r.open_from = 0;
        const int risk = Risk(g, field, r, 0);
        if (risk < best_risk) {
            best_risk = risk;
            best = std::move(r);
            if (risk == 0) break;
        }
    }
    if (!best.cells.empty()) {
        route_ = std::move(best);
        pos_ = 0;
    }
}

// Where the route has the cell, looking from the train's place on it on (a route may pass a cell on
// claimed ground twice); -1 when the train has left it.
int AutoPlayer::Locate(int cell) const {
    const auto& cells = route_.cells;
    for (int i = std::max(pos_, 0); i < static_cast<int>(cells.size()); ++i)
        if (cells[i] == cell) return pos_ = i;
    return -1;
}

void AutoPlayer::Think(const ActorState& g, const PlayfieldState& field, const LevelLifeState& level) {
    const THero& h = g.Hero;
    const int d = NextCentre(h);
    const auto& cells = route_.cells;
    const int idx = Locate(d);
    if (h.LayingTrack) {
        if (d == next_cell_ && idx >= 0 && !g.Track.Burning) return;
        next_cell_ = d;
        Predict(g, field, forecast_);
        if (idx < 0 || g.Track.Burning || Risk(g, field, route_, idx) != 0) Escape(g, field);
        return;
    }
    if (idx < 0) {
        Plan(g, field, level);
        return;
    }
    const bool at_end = idx == static_cast<int>(cells.size()) - 1;
    if (d == next_cell_ && !at_end) return;
    next_cell_ = d;
    if (at_end) {
        // Standing still: think again every few frames.
        if (--wait_ <= 0) Plan(g, field, level);
        return;
    }
    Predict(g, field, forecast_);
    if (Risk(g, field, route_, idx) != 0) Plan(g, field, level);
}

void AutoPlayer::Steer(const ActorState& g, ActionSet& actions) const {
    const int d = NextCentre(g.Hero);
    const auto& cells = route_.cells;
    const int idx = Locate(d);
    if (idx < 0 || idx + 1 >= static_cast<int>(cells.size())) return;
    const int dir = DirectionBetween(cells[idx], cells[idx + 1]);
    if (dir >= 0) actions.set(static_cast<size_t>(kDirAction[dir]));
}

// A shot from the train now would meet a monster on its way.
bool AutoPlayer::WorthAShot(const ActorState& g, const GameLifeState& game) const {
    const THero& h = g.Hero;
    if (game.Ammo <= 0 || h.FireCooldown > 0 || h.Dying()) return false;
    const int dir = h.Direction;
    const double bx = h.X + h.Width / 2.0, by = h.Y + h.Height / 2.0;
    for (const TMonster& m : g.Monsters) {
        if (!m.Active || m.Dying) continue;
        const bool still = m.FreezeTimer > 0;
        for (int t = 0; t < 120; t += 2) {
            const double x = bx + 4.0 * kDx[dir] * t, y = by + 4.0 * kDy[dir] * t;
            if (x < 0 || y < 0 || x >= kFieldWidth || y >= kFieldHeight) break;
            const double mx = m.X + m.Width / 2.0 + (still ? 0 : m.SpeedX * t);
            const double my = m.Y + m.Height / 2.0 + (still ? 0 : m.SpeedY * t);
            if (std::fabs(x - mx) < m.Width * 0.3 && std::fabs(y - my) < m.Height * 0.3) return true;
        }
    }
    return false;
}

void AutoPlayer::Decide(const ActorState& g, const PlayfieldState& field, const GameLifeState& game,
                        const LevelLifeState& level, const PlayState& play, const RulesState& rules,
                        ActionSet& actions) {
    actions.reset();
    // Panels and pauses: the keys that move on, pressed afresh each time.
    const bool waiting_key = (rules.TutorialPending && play.KeyDelay <= 0) || game.PasswordShown ||
                             (level.LevelComplete && level.PhaseTimer <= 0);
    if (waiting_key) {
        tapped_ = !tapped_;
        if (tapped_) actions.set(static_cast<size_t>(Action::Fire));
        Reset();
        return;
    }
    if (level.LevelComplete || level.LevelIntro || rules.TutorialPending || game.GameOver || game.Paused ||
        game.QuitAsked) {
        Reset();
        return;
    }
    if (g.Hero.Dying()) {
        Reset();
        return;
    }
    Think(g, field, level);
    Steer(g, actions);
    if (WorthAShot(g, game)) actions.set(static_cast<size_t>(Action::Fire));
}

}  // namespace quillane::autoplay
