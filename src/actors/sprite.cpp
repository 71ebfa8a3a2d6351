// Sprite base: image tables, animation, frame rectangles, collision boxes and the two draws.
#include "actors/sprite.h"

#include "shell/game.h"

namespace quillane {

namespace {

// Gives sprites their picture data, their animation and two ways of drawing to the back surface.
// Ids count from 1 in both tables, and an id out of range gives null, which leads to an empty size
// or no drawing. SetImage copies size, frame count and delay into the sprite; animation, collision
// boxes and drawing then work from those copies, so it has to run first.
const SpriteBitmap* BitmapEntry(const Game& g, int32_t id) {
    if (id < 1 || id > static_cast<int32_t>(g.SpriteBitmaps.size())) return nullptr;
    return &g.SpriteBitmaps[id - 1];
}

const CharacterStrip* StripEntry(const Game& g, int32_t id) {
    if (id < 1 || id > static_cast<int32_t>(g.CharacterStrips.size())) return nullptr;
    return &g.CharacterStrips[id - 1];
}

}  // namespace

void TBaseSprite::SetImage(const Game& g, int32_t id) {
    ImageIndex = id;
    Frame = 0;
    // Cleared first, so an unknown id leaves a sprite of no size instead of the previous picture's
    // measurements.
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
    // Zero makes the very next Animate step to frame 1; after that each frame lasts FrameDelay
    // calls.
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

// Takes any strip but uses this sprite's Frame, so one sprite can show several strips in step.
platform::Rect TBaseSprite::StripFrameRect(const Game& g, int32_t strip) const {
    const CharacterStrip* s = StripEntry(g, strip);
    if (!s) return {};
    // The width is the sprite's own, from its last SetImage.
    const int32_t left = s->X + s->FrameWidth * Frame;
    return {left, s->Y, left + Width, s->Y + s->FrameHeight};
}

platform::Rect TBaseSprite::GetFrameRect(const Game& g) const {
    if (UsesStrips) return StripFrameRect(g, ImageIndex);
    // Frames run across and rows down: frame 2, row 1 of a 32 by 32 picture gives 64, 32, 96, 64.
    return {Frame * Width, Row * Height, Frame * Width + Width, Row * Height + Height};
}

// The percentage is cut from each side: a width of 40 at 25 loses 10 left and right, leaving 20.
// At 50 nothing is left.
platform::Rect TBaseSprite::GetBounds(int32_t percent) const {
    const int32_t ix = Nearest(static_cast<double>(Width) / 100.0 * percent);
    const int32_t iy = Nearest(static_cast<double>(Height) / 100.0 * percent);
    return {X + ix, Y + iy, X + Width - ix, Y + Height - iy};
}

void TBaseSprite::DrawPlain(Game& g) {
    const SpriteBitmap* b = BitmapEntry(g, ImageIndex);
    if (!b || !b->surface || !g.FDDSBack) return;
    g.FDDSBack->BltFast(X + kFieldOriginX, Y + kFieldOriginY, *b->surface, GetFrameRect(g), true);
}

void TBaseSprite::DrawBlended(Game& g, int32_t alpha, bool dropout) {
    const SpriteBitmap* b = BitmapEntry(g, ImageIndex);
    if (!b || !b->surface || !g.FDDSBack) return;
    platform::LockedPixels src, dst;
    if (b->surface->Lock(src) < 0) return;
    // The source is already locked at this point, so a failure here must release it before
    // leaving.
    if (g.FDDSBack->Lock(dst) < 0) {
        b->surface->Unlock();
        return;
    }
    const platform::BlendFormat format{g.PixelRedShift, g.PixelGreenMax};
    const int32_t src_left = Frame * Width;
    const int32_t dst_left = X + kFieldOriginX;
    const int32_t dst_top = Y + kFieldOriginY;
    // Column by column, as the dropout's random draws must come in this order. Pixels beyond either
    // surface are skipped but still take their draw.
    for (int32_t c = 0; c < Width; ++c) {
        for (int32_t r = 0; r < Height; ++r) {
            // Drawn ahead of the bounds and key tests, so a 32 by 32 sprite takes 1024 draws
            // wherever it stands. Without dropout no draw is taken.
            if (dropout && g.Random(3) == 0) continue;
            const int32_t sx = src_left + c;
            if (sx < 0 || sx >= src.width || r >= src.height) continue;
            const uint16_t s = src.At(sx, r);
            // Key pixels are transparent and leave the background as it was.
            if (s == kBlendKey) continue;
            const int32_t dx = dst_left + c;
            const int32_t dy = dst_top + r;
            if (dx < 0 || dx >= dst.width || dy < 0 || dy >= dst.height) continue;
            dst.At(dx, dy) = platform::BlendPixel(s, dst.At(dx, dy), alpha, format);
        }
    }
    g.FDDSBack->Unlock();
    b->surface->Unlock();
}

}  // namespace quillane
