// The level pictures: their order through a game, the embedded resources, the stretch of any size to
// the field, and the plain picture that stands in for one that cannot be had.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "fixture.h"
#include "jpeg_fixtures.h"
#include "platform/file_read.h"
#include "platform/image_io.h"
#include "presentation/pictures.h"

namespace quillane::test {
namespace {

// Fake resources: the names asked for are recorded; the bytes come from `resources`.
std::vector<std::string> g_requests;
std::map<std::string, std::vector<uint8_t>> g_resources;

PictureResource FakeLookup(std::string_view name) {
    g_requests.emplace_back(name);
    auto it = g_resources.find(std::string(name));
    if (it == g_resources.end()) return {};
    return {it->second.data(), it->second.size()};
}

struct PictureGame : TestGame {
    PictureGame() {
        game.FDDSPicture = std::make_unique<platform::Surface>(688, 512);
        game.FindPicture = FakeLookup;
        g_requests.clear();
        g_resources.clear();
    }
};

TEST(PictureOrder, RunsOneToTwentyOneThenWrapsFromTheStartOfEachGame) {
    PictureGame t;
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 23; ++i) LoadNextPicture(t.game, t.game.PictureNumber);
    t.game.PictureNumber = 0;  // a new game, whatever level it starts at
    LoadNextPicture(t.game, t.game.PictureNumber);
    ::testing::internal::GetCapturedStderr();
    std::vector<std::string> expected;
    for (int n = 1; n <= 21; ++n) expected.push_back("Picture" + std::to_string(n));
    expected.insert(expected.end(), {"Picture1", "Picture2", "Picture1"});
    EXPECT_EQ(g_requests, expected);
}

TEST(PictureResources, FoundByNameInAnyCaseAndDecodeToTheField) {
    for (const char* name : {"Picture1", "PICTURE21", "picture7"}) {
        SCOPED_TRACE(name);
        const PictureResource r = FindPictureResource(name);
        ASSERT_NE(r.data, nullptr);
        platform::Image image;
        EXPECT_TRUE(platform::DecodeJpeg(r.data, r.size, image));
    }
    for (const char* name : {"Picture0", "Picture22", "Picture07", "Picture", "Pictures1", "Bitmap1"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FindPictureResource(name).data, nullptr);
    }
}

// The program carries the forged pictures byte for byte, each with the one 0 byte after it that
// keeps a reader that overruns by one inside the data.
TEST(PictureResources, HoldTheForgedFilesExactly) {
    for (int n = 1; n <= 21; ++n) {
        const std::string name = "Picture" + std::to_string(n);
        SCOPED_TRACE(name);
        std::vector<uint8_t> file;
        ASSERT_TRUE(
            platform::ReadFileBytes(std::string(QUILLANE_PICTURE_DIR) + "/" + name + ".jpg", file, 1 << 24));
        const PictureResource r = FindPictureResource(name);
        ASSERT_NE(r.data, nullptr);
        ASSERT_EQ(r.size, file.size());
        EXPECT_TRUE(std::equal(file.begin(), file.end(), r.data));
        EXPECT_EQ(r.data[r.size], 0);
    }
}

// Every pixel of the 688 x 512 surface is written, whatever the picture's own size.
TEST(PictureStretch, AnySizeFillsTheWholeField) {
    struct Case {
        const uint8_t* data;
        size_t size;
        Rgb colour;
    };
    const Case cases[] = {{kJpeg1x1, sizeof kJpeg1x1, {200, 60, 40}},
                          {kJpeg37x19, sizeof kJpeg37x19, {60, 200, 120}},
                          {kJpeg1500x40, sizeof kJpeg1500x40, {40, 80, 200}}};
    for (const Case& c : cases) {
        PictureGame t;
        g_resources["Picture1"].assign(c.data, c.data + c.size);
        t.game.FDDSPicture->Fill(nullptr, 0x0000);
        LoadNextPicture(t.game, t.game.PictureNumber);
        int32_t off = 0;
        for (int32_t y = 0; y < 512; ++y)
            for (int32_t x = 0; x < 688; ++x) {
                const uint16_t v = t.game.FDDSPicture->Pixel(x, y);
                const int32_t r = (v >> 11) << 3, gr = ((v >> 5) & 63) << 2, b = (v & 31) << 3;
                if (std::abs(r - c.colour.r) > 12 || std::abs(gr - c.colour.g) > 12 ||
                    std::abs(b - c.colour.b) > 12)
                    ++off;
            }
        EXPECT_EQ(off, 0) << "picture of " << c.size << " bytes";
    }
}

TEST(PictureFailure, AMissingOrBrokenPictureShowsAPlainOneAndSaysWhich) {
    PictureGame t;
    g_resources["Picture2"] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F'};  // cut short
    struct Case {
        int32_t before;
        const char* says;
    };
    for (const Case c : {Case{0, "Picture1"}, Case{1, "Picture2"}}) {
        t.game.PictureNumber = c.before;
        t.game.FDDSPicture->Fill(nullptr, 0x1234);
        ::testing::internal::CaptureStderr();
        LoadNextPicture(t.game, t.game.PictureNumber);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_EQ(t.game.FDDSPicture->Pixel(0, 0), t.game.FDDSPicture->Pixel(687, 511));
        EXPECT_NE(t.game.FDDSPicture->Pixel(300, 200), 0x1234);
    }
}

}  // namespace
}  // namespace quillane::test
