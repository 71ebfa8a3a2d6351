// The score's instruments: FM, subtractive, wavetable and drum voices rendering one note at a time.
#include "audio/instruments.h"

#include <algorithm>
#include <cmath>

namespace forge::audio {

bool MakePatch(const Instrument& instrument, Patch* patch, std::string* error) {
    const Params& p = instrument.params;
    Patch& s = *patch;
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
    s.volume = DbToGain(p.Number("volume", 0.0));
    s.pan = p.Number("pan", 0.0);
    s.reverb = p.Number("reverb", 0.0);
    s.delay = p.Number("delay", 0.0);
    if (s.kind == PatchKind::kDrum) {
        s.drum = p.Text("sound", "kick");
        s.tune = p.Number("tune", 1.0);
        s.decay_scale = p.Number("decay", 1.0);
        static const char* kDrums[] = {"kick", "snare", "hat", "openhat", "clap", "tom", "shaker", "rim"};
        if (std::none_of(std::begin(kDrums), std::end(kDrums), [&](const char* d) { return s.drum == d; })) {
            *error = "instrument " + instrument.name + ": unknown drum " + s.drum;
            return false;
        }
    } else {
        p.Number("octave", 3);  // read by the score for chord symbols
        s.gate = p.Number("gate", 0.9);
        s.spread = p.Number("spread", 0.0);
        s.arp = p.Text("arp", "");
        s.arp_rate = p.Number("arp_rate", 4.0);
        s.arp_octaves = static_cast<int>(p.Number("arp_octaves", 1));
        s.amp = {p.Number("attack", 0.005), p.Number("decay", 0.3), p.Number("sustain", 0.7),
                 p.Number("release", 0.2)};
        s.vibrato = p.Number("vibrato", 0.0);
        s.vibrato_rate = p.Number("vibrato_rate", 5.5);
        s.vibrato_delay = p.Number("vibrato_delay", 0.25);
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
        if (s.harmonics_end.empty()) s.harmonics_end = s.harmonics;
    }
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
    std::vector<double> table(kTableSize + 1, 0.0);
    for (size_t h = 0; h < harmonics.size(); ++h) {
        if ((h + 1) * hz > 0.45 * kRate || harmonics[h] == 0.0) continue;
        for (int i = 0; i < kTableSize; ++i) {
            table[i] += harmonics[h] * std::sin(2.0 * kPi * (h + 1) * i / kTableSize);
        }
    }
    double peak = 1e-9;
    for (double v : table) peak = std::max(peak, std::abs(v));
    std::vector<float> out(kTableSize + 1);
    for (int i = 0; i < kTableSize; ++i) out[i] = static_cast<float>(table[i] / peak);
    out[kTableSize] = out[0];
    return out;
}

double ReadTable(const std::vector<float>& table, double phase) {
    double x = phase * kTableSize;
    int i = static_cast<int>(x);
    double f = x - i;
    return table[i] + f * (table[i + 1] - table[i]);
}

void RenderPitched(const Patch& s, double hz, double gate, double velocity, Rng& rng,
                   std::vector<float>* out) {
    size_t n = static_cast<size_t>(s.amp.Length(gate) * kRate) + 1;
    out->assign(n, 0.0f);
    Oscillator osc1(s.wave, rng.Next(), rng.Uniform()), osc2(s.wave2, rng.Next(), rng.Uniform());
    Svf filter;
    std::vector<float> table_a, table_b;
    if (s.kind == PatchKind::kWave) {
        table_a = BuildTable(s.harmonics, hz);
        table_b = BuildTable(s.harmonics_end, hz);
    }
    double carrier = 0.0, modulator = 0.0, last_mod = 0.0, wave_phase = 0.0;
    double detune = std::pow(2.0, s.detune / 1200.0);
    double track = std::pow(hz / 261.6, s.key_track);
    double bright = 0.6 + 0.4 * velocity;
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double level = s.amp.Level(t, gate);
        double f = hz;
        if (s.vibrato > 0.0) {
            double depth = s.vibrato * std::clamp((t - s.vibrato_delay) / 0.3, 0.0, 1.0);
            f *= std::pow(2.0, depth * std::sin(2.0 * kPi * s.vibrato_rate * t) / 12.0);
        }
        double v = 0.0;
        switch (s.kind) {
            case PatchKind::kFm: {
                double index =
                    (s.index_sustain + (s.index - s.index_sustain) * std::exp(-t / s.index_decay)) * bright;
                double m = std::sin(2.0 * kPi * modulator + s.feedback * last_mod);
                last_mod = m;
                v = std::sin(2.0 * kPi * carrier + index * m);
                carrier += f / kRate;
                modulator += f * s.ratio / kRate;
                carrier -= std::floor(carrier);
                modulator -= std::floor(modulator);
                break;
            }
            case PatchKind::kSub: {
                if (i % 8 == 0) {
                    double env = std::exp(-t / s.filter_decay) * bright;
                    filter.Set(s.cutoff * track * std::pow(2.0, s.env_octaves * env), s.q);
                }
                double x = osc1.Step(f, s.duty);
                if (s.second) x = 0.5 * (x + osc2.Step(f * detune, s.duty));
                v = filter.Step(x).low;
                break;
            }
            case PatchKind::kWave: {
                double mix = s.morph > 0.0 ? std::min(1.0, t / s.morph) : 1.0;
                v = (1.0 - mix) * ReadTable(table_a, wave_phase) + mix * ReadTable(table_b, wave_phase);
                wave_phase += f / kRate;
                wave_phase -= std::floor(wave_phase);
                break;
            }
            case PatchKind::kDrum:
                break;
        }
        (*out)[i] = static_cast<float>(v * level * velocity);
    }
}

