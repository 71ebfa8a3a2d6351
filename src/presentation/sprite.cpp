// Sprite base: image tables, animation, frame rectangles, collision boxes and the two draws.
#include "presentation/sprite.h"

#include "core/random.h"
#include "presentation/blend.h"
#include "presentation/presentation_state.h"

namespace quillane {

namespace {

// Sprites get their image data, animation, frame rectangles, collision boxes and drawing here.
// SetImage copies size, frame count and delay from a strip or a sheet, as UsesStrips says; Animate
// and GetBounds work from those copies, so a table change reaches them only at the next SetImage.
// Image numbers start at 1, and one outside its table yields null.
const SpriteBitmap* BitmapEntry(const DisplaySurfaces& g, int32_t id) {
    if (id < 1 || id > static_cast<int32_t>(g.SpriteBitmaps.size())) return nullptr;
    return &g.SpriteBitmaps[id - 1];
}

const CharacterStrip* StripEntry(const DisplaySurfaces& g, int32_t id) {
    if (id < 1 || id > static_cast<int32_t>(g.CharacterStrips.size())) return nullptr;
    return &g.CharacterStrips[id - 1];
}

}  // namespace

void TBaseSprite::SetImage(const PresentationState& g, int32_t id) {
    ImageIndex = id;
    Frame = 0;
    // Cleared first, so that an unknown number leaves an empty sprite and not the measures of the
    // previous image.
    Width = Height = FrameCount = FrameDelay = 0;
    if (UsesStrips) {
        if (const CharacterStrip* s = StripEntry(g, id)) {
            Width = s->FrameWidth;
            Height = s->FrameHeight;
            FrameCount = s->Frames;
            FrameDelay = s->Delay;
        }
    } else if (const SpriteBitmap* b = BitmapEntry(g, id)) {
        Width = b->FrameWidth;
        Height = b->FrameHeight;
        FrameCount = b->Columns;
        FrameDelay = b->Delay;
    }
    // With the counter at 0 the first Animate already moves on to frame 1.
    DelayCounter = 0;
}

void TBaseSprite::Animate() {
    DelayCounter -= 1;
    if (DelayCounter <= 0) {
        DelayCounter = FrameDelay;
        // A picture that was never loaded has no frames; it stays on frame 0.
        Frame = FrameCount > 0 ? (Frame + 1) % FrameCount : 0;
    }
}

// The strip may be another than ImageIndex: origin, frame step and height come from it, the frame
// number from the sprite.
platform::Rect TBaseSprite::StripFrameRect(const DisplaySurfaces& g, int32_t strip) const {
    const CharacterStrip* s = StripEntry(g, strip);
    if (!s) return {};
    // The width is the sprite's own, from its last SetImage.
    const int32_t left = s->X + s->FrameWidth * Frame;
    return {left, s->Y, left + Width, s->Y + s->FrameHeight};
}

platform::Rect TBaseSprite::GetFrameRect(const PresentationState& g) const {
    if (UsesStrips) return StripFrameRect(g, ImageIndex);
    // Frames run along a row: frame 2 of row 1 at 32 x 32 is (64, 32) to (96, 64).
    return {Frame * Width, Row * Height, Frame * Width + Width, Row * Height + Height};
}

platform::Rect TBaseSprite::GetBounds(int32_t percent) const {
    // The percentage comes off each side: width 40 at 25 percent loses 10 left and right, leaving
    // 20. At 50 percent nothing is left.
    const int32_t ix = Nearest(static_cast<double>(Width) / 100.0 * percent);
    const int32_t iy = Nearest(static_cast<double>(Height) / 100.0 * percent);
    return {X + ix, Y + iy, X + Width - ix, Y + Height - iy};
}

void TBaseSprite::DrawPlain(PresentationState& g) {
    const SpriteBitmap* b = BitmapEntry(g, ImageIndex);
    if (!b || !b->surface || !g.FDDSBack) return;
    g.FDDSBack->BltFast(X + kFieldOriginX, Y + kFieldOriginY, *b->surface, GetFrameRect(g), true);
}

void TBaseSprite::DrawBlended(PresentationState& g, int32_t alpha, RandomGenerator* dropout) {
    const SpriteBitmap* b = BitmapEntry(g, ImageIndex);
    if (!b || !b->surface || !g.FDDSBack) return;
    // Row is ignored here, unlike in DrawPlain: the blended frame is cut from the sheet's first
    // row.
    const platform::Rect frame{Frame * Width, 0, Frame * Width + Width, Height};
    BlendFrame(g, *b->surface, frame, *g.FDDSBack, X + kFieldOriginX, Y + kFieldOriginY, alpha, dropout);
}

}  // namespace quillane
