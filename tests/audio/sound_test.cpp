// Music and effects requests: volumes, the looping fire channel, and the jingles' hold on the music.
#include <gtest/gtest.h>

#include "audio/sound.h"
#include "support/test_game.h"

namespace quillane {
namespace {

using testing::TestGame;

// Sends sound and music requests through a test game and checks what its audio object recorded:
// sample volumes, stream volumes, streams started and stopped, channels stopped. Each fixture test
// starts with music opened and sounds loaded, so the handles in the game state can serve as keys
// into those records. Jingle tests also poll for ended streams and pass them to OnJingleEnd, the
// step at which music may resume.
class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        OpenMusic(g);
        LoadSounds(g);
    }
    TestGame t;
    // Bound to a member of t, so t has to be declared first.
    Game& g = t.game;
};

TEST(VolumeOf, SettingsBecomeDeviceVolumes) {
    // Ninths of 100 rounded to nearest, not cut off: 5 gives 55.56, so 56.
    const int32_t expected[10] = {0, 11, 22, 33, 44, 56, 67, 78, 89, 100};
    for (int32_t v = 0; v <= 9; ++v) EXPECT_EQ(VolumeOf(v), expected[v]) << v;
}

TEST_F(SoundTest, ApplyVolumesReachesTheMusicAndTwoOfTheJingles) {
    g.MusicVolume = 0;
    g.SoundVolume = 9;
    ApplyVolumes(g);
    for (int32_t stream : g.MusicStreams) EXPECT_EQ(t.audio.stream_volume[stream], 0);
    EXPECT_EQ(t.audio.stream_volume[g.SoundHandles[kSoundGameOver]], 100);
    EXPECT_EQ(t.audio.stream_volume[g.SoundHandles[kSoundStartGame]], 100);
    // count() looks without inserting; indexing would create the entry.
    EXPECT_EQ(t.audio.stream_volume.count(g.SoundHandles[kSoundLevelComplete]), 0u);

    // A new effects volume reaches samples at once, the jingle streams only with the next ApplyVolumes.
    g.SoundVolume = 3;
    PlaySound(g, kSoundMenuMove, -1);
    EXPECT_EQ(t.audio.played.back().second, 33);
    EXPECT_EQ(t.audio.stream_volume[g.SoundHandles[kSoundGameOver]], 100);
    PlaySound(g, kSoundMonsterRebound, 33);  // a given volume goes through unchanged
    EXPECT_EQ(t.audio.played.back().second, 33);
    // 33 is also what setting 3 gives, so the request is repeated at 9, where a replaced volume
    // would show as 100.
    g.SoundVolume = 9;
    PlaySound(g, kSoundMonsterRebound, 33);
    EXPECT_EQ(t.audio.played.back().second, 33);
}

TEST_F(SoundTest, TrackFireKeepsTheNewestChannelAndStopsOnce) {
    PlaySound(g, kSoundTrackBurn, 12);
    const int32_t first = g.BurnChannel;
    EXPECT_GE(first, 0);
    PlaySound(g, kSoundTrackBurn, -1);
    EXPECT_NE(g.BurnChannel, first);
    // Copied because StopChannel resets the field to -1.
    const int32_t newest = g.BurnChannel;
    StopChannel(g, g.BurnChannel);
    EXPECT_EQ(g.BurnChannel, -1);
    StopChannel(g, g.BurnChannel);  // nothing more to stop
    // Comparing the whole list also shows that the first channel was not stopped and the second
    // call sent nothing.
    EXPECT_EQ(t.audio.channels_stopped, std::vector<int32_t>{newest});
}

TEST_F(SoundTest, GameOverSilencesTheMusicUntilTheNextTrack) {
    PlayMusic(g, 1, true);
    PlaySound(g, kSoundGameOver, -1);
    EXPECT_EQ(t.audio.streams_stopped.back(), g.MusicStreams[1]);
    EXPECT_EQ(t.audio.streams_played.back(),
              (std::pair<int32_t, int32_t>{g.SoundHandles[kSoundGameOver], 0}));
    // Handles every ended stream; a restarted track would then be the last one played.
    int32_t ended = 0;
    while (t.audio.PollStreamEnded(ended)) OnJingleEnd(g, ended);
    EXPECT_EQ(t.audio.streams_played.back().first, g.SoundHandles[kSoundGameOver]) << "no music comes back";
}

TEST_F(SoundTest, StartJingleBringsTheThemeBackWhenItEnds) {
    PlayMusic(g, 2, true);
    PlaySound(g, kSoundStartGame, -1);
    EXPECT_EQ(t.audio.streams_played.back(),
              (std::pair<int32_t, int32_t>{g.SoundHandles[kSoundStartGame], 0}));
    int32_t ended = 0;
    // Fatal on failure, since without an ended stream OnJingleEnd would get the placeholder 0.
    ASSERT_TRUE(t.audio.PollStreamEnded(ended));
    OnJingleEnd(g, ended);
    // The 1 matches the true given to PlayMusic; jingles are recorded with 0.
    EXPECT_EQ(t.audio.streams_played.back(), (std::pair<int32_t, int32_t>{g.MusicStreams[2], 1}));
    EXPECT_EQ(g.CurrentMusic, 2);
}

TEST_F(SoundTest, LevelCompleteIsAStreamPlayedOnceAtTheEffectsVolume) {
    g.SoundVolume = 6;
    PlaySound(g, kSoundLevelComplete, -1);
    EXPECT_EQ(t.audio.streams_played.back(),
              (std::pair<int32_t, int32_t>{g.SoundHandles[kSoundLevelComplete], 0}));
    // Setting 6 gives 66.67, rounded to 67, and applies without an ApplyVolumes call here.
    EXPECT_EQ(t.audio.stream_volume[g.SoundHandles[kSoundLevelComplete]], 67);
    EXPECT_TRUE(t.audio.played.empty());
}

}  // namespace
}  // namespace quillane
