// F12 screenshots: the numbering of the files and what the shell writes into them.
#include <gtest/gtest.h>

#include "support/test_game.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/image_io.h"
#include "shell/game.h"
#include "shell/run.h"

namespace quillane {
namespace {

namespace fs = std::filesystem;

class ScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("quillane-shots-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    void Touch(const char* name) { std::ofstream(dir_ / name) << "x"; }
    std::vector<char> Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path dir_;
};

TEST_F(ScreenshotTest, TakesTheFirstFreeNumber) {
    EXPECT_EQ(NextScreenshotPath(dir_.string()), (dir_ / "quillane-001.png").string());
    Touch("quillane-001.png");
    Touch("quillane-002.png");
    Touch("quillane-004.png");
    EXPECT_EQ(NextScreenshotPath(dir_.string()), (dir_ / "quillane-003.png").string());
}

TEST_F(ScreenshotTest, GivesNothingWhenEveryNumberIsTaken) {
    for (int n = 1; n <= 999; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "quillane-%03d.png", n);
        Touch(name);
    }
    EXPECT_EQ(NextScreenshotPath(dir_.string()), "");
}

// Asks for a screenshot before frame 2 and keeps what the back surface held at that moment.
class ShootOnce : public FrameDirector {
  public:
    ShootOnce(platform::QueuedEvents& events, fs::path expected)
        : events_(events), expected_(std::move(expected)) {}
    void BeforeFrame(Game& g) override {
        if (g.FrameCounter != 2) return;
        // Something the menu does not draw, so the file must come from this very surface.
        g.FDDSBack->Fill(nullptr, platform::Pack565(200, 100, 50));
        g.FDDSBack->SetPixel(3, 5, 0xFFFF);
        ASSERT_TRUE(platform::WriteScreenshot(expected_.string(), *g.FDDSBack));
        events_.queue.push_back(platform::Event{platform::Event::Type::kScreenshot, 0});
    }
    bool AfterFrame(Game& g) override { return g.FrameCounter < 4; }

  private:
    platform::QueuedEvents& events_;
    fs::path expected_;
};

TEST_F(ScreenshotTest, F12WritesTheBackSurfaceIntoTheScreenshotFolder) {
    testing::GameFolder folder;  // a whole run needs the game's data files
    testing::ScopedCurrentDir cd(folder.path());
    RunOptions options;
    options.screenshot_dir = (dir_ / "shots").string();
    fs::create_directories(options.screenshot_dir);
    Touch("shots/quillane-001.png");
    HeadlessGame run(1, options);
    Game& g = run.game;
    g.SettingsPath = (dir_ / "game.ini").string();
    ShootOnce director(run.events, dir_ / "expected.png");
    ASSERT_EQ(RunGame(g, &director), 0);

    const fs::path shot = dir_ / "shots" / "quillane-002.png";
    ASSERT_TRUE(fs::exists(shot));
    const std::vector<char> bytes = Read(shot);
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
    EXPECT_EQ(bytes, Read(dir_ / "expected.png"));
    EXPECT_FALSE(fs::exists(dir_ / "shots" / "quillane-003.png"));
}

}  // namespace
}  // namespace quillane
