// What the surfaces promise the drawing and the display: a backdrop laid only where it is needed
// leaves exactly the pixels a full redraw would, the log of what changed covers every changed pixel,
// keyed copies skip exactly the key, and every write is in both logs.
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr uint16_t kKey = 0xF81F;

// A surface of noise with keyed holes: about one pixel in `holes` is the key, in runs.
Surface Noise(int32_t w, int32_t h, uint32_t seed, int holes) {
    Surface s(w, h);
    s.SetColorKey(kKey);
    std::mt19937 rng(seed);
    for (int32_t y = 0; y < h; ++y) {
        bool key = false;
        for (int32_t x = 0; x < w; ++x) {
            if (rng() % 7 == 0) key = rng() % static_cast<uint32_t>(holes) == 0;
            s.SetPixel(x, y, key ? kKey : static_cast<uint16_t>(rng() % kKey));
        }
    }
    return s;
}

std::vector<uint16_t> PixelsOf(const Surface& s) {
    return {s.Pixels(), s.Pixels() + static_cast<size_t>(s.Width()) * s.Height()};
}

// Every pixel that differs from `before` lies in one of the log's spans of its row.
void ExpectLogCovers(const Surface& s, const std::vector<uint16_t>& before, Surface::Log log) {
    const RowSpans& spans = s.Changes(log);
    for (int32_t y = 0; y < s.Height(); ++y) {
        std::vector<bool> logged(static_cast<size_t>(s.Width()), false);
        if (y >= spans.Top() && y < spans.Bottom())
            spans.ForEachSpan(y, [&](int32_t from, int32_t to) {
                for (int32_t x = from; x < to; ++x) logged[static_cast<size_t>(x)] = true;
            });
        for (int32_t x = 0; x < s.Width(); ++x)
            if (s.Pixel(x, y) != before[static_cast<size_t>(y) * s.Width() + x]) {
                ASSERT_TRUE(logged[static_cast<size_t>(x)])
                    << "changed pixel " << x << "," << y << " not in the log";
            }
    }
}

// The layers drawn as plain fills and copies, the reference for a laid backdrop.
void FullRedraw(Surface& s, const std::vector<Layer>& layers) {
    for (const Layer& l : layers) {
        if (!l.source) {
            s.Fill(&l.area, l.color);
        } else {
            s.BltFast(l.area.left, l.area.top, *l.source,
                      {l.source_x, l.source_y, l.source_x + l.area.Width(), l.source_y + l.area.Height()},
                      l.keyed);
        }
    }
}

// The spans of a row: writes far apart stay apart, a gap of a block or less is covered, and a span is
// made of whole blocks, cut to the outermost writes. 640 columns: 16 to a block (a power of two).
TEST(SurfaceTest, RowSpansKeepFarWritesApart) {
    using Spans = std::vector<std::pair<int32_t, int32_t>>;
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> writes;
        Spans want;
    };
    const Case cases[] = {
        {{{5, 8}}, {{5, 8}}},
        {{{5, 8}, {600, 612}}, {{5, 16}, {592, 612}}},
        {{{3, 9}, {37, 41}}, {{3, 41}}},            // one block between: covered
        {{{3, 9}, {53, 57}}, {{3, 16}, {48, 57}}},  // two blocks between: apart
        {{{0, 640}}, {{0, 640}}},
        {{{100, 101}, {300, 301}, {635, 640}}, {{100, 112}, {288, 304}, {624, 640}}},
        {{{-20, 4}, {630, 700}}, {{0, 16}, {624, 640}}},  // clipped to the row
    };
    for (const Case& c : cases) {
        RowSpans spans(640, 3);
        for (const auto& [from, to] : c.writes) spans.Add({from, 1, to, 2});
        Spans got;
        spans.ForEachSpan(1, [&](int32_t from, int32_t to) { got.emplace_back(from, to); });
        EXPECT_EQ(got, c.want) << "first write at " << c.writes.front().first;
        spans.Clear();
        got.clear();
        spans.ForEachSpan(1, [&](int32_t from, int32_t to) { got.emplace_back(from, to); });
        EXPECT_TRUE(got.empty());
    }
}

