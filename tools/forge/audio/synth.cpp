// Building blocks of the forge's synthesiser: random numbers, oscillators, envelopes, filters, effects.
#include "audio/synth.h"

#include <algorithm>
#include <cmath>

namespace forge::audio {

// Makes and shapes sound one sample at a time, from repeatable random numbers and a sine table up
// to echo and reverb. Oscillators and filters keep their phase or memory between calls, so each
// voice or channel needs its own object and its samples must be fed in order. Filters have to be
// given a frequency before they are stepped. The delay and the reverb read a send buffer and add
// only their effect to the output, which already holds the dry sound.
Rng::Rng(uint64_t seed) {
    // splitmix64 spreads close seeds apart; xorshift must not start at zero.
    uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    // Forcing the lowest bit on rules out a zero state, which the shifts in Next could never
    // leave.
    state_ = (z ^ (z >> 31)) | 1ull;
}

// An xorshift step followed by a multiplication. The product scrambles only the result, not the
// stored state, and its upper 32 bits are returned because they are the better mixed half.
uint32_t Rng::Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

// Dividing by 2 to the 32 gives a range from 0 up to but not including 1.
double Rng::Uniform() {
    return Next() / 4294967296.0;
}
double Rng::Bipolar() {
    return 2.0 * Uniform() - 1.0;
}

// The FNV-1a hash, which gives the same value on every run and platform, so seeds made from names
// stay stable. Reading the bytes as unsigned keeps that true where char is signed.
uint64_t HashName(std::string_view text) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001B3ull;
    }
    return h;
}

namespace {

constexpr int kSineSize = 4096;

// Taylor series on [-pi, pi]; enough terms that the last one is far below double precision.
double SeriesSin(double x) {
    double term = x, sum = x;
    for (int k = 1; k < 30; ++k) {
        // Each term comes from the one before, so no factorial is needed: for k = 1 the factor is
        // -x*x/6, which turns x into -x^3/6.
        term *= -x * x / ((2.0 * k) * (2.0 * k + 1.0));
        sum += term;
    }
    return sum;
}

const std::vector<double>& SineTable() {
    static const std::vector<double> table = [] {
        // One entry more than the size, so the interpolation can read the right-hand neighbour of
        // the last step.
        std::vector<double> t(kSineSize + 1);
        for (int i = 0; i <= kSineSize; ++i) {
            // Index 3072, three quarters of a cycle, becomes -1024 and so the angle -pi/2. Small
            // angles keep the series accurate.
            int j = i <= kSineSize / 2 ? i : i - kSineSize;  // fold into [-pi, pi]
            t[i] = SeriesSin(2.0 * kPi * j / kSineSize);
        }
        return t;
    }();
    return table;
}

}  // namespace

// Takes its argument in cycles, not radians: 0.25 gives 1. Any real value works, negative ones
// too, because the whole part is removed first.
double SinCycles(double x) {
    const std::vector<double>& table = SineTable();
    x -= std::floor(x);
    double pos = x * kSineSize;
    int i = static_cast<int>(pos);
    // A tiny negative x can round to exactly 1 after the floor, which would point one past the
    // last step.
    if (i >= kSineSize) i = kSineSize - 1;
    double f = pos - i;
    return table[i] + f * (table[i + 1] - table[i]);
}

// Note 69 is 440 Hz and every 12 notes double it, so 81 is 880 Hz. Fractions give pitches between
// the keys.
double MidiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}
// Amplitude decibels: 20 dB is a gain of 10 and -6 dB about 0.5.
double DbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

bool ParseWave(std::string_view name, Wave* wave) {
    static const struct {
        const char* name;
        Wave wave;
    } kWaves[] = {{"sine", Wave::kSine},
                  {"triangle", Wave::kTriangle},
                  {"saw", Wave::kSaw},
                  {"square", Wave::kSquare},
                  {"noise", Wave::kNoise}};
    for (const auto& w : kWaves) {
        if (name == w.name) {
            *wave = w.wave;
            return true;
        }
    }
    return false;
}

