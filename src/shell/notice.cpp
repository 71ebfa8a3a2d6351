// The program's notices: drawn over the composed frame for the screen, never into the game.
#include "shell/notice.h"

#include <algorithm>
#include <vector>

#include "presentation/display.h"
#include "presentation/font.h"
#include "shell/game.h"

namespace quillane {

namespace {

constexpr int32_t kFont = 2;  // the game panel's small font
constexpr int32_t kPadding = 6;
constexpr int32_t kTop = 8;

}  // namespace

void ShowNotice(Game& g, std::string text) {
    g.NoticeText = std::move(text);
    g.NoticeFrames = kNoticeFrames;
}

platform::HResult PresentWithNotice(Game& g) {
    if (g.NoticeFrames <= 0 || !g.FDDSBack) return PresentFrame(g);
    g.NoticeFrames -= 1;
    platform::Surface& back = *g.FDDSBack;
    const int32_t w = std::min(back.Width(), TextWidth(g, g.NoticeText, kFont) + 2 * kPadding);
    const int32_t h = std::min(back.Height() - kTop, FontGlyphHeight(g, kFont) + 2 * kPadding);
    const int32_t x = (back.Width() - w) / 2;
    // What the notice covers, to be put back after the frame is shown.
    std::vector<uint16_t> under(static_cast<size_t>(w) * h);
    for (int32_t row = 0; row < h; ++row)
        std::copy_n(back.Pixels() + static_cast<size_t>(kTop + row) * back.Width() + x, w,
                    under.begin() + static_cast<ptrdiff_t>(row) * w);
    const platform::Rect frame{x, kTop, x + w, kTop + h};
    const platform::Rect inside{x + 1, kTop + 1, x + w - 1, kTop + h - 1};
    back.Fill(&frame, platform::Pack565(200, 200, 220));
    back.Fill(&inside, platform::Pack565(16, 20, 40));
    WriteText(g, x + kPadding, kTop + kPadding, g.NoticeText, kFont, 255);
    const platform::HResult result = PresentFrame(g);
    for (int32_t row = 0; row < h; ++row)
        std::copy_n(under.begin() + static_cast<ptrdiff_t>(row) * w, w,
                    back.Pixels() + static_cast<size_t>(kTop + row) * back.Width() + x);
    return result;
}

}  // namespace quillane