TEST(SurfaceTest, KeyedCopiesSkipExactlyTheKey) {
    // Narrow and wide copies (the two ways a keyed row is copied), clipped on every side, and again
    // after the source changed under the same key and after the key itself changed.
    Surface src = Noise(300, 40, 1, 2);
    struct Copy {
        int32_t x, y;
        Rect from;
    };
    const Copy copies[] = {{5, 3, {0, 0, 20, 10}},
                           {10, 4, {17, 5, 290, 30}},
                           {-30, -5, {0, 0, 300, 40}},
                           {250, 30, {100, 0, 300, 40}},
                           {0, 0, {63, 2, 127, 3}}};
    for (int pass = 0; pass < 3; ++pass) {
        if (pass == 1) src.Fill(&copies[1].from, kKey);  // a hole the runs must learn of
        if (pass == 2) src.SetColorKey(src.Pixel(1, 1) == kKey ? 0 : src.Pixel(1, 1));
        for (const Copy& c : copies) {
            Surface dst = Noise(280, 50, 2, 1000);
            std::vector<uint16_t> want = PixelsOf(dst);
            for (int32_t r = c.from.top; r < c.from.bottom; ++r)
                for (int32_t col = c.from.left; col < c.from.right; ++col) {
                    const int32_t x = c.x + col - c.from.left, y = c.y + r - c.from.top;
                    const uint16_t v = src.Pixel(col, r);
                    if (x >= 0 && x < 280 && y >= 0 && y < 50 && v != src.ColorKey()) want[y * 280 + x] = v;
                }
            dst.BltFast(c.x, c.y, src, c.from, true);
            ASSERT_EQ(PixelsOf(dst), want) << "pass " << pass << " copy at " << c.x << "," << c.y;
        }
    }
}

// A keyed source written on a few rows at a time, by every kind of write, between wide copies (which
// go by its runs): each copy skips exactly the pixels that are the key at that moment.
TEST(SurfaceTest, KeyedCopiesFollowEveryWriteOnTheSource) {
    Surface src = Noise(200, 60, 3, 2);
    const Surface other = Noise(40, 20, 4, 3);
    std::mt19937 rng(8);
    auto any_rect = [&](int32_t w, int32_t h) {
        const int32_t x = static_cast<int32_t>(rng() % 230) - 15, y = static_cast<int32_t>(rng() % 70) - 5;
        return Rect{x, y, x + 1 + static_cast<int32_t>(rng() % static_cast<uint32_t>(w)),
                    y + 1 + static_cast<int32_t>(rng() % static_cast<uint32_t>(h))};
    };
    for (int step = 0; step < 200; ++step) {
        const Rect r = any_rect(60, 6);
        switch (step % 5) {
            case 0:
                src.Fill(&r, kKey);
                break;
            case 1:
                src.Fill(&r, static_cast<uint16_t>(rng() % kKey));
                break;
            case 2:
                src.BltFast(r.left, r.top, other, {0, 0, r.Width(), r.Height()}, step % 2 == 0);
                break;
            case 3:
                src.SetPixel(std::clamp(r.left, 0, 199), std::clamp(r.top, 0, 59), kKey);
                break;
            case 4:
                src.LayBackdrop({{r, nullptr, 0, 0, false, static_cast<uint16_t>(step % 3 ? kKey : 7)}});
                break;
        }
        Surface dst = Noise(200, 60, 5, 1000);
        std::vector<uint16_t> want = PixelsOf(dst);
        const std::vector<uint16_t> from = PixelsOf(src);
        for (size_t i = 0; i < want.size(); ++i)
            if (from[i] != kKey) want[i] = from[i];
        dst.BltFast(0, 0, src, {0, 0, 200, 60}, true);
        ASSERT_EQ(PixelsOf(dst), want) << "step " << step;
    }
}

