// The forge's audio family: music from content/music scores, effects from content/sounds/effects.sfx.
#include "audio/audio.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <thread>

#include "audio/master.h"
#include "audio/score.h"
#include "audio/sequencer.h"
#include "audio/sfx.h"
#include "audio/vorbis_io.h"
#include "forge.h"
#include "manifest/sounds.h"

namespace forge::audio {

namespace {

// Music sits a little under the effects, all three tracks at one loudness as hearing weighs it.
constexpr double kMusicRmsDb = -17.0;
constexpr float kMusicQuality = -0.05f;
constexpr float kEffectQuality = 0.4f;
// Lossy coding lets peaks overshoot a little; master under the -1 dBFS limit and check after, between
// the samples too.
constexpr double kCeilingDb = -2.0;
// Sits 0.9 dB above kCeilingDb, which is how far coding may push the peaks before ForgeAudioFile
// limits harder and encodes again.
constexpr double kMaxPeakDb = -1.1;
constexpr size_t kLeadIn = 128;

// A piece between rendering and encoding. loop decides whether the limiter wraps around the ends
// and whether loop tags are written.
struct Mastered {
    Stereo sound;
    int channels = 1;
    bool loop = false;
};

// Seeds the renderer from the name, so a track keeps its seed from one build to the next. The gain
// is the gap to the target: a track measured at -20 dB is raised by 3 dB to reach -17.
bool MakeMusic(const std::filesystem::path& sources, const std::string& name, Mastered* m,
               std::string* error) {
    Score score;
    if (!ParseScoreFile(sources / "music" / (name + ".score"), &score, error)) return false;
    if (!RenderScore(score, HashName(name), &m->sound, error)) return false;
    m->channels = 2;
    m->loop = score.loop;
    Scale(&m->sound, DbToGain(kMusicRmsDb - WeightedRmsDb(m->sound, 2)));
    return true;
}

bool MakeEffect(const std::filesystem::path& sources, const std::string& name, Mastered* m,
                std::string* error) {
    EffectBook book;
    if (!ReadEffectBook(sources / "sounds" / "effects.sfx", &book, error)) return false;
    const SoundDef* sound = book.Find(name);
    if (!sound) {
        *error = "effects.sfx has no sound " + name;
        return false;
    }
    if (!RenderEffect(book, *sound, &m->sound, &m->channels, error)) return false;
    m->loop = sound->loop > 0.0;
    // Loops skip all of this, since a trim, a fade or added silence would break the join between
    // end and start.
    if (!m->loop) {
        // Trimming comes before fading, or it could cut the faded end away again. TrimTail leaves
        // up to 10 ms after the last sample above the threshold, and the 10 ms fade-out falls on
        // that remainder.
        TrimTail(&m->sound, m->channels, -60.0);
        FadeEdges(&m->sound, 0.001, 0.01);
        // A few ms of silence in front: the coder smears a sharp attack a little backwards in time,
        // which would otherwise land on the very first sample as a click.
        m->sound.left.insert(m->sound.left.begin(), kLeadIn, 0.0f);
        // The right side grows even for a mono effect: the limiter walks both sides by one length,
        // so they must stay equal.
        m->sound.right.insert(m->sound.right.begin(), kLeadIn, 0.0f);
    }
    // The group sets the common level and gain_db shifts this one sound. With a group at -18 and a
    // gain of 2 the target is -16, so a sound measured at -22 is raised by 6 dB, about double the
    // amplitude.
    double target = book.Group(sound->group)->loudness + sound->gain_db;
    Scale(&m->sound, DbToGain(target - LoudnessDb(m->sound, m->channels)));
    return true;
}

}  // namespace

// Music must stay in front: ForgeAudio hands files out in this order and counts on the longest
// being taken first.
std::vector<std::string> AudioFiles() {
    std::vector<std::string> files;
    namespace manifest = quillane::manifest;
    files.reserve(manifest::kMusicFiles.size() + manifest::kSoundFiles.size());
    for (const char* name : manifest::kMusicFiles)
        files.push_back(std::string(manifest::kMusicFolder) + name);
    for (const char* name : manifest::kSoundFiles)
        files.push_back(std::string(manifest::kSoundFolder) + name);
    return files;
}

bool ForgeAudioFile(const std::filesystem::path& sources, const std::string& file,
                    std::vector<unsigned char>* ogg, std::string* error) {
    std::string stem = std::filesystem::path(file).stem().string();
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the path begins with the music folder.
    bool music = file.rfind(quillane::manifest::kMusicFolder, 0) == 0;
    Mastered m;
    if (!(music ? MakeMusic(sources, stem, &m, error) : MakeEffect(sources, stem, &m, error))) return false;
    if (m.sound.size() == 0) {
        *error = stem + " is silent";
        return false;
    }
    std::vector<std::string> comments = {"TITLE=" + stem};
    if (m.loop) {
        // Players that honour these tags loop the file seamlessly.
        comments.push_back("LOOPSTART=0");
        comments.push_back("LOOPLENGTH=" + std::to_string(m.sound.size()));
    }
    // Derived from the path, so a file gets the same stream serial in every build.
    uint32_t serial = static_cast<uint32_t>(HashName(file));
    double ceiling = kCeilingDb;
    // Each pass limits the already limited sound further, in place, and encodes it afresh; the
    // fourth failure gives up.
    for (int attempt = 0; attempt < 4; ++attempt) {
        Limit(&m.sound, m.channels, DbToGain(ceiling), m.loop);
        if (!EncodeVorbis(m.sound, m.channels, music ? kMusicQuality : kEffectQuality, serial, comments, ogg,
                          error)) {
            return false;
        }
        Decoded decoded;
        if (!DecodeVorbis(*ogg, &decoded, error)) return false;
        // Measures the decoded result, since the overshoot appears only after coding.
        double peak = TruePeakDb(decoded.sound, decoded.channels);
        if (peak <= kMaxPeakDb) return true;
        // Lowers the ceiling by the excess plus 0.2 dB of margin. A decoded peak of -0.6 is 0.5
        // over, so the ceiling goes from -2.0 to -2.7.
        ceiling -= peak - kMaxPeakDb + 0.2;
    }
    *error = stem + ": the encoded peaks stay above the limit";
    return false;
}

}  // namespace forge::audio

