// The SDL_mixer device on SDL's dummy audio driver, which plays in real time: a music track streamed
// from memory and a jingle each tell their end when asked, and a track halted or cut short does not.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/sdl/sdl_audio.h"

namespace platform {
namespace {

// Less than a tenth of a second each.
const std::string kShort = std::string(QUILLANE_GAME_DIR) + "/sounds/MenuMove.ogg";
const std::string kShortToo = std::string(QUILLANE_GAME_DIR) + "/sounds/TypeLetter.ogg";

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(audio.Init(44100));
        ASSERT_TRUE(audio.Start());
    }
    // The streams whose end came within two seconds, in order.
    std::vector<int32_t> EndsWithin2s() {
        std::vector<int32_t> ended;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < until) {
            int32_t stream = 0;
            while (audio.PollStreamEnded(stream)) ended.push_back(stream);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return ended;
    }
    SdlAudio audio;
};

TEST_F(SdlAudioTest, MusicTrackTellsItsEndThroughTheMusicHook) {
    const int32_t track = audio.StreamOpenFile(kShort, StreamKind::kMusic);
    ASSERT_GT(track, 0);
    audio.StreamPlay(track, false);
    audio.StreamNotifyEnd(track);
    EXPECT_EQ(EndsWithin2s(), std::vector<int32_t>{track});
}

TEST_F(SdlAudioTest, JingleTellsItsEndOverThePlayingMusic) {
    const int32_t track = audio.StreamOpenFile(kShort, StreamKind::kMusic);
    const int32_t jingle = audio.StreamOpenFile(kShortToo, StreamKind::kJingle);
    ASSERT_GT(track, 0);
    ASSERT_GT(jingle, 0);
    audio.StreamPlay(track, true);
    audio.StreamPlay(jingle, false);
    audio.StreamNotifyEnd(jingle);
    EXPECT_EQ(EndsWithin2s(), std::vector<int32_t>{jingle}) << "the looping track plays on, without a notice";
}

TEST_F(SdlAudioTest, HaltedOrReplacedTracksGiveNoNotice) {
    const int32_t first = audio.StreamOpenFile(kShort, StreamKind::kMusic);
    const int32_t second = audio.StreamOpenFile(kShortToo, StreamKind::kMusic);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    audio.StreamPlay(first, true);
    audio.StreamNotifyEnd(first);
    audio.StreamPlay(second, true);  // one track at a time: the first gives way
    audio.StreamNotifyEnd(second);
    audio.StreamStop(second);
    EXPECT_TRUE(EndsWithin2s().empty());
}

TEST_F(SdlAudioTest, UnreadableFileOpensNothing) {
    EXPECT_EQ(audio.StreamOpenFile("/dev/zero", StreamKind::kMusic), 0);
    EXPECT_EQ(audio.SampleLoad("/dev/zero", false), 0);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Sounds are decoded when they first play: a good one plays on its first request, a broken one (an Ogg
// Vorbis first page, then garbage) plays nothing and keeps its handle, so a sound loaded after it gets
// a handle of its own.
TEST_F(SdlAudioTest, SoundsDecodeOnTheirFirstPlay) {
    const std::string broken =
        (std::filesystem::temp_directory_path() / ("quillane-broken-" + std::to_string(getpid()) + ".ogg"))
            .string();
    {
        std::ifstream good_file(kShort, std::ios::binary);
        std::string page(58, '\0');
        good_file.read(page.data(), 58);
        std::ofstream(broken, std::ios::binary) << page << std::string(4000, '\x5A');
    }
    const int32_t bad = audio.SampleLoad(broken, false);
    std::filesystem::remove(broken);
    const int32_t good = audio.SampleLoad(kShort, false);
    ASSERT_GT(bad, 0);
    ASSERT_GT(good, 0);
    EXPECT_NE(bad, good);
    EXPECT_EQ(audio.SamplePlay(bad, 100), -1);
    const int32_t later = audio.SampleLoad(kShortToo, false);
    EXPECT_NE(later, bad);
    EXPECT_GE(audio.SamplePlay(good, 100), 0);
    EXPECT_GE(audio.SamplePlay(good, 100), 0);
    EXPECT_GE(audio.SamplePlay(later, 100), 0);
}

// A resting device lets the hardware go only once nothing plays, so a jingle that plays at the switch
// still tells its end; awake again, everything loaded plays as before, at the volumes it had.
TEST_F(SdlAudioTest, RestClosesTheDeviceOnlyWhenSilentAndWakesWithEverythingLoaded) {
    auto device_open = [] { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; };
    const int32_t track = audio.StreamOpenFile(kShort, StreamKind::kMusic);
    const int32_t jingle = audio.StreamOpenFile(kShortToo, StreamKind::kJingle);
    const int32_t sample = audio.SampleLoad(kShort, false);
    ASSERT_GT(track, 0);
    ASSERT_GT(jingle, 0);
    ASSERT_GT(sample, 0);
    audio.StreamSetVolume(jingle, 50);
    const int jingle_volume = Mix_Volume(0, -1);
    audio.StreamPlay(jingle, false);
    audio.StreamNotifyEnd(jingle);

    audio.Rest(true);
    EXPECT_TRUE(device_open()) << "a jingle plays";
    EXPECT_EQ(EndsWithin2s(), std::vector<int32_t>{jingle});
    audio.Rest(true);
    EXPECT_FALSE(device_open()) << "silent now";

    audio.Rest(false);
    ASSERT_TRUE(device_open());
    EXPECT_EQ(Mix_Volume(0, -1), jingle_volume);
    EXPECT_GE(audio.SamplePlay(sample, 100), 0);
    audio.StreamPlay(track, false);
    audio.StreamNotifyEnd(track);
    audio.StreamPlay(jingle, false);
    audio.StreamNotifyEnd(jingle);
    std::vector<int32_t> ended = EndsWithin2s();
    std::sort(ended.begin(), ended.end());
    EXPECT_EQ(ended, (std::vector<int32_t>{track, jingle}));

    // Any use wakes a resting device.
    audio.Rest(true);
    ASSERT_FALSE(device_open());
    EXPECT_GE(audio.SamplePlay(sample, 100), 0);
    EXPECT_TRUE(device_open());
}

}  // namespace
}  // namespace platform