// Frames of a game-like screen: black, a field copied over part of it and a keyed frame over all,
// then things drawn on top; the field and the frame change now and then, other drawing, other
// backdrops and another surface laying the same layers come between. The backdrop laid where needed
// must leave what the full fills and copies leave.
TEST(SurfaceTest, BackdropLeavesWhatAFullRedrawLeaves) {
    constexpr int32_t kW = 160, kH = 120;
    Surface field = Noise(100, 70, 3, 1000);
    Surface frame = Noise(kW, kH, 4, 2);
    Surface picture = Noise(kW, kH, 5, 1000);
    Surface sprites = Noise(64, 64, 6, 3);
    const Rect field_area{20, 15, 120, 85};
    frame.Fill(&field_area, kKey);  // the frame's hole over the field
    const std::vector<Layer> game{{{0, 0, kW, kH}, nullptr, 0, 0, false, 0x0841},
                                  {field_area, &field},
                                  {{0, 0, kW, kH}, &frame, 0, 0, true}};
    const std::vector<Layer> menu{{{0, 0, kW, kH}, &picture}};
    Surface laid(kW, kH), redrawn(kW, kH), other(kW, kH);
    std::vector<uint16_t> shown = PixelsOf(laid);
    laid.ClearChanges(Surface::kShown);
    std::mt19937 rng(7);
    auto random = [&](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
    for (int32_t f = 0; f < 300; ++f) {
        const std::vector<Layer>& layers = f % 50 < 40 ? game : menu;
        if (random(10) == 0) {
            const Rect r{random(100), random(70), random(100), random(70)};
            const Rect from{random(30), random(30), random(30) + 8, random(30) + 8};
            field.BltFast(r.left, r.top, sprites, from, false);  // a claim shows the picture
        }
        if (random(8) == 0) {  // a track burns away, or is laid
            const Rect r{random(kW), random(kH), random(kW) + 6, random(kH) + 6};
            frame.Fill(&r, random(2) ? kKey : static_cast<uint16_t>(random(1000)));
        }
        if (random(15) == 0) other.LayBackdrop(game);  // reads and empties the sources' logs
        if (random(20) == 0) {
            // Drawing of its own between frames, which the next backdrop covers again.
            const Rect r{random(kW), random(kH), random(kW) + 20, random(kH) + 20};
            laid.Fill(&r, 0x1234);
            redrawn.Fill(&r, 0x1234);
        }
        ASSERT_EQ(laid.LayBackdrop(layers), DD_OK);
        FullRedraw(redrawn, layers);
        // What goes on top: sprites, a fill, a blended-style write through a lock of its area.
        const int32_t sprites_drawn = random(6);
        for (int32_t i = 0; i < sprites_drawn; ++i) {
            const int32_t x = random(kW + 20) - 10, y = random(kH + 20) - 10;
            const Rect from{random(32), random(32), random(32) + 32, random(32) + 32};
            laid.BltFast(x, y, sprites, from, true);
            redrawn.BltFast(x, y, sprites, from, true);
        }
        const Rect box{random(kW), random(kH), random(kW) + 10, random(kH) + 6};
        laid.Fill(&box, 0x7BEF);
        redrawn.Fill(&box, 0x7BEF);
        LockedPixels p;
        const Rect area{random(kW - 8), random(kH - 8), 0, 0};
        ASSERT_EQ(laid.Lock(p, {area.left, area.top, area.left + 8, area.top + 8}), DD_OK);
        for (int32_t i = 0; i < 8; ++i) p.At(i, i) ^= 0x5555;
        for (int32_t i = 0; i < 8; ++i)
            redrawn.SetPixel(area.left + i, area.top + i,
                             redrawn.Pixel(area.left + i, area.top + i) ^ 0x5555);
        ASSERT_EQ(PixelsOf(laid), PixelsOf(redrawn)) << "frame " << f;
        // The display's log covers every pixel changed since the frame it last showed.
        ExpectLogCovers(laid, shown, Surface::kShown);
        shown = PixelsOf(laid);
        laid.ClearChanges(Surface::kShown);
    }
}

// Each thing a lay reads, changed alone after a lay of the same layers: the next lay shows it as the
// fills and copies do.
TEST(SurfaceTest, BackdropFollowsAChangeOfAnyOneInput) {
    Surface field = Noise(50, 40, 12, 1000), frame = Noise(60, 50, 13, 2), spare = Noise(60, 50, 14, 1000);
    // Under all of them a fill of the whole surface, as every backdrop of the game has.
    std::vector<Layer> layers{{{0, 0, 60, 50}, nullptr, 0, 0, false, 0x0841},
                              {{46, 38, 58, 48}, nullptr, 0, 0, false, 0x2222},
                              {{5, 5, 45, 35}, &field, 2, 3},
                              {{0, 0, 60, 50}, &frame, 0, 0, true}};
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a fill's colour", [&] { layers[1].color = 0x1111; }},
        {"a fill's area",
         [&] {
             layers[1].area = {2, 40, 10, 48};
         }},
        {"a copy's area",
         [&] {
             layers[2].area = {8, 4, 40, 30};
         }},
        {"a copy's corner in its source", [&] { layers[2].source_x = 6; }},
        {"a copy's source", [&] { layers[2].source = &spare; }},
        {"a keyed copy made plain", [&] { layers[3].keyed = false; }},
        {"a plain copy keyed", [&] { layers[3].keyed = true; }},
        {"a source's pixels", [&] { frame.SetPixel(7, 9, 0x7777); }},
        {"a source's colour key", [&] { frame.SetColorKey(frame.Pixel(20, 20)); }},
        {"the order of the layers", [&] { std::swap(layers[2], layers[3]); }},
    };
    Surface laid(60, 50);
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        ASSERT_EQ(laid.LayBackdrop(layers), DD_OK);
        const std::vector<uint16_t> before = PixelsOf(laid);
        change();
        ASSERT_EQ(laid.LayBackdrop(layers), DD_OK);
        Surface redrawn(60, 50);
        FullRedraw(redrawn, layers);
        ASSERT_NE(PixelsOf(redrawn), before);
        EXPECT_EQ(PixelsOf(laid), PixelsOf(redrawn));
    }
}