// The six square waves of the classic analogue hi-hat, at inharmonic ratios.
double MetalTone(double t, double tune) {
    static const double kFreqs[] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    double v = 0.0;
    for (double f : kFreqs) v += std::sin(2.0 * kPi * f * 1.7 * tune * t) > 0.0 ? 1.0 : -1.0;
    return v / 6.0;
}

void RenderDrum(const Patch& s, double velocity, Rng& rng, std::vector<float>* out) {
    const double d = s.decay_scale, tune = s.tune;
    double length = 0.4 * d;
    if (s.drum == "kick") length = 0.6 * d;
    if (s.drum == "openhat") length = 0.7 * d;
    if (s.drum == "tom") length = 0.5 * d;
    size_t n = static_cast<size_t>(length * kRate);
    out->assign(n, 0.0f);
    Svf band, high;
    if (s.drum == "snare") band.Set(3200.0 * tune, 0.7);
    if (s.drum == "clap") band.Set(1300.0 * tune, 1.2);
    if (s.drum == "rim") band.Set(1700.0 * tune, 4.0);
    high.Set(s.drum == "shaker" ? 5500.0 : 7000.0 * tune, 0.7);
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double noise = rng.Bipolar();
        double v = 0.0;
        if (s.drum == "kick") {
            double f = 48.0 * tune + 120.0 * tune * std::exp(-t / 0.03);
            phase += f / kRate;
            v = std::sin(2.0 * kPi * phase) * std::exp(-t / (0.22 * d)) + 0.3 * noise * std::exp(-t / 0.002);
        } else if (s.drum == "tom") {
            double f = 110.0 * tune * (1.0 + 0.5 * std::exp(-t / 0.05));
            phase += f / kRate;
            v = std::sin(2.0 * kPi * phase) * std::exp(-t / (0.15 * d));
        } else if (s.drum == "snare") {
            phase += 185.0 * tune / kRate;
            Svf::Out o = band.Step(noise);
            v = 0.5 * std::sin(2.0 * kPi * phase) * std::exp(-t / 0.05) +
                (o.band + 0.5 * o.high) * std::exp(-t / (0.09 * d));
        } else if (s.drum == "clap") {
            double env = 0.0;
            for (int k = 0; k < 3; ++k) {
                double tk = t - 0.011 * k;
                if (tk >= 0.0) env = std::max(env, std::exp(-tk / 0.005));
            }
            env = std::max(env,
                           0.6 * std::exp(-std::max(0.0, t - 0.022) / (0.07 * d)) * (t > 0.022 ? 1.0 : 0.0));
            v = 2.0 * band.Step(noise).band * env;
        } else if (s.drum == "rim") {
            v = 3.0 * band.Step(noise + 0.5 * std::sin(2.0 * kPi * 1700.0 * tune * t)).band *
                std::exp(-t / 0.012);
        } else {
            // Hats and shaker: high-passed noise, with metal in the hats.
            double decay = s.drum == "hat" ? 0.035 : s.drum == "openhat" ? 0.22 : 0.05;
            double body = s.drum == "shaker" ? noise : 0.6 * noise + MetalTone(t, tune);
            double env = std::exp(-t / (decay * d));
            if (s.drum == "shaker") env *= std::min(1.0, t / 0.012);
            v = high.Step(body).high * env;
        }
        double fade_in = std::min(1.0, t / 0.001);  // no hit starts on a step
        double fade_out = std::min(1.0, (length - t) / 0.01);
        (*out)[i] = static_cast<float>(v * velocity * fade_in * fade_out);
    }
}

}  // namespace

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
