// Checks of the forged music and effects (format, lengths, peaks, seamless loops, loudness balance,
// reproducible bytes) and of the score and effect-book readers they are made from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include "audio/audio.h"
#include "audio/master.h"
#include "audio/score.h"
#include "audio/sequencer.h"
#include "audio/sfx.h"
#include "audio/vorbis_io.h"
#include "manifest/sounds.h"

namespace forge::audio {
namespace {

using namespace quillane::manifest::sound_numbers;

std::string Music(int32_t n) {
    return std::string(quillane::manifest::kMusicFolder) + quillane::manifest::kMusicFiles[n];
}
std::string Sound(int32_t n) {
    return std::string(quillane::manifest::kSoundFolder) + quillane::manifest::kSoundFiles[n];
}

struct Expected {
    std::string file;
    const char* group;  // sounds balanced against each other; "music" tracks share one RMS instead
    double min_seconds, max_seconds;
    bool loop;
};

// The game opens these by name; lengths are what the game can live with (a game theme plays for five
// levels, and the last five take the autoplayer 341 s and a player longer, so it runs six and a half
// minutes before it repeats; the track cap keeps it under seven; engines sound every 5 to 12 frames, so
// they must be short; the game-start jingle holds the music for at most 4 s).
const Expected kFiles[] = {
    {Music(kMusicMenu), "music", 60, 120, true},
    {Music(kMusicTheme1), "music", 390, 420, true},
    {Music(kMusicTheme2), "music", 390, 420, true},
    {Sound(kSoundMenuMove), "interface", 0.02, 0.5, false},
    {Sound(kSoundMenuEnter), "interface", 0.05, 1.0, false},
    {Sound(kSoundTypeLetter), "interface", 0.01, 0.3, false},
    {Sound(kSoundOpenPicture), "action", 0.1, 2.0, false},
    {Sound(kSoundOpenPicture2), "action", 0.1, 2.0, false},
    {Sound(kSoundOpenPicture3), "voice", 0.3, 2.0, false},
    {Sound(kSoundCrashBonus), "action", 0.1, 2.0, false},
    {Sound(kSoundMonsterRebound), "action", 0.03, 0.5, false},
    {Sound(kSoundMonsterRebound2), "action", 0.03, 0.5, false},
    {Sound(kSoundTrackBurn), "action", 0.5, 5.0, true},
    {Sound(kSoundBlowUpTrack), "action", 0.3, 3.0, false},
    {Sound(kSoundHeroDeath), "action", 0.3, 3.0, false},
    {Sound(kSoundMonsterDeath), "action", 0.1, 2.0, false},
    {Sound(kSoundFire), "action", 0.05, 1.0, false},
    {Sound(kSoundBulletDestroy), "action", 0.05, 1.0, false},
    {Sound(kSoundLevelComplete), "jingle", 1.0, 8.0, false},
    {Sound(kSoundGameOver), "jingle", 1.0, 8.0, false},
    {Sound(kSoundStartGame), "jingle", 1.0, 4.0, false},
    {Sound(kSoundScore), "action", 0.05, 1.0, false},
    {Sound(kSoundLife), "action", 0.1, 2.0, false},
    {Sound(kSoundFastHero), "action", 0.1, 2.0, false},
    {Sound(kSoundFastMonsters), "action", 0.1, 2.0, false},
    {Sound(kSoundSlow), "action", 0.1, 2.0, false},
    {Sound(kSoundBullet), "action", 0.05, 1.0, false},
    {Sound(kSoundQuestion), "action", 0.1, 2.0, false},
    {Sound(kSoundDeath), "action", 0.1, 2.0, false},
    {Sound(kSoundFreezing), "action", 0.1, 2.0, false},
    {Sound(kSoundEngine1), "engine", 0.03, 0.25, false},
    {Sound(kSoundEngine1 + 1), "engine", 0.03, 0.25, false},
    {Sound(kSoundEngine1 + 2), "engine", 0.03, 0.25, false},
    {Sound(kSoundEngine1 + 3), "engine", 0.03, 0.25, false},
    {Sound(kSoundEngine1 + 4), "engine", 0.03, 0.25, false},
    {Sound(kSoundEngine1 + 5), "engine", 0.03, 0.25, false},
    {Sound(kSoundEngine1 + 6), "engine", 0.03, 0.25, false},
    {Sound(kSoundEngine1 + 7), "engine", 0.03, 0.25, false},
    {Sound(kSoundStartMove), "action", 0.03, 0.5, false},
    {Sound(kSoundStartDiscover), "voice", 0.2, 2.0, false},
    {Sound(kSoundStartDiscover2), "voice", 0.2, 2.0, false},
    {Sound(kSoundEscape), "voice", 0.2, 2.0, false},
    {Sound(kSoundCrashTrack), "action", 0.05, 1.0, false},
};

std::vector<unsigned char> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every forged file decoded once for all the checks below; an empty entry could not be decoded.
const std::map<std::string, Decoded>& Forged() {
    static const std::map<std::string, Decoded> files = [] {
        std::map<std::string, Decoded> decoded;
        for (const Expected& e : kFiles) {
            std::string error;
            Decoded d;
            if (DecodeVorbis(ReadBytes(std::filesystem::path(QUILLANE_GAME_DIR) / e.file), &d, &error)) {
                decoded[e.file] = std::move(d);
            }
        }
        return decoded;
    }();
    return files;
}

TEST(forgeAudio, TheGameNamesEveryFileTheForgeWrites) {
    std::vector<std::string> expected;
    for (const Expected& e : kFiles) expected.push_back(e.file);
    std::vector<std::string> written = AudioFiles();
    std::sort(expected.begin(), expected.end());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, expected);
}

TEST(forgeAudio, DecodeAt44100WithLengthAndPeakInRange) {
    for (const Expected& e : kFiles) {
        SCOPED_TRACE(e.file);
        auto it = Forged().find(e.file);
        ASSERT_NE(it, Forged().end()) << "missing or not Ogg Vorbis";
        const Decoded& d = it->second;
        EXPECT_EQ(d.rate, 44100);
        if (std::string(e.group) == "music") {
            EXPECT_EQ(d.channels, 2);
        }
        double seconds = static_cast<double>(d.sound.size()) / d.rate;
        EXPECT_GE(seconds, e.min_seconds);
        EXPECT_LE(seconds, e.max_seconds);
        EXPECT_LT(TruePeakDb(d.sound, d.channels), -1.0);
    }
}

// A sine at a quarter of the rate, sampled 45 degrees off its crests, peaks 3 dB above its samples.
TEST(forgeAudio, TruePeakFindsTheCrestBetweenSamples) {
    Stereo sine;
    sine.resize(4096);
    for (size_t i = 0; i < sine.size(); ++i) {
        sine.left[i] = static_cast<float>(0.5 * std::sin(kPi / 2 * i + kPi / 4));
        sine.right[i] = 0.0f;
    }
    EXPECT_NEAR(PeakDb(sine, 2), -9.02, 0.05);
    EXPECT_NEAR(TruePeakDb(sine, 2), -6.02, 0.1);
    EXPECT_NEAR(TruePeakDb(sine, 1), -6.02, 0.1);
}

TEST(forgeAudio, OneShotsStartAndEndInSilence) {
    for (const Expected& e : kFiles) {
        if (e.loop) continue;
        SCOPED_TRACE(e.file);
        const Stereo& s = Forged().at(e.file).sound;
        // A click is a step from or to silence; the faded ends stay within a few thousandths.
        EXPECT_LT(std::abs(s.left.front()), 0.01);
        EXPECT_LT(std::abs(s.left.back()), 0.01);
    }
}

// The step from the last sample back to the first must look like the steps around it: a seam (a tail
// that was not wrapped, a filter restarting from rest, a hit on the first sample) stands far above.
TEST(forgeAudio, LoopsJoinWithoutAJump) {
    for (const Expected& e : kFiles) {
        if (!e.loop) continue;
        SCOPED_TRACE(e.file);
        const Decoded& d = Forged().at(e.file);
        for (const std::vector<float>* channel : {&d.sound.left, &d.sound.right}) {
            // The loop as the player hears it: the last 32 samples, then the first 32.
            std::vector<float> around(channel->end() - 32, channel->end());
            around.insert(around.end(), channel->begin(), channel->begin() + 32);
            float nearby = 0.0f;
            for (size_t i = 1; i < around.size(); ++i) {
                if (i != 32) nearby = std::max(nearby, std::abs(around[i] - around[i - 1]));
            }
            EXPECT_LE(std::abs(around[32] - around[31]), 2.0f * nearby);
        }
    }
}

TEST(forgeAudio, EffectsSitWithinSixDecibelsOfTheirGroup) {
    std::map<std::string, std::vector<std::pair<std::string, double>>> groups;
    for (const Expected& e : kFiles) {
        if (std::string(e.group) == "music") continue;
        const Decoded& d = Forged().at(e.file);
        groups[e.group].emplace_back(e.file, LoudnessDb(d.sound, d.channels));
    }
    for (const auto& [group, members] : groups) {
        std::vector<double> levels;
        for (const auto& m : members) levels.push_back(m.second);
        std::sort(levels.begin(), levels.end());
        size_t n = levels.size();
        double median = n % 2 ? levels[n / 2] : 0.5 * (levels[n / 2 - 1] + levels[n / 2]);
        for (const auto& [file, level] : members) EXPECT_NEAR(level, median, 6.0) << file;
    }
}

TEST(forgeAudio, MusicTracksShareOneLoudness) {
    const double menu = WeightedRmsDb(Forged().at(Music(kMusicMenu)).sound, 2);
    EXPECT_NEAR(WeightedRmsDb(Forged().at(Music(kMusicTheme1)).sound, 2), menu, 1.0);
    EXPECT_NEAR(WeightedRmsDb(Forged().at(Music(kMusicTheme2)).sound, 2), menu, 1.0);
}

// Share of a sound's energy that passes a fourth-order low- or high-pass at hz.
double BandShare(const Stereo& sound, double hz, bool low) {
    double band = 0.0, total = 0.0;
    for (const std::vector<float>* x : {&sound.left, &sound.right}) {
        Svf first, second;
        first.Set(hz, 0.54);
        second.Set(hz, 1.31);
        for (float v : *x) {
            double y = low ? second.Step(first.Step(v).low).low : second.Step(first.Step(v).high).high;
            band += y * y;
            total += static_cast<double>(v) * v;
        }
    }
    return band / std::max(total, 1e-20);
}

double Correlation(const Stereo& sound) {
    double lr = 0.0, ll = 0.0, rr = 0.0;
    for (size_t i = 0; i < sound.size(); ++i) {
        lr += static_cast<double>(sound.left[i]) * sound.right[i];
        ll += static_cast<double>(sound.left[i]) * sound.left[i];
        rr += static_cast<double>(sound.right[i]) * sound.right[i];
    }
    return lr / std::sqrt(std::max(ll * rr, 1e-30));
}

// The themes play under the whole game: not a bass rumble, with air on top.
TEST(forgeAudio, GameThemesKeepTheBassInProportion) {
    for (const std::string& file : {Music(kMusicTheme1), Music(kMusicTheme2)}) {
        SCOPED_TRACE(file);
        const Stereo& sound = Forged().at(file).sound;
        EXPECT_LE(BandShare(sound, 150.0, true), 0.35);
        EXPECT_GE(BandShare(sound, 2000.0, false), 0.12);
    }
}

// Energy between lo_hz and hi_hz (no upper edge for 0), through fourth-order filters.
double BandEnergy(const Stereo& sound, double lo_hz, double hi_hz) {
    double band = 0.0;
    for (const std::vector<float>* x : {&sound.left, &sound.right}) {
        Svf h1, h2, l1, l2;
        h1.Set(lo_hz, 0.54);
        h2.Set(lo_hz, 1.31);
        if (hi_hz > 0.0) {
            l1.Set(hi_hz, 0.54);
            l2.Set(hi_hz, 1.31);
        }
        for (float v : *x) {
            double y = h2.Step(h1.Step(v).high).high;
            if (hi_hz > 0.0) y = l2.Step(l1.Step(y).low).low;
            band += y * y;
        }
    }
    return band;
}

// The top end falls away as in natural sound: the air above 6 kHz sits at least 6 dB under the
// 2-6 kHz presence band, so hats and echoes do not hiss over the tune.
TEST(forgeAudio, GameThemesTopEndFallsAway) {
    for (const std::string& file : {Music(kMusicTheme1), Music(kMusicTheme2)}) {
        SCOPED_TRACE(file);
        const Stereo& sound = Forged().at(file).sound;
        double presence = BandEnergy(sound, 2000.0, 6000.0), air = BandEnergy(sound, 6000.0, 0.0);
        EXPECT_LE(10.0 * std::log10(air / presence), -6.0);
    }
}

// The pads alone, as the scores write them, fill the stereo field rather than sitting in the middle.
TEST(forgeAudio, PadsAreWide) {
    for (const char* name : {"menu", "theme1", "theme2"}) {
        SCOPED_TRACE(name);
        Score score;
        std::string error;
        ASSERT_TRUE(ParseScoreFile(
            std::filesystem::path(QUILLANE_CONTENT_DIR) / "music" / (std::string(name) + ".score"), &score,
            &error))
            << error;
        auto pad = std::find_if(score.instruments.begin(), score.instruments.end(),
                                [](const Instrument& i) { return i.name == "pad"; });
        ASSERT_NE(pad, score.instruments.end());
        const int index = static_cast<int>(pad - score.instruments.begin());
        std::erase_if(score.events, [&](const NoteEvent& e) { return e.instrument != index; });
        pad->params.Set("reverb", "0");  // dry: the room would decorrelate anything
        pad->params.Set("delay", "0");
        Stereo sound;
        ASSERT_TRUE(RenderScore(score, 1, &sound, &error)) << error;
        EXPECT_LT(Correlation(sound), 0.7);
    }
}

TEST(forgeAudio, EnginesOnTrackSoundHarderThanOnClaimedGround) {
    double soft = 0.0, hard = 0.0;
    for (int k = 1; k <= 4; ++k) {
        const Decoded& s = Forged().at(Sound(kSoundEngine1 + k - 1));
        const Decoded& h = Forged().at(Sound(kSoundEngine1 + k + 3));
        soft += LoudnessDb(s.sound, s.channels) / 4;
        hard += LoudnessDb(h.sound, h.channels) / 4;
    }
    EXPECT_GT(hard, soft + 2.0);
}

// A loop and a jingle cover the effect generator, the sequencer and both effect buses; rendering
// them again must give the bytes the build wrote.
TEST(forgeAudio, RenderingAgainGivesTheSameBytes) {
    for (const std::string& file :
         {Sound(kSoundTrackBurn), Sound(kSoundStartGame), Sound(kSoundStartDiscover)}) {
        SCOPED_TRACE(file);
        std::vector<unsigned char> first, second;
        std::string error;
        ASSERT_TRUE(ForgeAudioFile(QUILLANE_CONTENT_DIR, file, &first, &error)) << error;
        ASSERT_TRUE(ForgeAudioFile(QUILLANE_CONTENT_DIR, file, &second, &error)) << error;
        EXPECT_EQ(first, second);
        EXPECT_EQ(first, ReadBytes(std::filesystem::path(QUILLANE_GAME_DIR) / file));
    }
}

Score MustParse(const std::string& text) {
    Score score;
    std::string error;
    EXPECT_TRUE(ParseScoreText(text, ".", "test", &score, &error)) << error;
    return score;
}

const char* const kHeader =
    "tempo 120\nmeter 4\ninstrument lead fm\ninstrument pad wave octave=3\ninstrument kick drum\n";

TEST(forgeScore, KeySignatureAppliesToPlainLetters) {
    struct Case {
        const char* key;
        const char* notes;
        std::vector<int> pitches;
    } cases[] = {
        {"F major", "b4 bn4 e4 f4", {70, 71, 64, 65}},  {"D major", "f4 c5 fn4 g4", {66, 73, 65, 67}},
        {"A minor", "g4 g#4 b4 c5", {67, 68, 71, 72}},  {"Eb major", "e4 a4 b4 d4", {63, 68, 70, 62}},
        {"D dorian", "b4 bb4 c5 f4", {71, 70, 72, 65}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Score s =
            MustParse(std::string(kHeader) + "key " + c.key + "\nsection A\nlead: " + c.notes + "\nform A\n");
        std::vector<int> pitches;
        for (const NoteEvent& e : s.events) pitches.push_back(e.pitches.at(0));
        EXPECT_EQ(pitches, c.pitches);
    }
}

TEST(forgeScore, HoldsRestsChordsAndRepeats) {
    Score s = MustParse(std::string(kHeader) +
                        "section A bars=2\n"
                        "lead: c4 - . e4 | - - g4! a4?\n"
                        "pad: Am\n"
                        "kick: X.x.\n"
                        "form A A\n");
    std::vector<const NoteEvent*> lead, pad, kick;
    for (const NoteEvent& e : s.events) {
        (e.instrument == 0 ? lead : e.instrument == 1 ? pad : kick).push_back(&e);
    }
    ASSERT_EQ(lead.size(), 8u);             // four notes a pass, two passes
    EXPECT_DOUBLE_EQ(lead[0]->beats, 2.0);  // c4 held one step
    EXPECT_DOUBLE_EQ(lead[1]->beat, 3.0);
    EXPECT_DOUBLE_EQ(lead[1]->beats, 3.0);  // e4 held over the bar line
    EXPECT_DOUBLE_EQ(lead[2]->velocity, 1.0);
    EXPECT_DOUBLE_EQ(lead[3]->velocity, 0.5);
    EXPECT_DOUBLE_EQ(lead[4]->beat, 8.0);  // the second pass of the form
    ASSERT_EQ(pad.size(), 4u);             // a one-bar line repeats through both bars
    EXPECT_EQ(pad[0]->pitches, (std::vector<int>{57, 60, 64}));
    EXPECT_DOUBLE_EQ(pad[1]->beat, 4.0);
    ASSERT_EQ(kick.size(), 8u);
    EXPECT_DOUBLE_EQ(kick[1]->beat, 2.0);
    EXPECT_DOUBLE_EQ(kick[0]->velocity, 1.0);
    EXPECT_DOUBLE_EQ(s.total_beats, 16.0);
}

TEST(forgeScore, LikeCopiesASectionAndLinesReplaceVoices) {
    Score s = MustParse(std::string(kHeader) +
                        "section A\nlead: c4 d4 e4 f4\nkick: X...\n"
                        "section B like A\nlead: g4\nform B\n");
    ASSERT_EQ(s.events.size(), 2u);
    int notes = 0;
    for (const NoteEvent& e : s.events) {
        if (e.instrument == 0) {
            EXPECT_EQ(e.pitches.at(0), 67);
            EXPECT_DOUBLE_EQ(e.beats, 4.0);
            ++notes;
        }
    }
    EXPECT_EQ(notes, 1);
}

// A transposed copy moves its notes and chords, never the drums, and leaves the section it copied alone.
TEST(forgeScore, TransposeShiftsPitchedVoicesOfItsSectionOnly) {
    Score s = MustParse(std::string(kHeader) +
                        "section A\nlead: c4 e4\npad: Am\nkick: X...\n"
                        "section B like A transpose=-3\nform A B\n");
    std::map<int, std::vector<std::vector<int>>> first, second;
    for (const NoteEvent& e : s.events) (e.beat < 4.0 ? first : second)[e.instrument].push_back(e.pitches);
    EXPECT_EQ(first[0], (std::vector<std::vector<int>>{{60}, {64}}));
    EXPECT_EQ(second[0], (std::vector<std::vector<int>>{{57}, {61}}));
    EXPECT_EQ(first[1], (std::vector<std::vector<int>>{{57, 60, 64}}));
    EXPECT_EQ(second[1], (std::vector<std::vector<int>>{{54, 57, 61}}));
    EXPECT_EQ(second[2], (std::vector<std::vector<int>>{{}}));
}

TEST(forgeScore, MistakesAreReportedWithTheirLine) {
    struct Case {
        const char* body;
        const char* message;
    } cases[] = {
        {"section A bars=4\nlead: c4 | d4 | e4\nform A\n", "test:6: section A: lead has 3 bars"},
        {"section A\nbass: c4\nform A\n", "test:7: unknown instrument bass"},
        {"section A\nlead: h4\nform A\n", "test:7: bad note h4"},
        {"section A\npad: Cmaj13\nform A\n", "test:7: unknown chord Cmaj13"},
        {"section A\nkick: X.y.\nform A\n", "test:7: bad drum step X.y."},
        {"section A\nlead: c4\nform A B\n", "test:8: form names unknown section B"},
        {"section A transpose=2x\nlead: c4\nform A\n", "test:6: bad transpose transpose=2x"},
        {"section A transpose=\nlead: c4\nform A\n", "test:6: bad transpose transpose="},
        {"lead: c4\n", "test:6: voice line outside a section"},
        {"section A\nlead: c4\n", "test:0: no form"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Score score;
        std::string error;
        EXPECT_FALSE(ParseScoreText(std::string(kHeader) + c.body, ".", "test", &score, &error));
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
}

TEST(forgeEffectBook, AMistypedSettingFailsTheSound) {
    std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "typo.sfx";
    std::ofstream(file) << "group g loudness=-20\nsound Blip group=g\n  tone freq=440 hold=0.1 dcay=0.2\n";
    EffectBook book;
    std::string error;
    ASSERT_TRUE(ReadEffectBook(file, &book, &error)) << error;
    Stereo out;
    int channels = 0;
    EXPECT_FALSE(RenderEffect(book, *book.Find("Blip"), &out, &channels, &error));
    EXPECT_NE(error.find("unknown parameter dcay"), std::string::npos) << error;
}

}  // namespace
}  // namespace forge::audio
