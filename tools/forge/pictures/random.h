// The painters' own seeded generator: same seed, same numbers, whatever the standard library.
#pragma once

#include <cstdint>

namespace forge::pictures {

// SplitMix64: tiny, fast and fully defined.
class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1) from the top 53 bits.
    double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    float RangeF(float lo, float hi) { return static_cast<float>(Range(lo, hi)); }
    int Int(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    bool Chance(double p) { return Uniform() < p; }
    // Sum of two uniforms: a cheap bell shape in [lo, hi].
    double Triangle(double lo, double hi) { return lo + (hi - lo) * 0.5 * (Uniform() + Uniform()); }

  private:
    uint64_t state_;
};

}  // namespace forge::pictures
