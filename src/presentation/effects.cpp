// The effects: one-shot animations at field points, their owning list and the reveal queue.
#include "presentation/effects.h"

#include <cmath>

#include "core/lifetimes.h"
#include "platform/portable_math.h"
#include "presentation/blend.h"
#include "presentation/presentation_state.h"

namespace quillane {

namespace {

// Effects live in g.Effects, a singly linked list that AddEffect extends at the head.
// UpdateEffects first turns due entries of the reveal queue into effects, then advances the whole
// list and unlinks what has finished; DrawEffects paints the rest onto the back surface. The
// queue's entries sit in the presentation state but its count and clock in the level state, so the
// two must be kept in step.
constexpr int32_t kGlowAlpha = 200;

}  // namespace

TEffect::TEffect(const PresentationState& g, EffectKind kind, int32_t x, int32_t y, float angle) {
    // SetImage reads this flag to choose between the strip and the sheet table, so it is set
    // before that call.
    UsesStrips = false;
    Finished = false;
    X = x;
    Y = y;
    PosX = static_cast<float>(x);
    PosY = static_cast<float>(y);
    Kind = kind;
    if (kind == kEffectSmoke) {
        SpeedX = static_cast<float>(platform::PortableCos(static_cast<double>(angle)) * 0.3);
        SpeedY = static_cast<float>(platform::PortableSin(static_cast<double>(angle)) * 0.3);
    }
    SetImage(g, manifest::SpriteNumber(manifest::EffectSheet(kind)));
}

void TEffect::Update(const TrainBox& train) {
    if (Kind == kEffectSmoke) {
        // The position is kept as a float because a step is at most 0.3 pixel: from 10, rounding X
        // itself would give 10 for ever, while PosX goes 10.3, 10.6 and X becomes 11.
        PosX = PosX + SpeedX;
        X = static_cast<int32_t>(std::nearbyint(PosX));
        PosY = PosY + SpeedY;
        Y = static_cast<int32_t>(std::nearbyint(PosY));
    } else if (Kind == kEffectHeroBright) {
        X = train.X + (Width - train.Width) / 2 - 9;
        Y = train.Y + (Height - train.Height) / 2 - 9;
    }
    Animate();
    // This pair of values holds only in the update where Animate has just wrapped to frame 0 and
    // reloaded the delay. With 4 frames and a delay of 3 the frame changes on updates 1, 4, 7 and
    // 10, and the tenth finishes. A sheet without frames finishes on the first update.
    if (Frame == 0 && DelayCounter == FrameDelay) Finished = true;
}

void TEffect::Draw(PresentationState& g) {
    if (ImageIndex < 1 || ImageIndex > static_cast<int32_t>(g.SpriteBitmaps.size()) || !g.FDDSBack) return;
    Surface* picture = g.SpriteBitmaps[ImageIndex - 1].surface.get();
    if (!picture) return;
    if (Kind == kEffectHeroBright) {
        // Blended frames always come from the bitmap's first row.
        const platform::Rect frame{Frame * Width, 0, Frame * Width + Width, Height};
        BlendFrame(g, *picture, frame, *g.FDDSBack, X + kFieldOriginX, Y + kFieldOriginY, kGlowAlpha,
                   nullptr);
    } else {
        g.FDDSBack->BltFast(X + kFieldOriginX, Y + kFieldOriginY, *picture, GetFrameRect(g), true);
    }
}

TEffect& AddEffect(PresentationState& g, EffectKind kind, int32_t x, int32_t y, float angle) {
    // The reference stays valid while other effects are added or removed, until this one is
    // erased.
    return g.Effects.emplace_front(g, kind, x, y, angle);
}

void UpdateEffects(PresentationState& g, LevelLifeState& level, const TrainBox& train) {
    if (level.RevealCount > 0) level.RevealClock = level.RevealClock + 1;
    bool pending = false;
    for (int32_t i = 0; i < level.RevealCount; ++i) {
        const RevealEntry& entry = g.RevealQueue[i];
        if (level.RevealClock < entry.Due)
            pending = true;
        else if (level.RevealClock == entry.Due)
            AddEffect(g, kEffectReveal, entry.X, entry.Y, 0);
    }
    // The clock keeps its value here, so ClearRevealQueue has to run before a new batch if its due
    // times are to count from zero.
    if (!pending) level.RevealCount = 0;

    // A forward_list can only erase the node after a given one, so `before` trails `it` and stays
    // put on a removal.
    auto before = g.Effects.before_begin();
    for (auto it = g.Effects.begin(); it != g.Effects.end();) {
        it->Update(train);
        if (it->Finished) {
            it = g.Effects.erase_after(before);
        } else {
            before = it;
            ++it;
        }
    }
}

void DrawEffects(PresentationState& g) {
    for (TEffect& effect : g.Effects) effect.Draw(g);
}

void ClearEffects(PresentationState& g) {
    g.Effects.clear();
}

void ClearRevealQueue(LevelLifeState& level) {
    level.RevealCount = 0;
    level.RevealClock = 0;
}

void QueueReveal(PresentationState& g, LevelLifeState& level, int32_t x, int32_t y, int32_t due) {
    // A full queue drops the entry silently; only that sparkle is lost.
    if (level.RevealCount >= kRevealQueueSize) return;
    g.RevealQueue[level.RevealCount] = {x, y, due};
    level.RevealCount = level.RevealCount + 1;
}

}  // namespace quillane
