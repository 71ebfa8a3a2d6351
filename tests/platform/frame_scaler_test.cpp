// The frame scaled into a window's picture: where it lies, that whole pixels are kept when enlarging,
// that only the changed rows are written, and that shrinking still shows every line.
#include "platform/frame_scaler.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl_codes.h"

namespace platform {
namespace {

struct FitCase {
    int32_t tw, th;
    bool integer;
    PictureRect want;
};

class FitPictureTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitPictureTest, PlacesThePicture) {
    const FitCase& c = GetParam();
    const PictureRect r = FitPicture(c.tw, c.th, 800, 600, c.integer);
    EXPECT_EQ(r.x, c.want.x);
    EXPECT_EQ(r.y, c.want.y);
    EXPECT_EQ(r.w, c.want.w);
    EXPECT_EQ(r.h, c.want.h);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FitPictureTest,
                         ::testing::Values(FitCase{800, 600, false, {0, 0, 800, 600}},
                                           FitCase{1920, 1080, false, {240, 0, 1440, 1080}},
                                           FitCase{1920, 1080, true, {560, 240, 800, 600}},
                                           FitCase{1600, 1300, true, {0, 50, 1600, 1200}},
                                           FitCase{700, 500, true, {16, 0, 667, 500}}));

// A frame whose every pixel differs from its neighbours.
std::vector<uint16_t> Pattern(int32_t w, int32_t h) {
    std::vector<uint16_t> p(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint16_t>(i * 2654435761u >> 7);
    return p;
}

uint32_t Wide(uint16_t v) {
    uint32_t out = 0;
    Widen565(&v, &out, 1);
    return out;
}

struct Target {
    Target(int32_t w, int32_t h) : w(w), h(h), pixels(static_cast<size_t>(w) * h, 0x12345678u) {}
    uint32_t At(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * w + x]; }
    uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(pixels.data()); }
    int32_t w, h;
    std::vector<uint32_t> pixels;
};

class EnlargeTest : public ::testing::TestWithParam<PictureRect> {};

TEST_P(EnlargeTest, EveryTargetPixelIsItsNearestSourcePixel) {
    const PictureRect at = GetParam();
    const auto src = Pattern(800, 600);
    Target t(at.x * 2 + at.w, at.y * 2 + at.h);
    FrameScaler scaler;
    int32_t y0 = 0, y1 = 0;
    scaler.Draw(src.data(), 800, 600, 0, 599, at, t.Bytes(), t.w * 4, &y0, &y1);
    EXPECT_EQ(y0, at.y);
    EXPECT_EQ(y1, at.y + at.h);
    for (int32_t y = 0; y < at.h; ++y) {
        for (int32_t x = 0; x < at.w; ++x) {
            const uint16_t want = src[static_cast<size_t>(y * 600 / at.h) * 800 + x * 800 / at.w];
            ASSERT_EQ(t.At(at.x + x, at.y + y), Wide(want)) << x << "," << y;
        }
    }
    // The bars are left alone.
    if (at.x > 0) {
        EXPECT_EQ(t.At(at.x - 1, at.y), 0x12345678u);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, EnlargeTest,
                         ::testing::Values(PictureRect{0, 0, 800, 600}, PictureRect{3, 2, 1600, 1200},
                                           PictureRect{240, 0, 1440, 1080}));

TEST(FrameScalerTest, WritesOnlyTheRowsOfTheChangedSourceRows) {
    const auto first = Pattern(800, 600);
    auto second = first;
    for (int32_t x = 0; x < 800; ++x) second[100 * 800 + x] ^= 0xFFFF;
    const PictureRect at{0, 0, 1440, 1080};
    Target t(1440, 1080);
    FrameScaler scaler;
    int32_t y0 = 0, y1 = 0;
    scaler.Draw(first.data(), 800, 600, 0, 599, at, t.Bytes(), t.w * 4, &y0, &y1);
    Target whole = t;
    scaler.Draw(second.data(), 800, 600, 100, 100, at, t.Bytes(), t.w * 4, &y0, &y1);
    // Source row 100 covers target rows 180 and 181 at 1.8 times.
    EXPECT_EQ(y0, 180);
    EXPECT_EQ(y1, 182);
    EXPECT_EQ(t.At(5, 179), whole.At(5, 179));
    EXPECT_EQ(t.At(5, 182), whole.At(5, 182));
    EXPECT_EQ(t.At(5, 180), Wide(second[100 * 800 + 5 * 800 / 1440]));
    EXPECT_EQ(t.At(5, 181), t.At(5, 180));
}

TEST(FrameScalerTest, ShrinkingMixesNeighboursSoThinLinesStay) {
    // One bright line every other row: nearest pixels at half size would drop every one of them.
    std::vector<uint16_t> src(800 * 600, 0);
    for (int32_t y = 1; y < 600; y += 2)
        for (int32_t x = 0; x < 800; ++x) src[static_cast<size_t>(y) * 800 + x] = 0xFFFF;
    const PictureRect at{0, 0, 400, 300};
    Target t(400, 300);
    FrameScaler scaler;
    int32_t y0 = 0, y1 = 0;
    scaler.Draw(src.data(), 800, 600, 0, 599, at, t.Bytes(), t.w * 4, &y0, &y1);
    EXPECT_EQ(y1 - y0, 300);
    const uint32_t g = t.At(200, 150) & 0xFF;
    EXPECT_GT(g, 0x60u);
    EXPECT_LT(g, 0xA0u);
}

}  // namespace
}  // namespace platform
