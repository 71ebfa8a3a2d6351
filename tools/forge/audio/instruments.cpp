// The score's instruments: FM, subtractive, wavetable and drum voices rendering one note at a time.
#include "audio/instruments.h"

#include <algorithm>
#include <cmath>

namespace forge::audio {

// Turns an instrument's text parameters into a Patch, filling in defaults. Only the fields of the
// chosen kind are read, and on failure *error names the instrument while *patch may be left half
// filled.
bool MakePatch(const Instrument& instrument, Patch* patch, std::string* error) {
    const Params& p = instrument.params;
    Patch& s = *patch;
    // Clears whatever an earlier use left in the patch, so fields the chosen kind does not read
    // keep their defaults.
    s = Patch{};
    static const struct {
        const char* name;
        PatchKind kind;
    } kKinds[] = {{"fm", PatchKind::kFm},
                  {"sub", PatchKind::kSub},
                  {"wave", PatchKind::kWave},
                  {"drum", PatchKind::kDrum}};
    bool known = false;
    for (const auto& k : kKinds) {
        if (instrument.kind == k.name) {
            s.kind = k.kind;
            known = true;
        }
    }
    if (!known) {
        *error = "instrument " + instrument.name + ": unknown kind " + instrument.kind;
        return false;
    }
    // Given in dB and kept as a linear factor, so the default 0 becomes 1. RenderNote applies it
    // but leaves pan, reverb and delay to others.
    s.volume = DbToGain(p.Number("volume", 0.0));
    s.pan = p.Number("pan", 0.0);
    s.reverb = p.Number("reverb", 0.0);
    s.delay = p.Number("delay", 0.0);
    if (s.kind == PatchKind::kDrum) {
        std::string sound = p.Text("sound", "kick");
        s.tune = p.Number("tune", 1.0);
        // For a drum, decay is a factor on its built-in times; for the pitched kinds below, the
        // same key is the envelope's decay time.
        s.decay_scale = p.Number("decay", 1.0);
        static const struct {
            const char* name;
            Drum drum;
        } kDrums[] = {{"kick", Drum::kKick},       {"snare", Drum::kSnare}, {"hat", Drum::kHat},
                      {"openhat", Drum::kOpenHat}, {"clap", Drum::kClap},   {"tom", Drum::kTom},
                      {"shaker", Drum::kShaker},   {"rim", Drum::kRim}};
        auto it = std::find_if(std::begin(kDrums), std::end(kDrums),
                               [&](const auto& k) { return sound == k.name; });
        if (it == std::end(kDrums)) {
            *error = "instrument " + instrument.name + ": unknown drum " + sound;
            return false;
        }
        s.drum = it->drum;
    } else {
        // The value is dropped here; octave has no field in the patch.
        p.Number("octave", 3);  // read by the score for chord symbols
        s.gate = p.Number("gate", 0.9);
        s.spread = p.Number("spread", 0.0);
        s.width = p.Number("width", 0.5);
        s.arp = p.Text("arp", "");
        s.arp_rate = p.Number("arp_rate", 4.0);
        s.arp_octaves = static_cast<int>(p.Number("arp_octaves", 1));
        s.amp = {p.Number("attack", 0.005), p.Number("decay", 0.3), p.Number("sustain", 0.7),
                 p.Number("release", 0.2)};
        s.vibrato = p.Number("vibrato", 0.0);
        s.vibrato_rate = p.Number("vibrato_rate", 5.5);
        s.vibrato_delay = p.Number("vibrato_delay", 0.25);
        // An empty arp is the default and passes the check.
        if (!s.arp.empty() && s.arp != "up" && s.arp != "down" && s.arp != "updown") {
            *error = "instrument " + instrument.name + ": unknown arp " + s.arp;
            return false;
        }
    }
    if (s.kind == PatchKind::kFm) {
        s.ratio = p.Number("ratio", 1.0);
        s.index = p.Number("index", 1.0);
        s.index_sustain = p.Number("index_sustain", 0.0);
        s.index_decay = p.Number("index_decay", 0.4);
        s.feedback = p.Number("feedback", 0.0);
    } else if (s.kind == PatchKind::kSub) {
        std::string w1 = p.Text("wave", "saw"), w2 = p.Text("wave2", "saw");
        // The name "none" turns the second oscillator off and is never handed to ParseWave.
        s.second = w2 != "none";
        if (!ParseWave(w1, &s.wave) || (s.second && !ParseWave(w2, &s.wave2))) {
            *error = "instrument " + instrument.name + ": unknown wave";
            return false;
        }
        s.detune = p.Number("detune", 8.0);
        s.duty = p.Number("duty", 0.5);
        s.cutoff = p.Number("cutoff", 1500.0);
        s.env_octaves = p.Number("env", 2.0);
        s.filter_decay = p.Number("filter_decay", 0.3);
        s.q = p.Number("q", 0.8);
        s.key_track = p.Number("key_track", 0.5);
    } else if (s.kind == PatchKind::kWave) {
        s.harmonics = p.Numbers("harmonics");
        s.harmonics_end = p.Numbers("harmonics_end");
        s.morph = p.Number("morph", 1.0);
        if (s.harmonics.empty()) s.harmonics = {1.0};
        // Must follow the line above, so that both lists end up as the plain fundamental when
        // neither is given. With equal lists the morph changes nothing.
        if (s.harmonics_end.empty()) s.harmonics_end = s.harmonics;
    }
    // Asked only after the reads above; a parameter added to any kind should be read before this
    // point.
    std::string problems = p.Problems();
    if (!problems.empty()) {
        *error = "instrument " + instrument.name + ": " + problems;
        return false;
    }
    return true;
}

namespace {

constexpr int kTableSize = 2048;

// One cycle of the harmonics that stay below Nyquist at hz, scaled to a peak of 1.
std::vector<float> BuildTable(const std::vector<double>& harmonics, double hz) {
    std::vector<double> table(kTableSize, 0.0);
    for (size_t h = 0; h < harmonics.size(); ++h) {
        // Index 0 is the fundamental, hence h + 1. At a sample rate of 44100 the limit is 19845
        // Hz, so a 1000 Hz note keeps harmonics up to the 19th and the rest cannot alias.
        if ((h + 1) * hz > 0.45 * kRate || harmonics[h] == 0.0) continue;
        for (int i = 0; i < kTableSize; ++i) {
            // Harmonic h + 1 at step i sits exactly on a table point of the fundamental's sine.
            table[i] += harmonics[h] * SinCycles(static_cast<double>((h + 1) * i % kTableSize) / kTableSize);
        }
    }
    // The tiny floor avoids dividing by zero when every harmonic was skipped; the table is then
    // silent.
    double peak = 1e-9;
    for (double v : table) peak = std::max(peak, std::abs(v));
    std::vector<float> out(kTableSize + 1);
    for (int i = 0; i < kTableSize; ++i) out[i] = static_cast<float>(table[i] / peak);
    // The extra point repeats the first, so ReadTable can interpolate past the last step without
    // wrapping its index.
    out[kTableSize] = out[0];
    return out;
}

// Linear interpolation; phase must lie in [0, 1). A phase of 0.9999 gives x = 2047.7952, which
// blends points 2047 and 2048, the last being the repeated first point.
double ReadTable(const std::vector<float>& table, double phase) {
    double x = phase * kTableSize;
    int i = static_cast<int>(x);
    double f = x - i;
    return table[i] + f * (table[i + 1] - table[i]);
}

// Envelopes, vibrato and filter sweeps move slowly: they are worked out every kControl samples and
// the level and FM index are interpolated in between, which saves most of the exp and pow calls.
constexpr size_t kControl = 16;

// Renders one note of a pitched kind, replacing *out. The length in seconds comes from the
// envelope's Length for this gate, not from the gate itself.
void RenderPitched(const Patch& s, double hz, double gate, double velocity, Rng& rng,
                   std::vector<float>* out) {
    size_t n = static_cast<size_t>(s.amp.Length(gate) * kRate) + 1;
    out->assign(n, 0.0f);
    // Both oscillators draw from rng whatever the kind, even if they are never stepped. Adding or
    // removing a draw shifts the random numbers of everything rendered later from the same rng.
    Oscillator osc1(s.wave, rng.Next(), rng.Uniform()), osc2(s.wave2, rng.Next(), rng.Uniform());
    Svf filter;
    std::vector<float> table_a, table_b;
    if (s.kind == PatchKind::kWave) {
        table_a = BuildTable(s.harmonics, hz);
        table_b = BuildTable(s.harmonics_end, hz);
    }
    double carrier = 0.0, modulator = 0.0, last_mod = 0.0, wave_phase = 0.0;
    // Detune is in cents, 1200 to the octave: the default 8 puts the second oscillator at 1.0046
    // times the pitch.
    const double detune = std::pow(2.0, s.detune / 1200.0);
    // How far the filter follows the note, measured from middle C. An octave above it the factor
    // is 1.41 at key_track 0.5, 2 at key_track 1, and stays 1 at key_track 0.
    const double track = std::pow(hz / 261.6, s.key_track);
    // Softer notes are duller as well as quieter: velocity 0.5 gives 0.8, which scales the FM
    // index and the filter sweep.
    const double bright = 0.6 + 0.4 * velocity;
    auto level_at = [&](double t) { return s.amp.Level(t, gate) * velocity; };
    // Falls from index towards index_sustain, with 37% of the way left after index_decay seconds:
    // from 4 to 1 over 0.4 s, it stands near 2.1 at 0.4 s, before the velocity scaling.
    auto index_at = [&](double t) {
        return (s.index_sustain + (s.index - s.index_sustain) * std::exp(-t / s.index_decay)) * bright;
    };
    double level0 = level_at(0.0), index0 = s.kind == PatchKind::kFm ? index_at(0.0) : 0.0;
    for (size_t block = 0; block < n; block += kControl) {
        // t1 is a full block ahead even when the last block is cut short, because x below divides
        // by kControl, not by the block's real length.
        const double t0 = static_cast<double>(block) / kRate,
                     t1 = static_cast<double>(block + kControl) / kRate;
        const double level1 = level_at(t1);
        const double index1 = s.kind == PatchKind::kFm ? index_at(t1) : 0.0;
        double f = hz;
        if (s.vibrato > 0.0) {
            // Depth is in semitones and grows to its full value over 0.3 s after the delay: with a
            // delay of 0.25 s it is half at 0.4 s.
            double depth = s.vibrato * std::clamp((t0 - s.vibrato_delay) / 0.3, 0.0, 1.0);
            f *= std::pow(2.0, depth * SinCycles(s.vibrato_rate * t0) / 12.0);
        }
        if (s.kind == PatchKind::kSub) {
            // The sweep is counted in octaves above the resting cutoff: 1500 Hz with env 2 at full
            // velocity on middle C starts at 6000 Hz and sinks back towards 1500.
            double env = std::exp(-t0 / s.filter_decay) * bright;
            filter.Set(s.cutoff * track * std::pow(2.0, s.env_octaves * env), s.q);
        }
        // Share of the end table, rising from 0 to 1 over morph seconds. A morph of zero or less
        // uses the end table from the start and avoids the division.
        const double mix = s.morph > 0.0 ? std::min(1.0, t0 / s.morph) : 1.0;
        const size_t end = std::min(n, block + kControl);
        for (size_t i = block; i < end; ++i) {
            const double x = static_cast<double>(i - block) / kControl;
            double v = 0.0;
            switch (s.kind) {
                case PatchKind::kFm: {
                    double index = index0 + x * (index1 - index0);
                    // SinCycles counts in cycles while feedback and index are in radians, hence
                    // the division by 2 pi. The modulator's previous output bends its own phase.
                    double m = SinCycles(modulator + s.feedback * last_mod / (2.0 * kPi));
                    last_mod = m;
                    v = SinCycles(carrier + index * m / (2.0 * kPi));
                    carrier += f / kRate;
                    modulator += f * s.ratio / kRate;
                    carrier -= std::floor(carrier);
                    modulator -= std::floor(modulator);
                    break;
                }
                case PatchKind::kSub: {
                    double a = osc1.Step(f, s.duty);
                    // Halving the sum keeps two oscillators within the range of one.
                    if (s.second) a = 0.5 * (a + osc2.Step(f * detune, s.duty));
                    v = filter.Step(a).low;
                    break;
                }
                case PatchKind::kWave:
                    // Both tables are read at one shared phase, so their harmonics stay in step
                    // during the crossfade. Wrapping the phase below keeps ReadTable inside its
                    // table.
                    v = (1.0 - mix) * ReadTable(table_a, wave_phase) + mix * ReadTable(table_b, wave_phase);
                    wave_phase += f / kRate;
                    wave_phase -= std::floor(wave_phase);
                    break;
                // RenderNote sends drums to RenderDrum, so this case only completes the switch.
                case PatchKind::kDrum:
                    break;
            }
            (*out)[i] = static_cast<float>(v * (level0 + x * (level1 - level0)));
        }
        level0 = level1;
        index0 = index1;
    }
}

// The six square waves of the classic analogue hi-hat, at inharmonic ratios.
double MetalTone(double t, double tune) {
    static const double kFreqs[] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    double v = 0.0;
    for (double f : kFreqs) {
        // The phase comes straight from t, so no state is kept between samples. At tune 1 the
        // lowest square runs at about 349 Hz.
        double phase = f * 1.7 * tune * t;
        v += phase - std::floor(phase) < 0.5 ? 1.0 : -1.0;
    }
    return v / 6.0;
}

// exp(-t / seconds) sample by sample, as a running product.
class Decay {
  public:
    // The first Next returns exactly 1, and after seconds * kRate calls the value is down to 1/e.
    // Call it once per sample, or the decay runs at the wrong speed.
    explicit Decay(double seconds) : step_(std::exp(-1.0 / (seconds * kRate))) {}
    double Next() {
        double v = value_;
        value_ *= step_;
        return v;
    }

