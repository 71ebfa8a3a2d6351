// Quarter-turn reduction with pi/2 split in three, then Taylor series on [-pi/4, pi/4]; the arc tangent
// from a table of atan(k/16) and a short series. Compiled without contraction into fused
// multiply-adds (the build never enables them), each step rounds the same way on every system.
#include "platform/portable_math.h"

#include <cmath>

namespace platform {

namespace {

constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
// pi/2 = kPio2A + kPio2B + kPio2C; the first two have 33 significant bits, so k * kPio2A and
// k * kPio2B are exact for quadrant counts below 2^20.
constexpr double kPio2A = 0x1.921fb544p+0;
constexpr double kPio2B = 0x1.0b4611a6p-34;
constexpr double kPio2C = 0x1.3198a2e037073p-69;
// pi/2 as the nearest double and its remainder.
constexpr double kPio2Hi = 0x1.921fb54442d18p+0;
constexpr double kPio2Lo = 0x1.1a62633145c07p-54;

// atan(k / 16) for k = 0..16, as the nearest double and the remainder.
constexpr double kAtanHi[17] = {
    0.0,
    0x1.ff55bb72cfdeap-5,
    0x1.fd5ba9aac2f6ep-4,
    0x1.7b97b4bce5b02p-3,
    0x1.f5b75f92c80ddp-3,
    0x1.362773707ebccp-2,
    0x1.6f61941e4def1p-2,
    0x1.a64eec3cc23fdp-2,
    0x1.dac670561bb4fp-2,
    0x1.0657e94db30d0p-1,
    0x1.1e00babdefeb4p-1,
    0x1.345f01cce37bbp-1,
    0x1.4978fa3269ee1p-1,
    0x1.5d58987169b18p-1,
    0x1.700a7c5784634p-1,
    0x1.819d0b7158a4dp-1,
    0x1.921fb54442d18p-1,
};
constexpr double kAtanLo[17] = {
    0.0,
    -0x1.c934d86d23f1dp-60,
    -0x1.cd37686760c17p-59,
    0x1.347b0b4f881cap-58,
    0x1.8ab6e3cf7afbdp-57,
    -0x1.963a544b672d8p-57,
    -0x1.c63aae6f6e918p-56,
    -0x1.24dec1b50b7ffp-56,
    0x1.a2b7f222f65e2p-56,
    -0x1.d5b495f6349e6p-56,
    -0x1.928df287a668fp-58,
    0x1.1021137c71102p-55,
    0x1.2419a87f2a458p-56,
    0x1.0028e4bc5e7cap-57,
    -0x1.8c34d25aadef6p-56,
    -0x1.bf76229d3b917p-56,
    0x1.1a62633145c07p-55,
};

// sin r for |r| <= pi/4: r + r^3 (-1/3! + r^2/5! - ...), the terms to r^19 (the next is below
// 2^-60 of the result).
double SinKernel(double r) {
    const double z = r * r;
    const double s =
        -1.0 / 6.0 +
        z * (1.0 / 120.0 +
             z * (-1.0 / 5040.0 +
                  z * (1.0 / 362880.0 +
                       z * (-1.0 / 39916800.0 +
                            z * (1.0 / 6227020800.0 +
                                 z * (-1.0 / 1307674368000.0 +
                                      z * (1.0 / 355687428096000.0 + z * (-1.0 / 121645100408832000.0))))))));
    return r + (r * z) * s;
}

// cos r for |r| <= pi/4: 1 - r^2/2 + r^4 (1/4! - r^2/6! + ...), the terms to r^18, with the
// rounding error of 1 - r^2/2 carried into the small part.
double CosKernel(double r) {
    const double z = r * r;
    const double c =
        1.0 / 24.0 +
        z * (-1.0 / 720.0 + z * (1.0 / 40320.0 +
                                 z * (-1.0 / 3628800.0 + z * (1.0 / 479001600.0 +
                                                              z * (-1.0 / 87178291200.0 +
                                                                   z * (1.0 / 20922789888000.0 +
                                                                        z * (-1.0 / 6402373705728000.0)))))));
    const double half = 0.5 * z;
    const double w = 1.0 - half;
    return w + (((1.0 - w) - half) + (z * z) * c);
}

struct Reduced {
    double r;      // x - k pi/2, |r| <= pi/4 (a little more for large k)
    int quadrant;  // k mod 4, 0..3
};

Reduced Reduce(double x) {
    const double k = std::nearbyint(x * kTwoOverPi);
    const double r = ((x - k * kPio2A) - k * kPio2B) - k * kPio2C;
    int quadrant = static_cast<int>(std::fmod(k, 4.0));
    if (quadrant < 0) quadrant += 4;
    return {r, quadrant};
}

}  // namespace

double PortableSin(double x) {
    if (!std::isfinite(x)) return x - x;
    const Reduced q = Reduce(x);
    switch (q.quadrant) {
        case 0:
            return SinKernel(q.r);
        case 1:
            return CosKernel(q.r);
        case 2:
            return -SinKernel(q.r);
        default:
            return -CosKernel(q.r);
    }
}

double PortableCos(double x) {
    if (!std::isfinite(x)) return x - x;
    const Reduced q = Reduce(x);
    switch (q.quadrant) {
        case 0:
            return CosKernel(q.r);
        case 1:
            return -SinKernel(q.r);
        case 2:
            return -CosKernel(q.r);
        default:
            return SinKernel(q.r);
    }
}

double PortableAtan(double x) {
    if (std::isnan(x)) return x;
    const bool negative = x < 0;
    double a = std::fabs(x);
    // atan a = pi/2 - atan(1/a) brings a into [0, 1].
    const bool inverted = a > 1.0;
    if (inverted) a = 1.0 / a;
    // atan a = atan c + atan t with c the nearest sixteenth and t = (a - c) / (1 + a c), |t| <= 1/32;
    // the series to t^13 leaves less than 2^-70.
    // a is in [0, 1], so adding a half rounds to nearest.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    const int k = static_cast<int>(a * 16.0 + 0.5);
    const double c = k / 16.0;
    const double t = (a - c) / (1.0 + a * c);
    const double z = t * t;
    const double series =
        t -
        (t * z) * (1.0 / 3.0 -
                   z * (1.0 / 5.0 - z * (1.0 / 7.0 - z * (1.0 / 9.0 - z * (1.0 / 11.0 - z * (1.0 / 13.0))))));
    double result = kAtanHi[k] + (kAtanLo[k] + series);
    if (inverted) result = (kPio2Hi - result) + kPio2Lo;
    return negative ? -result : result;
}

}  // namespace platform
