// Sprites left standing on the back surface. A colour-keyed copy drawn again at the same place, from
// the same frame of an unchanged sheet, over pixels nothing has touched since, leaves them as they are:
// the game screen leaves out such a draw, and the laying of the backdrop under it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace quillane {

// A colour-keyed copy of a sprite's frame to the back surface.
struct KeyedDraw {
    const platform::Surface* source = nullptr;
    uint64_t version = 0;  // the source's when the draw was made, so a rewritten sheet draws anew
    platform::Rect frame;  // in the source
    int32_t x = 0, y = 0;  // on the back surface
    bool operator==(const KeyedDraw&) const = default;
};

// The keyed sprite draws of the last frame and whether each still stands. A frame goes:
//   BeforeLay (the frame's keyed draws, in drawing order), the backdrop laid (NoteLaid after each
//   lay), AfterLay, then the draws in their order, each keyed one through Draw, and EndFrame.
// Drawn this way, the back surface holds what drawing everything over a freshly laid backdrop makes.
class StandingSprites {
  public:
    // Before the backdrop is laid: the backdrop goes back under each standing sprite that this frame
    // does not draw the same way.
    void BeforeLay(platform::Surface& back, const std::vector<KeyedDraw>& draws);
    // After each lay of the backdrop: notes which of the frame's draws it laid under.
    void NoteLaid(const platform::Surface& back);
    // Right after the backdrop: each of the frame's draws that the last frame made too is drawn now
    // where the backdrop was laid under it or another of them was drawn over it; from here on they
    // count with the backdrop, as standing.
    void AfterLay(platform::Surface& back);
    // A keyed draw in its turn: left out when it stands and nothing was drawn over its place since
    // AfterLay; otherwise drawn, and no longer standing. Outside a frame, always drawn.
    void Draw(platform::Surface& back, const KeyedDraw& d);
    // After the frame's last draw, or in place of the draws when the frame drew none.
    void EndFrame(platform::Surface& back);

  private:
    struct Entry {
        KeyedDraw draw;
        platform::Rect area;    // where the copy writes, cut as BltFast cuts it
        bool again = false;     // the last frame drew it too
        bool laid = false;      // the backdrop was laid under it in this frame
        bool standing = false;  // its pixels are in place and its area is not to be laid again for it
        bool drawn = false;     // its turn came in this frame's draws
    };
    std::vector<Entry> entries_, last_;
    bool in_frame_ = false;
};

}  // namespace quillane
