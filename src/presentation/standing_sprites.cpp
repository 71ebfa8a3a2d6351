// Standing sprites: the record of last frame's keyed draws, matched against this frame's.
#include "presentation/standing_sprites.h"

namespace quillane {

using platform::Rect;
using platform::Surface;

namespace {

Rect AreaOf(const Surface& back, const KeyedDraw& d) {
    int32_t x = d.x, y = d.y;
    Rect frame = d.frame;
    if (!platform::ClipCopy(x, y, frame, d.source->Width(), d.source->Height(), back.Width(), back.Height()))
        return {};
    return {x, y, x + frame.Width(), y + frame.Height()};
}

void Copy(Surface& back, const KeyedDraw& d) {
    back.BltFast(d.x, d.y, *d.source, d.frame, true);
}

}  // namespace

void StandingSprites::BeforeLay(Surface& back, const std::vector<KeyedDraw>& draws) {
    last_.swap(entries_);
    entries_.clear();
    for (Entry& e : last_) e.drawn = false;  // here: taken by one of this frame's draws
    // Matched in order only: two that stand keep their order, as what stands of them shows it.
    size_t next = 0;
    for (const KeyedDraw& d : draws) {
        Entry e{d, AreaOf(back, d)};
        for (size_t k = next; k < last_.size(); ++k) {
            Entry& old = last_[k];
            if (!(old.draw == d)) continue;
            old.drawn = true;
            e.again = true;
            e.standing = old.standing;
            next = k + 1;
            break;
        }
        entries_.push_back(e);
    }
    for (const Entry& old : last_)
        if (old.standing && !old.drawn) back.LayAgain(old.area);
    in_frame_ = false;
}

void StandingSprites::NoteLaid(const Surface& back) {
    for (Entry& e : entries_)
        if (e.again && !e.laid) e.laid = back.LastLaid().Touches(e.area);
}

void StandingSprites::AfterLay(Surface& back) {
    // In drawing order, so that one drawn again over another that stands draws that one again too.
    for (Entry& e : entries_) {
        if (!e.again) continue;
        if (!e.standing || e.laid || back.Changes(Surface::kDrawn).Touches(e.area)) Copy(back, e.draw);
        e.standing = true;
    }
    back.ClearChanges(Surface::kDrawn);
    in_frame_ = true;
}

void StandingSprites::Draw(Surface& back, const KeyedDraw& d) {
    if (in_frame_) {
        for (Entry& e : entries_) {
            if (e.drawn || !e.standing || !(e.draw == d)) continue;
            e.drawn = true;
            // Something of this frame under it, or over where it stood, was drawn after AfterLay.
            if (!back.Changes(Surface::kDrawn).Touches(e.area)) return;
            e.standing = false;
            break;
        }
    }
    Copy(back, d);
}

void StandingSprites::EndFrame(Surface& back) {
    // A standing sprite whose turn never came is not part of this frame's picture: laid under next.
    for (Entry& e : entries_) {
        if (e.standing && !e.drawn) {
            back.LayAgain(e.area);
            e.standing = false;
        }
        e.drawn = false;
    }
    in_frame_ = false;
}

}  // namespace quillane
