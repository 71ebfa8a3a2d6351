// The effect book of content/sounds: groups, sounds and their layers, and the layers' synthesis.
#include "audio/sfx.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "audio/score.h"
#include "audio/sequencer.h"
#include "audio/speech.h"

namespace forge::audio {

// Turns a text book of sound effects into audio in two stages. Reading fills the book line by
// line, with each layer line joining the sound above it and its settings kept unchecked. Rendering
// then takes one sound, synthesises each layer with its own random generator, mixes them at their
// offsets and wraps a looping sound onto itself. Tone and crackle layers share one envelope, whose
// settings must be read before the parameters are asked for problems. The lookups return pointers
// into the book's own vectors, so these hold only until the book changes.
const SoundDef* EffectBook::Find(const std::string& name) const {
    for (const SoundDef& s : sounds) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

// If a group name is listed twice, the first one is found.
const SoundGroup* EffectBook::Group(const std::string& name) const {
    for (const SoundGroup& g : groups) {
        if (g.name == name) return &g;
    }
    return nullptr;
}

// Parses in one pass, so order matters: a group must stand above the sounds that use it, and a
// layer below its sound. A file that cannot be opened leaves the book untouched, but a later error
// leaves it partly filled.
bool ReadEffectBook(const std::filesystem::path& file, EffectBook* book, std::string* error) {
    std::ifstream in(file);
    if (!in) {
        *error = "cannot read " + file.string();
        return false;
    }
    *book = EffectBook{};
    book->dir = file.parent_path();
    const std::string label = file.filename().string();
    std::string raw;
    int line = 0;
    // Captures the line counter by reference, so the message names the line being read at the time
    // of the call.
    auto fail = [&](const std::string& message) {
        *error = label + ":" + std::to_string(line) + ": " + message;
        return false;
    };
    while (std::getline(in, raw)) {
        ++line;
        std::vector<std::string> words = SplitWords(raw);
        if (words.empty()) continue;
        Params params;
        std::string why;
        const std::string& head = words[0];
        // Only group and sound lines carry a name as their second word, so their settings start at
        // word 2 and those of other lines at word 1.
        bool named = head == "group" || head == "sound";
        if (named && words.size() < 2) return fail("expected a name after " + head);
        if (!params.Parse(words, named ? 2 : 1, &why)) return fail(why);
        if (head == "group") {
            book->groups.push_back({words[1], params.Number("loudness", -18.0)});
        } else if (head == "sound") {
            if (book->Find(words[1])) return fail("sound " + words[1] + " defined twice");
            SoundDef sound;
            sound.name = words[1];
            sound.group = params.Text("group", "");
            sound.gain_db = params.Number("gain", 0.0);
            sound.loop = params.Number("loop", 0.0);
            sound.line = line;
            // Checked before the sound is stored, so every sound in the book has a group that can
            // be found.
            if (!book->Group(sound.group)) return fail("unknown group '" + sound.group + "'");
            book->sounds.push_back(sound);
        } else if (head == "tone" || head == "crackle" || head == "speech" || head == "score") {
            if (book->sounds.empty()) return fail(head + " outside a sound");
            // The kind and the raw settings are kept as they are. RenderEffect picks the renderer
            // by kind, and the line number lets it report mistakes found then.
            book->sounds.back().layers.push_back({head, params, line});
            continue;  // layer settings are checked when the layer renders
        } else {
            return fail("unknown line: " + head);
        }
        // Comes after the branches above have read their settings. Layer lines never get here.
        std::string problems = params.Problems();
        if (!problems.empty()) return fail(problems);
    }
    return true;
}

// Each stage subtracts its length from t, so the next one counts from zero. With attack 0.002,
// hold 0.05, decay 0.2 and curve 2, t = 0.152 is 0.1 into the decay and gives 0.5 squared, 0.25. A
// stage of length zero is skipped by its comparison, so nothing is divided by zero. With punch,
// the level jumps to 1 + punch as the hold starts and falls back to 1 by its end.
double ToneEnvelope(double t, double attack, double hold, double decay, double punch, double curve) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    t -= attack;
    if (t < hold) return 1.0 + punch * (1.0 - t / hold);
    t -= hold;
    if (t >= decay) return 0.0;
    return std::pow(1.0 - t / decay, curve);
}

namespace {

// Reads the five stage settings once, so that the sample loops don't look them up by name each
// time.
struct Envelope {
    double attack, hold, decay, punch, curve;
    explicit Envelope(const Params& p)
        : attack(p.Number("attack", 0.002)),
          hold(p.Number("hold", 0.05)),
          decay(p.Number("decay", 0.2)),
          punch(p.Number("punch", 0.0)),
          curve(p.Number("curve", 2.0)) {}
    double Length() const { return attack + hold + decay; }
    double At(double t) const { return ToneEnvelope(t, attack, hold, decay, punch, curve); }
};

// The classic generator voice: a wave whose pitch slides, steps or repeats, through sweeping filters.
bool RenderTone(const Params& p, Rng& rng, std::vector<float>* out, std::string* error) {
    Wave wave;
    if (!ParseWave(p.Text("wave", "square"), &wave)) {
        *error = "unknown wave " + p.Text("wave", "");
        return false;
    }
    // The slide is in octaves per second and accel in octaves per second squared.
    const double freq = p.Number("freq", 440.0), slide = p.Number("slide", 0.0),
                 accel = p.Number("accel", 0.0);
    const double min_freq = p.Number("min_freq", 20.0), max_freq = p.Number("max_freq", 20000.0);
    const std::vector<double> steps = p.Numbers("steps");
    const double step_time = p.Number("step_time", 0.1), repeat = p.Number("repeat", 0.0);
    const double vibrato = p.Number("vibrato", 0.0), vibrato_rate = p.Number("vibrato_rate", 6.0);
    const double duty = p.Number("duty", 0.5), duty_sweep = p.Number("duty_sweep", 0.0);
    const double lowpass = p.Number("lowpass", 0.0), lowpass_sweep = p.Number("lowpass_sweep", 0.0);
    const double highpass = p.Number("highpass", 0.0), highpass_sweep = p.Number("highpass_sweep", 0.0);
    const double q = p.Number("q", 0.707);
    const double fm_ratio = p.Number("fm_ratio", 1.0), fm_index = p.Number("fm_index", 0.0);
    const double fm_decay = p.Number("fm_decay", 0.2);
    const double tremolo = p.Number("tremolo", 0.0), tremolo_rate = p.Number("tremolo_rate", 8.0);
    const double drive = p.Number("drive", 0.0), crush = p.Number("crush", 0.0);
    const Envelope env(p);
    std::string problems = p.Problems();
    if (!problems.empty()) {
        *error = problems;
        return false;
    }
    // The filters follow the envelope and may ring on after it: a looping sound needs that ringing
    // to wrap onto its start, so the filter state flows on across the seam.
    size_t n = static_cast<size_t>((env.Length() + 0.05) * kRate) + 1;
    out->assign(n, 0.0f);
    // Takes its seed from the layer's generator, so noise waves differ between layers yet repeat
    // from render to render.
    Oscillator osc(wave, rng.Next());
    // The crush phase starts full, so the very first sample is captured and the held value is
    // never played before it is set.
    double fm_phase = 0.0, held = 0.0, crush_phase = 1.0;
    Svf low, high;
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        // Only the slide and the pitch steps start over with each repeat. The envelope, vibrato,
        // duty and filter sweeps run on over the whole sound.
        double tp = repeat > 0.0 ? std::fmod(t, repeat) : t;
        // A slide of -2 with accel 4 is at -1 + 0.5 = -0.5 octaves after half a second, so 440 Hz
        // has fallen to about 311 Hz.
        double octaves = slide * tp + 0.5 * accel * tp * tp;
        double semis = 0.0;
        // The list is in semitones, and its last entry is held once the time runs past it. With a
        // step_time of 0.1, a time of 0.25 picks entry 2.
        if (!steps.empty()) semis = steps[std::min(steps.size() - 1, static_cast<size_t>(tp / step_time))];
        semis += vibrato * SinCycles(vibrato_rate * t);
        double hz = std::clamp(freq * std::pow(2.0, octaves + semis / 12.0), min_freq, max_freq);
        double pm = 0.0;
        if (fm_index > 0.0) {
            // The index is in radians but the oscillator takes its phase shift in cycles, hence
            // the division by two pi.
            pm = fm_index * std::exp(-t / fm_decay) * SinCycles(fm_phase) / (2.0 * kPi);
            // The modulator follows the sliding pitch, so the ratio between the two stays fixed
            // and the timbre moves with the note.
            fm_phase += hz * fm_ratio / kRate;
            fm_phase -= std::floor(fm_phase);
        }
        double v = osc.Step(hz, std::clamp(duty + duty_sweep * t, 0.05, 0.95), pm);
        if (crush > 0.0) {
            // Sample and hold at crush values per second: at 11025 the phase gains a quarter per
            // sample at 44.1 kHz, so each value lasts four samples.
            crush_phase += crush / kRate;
            if (crush_phase >= 1.0) {
                crush_phase -= std::floor(crush_phase);
                held = v;
            }
            v = held;
        }
        // The envelope comes before the filters, so they can ring on after it has reached zero.
        v *= env.At(t);
        // The sweeps are slow, so new coefficients every 8 samples are enough and save a power and
        // a tangent on the others. Sample 0 is included, so a filter is always set before its
        // first step. Setting it keeps its state, which avoids clicks.
        if (i % 8 == 0) {
            if (lowpass > 0.0) low.Set(lowpass * std::pow(2.0, lowpass_sweep * t), q);
            if (highpass > 0.0) high.Set(highpass * std::pow(2.0, highpass_sweep * t), 0.707);
        }
        if (lowpass > 0.0) v = low.Step(v).low;
        if (highpass > 0.0) v = high.Step(v).high;
        // Dividing by tanh(drive) keeps an input of 1 at 1, so drive adds density without raising
        // full scale.
        if (drive > 0.0) v = std::tanh(drive * v) / std::tanh(drive);
        // The gain swings between 1 and 1 - tremolo, so it only ever cuts for depths from 0 to 1.
        if (tremolo > 0.0) v *= 1.0 - tremolo * (0.5 + 0.5 * SinCycles(tremolo_rate * t));
        (*out)[i] = static_cast<float>(v);
    }
    return true;
}

// Short bursts of filtered noise at random times and pitches under one envelope.
bool RenderCrackle(const Params& p, Rng& rng, std::vector<float>* out, std::string* error) {
    const double rate = p.Number("rate", 30.0), burst = p.Number("burst", 0.01);
    const double low_hz = p.Number("low", 800.0), high_hz = p.Number("high", 5000.0);
    const double q = p.Number("q", 2.0);
    const Envelope env(p);
    std::string problems = p.Problems();
    if (!problems.empty()) {
        *error = problems;
        return false;
    }
    double length = env.Length();
    size_t n = static_cast<size_t>((length + 6.0 * burst) * kRate) + 1;
    out->assign(n, 0.0f);
    // The rate is in bursts per second over the whole envelope: 30 over 0.252 seconds is 7.56, so
    // 8 bursts.
    int count = static_cast<int>(std::lround(rate * length));
    for (int k = 0; k < count; ++k) {
        double t0 = rng.Uniform() * length;
        // A burst takes the envelope's level at its start and keeps it. Squaring the random number
        // makes quiet bursts more common than loud ones.
        double level = env.At(t0) * (0.25 + 0.75 * std::pow(rng.Uniform(), 2.0));
        // Spreads pitches evenly by ratio instead of by hertz: halfway between 800 and 5000 is
        // 2000 Hz.
        double hz = low_hz * std::pow(high_hz / low_hz, rng.Uniform());
        double decay = burst * (0.5 + rng.Uniform());
        Svf filter;
        filter.Set(hz, q);
        size_t start = static_cast<size_t>(t0 * kRate);
        // A burst is cut after six decays, where it is down to about 0.25 %. A long one that
        // starts late is also cut at the buffer's end. The start lies below n, so the subtraction
        // cannot wrap.
        size_t len = std::min(n - start, static_cast<size_t>(6.0 * decay * kRate));
        for (size_t i = 0; i < len; ++i) {
            double t = static_cast<double>(i) / kRate;
            // The rise over half a millisecond keeps the burst from starting with a click.
            double shape = std::min(1.0, t / 0.0005) * std::exp(-t / decay);
            (*out)[start + i] += static_cast<float>(level * shape * 2.0 * filter.Step(rng.Bipolar()).band);
        }
    }
    return true;
}

}  // namespace

