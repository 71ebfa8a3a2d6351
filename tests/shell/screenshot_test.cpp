// F12 screenshots: the numbering of the files and what the shell writes into them.
#include <gtest/gtest.h>

#include "support/test_game.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

#include "input/input.h"
#include "input/key_codes.h"
#include "manifest/screen.h"
#include "platform/headless/headless.h"
#include "platform/image_io.h"
#include "presentation/font.h"
#include "shell/game.h"
#include "shell/game_screen.h"
#include "shell/notice.h"
#include "shell/run.h"
#include "shell/state_json.h"

namespace quillane {
namespace {

namespace fs = std::filesystem;

class ScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A folder of this run's own: other runs of the tests may share the machine.
        dir_ = fs::temp_directory_path() /
               ("quillane-shots-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(std::random_device{}()));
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

// A display that remembers a fingerprint of the last frame it was sent.
class FrameHashes : public platform::HeadlessDisplay {
  public:
    platform::HResult Present(platform::Surface& back) override {
        last = Hash(back);
        return HeadlessDisplay::Present(back);
    }
    static uint64_t Hash(const platform::Surface& s) {
        uint64_t h = 1469598103934665603ull;
        for (size_t i = 0; i < static_cast<size_t>(s.Width()) * s.Height(); ++i)
            h = (h ^ s.Pixels()[i]) * 1099511628211ull;
        return h;
    }
    uint64_t last = 0;
};

// A warped game driven downwards from frame 40, F12 before frame `f12_at` (none when negative); per
// frame the state dump, the back surface and the frame the screen got.
struct NoticeRun : FrameDirector {
    platform::QueuedEvents events;
    platform::ScriptedInput input;
    FrameHashes display;
    int32_t f12_at = -1;
    std::vector<std::string> states;
    std::vector<uint64_t> backs, shown;

    void BeforeFrame(Game& g) override {
        if (g.FrameCounter == 40) input.keys[DIK_DOWN] = 0x80;
        if (g.FrameCounter == f12_at)
            events.queue.push_back(platform::Event{platform::Event::Type::kScreenshot, 0});
    }
    bool AfterFrame(Game& g) override {
        states.push_back(GameStateJson(g));
        backs.push_back(FrameHashes::Hash(*g.FDDSBack));
        shown.push_back(display.last);
        return g.FrameCounter < 200;
    }
    void Run(const fs::path& dir, const std::string& ini) {
        platform::HeadlessAudio audio;
        platform::VirtualClock clock;
        platform::Platform platform{display, input, audio, clock, events};
        RunOptions options;
        options.has_seed = true;
        options.seed = 7;
        options.warp_level = 1;
        options.screenshot_dir = dir.string();
        Game g(platform, options);
        g.SettingsPath = (dir / ini).string();  // each run starts from no game.ini
        ASSERT_EQ(RunGame(g, this), 0);
    }
};

// The first line where two state dumps differ, empty when they are the same.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream in_a(a), in_b(b);
    std::string line_a, line_b;
    while (true) {
        const bool more_a = static_cast<bool>(std::getline(in_a, line_a));
        const bool more_b = static_cast<bool>(std::getline(in_b, line_b));
        if (!more_a && !more_b) return "";
        if (more_a != more_b || line_a != line_b) return line_a + " | " + line_b;
    }
}

TEST_F(ScreenshotTest, F12IsConfirmedOnScreenWithoutTouchingTheGame) {
    testing::GameFolder folder;
    testing::ScopedCurrentDir cd(folder.path());
    NoticeRun plain, shot;
    shot.f12_at = 60;
    plain.Run(dir_, "plain.ini");
    shot.Run(dir_, "shot.ini");
    ASSERT_TRUE(fs::exists(dir_ / "quillane-001.png"));
    ASSERT_EQ(plain.states.size(), 200u);
    ASSERT_EQ(shot.states.size(), plain.states.size());
    for (size_t f = 0; f < plain.states.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        // The game composes and holds exactly the same frames...
        EXPECT_EQ(FirstDifference(shot.states[f], plain.states[f]), "");
        EXPECT_EQ(shot.backs[f], plain.backs[f]);
        // ...while the screen shows the notice for its time, from the frame after the key, and only then.
        const bool showing = f >= 60 && f < 60 + static_cast<size_t>(kNoticeFrames);
        EXPECT_EQ(shot.shown[f] != plain.shown[f], showing);
        EXPECT_EQ(plain.shown[f], plain.backs[f]);
    }
    // The game moved meanwhile, so the comparison covers a game in play, not a still screen.
    EXPECT_NE(plain.states[59], plain.states[150]);
}

// A display that keeps a copy of the last frame it was sent.
class KeptFrame : public platform::HeadlessDisplay {
  public:
    platform::HResult Present(platform::Surface& back) override {
        const uint16_t* p = std::as_const(back).Pixels();
        pixels.assign(p, p + static_cast<size_t>(back.Width()) * back.Height());
        return HeadlessDisplay::Present(back);
    }
    std::vector<uint16_t> pixels;
};

bool Overlap(const platform::Rect& a, const platform::Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A warped game in play, F12 before frame 50; after frame 52 what the screen got, what the game
// composed, the notice's text and where the status panel wrote the score, level, lives and progress.
struct ShotInPlay : FrameDirector {
    platform::QueuedEvents events;
    platform::ScriptedInput input;
    KeptFrame display;
    std::vector<uint16_t> shown, back;
    int32_t width = 0;
    std::string notice;
    std::vector<std::pair<const char*, platform::Rect>> texts;

    void BeforeFrame(Game& g) override {
        if (g.FrameCounter == 50)
            events.queue.push_back(platform::Event{platform::Event::Type::kScreenshot, 0});
    }
    bool AfterFrame(Game& g) override {
        if (g.FrameCounter < 53) return true;
        using namespace manifest;
        const int32_t h = FontGlyphHeight(g, 2);
        auto at = [&](int32_t x, int32_t y, const std::string& text) {
            return platform::Rect{x, y, x + TextWidth(g, text, 2), y + h};
        };
        texts = {{"score", at(kScoreX, kPanelTextY, ScoreText(g.ShownScore))},
                 {"level", at(kLevelX, kPanelTextY, TwoDigitText(g.CurrentLevel))},
                 {"lives", at(kLivesX, kPanelTextY, TwoDigitText(g.Lives))},
                 {"progress", {kProgressX, kProgressY, kProgressX + kProgressWidth, kProgressY + h}}};
        shown = display.pixels;
        const uint16_t* p = std::as_const(*g.FDDSBack).Pixels();
        back.assign(p, p + shown.size());
        width = g.FDDSBack->Width();
        notice = g.NoticeText;
        return false;
    }
    // The smallest rectangle holding every pixel where the screen differs from the game's frame.
    platform::Rect NoticeFootprint() const {
        platform::Rect r{width, static_cast<int32_t>(shown.size()) / std::max(width, 1), 0, 0};
        for (size_t i = 0; i < shown.size(); ++i) {
            if (shown[i] == back[i]) continue;
            const int32_t x = static_cast<int32_t>(i) % width, y = static_cast<int32_t>(i) / width;
            r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1),
                 std::max(r.bottom, y + 1)};
        }
        return r;
    }
};

TEST_F(ScreenshotTest, F12NamesTheFileWrittenWhereNoStatusTextIsCovered) {
    testing::GameFolder folder;
    testing::ScopedCurrentDir cd(folder.path());
    Touch("quillane-001.png");
    struct Case {
        const char* folder;
        const char* notice;
        const char* written;  // the file F12 wrote, relative to dir_; null for none
    } cases[] = {
        {".", "Saved quillane-002.png", "quillane-002.png"},
        {"missing", "Screenshot not saved", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        ShotInPlay run;
        platform::HeadlessAudio audio;
        platform::VirtualClock clock;
        platform::Platform platform{run.display, run.input, audio, clock, run.events};
        RunOptions options;
        options.has_seed = true;
        options.seed = 3;
        options.warp_level = 2;
        options.screenshot_dir = (dir_ / c.folder).string();
        Game g(platform, options);
        g.SettingsPath = (dir_ / "game.ini").string();
        ASSERT_EQ(RunGame(g, &run), 0);

        EXPECT_EQ(run.notice, c.notice);
        if (c.written) {
            EXPECT_TRUE(fs::exists(dir_ / c.written));
        }
        EXPECT_FALSE(fs::exists(dir_ / "quillane-003.png"));
        const platform::Rect notice = run.NoticeFootprint();
        ASSERT_FALSE(notice.Empty()) << "the notice is on the screen";
        for (const auto& [name, text] : run.texts) {
            ASSERT_FALSE(text.Empty()) << name;
            EXPECT_FALSE(Overlap(notice, text))
                << "the notice (" << notice.left << ", " << notice.top << ", " << notice.right << ", "
                << notice.bottom << ") covers the " << name;
        }
    }
}

}  // namespace
}  // namespace quillane