namespace {

// The polyBLEP residual that rounds off a unit step at phase 0 of a cycle advancing by dt.
double PolyBlep(double t, double dt) {
    // Just after the step the correction runs from -1 to 0, and just before it from 0 to 1, each
    // over one sample's worth of phase. With dt at 0 neither branch is taken, so nothing is
    // divided by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

Oscillator::Oscillator(Wave wave, uint64_t seed, double phase) : wave_(wave), phase_(phase), rng_(seed) {}

// Returns the value at the current phase and then advances, so the starting phase is heard. The
// phase shift moves only the point being read and never builds up in the stored phase.
double Oscillator::Step(double hz, double duty, double phase_mod) {
    // Stays just under half the sample rate, the highest pitch that can be represented.
    double dt = std::clamp(hz / kRate, 0.0, 0.49);
    double t = phase_ + phase_mod;
    t -= std::floor(t);
    double v = 0.0;
    switch (wave_) {
        case Wave::kSine:
            v = SinCycles(t);
            break;
        case Wave::kTriangle:
            // The triangle has corners but no jumps, so it goes without the step correction.
            v = t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t;
            break;
        case Wave::kSaw:
            // The saw drops from 1 to -1 as the phase wraps, so the correction for a rising step
            // is subtracted.
            v = 2.0 * t - 1.0 - PolyBlep(t, dt);
            break;
        case Wave::kSquare: {
            duty = std::clamp(duty, 0.02, 0.98);
            // The phase counted from the falling edge: with duty 0.25 it wraps to 0 just as t
            // reaches 0.25. The second correction then sits on that edge.
            double t2 = t + 1.0 - duty;
            t2 -= std::floor(t2);
            v = (t < duty ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(t2, dt);
            break;
        }
        case Wave::kNoise:
            // Draws 32 new random values per cycle of hz and holds each one, so the pitch sets how
            // coarse the noise is. At 440 Hz that is 14080 values a second.
            noise_phase_ += dt * 32.0;
            if (noise_phase_ >= 1.0) {
                noise_phase_ -= std::floor(noise_phase_);
                held_ = rng_.Bipolar();
            }
            v = held_;
            break;
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return v;
}

double Adsr::Level(double t, double gate) const {
    // The level while the note is held. The shortest attack is 0.1 ms, which avoids a division by
    // zero, and after one decay time the level is 99 % of the way to sustain.
    auto held = [this](double x) {
        double a = std::max(attack, 1e-4);
        if (x < a) return x / a;
        if (decay <= 0.0) return sustain;
        return sustain + (1.0 - sustain) * std::exp(-4.6 * (x - a) / decay);
    };
    if (t < 0.0) return 0.0;
    if (t < gate) return held(t);
    // The release falls from the level reached at the gate, even in mid-attack: a gate at half the
    // attack starts it from 0.5. A release of zero ends the note at once.
    double r = release > 0.0 ? (t - gate) / release : 1.0;
    if (r >= 1.0) return 0.0;
    // exp(-4.6) is 1 %: shift and rescale so the tail lands on zero instead of stepping there.
    return held(gate) * (std::exp(-4.6 * r) - 0.01) / 0.99;
}

// Computes coefficients only and leaves the filter's memory alone, so it can be called during a
// sound. The limits keep the tangent finite and the division by q possible.
void Svf::Set(double hz, double q) {
    double g = std::tan(kPi * std::clamp(hz, 10.0, 0.45 * kRate) / kRate);
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

Svf::Out Svf::Step(double x) {
    double v3 = x - ic2_;
    double v1 = a1_ * ic1_ + a2_ * v3;
    double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    // The two integrators are updated only after both outputs are known. Low, k times band and
    // high add up to the input again.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
}

void OnePole::Set(double hz) {
    a_ = 1.0 - std::exp(-2.0 * kPi * std::clamp(hz, 1.0, 0.49 * kRate) / kRate);
}

void AddPingPongDelay(const Stereo& send, double seconds, double feedback, double damp_hz, Stereo* out) {
    size_t n = std::min(send.size(), out->size());
    // The line needs at least one sample, or there would be nothing to read.
    size_t d = std::max<size_t>(1, static_cast<size_t>(std::lround(seconds * kRate)));
    std::vector<double> bl(d, 0.0), br(d, 0.0);
    OnePole fl, fr;
    fl.Set(damp_hz);
    fr.Set(damp_hz);
    size_t pos = 0;
    for (size_t i = 0; i < n; ++i) {
        // Reading a slot before overwriting it is what makes the delay exactly d samples.
        double yl = bl[pos], yr = br[pos];
        // The mono sum enters on the left; each repeat crosses to the other side.
        bl[pos] = 0.5 * (send.left[i] + send.right[i]) + feedback * fr.Low(yr);
        // The right line is fed by the left one alone. With feedback 0.35 the echoes come left at
        // d, right at 2d with 0.35 and left at 3d with about 0.12, each duller than the last.
        br[pos] = feedback * fl.Low(yl);
        out->left[i] += static_cast<float>(yl);
        out->right[i] += static_cast<float>(yr);
        if (++pos == d) pos = 0;
    }
}

namespace {

class Comb {
  public:
    explicit Comb(size_t n) : buf_(n, 0.0) {}
    double Step(double x, double feedback, double damp) {
        double y = buf_[pos_];
        // A low-pass inside the loop: the higher damp is, the faster the treble dies away compared
        // with the bass.
        store_ = y * (1.0 - damp) + store_ * damp;
        buf_[pos_] = x + store_ * feedback;
        if (++pos_ == buf_.size()) pos_ = 0;
        return y;
    }

  private:
    std::vector<double> buf_;
    size_t pos_ = 0;
    double store_ = 0.0;
};

class Allpass {
  public:
    explicit Allpass(size_t n) : buf_(n, 0.0) {}
    double Step(double x) {
        double b = buf_[pos_];
        // Feeding back half the old value while subtracting the input on return smears echoes in
        // time and colours the tone little.
        buf_[pos_] = x + b * 0.5;
        if (++pos_ == buf_.size()) pos_ = 0;
        return b - x;
    }

  private:
    std::vector<double> buf_;
    size_t pos_ = 0;
};

}  // namespace

void AddReverb(const Stereo& send, double room, double damping, double wet, Stereo* out) {
    static const size_t kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const size_t kAllpasses[] = {556, 441, 341, 225};
    const size_t kSpread = 23;  // the right channel's lines are longer, which decorrelates the sides
    std::vector<Comb> cl, cr;
    std::vector<Allpass> al, ar;
    for (size_t c : kCombs) {
        cl.emplace_back(c);
        cr.emplace_back(c + kSpread);
    }
    for (size_t a : kAllpasses) {
        al.emplace_back(a);
        ar.emplace_back(a + kSpread);
    }
    // The feedback runs from 0.7 to 0.98, so it stays below 1 and the room always dies away. A
    // room of 0.75 gives 0.91.
    double feedback = 0.7 + 0.28 * std::clamp(room, 0.0, 1.0);
    double damp = 0.4 * std::clamp(damping, 0.0, 1.0);
    size_t n = std::min(send.size(), out->size());
    for (size_t i = 0; i < n; ++i) {
        // The input is kept small because eight combs with strong feedback add up.
        double x = 0.015 * (send.left[i] + send.right[i]);
        double yl = 0.0, yr = 0.0;
        // The combs run side by side and their different lengths make a dense set of echoes. The
        // allpasses then run one after another to blur them.
        for (size_t k = 0; k < cl.size(); ++k) {
            yl += cl[k].Step(x, feedback, damp);
            yr += cr[k].Step(x, feedback, damp);
        }
        for (size_t k = 0; k < al.size(); ++k) {
            yl = al[k].Step(yl);
            yr = ar[k].Step(yr);
        }
        out->left[i] += static_cast<float>(3.0 * wet * yl);
        out->right[i] += static_cast<float>(3.0 * wet * yr);
    }
}

}  // namespace forge::audio
