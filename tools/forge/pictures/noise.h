// Seeded lattice noise for the painters: gradient noise, fractal sums and cellular (Worley) noise.
#pragma once

#include <cstdint>

namespace forge::pictures {

uint32_t Hash(int32_t x, int32_t y, uint32_t seed);
// Uniform in [0, 1) from a lattice point.
float HashUnit(int32_t x, int32_t y, uint32_t seed);

// Gradient noise in about [-1, 1], zero at lattice points.
float Noise(double x, double y, uint32_t seed);

// Fractal sum of `octaves` noise layers, each twice the frequency and `gain` the amplitude of the
// last, rotated so the lattice does not show. Normalised to about [-1, 1].
float Fbm(double x, double y, uint32_t seed, int octaves, float gain = 0.5f);
// Sharp crests where the noise crosses zero, in [0, 1]; each octave weighted by the one before.
float Ridged(double x, double y, uint32_t seed, int octaves, float gain = 0.5f);

struct Cell {
    float f1, f2;   // distances to the nearest and second nearest feature point
    uint32_t id;    // hash of the nearest point's cell
    double px, py;  // the nearest feature point
};
Cell Worley(double x, double y, uint32_t seed, float jitter = 1.0f);

}  // namespace forge::pictures
