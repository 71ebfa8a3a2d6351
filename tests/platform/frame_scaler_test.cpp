// The frame scaled into a window's picture: where it lies, that whole pixels are kept when enlarging,
// that only the changed part is written, and that shrinking still shows every line.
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
    const PictureRect written = scaler.Draw(src.data(), 800, 600, {0, 0, 800, 600}, at, t.Bytes(), t.w * 4);
    EXPECT_EQ(written.x, at.x);
    EXPECT_EQ(written.y, at.y);
    EXPECT_EQ(written.w, at.w);
    EXPECT_EQ(written.h, at.h);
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

// A changed part drawn over the whole picture of the frame before: exactly the target pixels whose
// source pixel lies in the part change, to the new frame's, whatever the scale.
struct PartCase {
    PictureRect at;
    SourceArea part;
    PictureRect want;  // the target part written
};

class PartTest : public ::testing::TestWithParam<PartCase> {};

TEST_P(PartTest, WritesOnlyTheTargetOfTheChangedPart) {
    const PartCase& c = GetParam();
    const auto first = Pattern(800, 600);
    auto second = first;
    for (auto& v : second) v ^= 0xFFFF;
    Target t(c.at.x + c.at.w, c.at.y + c.at.h);
    FrameScaler scaler;
    scaler.Draw(first.data(), 800, 600, {0, 0, 800, 600}, c.at, t.Bytes(), t.w * 4);
    const PictureRect r = scaler.Draw(second.data(), 800, 600, c.part, c.at, t.Bytes(), t.w * 4);
    EXPECT_EQ(r.x, c.want.x);
    EXPECT_EQ(r.y, c.want.y);
    EXPECT_EQ(r.w, c.want.w);
    EXPECT_EQ(r.h, c.want.h);
    for (int32_t y = 0; y < c.at.h; ++y) {
        const int32_t sy = y * 600 / c.at.h;
        for (int32_t x = 0; x < c.at.w; ++x) {
            const int32_t sx = x * 800 / c.at.w;
            const bool inside =
                sx >= c.part.left && sx < c.part.right && sy >= c.part.top && sy < c.part.bottom;
            const auto& frame = inside ? second : first;
            ASSERT_EQ(t.At(c.at.x + x, c.at.y + y), Wide(frame[static_cast<size_t>(sy) * 800 + sx]))
                << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Parts, PartTest,
                         ::testing::Values(
                             // One row at 1.8 times covers two target rows.
                             PartCase{{240, 0, 1440, 1080}, {0, 100, 800, 101}, {240, 180, 1440, 2}},
                             // A corner of a pointer: columns too, at a scale and at none.
                             PartCase{{240, 0, 1440, 1080}, {301, 250, 333, 282}, {240 + 542, 450, 58, 58}},
                             PartCase{{0, 0, 800, 600}, {301, 250, 333, 282}, {301, 250, 32, 32}},
                             PartCase{{0, 0, 1600, 1200}, {799, 599, 800, 600}, {1598, 1198, 2, 2}}));

TEST(FrameScalerTest, ShrinkingMixesNeighboursSoThinLinesStay) {
    // One bright line every other row: nearest pixels at half size would drop every one of them.
    std::vector<uint16_t> src(800 * 600, 0);
    for (int32_t y = 1; y < 600; y += 2)
        for (int32_t x = 0; x < 800; ++x) src[static_cast<size_t>(y) * 800 + x] = 0xFFFF;
    const PictureRect at{0, 0, 400, 300};
    Target t(400, 300);
    FrameScaler scaler;
    const PictureRect r = scaler.Draw(src.data(), 800, 600, {0, 0, 800, 600}, at, t.Bytes(), t.w * 4);
    EXPECT_EQ(r.h, 300);
    const uint32_t g = t.At(200, 150) & 0xFF;
    EXPECT_GT(g, 0x60u);
    EXPECT_LT(g, 0xA0u);
}

}  // namespace
}  // namespace platform