TEST(SurfaceTest, BackdropOverALostSourceIsLaidWholeOnceItIsBack) {
    Surface picture = Noise(40, 30, 8, 1000);
    // Laid straight from the picture, and composed from a fill under it.
    for (const std::vector<Layer>& layers :
         {std::vector<Layer>{{{0, 0, 40, 30}, &picture}},
          std::vector<Layer>{{{0, 0, 40, 30}, nullptr, 0, 0, false, 9}, {{0, 0, 40, 30}, &picture}}}) {
        SCOPED_TRACE(layers.size());
        Surface target(40, 30);
        ASSERT_EQ(target.LayBackdrop(layers), DD_OK);
        picture.MarkLost();
        target.Fill(nullptr, 0);
        ASSERT_EQ(target.LayBackdrop(layers), DD_OK);  // nothing to copy from
        picture.Restore();
        target.ClearChanges(Surface::kDrawn);
        ASSERT_EQ(target.LayBackdrop(layers), DD_OK);
        EXPECT_EQ(PixelsOf(target), PixelsOf(picture));
        target.MarkLost();
        EXPECT_EQ(target.LayBackdrop(layers), DDERR_SURFACELOST);
    }
}

// Every kind of drawing lands in both logs and a lay in the shown one, a lock of an area shows and logs that
// area alone, cut to the surface, and reading writes nothing.
TEST(SurfaceTest, EveryWriteIsInBothLogs) {
    const Surface src = Noise(16, 16, 9, 3);
    const std::vector<Layer> other{{{2, 3, 9, 8}, nullptr, 0, 0, false, 1}};
    auto lock_area = [](const Rect& area) {
        return [area](Surface& s) {
            LockedPixels p;
            ASSERT_EQ(s.Lock(p, area), DD_OK);
            for (int32_t y = 0; y < p.height; ++y)
                for (int32_t x = 0; x < p.width; ++x) p.At(x, y) = static_cast<uint16_t>(p.At(x, y) + 1);
        };
    };
    const std::vector<std::function<void(Surface&)>> writes = {
        [&](Surface& s) {
            s.BltFast(3, 2, src, {0, 0, 9, 4}, true);
        },
        [](Surface& s) {
            const Rect r{5, 6, 11, 9};
            s.Fill(&r, 3);
        },
        [](Surface& s) { s.SetPixel(1, 1, 2); },
        [](Surface& s) { s.Pixels()[17] ^= 5; },
        lock_area({4, 5, 7, 12}),
        lock_area({-3, 12, 5, 30}),  // cut at the left and bottom edges
        [](Surface& s) {
            LockedPixels p;
            ASSERT_EQ(s.Lock(p), DD_OK);
            p.At(15, 15) ^= 1;
        },
    };
    for (size_t i = 0; i < writes.size(); ++i) {
        SCOPED_TRACE(i);
        Surface s = Noise(16, 16, 10, 1000);
        s.ClearChanges(Surface::kShown);
        s.ClearChanges(Surface::kDrawn);
        const std::vector<uint16_t> before = PixelsOf(s);
        writes[i](s);
        ASSERT_NE(PixelsOf(s), before);
        ExpectLogCovers(s, before, Surface::kShown);
        ExpectLogCovers(s, before, Surface::kDrawn);
    }
    // A lay is shown, and counts as the backdrop, with nothing drawn over it.
    {
        Surface s = Noise(16, 16, 10, 1000);
        s.ClearChanges(Surface::kShown);
        const std::vector<uint16_t> before = PixelsOf(s);
        ASSERT_EQ(s.LayBackdrop(other), DD_OK);
        ExpectLogCovers(s, before, Surface::kShown);
        EXPECT_TRUE(s.Changes(Surface::kDrawn).Empty());
    }
    // What a lock of an area shows is that area: its first pixel is the area's corner.
    Surface s = Noise(16, 16, 11, 1000);
    LockedPixels p;
    ASSERT_EQ(s.Lock(p, {-2, 3, 6, 40}), DD_OK);
    EXPECT_EQ(p.width, 6);
    EXPECT_EQ(p.height, 13);
    EXPECT_EQ(p.At(1, 2), s.Pixel(1, 5));
    s.ClearChanges(Surface::kShown);
    ReadPixels r;
    ASSERT_EQ(std::as_const(s).Lock(r), DD_OK);
    EXPECT_EQ(r.At(4, 7), s.Pixel(4, 7));
    EXPECT_TRUE(s.Changes(Surface::kShown).Empty());  // reading is no write
}

}  // namespace
}  // namespace platform