namespace forge {

int ForgeAudio(const Options& options) {
    std::vector<std::string> files = audio::AudioFiles();
    std::error_code ec;
    std::filesystem::create_directories(options.out / "music", ec);
    std::filesystem::create_directories(options.out / "sounds", ec);
    // Encoding dominates; two workers share the files, longest (the music) first.
    std::atomic<size_t> next{0};
    std::mutex report;
    bool failed = false;
    auto work = [&] {
        // The atomic increment gives each index to one worker only. A failed file is reported and
        // the worker goes on to the next, so one run shows every failure.
        for (size_t i = next++; i < files.size(); i = next++) {
            std::vector<unsigned char> ogg;
            std::string error;
            bool ok = audio::ForgeAudioFile(options.sources, files[i], &ogg, &error);
            if (ok) {
                std::ofstream out(options.out / files[i], std::ios::binary);
                out.write(reinterpret_cast<const char*>(ogg.data()),
                          static_cast<std::streamsize>(ogg.size()));
                ok = static_cast<bool>(out);
                if (!ok) error = "cannot write " + (options.out / files[i]).string();
            }
            if (!ok) {
                // Guards failed, which both workers may set, and keeps each file's report whole.
                // The read after join needs no lock, as the helper has ended by then.
                std::lock_guard<std::mutex> lock(report);
                std::fprintf(stderr, "forge audio: %s: %s\n", files[i].c_str(), error.c_str());
                failed = true;
            }
        }
    };
    // The calling thread is the second worker. The join must come before returning, because the
    // helper uses this function's locals by reference.
    std::thread helper(work);
    work();
    helper.join();
    return failed ? 1 : 0;
}

}  // namespace forge
