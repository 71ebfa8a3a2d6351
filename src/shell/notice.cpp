// The program's notices: drawn over the composed frame for the screen, never into the game.
#include "shell/notice.h"

#include <algorithm>
#include <vector>

#include "core/shell_state.h"
#include "manifest/screen.h"
#include "presentation/display.h"
#include "presentation/font.h"
#include "presentation/presentation_state.h"

namespace quillane {

namespace {

constexpr int32_t kFont = 2;  // the game panel's small font

}  // namespace

void ShowNotice(ShellState& g, std::string text) {
    g.NoticeText = std::move(text);
    g.NoticeFrames = kNoticeFrames;
}

platform::Rect NoticeArea(const PresentationState& g) {
    using namespace manifest;
    // The well's own border shows around the notice's.
    const int32_t top = kMessageY - kWellMargin;
    return {kMessageWellLeft, top, kMessageWellRight, top + FontGlyphHeight(g, kFont) + kWellMargin};
}

platform::HResult PresentWithNotice(ShellState& s, PresentationState& g, int32_t picture_number) {
    if (s.NoticeFrames <= 0 || !g.FDDSBack) return PresentFrame(g, picture_number);
    s.NoticeFrames -= 1;
    platform::Surface& back = *g.FDDSBack;
    platform::Rect area = NoticeArea(g);
    // A text longer than the well runs on over the bar rather than leave pixels behind.
    area.right = std::min(std::max(area.right, manifest::kMessageX + TextWidth(g, s.NoticeText, kFont) + 8),
                          back.Width());
    area.bottom = std::min(area.bottom, back.Height());
    const int32_t w = area.Width(), h = area.Height();
    // What the notice covers, to be put back after the frame is shown.
    std::vector<uint16_t> under(static_cast<size_t>(w) * h);
    for (int32_t row = 0; row < h; ++row)
        std::copy_n(back.Pixels() + static_cast<size_t>(area.top + row) * back.Width() + area.left, w,
                    under.begin() + static_cast<ptrdiff_t>(row) * w);
    const platform::Rect inside{area.left + 1, area.top + 1, area.right - 1, area.bottom - 1};
    back.Fill(&area, platform::Pack565(200, 200, 220));
    back.Fill(&inside, platform::Pack565(16, 20, 40));
    WriteText(g, manifest::kMessageX, manifest::kMessageY, s.NoticeText, kFont, 255);
    const platform::HResult result = PresentFrame(g, picture_number);
    for (int32_t row = 0; row < h; ++row)
        std::copy_n(under.begin() + static_cast<ptrdiff_t>(row) * w, w,
                    back.Pixels() + static_cast<size_t>(area.top + row) * back.Width() + area.left);
    return result;
}

}  // namespace quillane
