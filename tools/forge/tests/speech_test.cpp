// The spoken calls: each word's first two formants, tracked by linear prediction, must follow
// espeak-ng's plain rendering of the same word, raised by the voice's formant shift; a speech
// recogniser must hear each call as its word, alone and as the game mixes them; and a big capture's
// two calls must not speak at the same time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <iterator>
#include <ostream>
#include <vector>

#include "audio/sfx.h"
#include "audio/speech.h"
#include "audio/vorbis_io.h"
#include "recogniser.h"

namespace forge::audio {
namespace {

constexpr int kDecimate = 4;  // analyse at 11025 Hz: room for the formants, none for the hiss
constexpr double kAnalysisRate = static_cast<double>(kRate) / kDecimate;
// Twelve coefficients give twelve poles, so at most six conjugate pairs, from which the two lowest
// usable resonances are picked.
constexpr int kOrder = 12;

// Zeros mean that no pair was found in the frame; Track drops such frames.
struct Formants {
    double f1 = 0.0, f2 = 0.0;
};

// The roots of 1 + a1 z^-1 + ... + ap z^-p (Durand-Kerner), as the angles and radii of poles.
std::vector<std::complex<double>> Roots(const std::vector<double>& a) {
    const size_t p = a.size() - 1;
    std::vector<std::complex<double>> z(p);
    // The quarter-step offset keeps the starting points distinct, off the real axis and never
    // mirror images of one another. Distinct points keep the divisor below from starting at zero.
    for (size_t k = 0; k < p; ++k) z[k] = std::polar(0.9, 2.0 * kPi * (k + 0.25) / p);
    auto poly = [&](std::complex<double> x) {
        std::complex<double> v = 1.0;
        // Horner's rule on the polynomial multiplied through by z^p. The leading coefficient is
        // taken as 1, so a[0] is not read.
        for (size_t k = 1; k <= p; ++k) v = v * x + a[k];
        return v;
    };
    for (int iteration = 0; iteration < 300; ++iteration) {
        for (size_t k = 0; k < p; ++k) {
            std::complex<double> d = 1.0;
            for (size_t j = 0; j < p; ++j) {
                if (j != k) d *= z[k] - z[j];
            }
            // Each root is replaced at once, so the later ones in the same sweep already use its
            // improved value. The number of sweeps is fixed; there is no convergence test.
            z[k] -= poly(z[k]) / d;
        }
    }
    return z;
}

// One frame's F1 and F2: the two lowest sharp resonances of the prediction filter.
Formants FrameFormants(const std::vector<double>& frame) {
    std::vector<double> r(kOrder + 1, 0.0);
    for (int lag = 0; lag <= kOrder; ++lag) {
        for (size_t i = lag; i < frame.size(); ++i) r[lag] += frame[i] * frame[i - lag];
    }
    r[0] *= 1.0001;  // a touch of white noise keeps the recursion stable
    // Levinson-Durbin recursion: each pass raises the predictor's order by one. It needs prev
    // because a[j] and a[i - j] must both come from the lower order while a is being overwritten.
    std::vector<double> a(kOrder + 1, 0.0), prev;
    a[0] = 1.0;
    double err = r[0];
    // The test on err avoids a division by zero for a silent frame, whose r[0] is 0.
    for (int i = 1; i <= kOrder && err > 0.0; ++i) {
        double acc = r[i];
        for (int j = 1; j < i; ++j) acc += a[j] * r[i - j];
        double k = -acc / err;
        prev = a;
        for (int j = 1; j < i; ++j) a[j] = prev[j] + k * prev[i - j];
        a[i] = k;
        err *= 1.0 - k * k;
    }
    std::vector<double> hz;
    for (std::complex<double> z : Roots(a)) {
        // The coefficients are real, so complex poles come in conjugate pairs; the upper one
        // stands for both, and real poles are no resonance.
        if (z.imag() <= 0.0) continue;
        // A full turn is the sampling rate, so a pole at an angle of pi/4 lies at 11025 / 8, about
        // 1378 Hz.
        double f = std::arg(z) * kAnalysisRate / (2.0 * kPi);
        // The nearer a pole is to the unit circle, the sharper its resonance: radius 0.9 gives
        // about 370 Hz. The 1500 Hz limit below rejects poles with a radius under about 0.65,
        // which shape the overall slope more than a formant.
        double bandwidth = -std::log(std::abs(z)) * kAnalysisRate / kPi;
        if (f > 150.0 && f < 5000.0 && bandwidth < 1500.0) hz.push_back(f);
    }
    std::sort(hz.begin(), hz.end());
    Formants out;
    if (hz.size() >= 2) out = {hz[0], hz[1]};
    return out;
}

// F1/F2 every 10 ms over the voiced, loud part of a sound (frames within 25 dB of the loudest).
std::vector<Formants> Track(const std::vector<float>& sound) {
    // Two filter stages in series come before the decimation, since anything above half the
    // analysis rate, 5512.5 Hz, would fold back among the formants.
    Svf first, second;
    first.Set(4500.0, 0.54);
    second.Set(4500.0, 1.31);
    std::vector<double> x;
    double last = 0.0;
    for (size_t i = 0; i < sound.size(); ++i) {
        // The filters carry state, so they must step on every input sample, including the three in
        // four that are then dropped.
        double v = second.Step(first.Step(sound[i]).low).low;
        if (i % kDecimate == 0) {
            x.push_back(v - 0.7 * last);  // the usual pre-emphasis
            last = v;
        }
    }
    // These come to 330 and 110 samples; a sound with fewer than 330 decimated samples yields no
    // frames and an empty track.
    const size_t size = static_cast<size_t>(0.03 * kAnalysisRate),
                 hop = static_cast<size_t>(0.01 * kAnalysisRate);
    std::vector<std::vector<double>> frames;
    std::vector<double> energy;
    for (size_t start = 0; start + size <= x.size(); start += hop) {
        std::vector<double> frame(size);
        double e = 0.0;
        for (size_t i = 0; i < size; ++i) {
            // A Hamming window fades the frame's ends, so that the cut edges do not smear the
            // spectrum.
            frame[i] = x[start + i] * (0.54 - 0.46 * std::cos(2.0 * kPi * i / (size - 1)));
            e += frame[i] * frame[i];
        }
        frames.push_back(std::move(frame));
        energy.push_back(e);
    }
    std::vector<Formants> track;
    if (energy.empty()) return track;
    // Energy is already a square, so 25 dB is a factor of 10^2.5, about 316, below the loudest
    // frame.
    const double floor = *std::max_element(energy.begin(), energy.end()) * std::pow(10.0, -2.5);
    for (size_t k = 0; k < frames.size(); ++k) {
        if (energy[k] < floor) continue;
        Formants f = FrameFormants(frames[k]);
        // Keeping only frames with both formants also keeps zeros out of the logarithms in
        // Compare.
        if (f.f2 > 0.0) track.push_back(f);
    }
    return track;
}

struct Deviation {
    double f1 = 0.0, f2 = 0.0;  // mean |ln(ours / (reference * shift))| over the word
};

// Compares the tracks at the same fraction of each word's voiced length.
Deviation Compare(const std::vector<Formants>& ours, const std::vector<Formants>& reference, double shift) {
    Deviation d;
    const int points = 20;
    for (int k = 0; k < points; ++k) {
        // The points run from 0.025 to 0.975, so the indexes stay below each track's size: with 8
        // frames the last is 7.8, cut to 7. Neither track may be empty.
        double u = (k + 0.5) / points;
        const Formants& a = ours[static_cast<size_t>(u * ours.size())];
        const Formants& b = reference[static_cast<size_t>(u * reference.size())];
        // A log ratio weighs errors up and down alike: 10% too high adds about 0.095 before
        // averaging, and so does too low by the same ratio.
        d.f1 += std::abs(std::log(a.f1 / (b.f1 * shift))) / points;
        d.f2 += std::abs(std::log(a.f2 / (b.f2 * shift))) / points;
    }
    return d;
}

std::vector<unsigned char> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const EffectBook& Book() {
    static const EffectBook book = [] {
        EffectBook b;
        std::string error;
        EXPECT_TRUE(ReadEffectBook(std::filesystem::path(QUILLANE_CONTENT_DIR) / "sounds" / "effects.sfx", &b,
                                   &error))
            << error;
        return b;
    }();
    return book;
}

const Layer* SpeechLayer(const SoundDef& sound) {
    auto layer = std::find_if(sound.layers.begin(), sound.layers.end(),
                              [](const Layer& l) { return l.kind == "speech"; });
    return layer == sound.layers.end() ? nullptr : &*layer;
}

// The file the game plays, left channel (the effects are mono).
std::vector<float> Forged(const std::string& sound) {
    Decoded forged;
    std::string error;
    EXPECT_TRUE(DecodeVorbis(
        ReadBytes(std::filesystem::path(QUILLANE_GAME_DIR) / "sounds" / (sound + ".ogg")), &forged, &error))
        << error;
    return forged.sound.left;
}

struct Call {
    const char* sound;
    const char* word;  // as the recogniser spells it
};

// Names a case by its sound, so the test lists read alike from run to run.
void PrintTo(const Call& call, std::ostream* out) {
    *out << call.sound;
}

const Call kCalls[] = {
    {"StartDiscover", "yeah"}, {"StartDiscover2", "wow"}, {"OpenPicture3", "woohoo"}, {"Escape", "phew"}};

class SpokenCall : public testing::TestWithParam<Call> {};

TEST_P(SpokenCall, FormantsFollowTheSpeechEngine) {
    const SoundDef* sound = Book().Find(GetParam().sound);
    ASSERT_NE(sound, nullptr);
    const Layer* layer = SpeechLayer(*sound);
    ASSERT_NE(layer, nullptr) << "no speech layer";
    SpeechSettings plain;
    plain.text = layer->params.Text("text", "");
    plain.voice = layer->params.Text("voice", plain.voice);
    plain.rate = static_cast<int>(layer->params.Number("rate", plain.rate));
    plain.pitch = static_cast<int>(layer->params.Number("pitch", plain.pitch));
    const double shift = layer->params.Number("shift", 1.0);

    std::vector<float> reference;
    std::string error;
    ASSERT_TRUE(Speak(plain, &reference, &error)) << error;
    // Shaped in time and level as ours is, so the same frames count as spoken and the tracks line up
    // by the fraction of the word spoken; only the colour may differ.
    CutEnd(&reference, layer->params.Number("cut", 0.0));
    LiftConsonants(&reference, layer->params.Number("consonant", 0.0));
    // Ours from where its words begin: a sound may lead in with something else.
    std::vector<float> forged = Forged(GetParam().sound);
    const size_t start = static_cast<size_t>(std::lround(layer->params.Number("at", 0.0) * kRate));
    ASSERT_LT(start, forged.size());
    forged.erase(forged.begin(), forged.begin() + static_cast<long>(start));
    std::vector<Formants> ours = Track(forged), theirs = Track(reference);
    ASSERT_GE(ours.size(), 8u);
    ASSERT_GE(theirs.size(), 8u);
    Deviation d = Compare(ours, theirs, shift);
    RecordProperty("f1_deviation", std::to_string(d.f1));
    RecordProperty("f2_deviation", std::to_string(d.f2));
    EXPECT_LT(d.f1, 0.25);
    EXPECT_LT(d.f2, 0.15);
}

TEST_P(SpokenCall, HeardAsItsWord) {
    std::string missing = RecogniserMissing();
    if (!missing.empty()) GTEST_SKIP() << missing;
    std::string heard, error;
    ASSERT_TRUE(Recognise(Forged(GetParam().sound), &heard, &error)) << error;
    EXPECT_EQ(heard, GetParam().word);
}

INSTANTIATE_TEST_SUITE_P(forgeSpeech, SpokenCall, testing::ValuesIn(kCalls),
                         [](const testing::TestParamInfo<Call>& info) {
                             return std::string(info.param.sound);
                         });

// A cut counts from where the word falls away, not from the end of espeak-ng's trailing quiet.
TEST(forgeSpeechShaping, ACutCountsFromWhereTheSoundFallsAway) {
    std::vector<float> tone(kRate / 2, 0.0f);  // 0.2 s of 220 Hz, then 0.3 s of quiet
    for (size_t i = 0; i < kRate / 5; ++i) tone[i] = static_cast<float>(0.5 * SinCycles(220.0 * i / kRate));
    CutEnd(&tone, 0.05);
    EXPECT_NEAR(static_cast<double>(tone.size()) / kRate, 0.15, 0.002);
    EXPECT_LT(std::abs(tone.back()), 1e-3);
}

// The lift raises hiss by its full amount and leaves a voice's low partials as they were.
TEST(forgeSpeechShaping, TheConsonantLiftRaisesOnlyTheHighBand) {
    struct Case {
        double hz, lift_db;
    };
    for (const Case& c : {Case{200.0, 0.0}, Case{6000.0, 12.0}}) {
        SCOPED_TRACE(c.hz);
        std::vector<float> tone(kRate / 5);
        for (size_t i = 0; i < tone.size(); ++i)
            tone[i] = static_cast<float>(0.1 * SinCycles(c.hz * i / kRate));
        std::vector<float> lifted = tone;
        LiftConsonants(&lifted, 12.0);
        double before = 0.0, after = 0.0;
        for (size_t i = tone.size() / 2; i < tone.size(); ++i) {  // past the envelopes' settling
            before += tone[i] * tone[i];
            after += lifted[i] * lifted[i];
        }
        EXPECT_NEAR(10.0 * std::log10(after / before), c.lift_db, 0.5);
    }
}

// The sounds a capture starts in one frame, in the game's order, and what a listener must hear: the
// voices by the capture's size (or "Phew!" when the track burned), then the train's chime.
struct CaptureMix {
    const char* name;
    std::vector<const char*> sounds;
    const char* heard;
};

void PrintTo(const CaptureMix& mix, std::ostream* out) {
    *out << mix.name;
}

class CaptureCalls : public testing::TestWithParam<CaptureMix> {};

TEST_P(CaptureCalls, EveryWordIsHeardOverTheChime) {
    std::string missing = RecogniserMissing();
    if (!missing.empty()) GTEST_SKIP() << missing;
    std::vector<float> mix;
    for (const char* name : GetParam().sounds) {
        std::vector<float> sound = Forged(name);
        mix.resize(std::max(mix.size(), sound.size()), 0.0f);
        for (size_t i = 0; i < sound.size(); ++i) mix[i] += sound[i];
    }
    std::string heard, error;
    ASSERT_TRUE(Recognise(mix, &heard, &error)) << error;
    EXPECT_EQ(heard, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(
    forgeSpeech, CaptureCalls,
    testing::Values(
        CaptureMix{"EscapeChime", {"Escape", "OpenPicture"}, "phew"},
        CaptureMix{"EscapeChime2", {"Escape", "OpenPicture2"}, "phew"},
        CaptureMix{"YeahChime", {"StartDiscover", "OpenPicture"}, "yeah"},
        CaptureMix{"YeahChime2", {"StartDiscover", "OpenPicture2"}, "yeah"},
        CaptureMix{"WowChime", {"StartDiscover2", "OpenPicture"}, "wow"},
        CaptureMix{"WowChime2", {"StartDiscover2", "OpenPicture2"}, "wow"},
        CaptureMix{"BigYeahChime", {"OpenPicture3", "StartDiscover", "OpenPicture"}, "yeah woohoo"},
        CaptureMix{"BigYeahChime2", {"OpenPicture3", "StartDiscover", "OpenPicture2"}, "yeah woohoo"},
        CaptureMix{"BigWowChime", {"OpenPicture3", "StartDiscover2", "OpenPicture"}, "wow woohoo"},
        CaptureMix{"BigWowChime2", {"OpenPicture3", "StartDiscover2", "OpenPicture2"}, "wow woohoo"}),
    [](const testing::TestParamInfo<CaptureMix>& info) { return std::string(info.param.name); });

// The 10 ms frames, from the frame the sound starts, whose RMS lies within 30 dB of its loudest.
std::vector<size_t> LoudFrames(const std::vector<float>& sound) {
    const size_t frame = kRate / 100;
    std::vector<double> rms;
    for (size_t start = 0; start + frame <= sound.size(); start += frame) {
        double sum = 0.0;
        for (size_t i = start; i < start + frame; ++i) sum += sound[i] * sound[i];
        rms.push_back(std::sqrt(sum / frame));
    }
    std::vector<size_t> loud;
    if (rms.empty()) return loud;
    const double floor = *std::max_element(rms.begin(), rms.end()) * DbToGain(-30.0);
    for (size_t k = 0; k < rms.size(); ++k) {
        if (rms[k] > floor) loud.push_back(k);
    }
    return loud;
}

// A sound as designed, only its speech layers kept.
std::vector<float> RenderedSpeech(const std::string& name) {
    const SoundDef* sound = Book().Find(name);
    EXPECT_NE(sound, nullptr) << name;
    if (!sound) return {};
    SoundDef words = *sound;
    words.layers.erase(std::remove_if(words.layers.begin(), words.layers.end(),
                                      [](const Layer& l) { return l.kind != "speech"; }),
                       words.layers.end());
    Stereo out;
    int channels = 0;
    std::string error;
    EXPECT_TRUE(RenderEffect(Book(), words, &out, &channels, &error)) << error;
    return out.left;
}

// A big capture (688 cells or more) plays "OpenPicture3" and then one of the two voices in the same frame.
class BigCapture : public testing::TestWithParam<Call> {};

TEST_P(BigCapture, TheCheerWaitsTillTheVoiceIsDone) {
    std::vector<size_t> voice = LoudFrames(RenderedSpeech(GetParam().sound)),
                        cheer = LoudFrames(RenderedSpeech("OpenPicture3"));
    ASSERT_FALSE(voice.empty());
    ASSERT_FALSE(cheer.empty());
    EXPECT_LT(voice.back(), cheer.front())
        << "the words share " << 10 * (voice.back() + 1 - cheer.front()) << " ms";
}

INSTANTIATE_TEST_SUITE_P(forgeSpeech, BigCapture, testing::Values(kCalls[0], kCalls[1]),
                         [](const testing::TestParamInfo<Call>& info) {
                             return std::string(info.param.sound);
                         });

}  // namespace
}  // namespace forge::audio
