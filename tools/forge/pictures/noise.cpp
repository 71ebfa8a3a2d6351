// Lattice noise: integer hashing, quintic-blended gradient noise, fractal sums and Worley cells.
#include "noise.h"

#include <cmath>

namespace forge::pictures {

// The rotation between mixing in x and y keeps (x, y) and (y, x) from cancelling alike; the later
// shifts and multiplies spread every bit. Unsigned overflow wraps by definition, so results match
// on all platforms.
uint32_t Hash(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float HashUnit(int32_t x, int32_t y, uint32_t seed) {
    // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and never
    // rounds up to 1.
    return static_cast<float>(Hash(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

namespace {

// Sixteen unit directions; a table keeps the gradients identical everywhere.
constexpr float kGradients[16][2] = {
    {1.0f, 0.0f},  {0.92388f, 0.38268f},   {0.70711f, 0.70711f},   {0.38268f, 0.92388f},
    {0.0f, 1.0f},  {-0.38268f, 0.92388f},  {-0.70711f, 0.70711f},  {-0.92388f, 0.38268f},
    {-1.0f, 0.0f}, {-0.92388f, -0.38268f}, {-0.70711f, -0.70711f}, {-0.38268f, -0.92388f},
    {0.0f, -1.0f}, {0.38268f, -0.92388f},  {0.70711f, -0.70711f},  {0.92388f, -0.38268f}};

// Dot product of the corner's hashed gradient with the offset from that corner, hence zero at the
// corner itself.
inline float Corner(int32_t ix, int32_t iy, float fx, float fy, uint32_t seed) {
    const float* g = kGradients[Hash(ix, iy, seed) & 15];
    return g[0] * fx + g[1] * fy;
}

// Maps 0, 0.5 and 1 to themselves with zero first and second derivatives at both ends, so
// neighbouring cells join without creases.
inline float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

// Exact floor for the coordinates we use, without the library call.
inline int32_t FloorInt(double v) {
    // The cast truncates toward zero, so -1.25 becomes -1 and the test lowers it to -2. The value
    // must fit in 32 bits.
    int32_t i = static_cast<int32_t>(v);
    return v < i ? i - 1 : i;
}

}  // namespace

float Noise(double x, double y, uint32_t seed) {
    int32_t ix = FloorInt(x), iy = FloorInt(y);
    float fx = static_cast<float>(x - ix), fy = static_cast<float>(y - iy);
    float a = Corner(ix, iy, fx, fy, seed);
    float b = Corner(ix + 1, iy, fx - 1, fy, seed);
    float c = Corner(ix, iy + 1, fx, fy - 1, seed);
    float d = Corner(ix + 1, iy + 1, fx - 1, fy - 1, seed);
    float u = Fade(fx), v = Fade(fy);
    float ab = a + (b - a) * u, cd = c + (d - c) * u;
    // Unit gradients give at most about 0.707, at the cell's centre; the factor stretches that to
    // 1.
    return 1.4142f * (ab + (cd - ab) * v);
}

// Dividing by the summed amplitudes keeps the range independent of the octave count, which must be
// at least 1 to avoid 0 / 0.
float Fbm(double x, double y, uint32_t seed, int octaves, float gain) {
    float sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * Noise(x, y, seed + static_cast<uint32_t>(i) * 101u);
        norm += amp;
        amp *= gain;
        // This matrix doubles the length and turns by about 37 degrees; the offsets below keep the
        // octaves' zeros from meeting at the origin.
        double nx = 1.6 * x - 1.2 * y, ny = 1.2 * x + 1.6 * y;
        x = nx + 17.13;
        y = ny - 9.71;
    }
    return sum / norm;
}

float Ridged(double x, double y, uint32_t seed, int octaves, float gain) {
    float sum = 0, amp = 1, norm = 0, weight = 1;
    for (int i = 0; i < octaves; ++i) {
        float n = 1 - std::fabs(Noise(x, y, seed + static_cast<uint32_t>(i) * 131u));
        n *= n;
        sum += amp * n * weight;
        norm += amp;
        // Detail gathers on crests: a layer value of 0.5 or more passes the next octave in full,
        // while 0 lets through a quarter.
        weight = std::fmin(1.0f, n * 1.5f + 0.25f);
        amp *= gain;
        double nx = 1.6 * x - 1.2 * y, ny = 1.2 * x + 1.6 * y;
        x = nx + 31.7;
        y = ny + 5.3;
    }
    return sum / norm;
}

// Searches the 3 by 3 cells around the point, each holding one feature point. Callers use f2 - f1,
// which is zero on the border between two cells.
Cell Worley(double x, double y, uint32_t seed, float jitter) {
    int32_t ix = FloorInt(x), iy = FloorInt(y);
    Cell best{1e9f, 1e9f, 0, 0, 0};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int32_t cx = ix + dx, cy = iy + dy;
            uint32_t h = Hash(cx, cy, seed);
            // One hash supplies both coordinates, 16 bits each. Jitter 1 lets the point roam its
            // whole cell, and 0 pins it to the centre.
            double px = cx + 0.5 + jitter * ((static_cast<float>(h & 0xFFFF) / 65535.0f) - 0.5);
            double py = cy + 0.5 + jitter * ((static_cast<float>(h >> 16) / 65535.0f) - 0.5);
            float d = static_cast<float>(std::sqrt((px - x) * (px - x) + (py - y) * (py - y)));
            if (d < best.f1) {
                // The old nearest becomes the second nearest before it is overwritten.
                best.f2 = best.f1;
                best.f1 = d;
                best.id = h;
                best.px = px;
                best.py = py;
            } else if (d < best.f2) {
                best.f2 = d;
            }
        }
    return best;
}

}  // namespace forge::pictures
