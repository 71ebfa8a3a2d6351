// Building blocks of the forge's synthesiser: random numbers, oscillators, envelopes, filters, effects.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace forge::audio {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// Two channels of equal length; mono material uses left only.
struct Stereo {
    std::vector<float> left, right;
    size_t size() const { return left.size(); }
    void resize(size_t n) {
        left.resize(n, 0.0f);
        right.resize(n, 0.0f);
    }
};

// Our own generator (xorshift64*, seeded through splitmix64): the same numbers on every build.
class Rng {
  public:
    explicit Rng(uint64_t seed);
    uint32_t Next();
    double Uniform();  // [0, 1)
    double Bipolar();  // [-1, 1)

  private:
    uint64_t state_;
};

// FNV-1a, for seeds and ogg serial numbers derived from file names.
uint64_t HashName(std::string_view text);

// sin(2 pi x), x in cycles, from a table built with plain arithmetic: fast, and free of the libm
// variant the machine happens to pick.
double SinCycles(double x);

double MidiToHz(double midi);
double DbToGain(double db);

enum class Wave { kSine, kTriangle, kSaw, kSquare, kNoise };
bool ParseWave(std::string_view name, Wave* wave);

// Band-limited (polyBLEP) oscillator. Noise is sample-and-hold at 32 values per cycle, so a pitch
// slide also sweeps the noise colour, as the classic effect generators do.
class Oscillator {
  public:
    explicit Oscillator(Wave wave = Wave::kSine, uint64_t seed = 1, double phase = 0.0);
    // phase_mod shifts the phase in cycles (FM); duty is the square's high fraction.
    double Step(double hz, double duty = 0.5, double phase_mod = 0.0);
    void Reset(double phase) { phase_ = phase; }

  private:
    Wave wave_;
    double phase_;
    double held_ = 0.0;
    double noise_phase_ = 1.0;
    Rng rng_;
};

// Attack, decay, sustain, release in seconds (sustain a level). The release ends at exactly zero.
struct Adsr {
    double attack = 0.005, decay = 0.2, sustain = 0.7, release = 0.2;
    double Level(double t, double gate) const;
    double Length(double gate) const { return gate + release; }
};

// Topology-preserving state-variable filter (Simper): low, band and high outputs at once.
class Svf {
  public:
    struct Out {
        double low, band, high;
    };
    void Set(double hz, double q);
    Out Step(double x);

  private:
    double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0, ic1_ = 0.0, ic2_ = 0.0;
};

class OnePole {
  public:
    void Set(double hz);
    double Low(double x) { return y_ += a_ * (x - y_); }
    double High(double x) { return x - Low(x); }

  private:
    double a_ = 1.0, y_ = 0.0;
};

// Ping-pong delay of the send into out (added). Times in seconds; damping lowpasses the repeats.
void AddPingPongDelay(const Stereo& send, double seconds, double feedback, double damp_hz, Stereo* out);

// Freeverb-style room of the send into out (added).
void AddReverb(const Stereo& send, double room, double damping, double wet, Stereo* out);

}  // namespace forge::audio
