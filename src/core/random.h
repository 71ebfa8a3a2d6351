// The game's one random generator: a 32-bit linear congruential sequence, seeded once per run.
#pragma once

#include <cstdint>

namespace quillane {

class RandomGenerator {
  public:
    void Seed(uint32_t seed) { state_ = seed; }
    uint32_t State() const { return state_; }
    // A random integer 0 .. n-1 (0 when n <= 0): one step of the sequence scaled into the range.
    int32_t Next(int32_t n) {
        state_ = state_ * 134775813u + 1u;
        if (n <= 0) return 0;
        return static_cast<int32_t>((static_cast<uint64_t>(state_) * static_cast<uint32_t>(n)) >> 32);
    }

  private:
    uint32_t state_ = 0;
};

}  // namespace quillane
