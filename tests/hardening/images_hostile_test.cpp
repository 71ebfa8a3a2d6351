// Hostile bitmap and picture bytes: the decoders refuse what they cannot read with a reason, never
// trust a size the data does not back, and decode what they accept to exactly its stated size.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../presentation/jpeg_fixtures.h"
#include "platform/image_io.h"
#include "support/test_game.h"

namespace quillane::test {
namespace {

using Bytes = std::vector<uint8_t>;

// Stores the low 16 bits of v with the low byte first, the byte order of bitmap headers. It
// overwrites in place, so at + 1 must already lie inside the vector.
void Put16(Bytes& b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
// Negative sizes arrive here cast to unsigned and land as two's complement: -3 is written as FD FF
// FF FF.
void Put32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A whole uncompressed bitmap with a palette of `colors` entries (0: none) and zero pixels.
Bytes Bmp(int32_t width, int32_t height, uint32_t bits, uint32_t colors = 0) {
    // Rows are padded to whole groups of four bytes: 3 pixels at 24 bits are 72 bits, (72 + 31) /
    // 32 gives 3 groups, so 12 bytes for 9 of colour.
    const uint32_t stride = ((static_cast<uint32_t>(width) * bits + 31) / 32) * 4;
    const uint32_t offset = 54 + colors * 4;
    // The buffer is sized from the arguments, so they must be positive and modest; cases with
    // absurd sizes build a small bitmap and patch its header afterwards.
    Bytes b(offset + stride * static_cast<uint32_t>(height), 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<uint32_t>(b.size()));
    Put32(b, 10, offset);
    Put32(b, 14, 40);
    Put32(b, 18, static_cast<uint32_t>(width));
    Put32(b, 22, static_cast<uint32_t>(height));
    Put16(b, 26, 1);
    Put16(b, 28, bits);
    Put32(b, 46, colors);
    // An entry is stored as blue, green, red and a spare byte, hence the + 2. Giving each entry
    // its own red value lets a decoded pixel show which index it came from.
    for (uint32_t i = 0; i < colors; ++i) b[54 + i * 4 + 2] = static_cast<uint8_t>(i);  // red = index
    return b;
}

template <typename F>
Bytes With(Bytes b, F change) {
    change(b);
    return b;
}

struct BmpCase {
    const char* name;
    Bytes bytes;
    const char* error;  // null when it decodes
    int32_t width = 0, height = 0;
};

void PrintTo(const BmpCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileBitmaps : public ::testing::TestWithParam<BmpCase> {};

TEST_P(HostileBitmaps, DecodeToTheirSizeOrFailWithAReason) {
    const BmpCase& c = GetParam();
    platform::Image image;
    std::string error;
    const quillane::testing::CpuTimer timer;
    const bool ok = platform::DecodeBmp(c.bytes.data(), c.bytes.size(), image, &error);
    // A refused header asks for nothing: no gigabyte is cleared before the pixels are found missing.
    EXPECT_LT(timer.Elapsed(), std::chrono::milliseconds(200) * quillane::testing::kSlowdown);
    if (c.error) {
        EXPECT_FALSE(ok);
        // The exact text is compared, so a case pins down which check refused the file, not just
        // that one did.
        EXPECT_EQ(error, c.error);
        return;
    }
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    // The output is three bytes per pixel without row padding: 3 x 2 gives 18 bytes although the
    // file stores 24. The cast makes the product a size_t rather than a 32-bit int.
    EXPECT_EQ(image.rgb.size(), static_cast<size_t>(c.width) * c.height * 3);
}

// A 2 x 2 bitmap at 24 bits has 54 + 2 * 8 = 70 bytes; calling it 8192 x 8192 passes the size
// limit but needs 201326592 bytes of pixels. OnePixelShort drops a single byte, which is row
// padding, and is still refused. With a pixel offset of 0xFFFFFFFF, adding 24 bytes of pixels in
// 32 bits would wrap round to 23 and seem in range. A top-down bitmap has a negative height and
// decodes to the positive one.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileBitmaps,
    ::testing::Values(
        BmpCase{"Empty", {}, "not a bitmap"}, BmpCase{"MagicOnly", {'B', 'M'}, "not a bitmap"},
        BmpCase{"WrongMagic", With(Bmp(2, 2, 24), [](Bytes& b) { b[0] = 'M', b[1] = 'B'; }), "not a bitmap"},
        BmpCase{"HeaderCutShort", With(Bmp(2, 2, 24), [](Bytes& b) { b.resize(53); }), "not a bitmap"},
        BmpCase{"CoreHeaderOfTwelveBytes", With(Bmp(2, 2, 24), [](Bytes& b) { Put32(b, 14, 12); }),
                "bad header"},
        BmpCase{"HeaderSizePastTheFile", With(Bmp(2, 2, 24), [](Bytes& b) { Put32(b, 14, 0xFFFFFFF0); }),
                "bad header"},
        BmpCase{"ZeroWidth", With(Bmp(2, 2, 24), [](Bytes& b) { Put32(b, 18, 0); }), "bad size"},
        BmpCase{"NegativeWidth",
                With(Bmp(2, 2, 24), [](Bytes& b) { Put32(b, 18, static_cast<uint32_t>(-3)); }), "bad size"},
        BmpCase{"ZeroHeight", With(Bmp(2, 2, 24), [](Bytes& b) { Put32(b, 22, 0); }), "bad size"},
        BmpCase{"MostNegativeHeight", With(Bmp(2, 2, 24), [](Bytes& b) { Put32(b, 22, 0x80000000u); }),
                "bad size"},
        BmpCase{"WiderThanAllowed", With(Bmp(2, 2, 24), [](Bytes& b) { Put32(b, 18, 8193); }), "bad size"},
        BmpCase{"TallerThanAllowedTopDown",
                With(Bmp(2, 2, 24), [](Bytes& b) { Put32(b, 22, static_cast<uint32_t>(-8193)); }),
                "bad size"},
        BmpCase{"HugeSizeWithoutItsPixels",
                With(Bmp(2, 2, 24), [](Bytes& b) { Put32(b, 18, 8192), Put32(b, 22, 8192); }),
                "truncated pixels"},
        BmpCase{"HugeMonochromeWithoutItsPixels",
                With(Bmp(8, 1, 1, 2), [](Bytes& b) { Put32(b, 18, 8192), Put32(b, 22, 8192); }),
                "truncated pixels"},
        BmpCase{"OnePixelShort", With(Bmp(3, 2, 24), [](Bytes& b) { b.pop_back(); }), "truncated pixels"},
        BmpCase{"PixelsBeyondTheFile", With(Bmp(3, 2, 24), [](Bytes& b) { Put32(b, 10, 0xFFFFFFFF); }),
                "truncated pixels"},
        BmpCase{"NoPlanes", With(Bmp(2, 2, 24), [](Bytes& b) { Put16(b, 26, 0); }), "bad plane count"},
        BmpCase{"SixteenBits", Bmp(2, 2, 16), "unsupported depth"},
        BmpCase{"ZeroBits", With(Bmp(2, 2, 24), [](Bytes& b) { Put16(b, 28, 0); }), "unsupported depth"},
        BmpCase{"RunLengthEncoded", With(Bmp(4, 2, 8, 256), [](Bytes& b) { Put32(b, 30, 1); }),
                "compressed bitmap"},
        BmpCase{"BitFieldsAt24Bits", With(Bmp(2, 2, 24), [](Bytes& b) { Put32(b, 30, 3); }),
                "compressed bitmap"},
        BmpCase{"PaletteCutShort", With(Bmp(4, 2, 8, 256), [](Bytes& b) { b.resize(54 + 255 * 4); }),
                "truncated palette"},
        BmpCase{"AbsurdColourCountMeansAFullPalette",
                With(Bmp(4, 2, 8, 256), [](Bytes& b) { Put32(b, 46, 0xFFFFFFFF); }), nullptr, 4, 2},
        BmpCase{"TopDown", With(Bmp(3, 2, 24), [](Bytes& b) { Put32(b, 22, static_cast<uint32_t>(-2)); }),
                nullptr, 3, 2},
        BmpCase{"TrailingBytes", With(Bmp(3, 2, 24), [](Bytes& b) { b.resize(b.size() + 999, 0xAB); }),
                nullptr, 3, 2},
        BmpCase{"LargestSide", Bmp(8192, 1, 1, 2), nullptr, 8192, 1}),
    [](const ::testing::TestParamInfo<BmpCase>& info) { return std::string(info.param.name); });

TEST(HostileBitmaps, AnIndexPastThePaletteReadsBlack) {
    Bytes b = Bmp(2, 1, 8, 2);
    // One row is two indices and two bytes of padding, so the last four bytes of the file are the
    // whole picture and size() - 4 is its left pixel.
    b[b.size() - 4] = 1;    // the second colour: red 1
    b[b.size() - 3] = 200;  // past the two entries
    platform::Image image;
    ASSERT_TRUE(platform::DecodeBmp(b.data(), b.size(), image));
    // Output order is red, green, blue: entry 1 was built with red 1, and index 200 must give
    // three zeros rather than bytes read from beyond the palette.
    EXPECT_EQ(image.rgb, (std::vector<uint8_t>{1, 0, 0, 0, 0, 0}));
}

Bytes Jpeg1x1() {
    return Bytes(std::begin(kJpeg1x1), std::end(kJpeg1x1));
}

// The frame header of the 1 x 1 picture: marker, length, precision, then height and width.
size_t FrameHeader(const Bytes& b) {
    for (size_t i = 0; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == 0xC0) return i;
    // 0 is also what a marker at the very start would give, so callers must pass a picture that
    // holds a baseline frame header.
    return 0;
}

Bytes JpegSized(uint32_t width, uint32_t height) {
    Bytes b = Jpeg1x1();
    const size_t sof = FrameHeader(b);
    // JPEG stores numbers high byte first, unlike a bitmap. The + 5 skips two bytes of marker, two
    // of length and one of precision; a width of 8193 becomes 20 01 in hex.
    b[sof + 5] = static_cast<uint8_t>(height >> 8);
    b[sof + 6] = static_cast<uint8_t>(height);
    b[sof + 7] = static_cast<uint8_t>(width >> 8);
    b[sof + 8] = static_cast<uint8_t>(width);
    return b;
}

// Found by fuzzing: a progressive one-component frame of 63211 x 64765 in 123 bytes. libjpeg set aside
// (and cleared) 8 GB for its coefficients before the size was looked at.
const Bytes kHugeProgressive = {
    0xff, 0xd8, 0x00, 0x00, 0xff, 0xdb, 0x00, 0x43, 0x00, 0x0d, 0x09, 0x0a, 0x0b, 0x0a, 0x25, 0x08,
    0x0d, 0x0b, 0x7a, 0x0b, 0x0e, 0x0e, 0x0d, 0x0f, 0x13, 0x20, 0x15, 0x13, 0x12, 0x12, 0x13, 0x27,
    0x1c, 0x1e, 0x17, 0x20, 0x2e, 0x29, 0x30, 0x35, 0x2e, 0x29, 0x2d, 0x2c, 0x31, 0x3a, 0x4a, 0x3e,
    0x33, 0x36, 0x46, 0x35, 0x2c, 0x2d, 0x40, 0x57, 0x41, 0x46, 0x4c, 0x4e, 0x52, 0x53, 0x52, 0x32,
    0x3e, 0x5a, 0x61, 0x5a, 0x50, 0x60, 0x4a, 0x51, 0x52, 0x81, 0xff, 0xc2, 0x00, 0x0b, 0x08, 0xfc,
    0xfd, 0xf6, 0xeb, 0x01, 0x01, 0x11, 0x00, 0xff, 0xc4, 0x00, 0x16, 0x00, 0x01, 0x01, 0x01, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x03, 0x05, 0xff,
    0xda, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x00, 0x01, 0xff, 0xd9};

struct JpegCase {
    const char* name;
    Bytes bytes;
    bool decodes;
    int32_t width = 0, height = 0;
};

void PrintTo(const JpegCase& c, std::ostream* os) {
    *os << c.name;
}

class HostilePictures : public ::testing::TestWithParam<JpegCase> {};

TEST_P(HostilePictures, DecodeToTheirSizeOrFailWithAReason) {
    const JpegCase& c = GetParam();
    platform::Image image;
    std::string error;
    const quillane::testing::CpuTimer timer;
    const bool ok = platform::DecodeJpeg(c.bytes.data(), c.bytes.size(), image, &error);
    EXPECT_LT(timer.Elapsed(), std::chrono::milliseconds(500) * quillane::testing::kSlowdown);
    // A wrong outcome is reported here, but the branch below follows what the decoder did, not
    // what was expected, so its result is checked either way.
    EXPECT_EQ(ok, c.decodes) << error;
    if (!ok) {
        EXPECT_FALSE(error.empty());
        // A refusal must leave no pixels behind, even when decoding had begun before the fault
        // showed.
        EXPECT_TRUE(image.rgb.empty());
        return;
    }
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_EQ(image.rgb.size(), static_cast<size_t>(c.width) * c.height * 3);
}

// CutBeforeTheScan keeps 19 bytes from the frame marker on, the length of a three-component frame
// header: 2 + 8 + 3 * 3. A width of 8193 is refused, while 8192 is accepted even though the scan
// was made for one pixel, and gives 8192 * 3 = 24576 bytes. An empty vector may hand the decoder a
// null pointer with size 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostilePictures,
    ::testing::Values(
        JpegCase{"Empty", {}, false}, JpegCase{"StartMarkerOnly", {0xFF, 0xD8}, false},
        JpegCase{"PngSignature", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, false},
        JpegCase{"AllOnes", Bytes(1000, 0xFF), false},
        JpegCase{"CutBeforeTheScan", With(Jpeg1x1(), [](Bytes& b) { b.resize(FrameHeader(b) + 19); }), false},
        // libjpeg makes up the missing end of a scan, as it does for every cut picture.
        JpegCase{"CutInsideTheScan", With(Jpeg1x1(), [](Bytes& b) { b.resize(b.size() - 4); }), true, 1, 1},
        JpegCase{"ZeroWidth", JpegSized(0, 1), false},
        JpegCase{"WiderThanAllowed", JpegSized(8193, 1), false},
        JpegCase{"HugeProgressiveHeader", kHugeProgressive, false},
        JpegCase{"WidestAllowedFromAOnePixelScan", JpegSized(8192, 1), true, 8192, 1}),
    [](const ::testing::TestParamInfo<JpegCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillane::test