// Stops at the first layer that fails, names it in the error and leaves the output untouched. The
// sound's own gain_db is not applied here, only the gain of each layer.
bool RenderEffect(const EffectBook& book, const SoundDef& sound, Stereo* out, int* channels,
                  std::string* error) {
    *channels = 1;
    Stereo mix;
    for (size_t k = 0; k < sound.layers.size(); ++k) {
        const Layer& layer = sound.layers[k];
        // Seeded by the sound's name and the layer's position, so a sound renders the same
        // whatever else is in the book. Moving a layer to another place changes its noise.
        Rng rng(HashName(sound.name) ^ (0x9E37u * (k + 1)));
        const Params& p = layer.params;
        // Both settings apply to every kind of layer, so they are read here, before the layer's
        // branch asks for problems.
        double at = p.Number("at", 0.0);
        double gain = DbToGain(p.Number("gain", 0.0));
        Stereo part;
        std::string why;
        bool ok = true;
        if (layer.kind == "score") {
            Score score;
            std::string file = p.Text("file", "");
            why = p.Problems();
            // The chain stops at the first failure, so the message comes from the step that
            // failed. File names are relative to the book's folder.
            ok = why.empty() && ParseScoreFile(book.dir / file, &score, &why) &&
                 RenderScore(score, HashName(sound.name), &part, &why);
            *channels = 2;
        } else {
            std::vector<float> mono;
            if (layer.kind == "tone") ok = RenderTone(p, rng, &mono, &why);
            if (layer.kind == "crackle") ok = RenderCrackle(p, rng, &mono, &why);
            if (layer.kind == "speech") ok = RenderSpeech(p, &mono, &why);
            // The copy to the left has to come before the move to the right, which empties the
            // source.
            part.left = mono;
            part.right = std::move(mono);
        }
        if (!ok) {
            *error = "sound " + sound.name + " (line " + std::to_string(layer.line) + "): " + why;
            return false;
        }
        size_t start = static_cast<size_t>(std::lround(at * kRate));
        // The mix grows to the end of the furthest layer, so layers may come in any order and
        // overlap freely.
        if (mix.size() < start + part.size()) mix.resize(start + part.size());
        for (size_t i = 0; i < part.size(); ++i) {
            mix.left[start + i] += static_cast<float>(gain * part.left[i]);
            mix.right[start + i] += static_cast<float>(gain * part.right[i]);
        }
    }
    if (sound.loop > 0.0) {
        // Everything past the loop's end belongs to its start on the next time round.
        size_t length = static_cast<size_t>(std::lround(sound.loop * kRate));
        // A sound shorter than its loop is padded, so the loop always lasts the time asked for.
        if (mix.size() < length) mix.resize(length);
        for (size_t i = length; i < mix.size(); ++i) {
            // The remainder lets a tail wrap more than once: with a length of 100 and 250 samples,
            // 100 to 199 land on 0 to 99 and 200 to 249 on 0 to 49.
            mix.left[i % length] += mix.left[i];
            mix.right[i % length] += mix.right[i];
        }
        mix.left.resize(length);
        mix.right.resize(length);
    }
    // Without a score layer both sides are identical, so the left alone carries the sound and the
    // right is silenced. A single score layer makes the whole sound stereo.
    if (*channels == 1) mix.right.assign(mix.size(), 0.0f);
    *out = std::move(mix);
    return true;
}

}  // namespace forge::audio
