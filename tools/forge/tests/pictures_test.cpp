// Checks of the level pictures: format, colour, distinctness and byte-for-byte repeatability.
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "forge.h"
#include "pictures/pictures.h"
#include "pictures/scenes.h"

namespace {

namespace fs = std::filesystem;
using forge::pictures::kPictureCount;

struct Decoded {
    int width = 0, height = 0, components = 0;
    J_COLOR_SPACE space = JCS_UNKNOWN;
    std::vector<unsigned char> rgb;
};

std::vector<unsigned char> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Decodes with libjpeg as the game does; an empty result means the file is not a JPEG it can read.
Decoded Decode(const fs::path& path) {
    Decoded out;
    std::vector<unsigned char> bytes = ReadBytes(path);
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return out;
    jpeg_decompress_struct d;
    jpeg_error_mgr err;
    d.err = jpeg_std_error(&err);
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&d, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&d);
        return out;
    }
    out.space = d.jpeg_color_space;
    jpeg_start_decompress(&d);
    out.width = static_cast<int>(d.output_width);
    out.height = static_cast<int>(d.output_height);
    out.components = d.output_components;
    out.rgb.resize(static_cast<size_t>(out.width) * out.height * out.components);
    while (d.output_scanline < d.output_height) {
        JSAMPROW row = &out.rgb[static_cast<size_t>(d.output_scanline) * out.width * out.components];
        jpeg_read_scanlines(&d, &row, 1);
    }
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    return out;
}

fs::path BuiltPicture(int n) {
    return fs::path(QUILLANE_PICTURE_DIR) / ("Picture" + std::to_string(n) + ".jpg");
}

const std::vector<Decoded>& BuiltPictures() {
    static const std::vector<Decoded> pictures = [] {
        std::vector<Decoded> all;
        for (int n = 1; n <= kPictureCount; ++n) all.push_back(Decode(BuiltPicture(n)));
        return all;
    }();
    return pictures;
}

// Distinct colours on an 8-level-per-channel grid that each cover at least 0.05% of the picture:
// a grey or two-tone picture has a dozen at most.
int CoarseColours(const Decoded& p) {
    std::array<int, 512> bins{};
    for (size_t i = 0; i + 2 < p.rgb.size(); i += 3)
        ++bins[(p.rgb[i] / 32) * 64 + (p.rgb[i + 1] / 32) * 8 + p.rgb[i + 2] / 32];
    int floor = p.width * p.height / 2000, count = 0;
    for (int b : bins) count += b >= floor ? 1 : 0;
    return count;
}

// Average hash: one bit per cell of an 8 x 8 grid, set where the cell is brighter than the mean,
// once per colour channel so that two pictures alike in light but not in colour still differ.
std::array<uint64_t, 3> AverageHash(const Decoded& p) {
    std::array<uint64_t, 3> hash{};
    for (int c = 0; c < 3; ++c) {
        double cells[64] = {}, mean = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                cells[(y * 8 / p.height) * 8 + x * 8 / p.width] +=
                    p.rgb[(static_cast<size_t>(y) * p.width + x) * 3 + c];
        for (double v : cells) mean += v / 64;
        for (int i = 0; i < 64; ++i)
            if (cells[i] > mean) hash[c] |= uint64_t{1} << i;
    }
    return hash;
}

int HashDistance(const std::array<uint64_t, 3>& a, const std::array<uint64_t, 3>& b) {
    int d = 0;
    for (int c = 0; c < 3; ++c) d += std::popcount(a[c] ^ b[c]);
    return d;
}