  private:
    double step_, value_ = 1.0;
};

// Renders one hit, replacing *out. The length depends only on the drum and its decay scale, so
// neither a gate nor a note pitch is taken.
void RenderDrum(const Patch& s, double velocity, Rng& rng, std::vector<float>* out) {
    const double d = s.decay_scale, tune = s.tune;
    const Drum drum = s.drum;
    double length = 0.4 * d;
    if (drum == Drum::kKick) length = 0.6 * d;
    if (drum == Drum::kOpenHat) length = 0.7 * d;
    if (drum == Drum::kTom) length = 0.5 * d;
    size_t n = static_cast<size_t>(length * kRate);
    out->assign(n, 0.0f);
    Svf band, high;
    if (drum == Drum::kSnare) band.Set(3200.0 * tune, 0.7);
    if (drum == Drum::kClap) band.Set(1300.0 * tune, 1.2);
    if (drum == Drum::kRim) band.Set(1700.0 * tune, 4.0);
    // The tune scales only the 7000 Hz branch; the shaker's 5500 Hz stays fixed.
    high.Set(drum == Drum::kShaker ? 5500.0 : 7000.0 * tune, 0.7);
    // Per kind: a fast decay (pitch drop, click, clap bursts) and the body's decay.
    double fast_seconds = 0.03, body_seconds = 0.22 * d;
    switch (drum) {
        case Drum::kKick:
            fast_seconds = 0.03;
            body_seconds = 0.22 * d;
            break;
        case Drum::kTom:
            fast_seconds = 0.05;
            body_seconds = 0.15 * d;
            break;
        case Drum::kSnare:
            fast_seconds = 0.05;
            body_seconds = 0.09 * d;
            break;
        case Drum::kClap:
            fast_seconds = 0.005;
            body_seconds = 0.07 * d;
            break;
        // Neither time scales with d, so for the rim the decay setting changes only the length of
        // the buffer.
        case Drum::kRim:
            fast_seconds = 0.012;
            body_seconds = 0.012;
            break;
        case Drum::kHat:
            body_seconds = 0.035 * d;
            break;
        case Drum::kOpenHat:
            body_seconds = 0.22 * d;
            break;
        case Drum::kShaker:
            body_seconds = 0.05 * d;
            break;
    }
    Decay fast(fast_seconds), body(body_seconds), click(0.002);
    // Each clap restarts the fast decay; the tail starts at the third clap.
    const size_t clap_gap = static_cast<size_t>(0.011 * kRate);
    // The fast decay runs on from sample 0, so these gains undo what it has lost by each clap.
    // With 11 ms gaps and a 5 ms decay they are about 1, 9 and 81, and every clap starts at full
    // level.
    const double burst_gain[3] = {1.0, std::exp(clap_gap / (fast_seconds * kRate)),
                                  std::exp(2.0 * clap_gap / (fast_seconds * kRate))};
    // Does the same for the body decay, bringing it back to 1 at the third clap.
    const double tail_gain = std::exp(2.0 * clap_gap / (body_seconds * kRate));
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        // Drawn for every drum on every sample, even for the tom, which does not use it, so the
        // number of draws depends only on the length.
        double noise = rng.Bipolar();
        double f_env = fast.Next(), b_env = body.Next(), c_env = click.Next();
        double v = 0.0;
        switch (drum) {
            case Drum::kKick:
                // The pitch drops from 168 Hz towards 48 at tune 1. Because it changes, the phase
                // is summed step by step and not worked out from t.
                phase += (48.0 + 120.0 * f_env) * tune / kRate;
                v = SinCycles(phase) * b_env + 0.3 * noise * c_env;
                break;
            case Drum::kTom:
                phase += 110.0 * tune * (1.0 + 0.5 * f_env) / kRate;
                v = SinCycles(phase) * b_env;
                break;
            case Drum::kSnare: {
                phase += 185.0 * tune / kRate;
                Svf::Out o = band.Step(noise);
                v = 0.5 * SinCycles(phase) * f_env + (o.band + 0.5 * o.high) * b_env;
                break;
            }
            case Drum::kClap: {
                // Three hand claps 11 ms apart, then the room's tail.
                double env = f_env * burst_gain[std::min<size_t>(i / clap_gap, 2)];
                // The louder of burst and tail wins. At the third clap the burst stands at 1
                // against 0.6, and at the default decay the tail takes over about 3 ms later.
                if (i >= 2 * clap_gap) env = std::max(env, 0.6 * b_env * tail_gain);
                v = 2.0 * band.Step(noise).band * env;
                break;
            }
            case Drum::kRim:
                // The sine sits at the band filter's own centre frequency, so the two reinforce
                // each other.
                v = 3.0 * band.Step(noise + 0.5 * SinCycles(1700.0 * tune * t)).band * b_env;
                break;
            case Drum::kHat:
            case Drum::kOpenHat:
                v = high.Step(0.6 * noise + MetalTone(t, tune)).high * b_env;
                break;
            case Drum::kShaker:
                // The ramp over 12 ms softens the attack into a swish.
                v = high.Step(noise).high * b_env * std::min(1.0, t / 0.012);
                break;
        }
        double fade_in = std::min(1.0, t / 0.001);  // no hit starts on a step
        // The body decay has not reached zero when the buffer ends: a kick is still at about 6%
        // after 0.6 s. The last 10 ms are therefore faded to avoid a click.
        double fade_out = std::min(1.0, (length - t) / 0.01);
        (*out)[i] = static_cast<float>(v * velocity * fade_in * fade_out);
    }
}

}  // namespace

// The entry point for one note. Drums ignore hz and gate, and volume is applied here, once, for
// both paths.
void RenderNote(const Patch& patch, double hz, double gate, double velocity, Rng& rng,
                std::vector<float>* out) {
    if (patch.kind == PatchKind::kDrum) {
        RenderDrum(patch, velocity, rng, out);
    } else {
        RenderPitched(patch, hz, gate, velocity, rng, out);
    }
    for (float& v : *out) v = static_cast<float>(v * patch.volume);
}

}  // namespace forge::audio
