// The monsters' behaviours: the diagonal bounce with its edge probes, the eater, the gunner, the ghost
// drifting home on the train and the runner along the grid lines.
#include <cmath>

#include "actors/actor_state.h"
#include "actors/actors.h"
#include "actors/monster.h"
#include "audio/sound.h"
#include "core/random.h"
#include "platform/portable_math.h"
#include "playfield/capture.h"
#include "presentation/effects.h"

namespace quillane {

namespace {

// Chooses each monster's velocity for the coming step and applies what it does to the field, the
// track and the train. Move dispatches on the kind's motion; the bouncing kinds probe the cells
// ahead, first sideways and then up or down, while the others aim at the train or turn at grid
// points. Nothing here changes X or Y: the caller adds the velocity afterwards, so the tests look
// one step ahead. ReboundAge links the rebounds: each one reads it for the sound's volume and then
// sets it to 0.
int32_t ReboundVolume(int32_t rebound_age) {
    return rebound_age < 60 ? 33 : -1;
}

// The cells a bouncing monster's leading edge is about to enter: strictly between the two corner
// cells, so a monster meeting a corner of other ground slides along it by up to a cell.
struct Probe {
    bool horizontal = true;
    int32_t line = 0;   // the column (horizontal) or row (vertical) ahead
    int32_t first = 0;  // the corner cells along that line
    int32_t last = 0;
    int32_t CellX(int32_t i) const { return horizontal ? line : i; }
    int32_t CellY(int32_t i) const { return horizontal ? i : line; }
};

// The edge is taken where the next step puts it, with Width added only when moving right. With Y +
// SpeedY at 17 and a height of 24, the corner rows are 17 / 8 + 1 = 3 and 41 / 8 + 1 = 6, so the
// bounce tests rows 4 and 5.
Probe HorizontalProbe(const TMonster& m) {
    const double lead =
        m.SpeedX > 0 ? m.X + static_cast<double>(m.SpeedX) + m.Width : m.X + static_cast<double>(m.SpeedX);
    const CellPos top = CellOf(lead, m.Y + static_cast<double>(m.SpeedY));
    const CellPos bottom = CellOf(lead, m.Y + static_cast<double>(m.SpeedY) + m.Height);
    return {true, top.x, top.y, bottom.y};
}

Probe VerticalProbe(const TMonster& m) {
    const double lead =
        m.SpeedY > 0 ? m.Y + m.Height + static_cast<double>(m.SpeedY) : m.Y + static_cast<double>(m.SpeedY);
    const CellPos left = CellOf(m.X + static_cast<double>(m.SpeedX), lead);
    const CellPos right = CellOf(m.X + static_cast<double>(m.SpeedX) + m.Width, lead);
    return {false, left.y, left.x, right.x};
}

}  // namespace

void TMonster::Move(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
                    RandomGenerator& rng) {
    if (!Traits) return;
    switch (Traits->motion) {
        case manifest::kMotionBounceOnOpen:
            Bounce(actors.Track, field, g, audio, CellOpen);
            break;
        case manifest::kMotionBounceOnClaimed:
            Bounce(actors.Track, field, g, audio, CellClaimed);
            break;
        case manifest::kMotionEat:
            EaterBounce(actors.Track, field, g, audio);
            break;
        case manifest::kMotionBounceAndFire:
            Bounce(actors.Track, field, g, audio, CellOpen);
            FireAtTrain(actors, g, audio, rng);
            break;
        case manifest::kMotionHome:
            Home(field, rng, actors.Hero);
            break;
        case manifest::kMotionRun:
            Run(actors.Track, field, g, audio, rng);
            break;
        default:
            break;
    }
}

void TMonster::Bounce(TTrack& track, const PlayfieldState& field, PresentationState& g, AudioState& audio,
                      int32_t ground) {
    // The cell under the sprite's middle decides. Only the exactly opposite ground kills: track or
    // a cell outside the field under the centre does not.
    const CellPos centre = CellOf(X + Width / 2, Y + Height / 2);
    const int32_t under = CellAt(field, centre.x, centre.y);
    // Cut off from its ground by a capture: the monster dies, and still finishes this bounce.
    if ((ground == CellOpen && under == CellClaimed) || (ground == CellClaimed && under == CellOpen))
        Kill(audio);

    auto probe = [&](const Probe& p) {
        for (int32_t i = p.first + 1; i <= p.last - 1; ++i) {
            const int32_t cx = p.CellX(i);
            const int32_t cy = p.CellY(i);
            const int32_t code = CellAt(field, cx, cy);
            if (code == CellTrack && Traits->Has(manifest::kIgnitesTrack)) {
                // When Ignite returns false the monster dies instead. Either way the track cell is
                // not its ground, so the rebound below still follows.
                if (!track.Ignite(audio, cx, cy)) Kill(audio);
            }
            if (code == ground) continue;
            // Rebounds in quick succession leave no spark: after one rebound, the next must come
            // at least six updates later. The side is read from the speed's sign, so this has to
            // run before the sign is flipped.
            if (ReboundAge > 5) {
                if (p.horizontal) {
                    AddEffect(g, kEffectSimple, X - 13 + (SpeedX > 0 ? Width : 0), Y + Height / 2 - 13, 0.0f);
                } else {
                    AddEffect(g, kEffectSimple, X + Width / 2 - 13, Y - 13 + (SpeedY > 0 ? Height : 0), 0.0f);
                }
            }
            if (p.horizontal) {
                SpeedX = -SpeedX;
            } else {
                SpeedY = -SpeedY;
            }
            PlaySound(audio, Traits->reboundSound, ReboundVolume(ReboundAge));
            ReboundAge = 0;
            // One rebound per axis is enough; a second blocked cell on the same edge would flip
            // the speed back into the obstacle.
            return;
        }
    };
    probe(HorizontalProbe(*this));
    // Built only after the first probe has run, so it uses the SpeedX that a sideways rebound has
    // just reversed.
    probe(VerticalProbe(*this));
}

// Bounces on open ground like the first kind, but has no test for being cut off, and a false
// result from Ignite does not kill it.
void TMonster::EaterBounce(TTrack& track, PlayfieldState& field, PresentationState& g, AudioState& audio) {
    auto probe = [&](const Probe& p) {
        for (int32_t i = p.first + 1; i <= p.last - 1; ++i) {
            const int32_t cx = p.CellX(i);
            const int32_t cy = p.CellY(i);
            const int32_t code = CellAt(field, cx, cy);
            if (code == CellTrack) track.Ignite(audio, cx, cy);
            if (code == CellOpen) continue;
            // The two lines of cells at the leading edge go back to open ground, never the field's
            // two outer rings, column 84 or row 62.
            const bool forward = p.horizontal ? SpeedX > 0 : SpeedY > 0;
            // The second line lies on the monster's side of the one ahead: with column 40 ahead,
            // moving right reverts 40 and 39, moving left 40 and 41.
            const int32_t behind = forward ? p.line - 1 : p.line + 1;
            for (const int32_t line : {p.line, behind}) {
                // Unlike the probe, this includes both corner cells, so the bite is as wide as the
                // whole edge.
                for (int32_t j = p.first; j <= p.last; ++j) {
                    const int32_t x = p.horizontal ? line : j;
                    const int32_t y = p.horizontal ? j : line;
                    if (x >= 3 && x <= 83 && y >= 3 && y <= 61) RevertCell(field, g, x, y);
                }
            }
            if (p.horizontal) {
                SpeedX = -SpeedX;
            } else {
                SpeedY = -SpeedY;
            }
            PlaySound(audio, Traits->reboundSound, ReboundVolume(ReboundAge));
            ReboundAge = 0;
            return;
        }
    };
    probe(HorizontalProbe(*this));
    probe(VerticalProbe(*this));
}

void TMonster::FireAtTrain(ActorState& actors, const PresentationState& g, AudioState& audio,
                           RandomGenerator& rng) {
    // The random draw comes first, so one is used on each call even while the cooldown still runs.
    if (rng.Next(150) == 0 && FireCooldown <= 0) {
        FireCooldown = 250;
        // With no free bullet the shot is dropped, yet the cooldown of 250 has already been spent.
        if (TBullet* bullet = FirstFree(actors.Bullets)) bullet->Launch(g, audio, actors.Hero, 0, X, Y);
    }
    if (FireCooldown > 0) FireCooldown -= 1;
}

// Keeps its course until the leading corner is outside the field or a 1 in 60 draw succeeds, then
// aims afresh at the train. Outside the field no number is drawn, because the first test already
// decides.
void TMonster::Home(const PlayfieldState& field, RandomGenerator& rng, const THero& hero) {
    const int32_t corner_x = SpeedX < 0 ? X : X + Width;
    const int32_t corner_y = SpeedY < 0 ? Y : Y + Height;
    const CellPos corner = CellOf(corner_x, corner_y);
    if (CellAt(field, corner.x, corner.y) != CellOutside && rng.Next(60) != 0) return;
    // This also keeps dx from being 0 in the division below.
    if (hero.X == X) {
        // Straight above or below the train it stands until its next aim.
        SpeedX = 0;
        SpeedY = 0;
        return;
    }
    const double dx = hero.X - X;
    const double dy = hero.Y - Y;
    // The arctangent covers only the right half circle, so a train to the left is mirrored. With
    // dx = -30 and dy = 40 the angle is 180 - 53.1 = 126.9 degrees, whose cosine of -0.6 and sine
    // of 0.8 lead left and down.
    const double a = dx > 0 ? platform::PortableAtan(dy / dx) : kPi - platform::PortableAtan(dy / -dx);
    SetAngle(static_cast<float>(a));
}

bool TMonster::Blocked(float vx, float vy) const {
    double px = X + static_cast<double>(vx);
    double py = Y + static_cast<double>(vy);
    if (vx > 0) {
        // Only whole cells of the width count. A runner 16 pixels wide stepping right by 2 from X
        // 640 reaches 658, column 83, and may go; from 648 it reaches 666, column 84, and is
        // blocked.
        px += (Width / 8) * 8;
    } else if (vy > 0) {
        py += (Height / 8) * 8;
    }
    const CellPos lead = CellOf(px, py);
    return !(lead.x >= 3 && lead.x <= 83 && lead.y >= 3 && lead.y <= 61);
}

void TMonster::ChooseTurn(RandomGenerator& rng) {
    const bool horizontal = SpeedX != 0;
    const float s = Speed;
    const float ax = horizontal ? 0.0f : s, ay = horizontal ? s : 0.0f;  // down or right
    // Both perpendicular ways shut (a runner placed at the edge of its zone): no turn is drawn, and a
    // runner that cannot go on either reverses, or waits when even that is shut.
    if (Blocked(ax, ay) && Blocked(-ax, -ay)) {
        if (Blocked(SpeedX, SpeedY)) {
            if (!Blocked(-SpeedX, -SpeedY)) {
                SpeedX = -SpeedX;
                SpeedY = -SpeedY;
                // Flipping the lowest bit swaps left with right (0 and 1) and up with down (2 and
                // 3).
                Direction = static_cast<uint8_t>(Direction ^ 1);
            } else {
                SpeedX = 0;
                SpeedY = 0;
            }
        }
        TurnWanted = false;
        return;
    }
    float vx = 0, vy = 0;
    // Draws again until the chosen side is free. The check above guarantees that at least one is;
    // without it this loop could run forever.
    do {
        if (horizontal) {
            const bool down = rng.Next(2) == 0;
            vx = 0;
            vy = down ? s : -s;
            Direction = down ? 3 : 2;
        } else {
            const bool right = rng.Next(2) == 0;
            vx = right ? s : -s;
            vy = 0;
            Direction = right ? 1 : 0;
        }
    } while (Blocked(vx, vy));
    SpeedX = vx;
    SpeedY = vy;
    TurnCooldown = 200;
    TurnWanted = false;
}

void TMonster::Run(TTrack& track, PlayfieldState& field, PresentationState& g, AudioState& audio,
                   RandomGenerator& rng) {
    if (TurnCooldown > 0) TurnCooldown -= 1;
    // The wish is kept until the next grid point, since turns happen only there. A turn sets the
    // cooldown to 200, so the 200th call after it is the first that can wish again.
    if (!TurnWanted) TurnWanted = rng.Next(20) == 0 && TurnCooldown <= 0;
    // Turning, edge tests and eating happen only with both coordinates on multiples of 8; a step
    // that jumps over such a point passes it untested.
    if (X % 8 != 0 || Y % 8 != 0) return;
    // A blocked way forces the choice whatever the cooldown says. It must come before the area
    // below is worked out, which depends on the new direction.
    if (TurnWanted || Blocked(SpeedX, SpeedY)) ChooseTurn(rng);
    const CellPos a = CellOf(X, Y);
    // The far corner includes the step and the full size: 16 pixels wide at X 80, a runner heading
    // right by 2 covers columns 11 to 13, heading left by 2 only 11 and 12.
    const CellPos b =
        CellOf(X + static_cast<double>(SpeedX) + Width, Y + static_cast<double>(SpeedY) + Height);
    for (int32_t y = a.y; y <= b.y; ++y) {
        for (int32_t x = a.x; x <= b.x; ++x) {
            // One cell wider on each side than the limits in Blocked, because the far corner can
            // reach column 84 or row 62 when the runner stands at the end of its zone.
            if (x < 2 || x > 84 || y < 2 || y > 62) continue;
            const int32_t code = CellAt(field, x, y);
            if (code == CellOpen) continue;
            // The result is ignored, so unlike a bouncing monster the runner survives when Ignite
            // returns false.
            if (code == CellTrack) track.Ignite(audio, x, y);
            RevertCell(field, g, x, y);
        }
    }
}

}  // namespace quillane