// A fresh directory under the system temp folder, removed at the end of the test.
class TempDir {
  public:
    // A folder of its own per run, so test runs side by side never share one.
    explicit TempDir(const std::string& name) {
        std::random_device entropy;
        do {
            path_ = fs::temp_directory_path() / ("quillane_" + name + "_" + std::to_string(entropy()));
        } while (!fs::create_directory(path_));
    }
    ~TempDir() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

class BuiltPictureTest : public ::testing::TestWithParam<int> {};

TEST_P(BuiltPictureTest, IsAFullSizeRgbJpeg) {
    const Decoded& p = BuiltPictures()[GetParam() - 1];
    ASSERT_FALSE(p.rgb.empty()) << BuiltPicture(GetParam()) << " is missing or not a JPEG";
    EXPECT_EQ(p.width, 688);
    EXPECT_EQ(p.height, 512);
    EXPECT_EQ(p.components, 3);
    EXPECT_EQ(p.space, JCS_YCbCr);
}

TEST_P(BuiltPictureTest, HasManyColours) {
    const Decoded& p = BuiltPictures()[GetParam() - 1];
    ASSERT_FALSE(p.rgb.empty());
    EXPECT_GE(CoarseColours(p), 28) << forge::pictures::Scenes()[GetParam() - 1].name;
}

// Named so that `ctest -R forge` picks these out with the rest of the forge's checks.
INSTANTIATE_TEST_SUITE_P(forge, BuiltPictureTest, ::testing::Range(1, kPictureCount + 1));

TEST(forgePictures, NoTwoAlike) {
    const std::vector<Decoded>& all = BuiltPictures();
    std::vector<std::array<uint64_t, 3>> hashes;
    for (const Decoded& p : all) {
        ASSERT_FALSE(p.rgb.empty());
        hashes.push_back(AverageHash(p));
    }
    for (int a = 0; a < kPictureCount; ++a)
        for (int b = a + 1; b < kPictureCount; ++b) {
            // 192 bits in all; unrelated pictures differ in about half of them.
            EXPECT_GT(HashDistance(hashes[a], hashes[b]), 24)
                << "pictures " << a + 1 << " and " << b + 1 << " look alike";
        }
}

// Shares of the picture's 8 x 8 cells, the pieces a capture uncovers one by one, that show nothing
// to the player: near-black ones, and flat ones with hardly a shade of difference inside.
struct EmptyCells {
    double dark = 0, flat = 0;
};

EmptyCells CountEmptyCells(const Decoded& p) {
    int cells = 0, dark = 0, flat = 0;
    for (int cy = 0; cy + 8 <= p.height; cy += 8)
        for (int cx = 0; cx + 8 <= p.width; cx += 8) {
            double sum = 0, squares = 0;
            for (int y = cy; y < cy + 8; ++y)
                for (int x = cx; x < cx + 8; ++x) {
                    const unsigned char* px = &p.rgb[(static_cast<size_t>(y) * p.width + x) * 3];
                    double luma = 0.299 * px[0] + 0.587 * px[1] + 0.114 * px[2];
                    sum += luma;
                    squares += luma * luma;
                }
            double mean = sum / 64, spread = std::sqrt(std::max(0.0, squares / 64 - mean * mean));
            ++cells;
            dark += mean < 24 ? 1 : 0;
            flat += spread < 1.5 ? 1 : 0;
        }
    return {static_cast<double>(dark) / cells, static_cast<double>(flat) / cells};
}

struct FilledScene {
    int picture;
    double maxDark, maxFlat;
};

// Scenes that once left much of the field empty: a galaxy floating in black, a night sky black between
// the aurora's curtains, a sea and sky of bare gradients.
class FilledPictureTest : public ::testing::TestWithParam<FilledScene> {};

TEST_P(FilledPictureTest, UncoversSomethingInMostCells) {
    const FilledScene& scene = GetParam();
    const Decoded& p = BuiltPictures()[scene.picture - 1];
    ASSERT_FALSE(p.rgb.empty());
    EmptyCells empty = CountEmptyCells(p);
    const char* name = forge::pictures::Scenes()[scene.picture - 1].name;
    EXPECT_LE(empty.dark, scene.maxDark) << name << ": near-black cells";
    EXPECT_LE(empty.flat, scene.maxFlat) << name << ": flat cells";
}

INSTANTIATE_TEST_SUITE_P(forge, FilledPictureTest,
                         ::testing::Values(FilledScene{6, 0.25, 0.2}, FilledScene{20, 0.1, 0.3},
                                           FilledScene{21, 0.1, 0.1}),
                         [](const ::testing::TestParamInfo<FilledScene>& info) {
                             return "picture" + std::to_string(info.param.picture);
                         });

TEST(forgePictures, RepaintingGivesTheSameBytes) {
    // A few pictures from different painters, painted twice in opposite orders so that no state
    // carried between paintings goes unnoticed, and compared with the build's own copies.
    const int sample[] = {1, 5, 12, 19};
    TempDir first("pictures_a"), second("pictures_b");
    std::string error;
    for (int n : sample) ASSERT_TRUE(forge::pictures::WritePicture(n, first.Path(), error)) << error;
    for (int i = std::size(sample) - 1; i >= 0; --i)
        ASSERT_TRUE(forge::pictures::WritePicture(sample[i], second.Path(), error)) << error;
    for (int n : sample) {
        std::string name = "Picture" + std::to_string(n) + ".jpg";
        std::vector<unsigned char> a = ReadBytes(first.Path() / name), b = ReadBytes(second.Path() / name);
        ASSERT_FALSE(a.empty());
        EXPECT_EQ(a, b) << name << " differs between two paintings";
        EXPECT_EQ(a, ReadBytes(BuiltPicture(n))) << name << " differs from the build's copy";
    }
}

TEST(forgePictures, ReportsAnUnwritableFolder) {
    TempDir dir("pictures_blocked");
    fs::path blocker = dir.Path() / "not_a_folder";
    std::ofstream(blocker) << "x";
    forge::Options options;
    options.pictures = blocker;
    EXPECT_EQ(forge::ForgePictures(options), 1);
}

}  // namespace
