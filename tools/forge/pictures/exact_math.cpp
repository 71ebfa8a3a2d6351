// Range reduction by powers of two (frexp and ldexp are exact), then short series on a small interval.
// The angles come from the game's own portable functions.
#include "exact_math.h"

#include <cmath>

#include "platform/portable_math.h"

namespace forge::pictures {

namespace {

constexpr double kLn2 = 0x1.62e42fefa39efp-1;
// ln 2 split so that k * kLn2Hi is exact for the exponents we meet.
constexpr double kLn2Hi = 0x1.62e42fee00000p-1;
constexpr double kLn2Lo = 0x1.a39ef35793c76p-33;
constexpr double kSqrtHalf = 0x1.6a09e667f3bcdp-1;
constexpr double kPi = 0x1.921fb54442d18p+1;

}  // namespace

double Exp(double x) {
    if (x < -700) return 0;
    if (x > 700) x = 700;
    // e^x = 2^k e^r with |r| <= ln 2 / 2; the series to r^13 leaves less than 2^-53.
    const double k = std::nearbyint(x / kLn2);
    const double r = (x - k * kLn2Hi) - k * kLn2Lo;
    double term = 1, sum = 1;
    for (int n = 1; n <= 13; ++n) {
        term *= r / n;
        sum += term;
    }
    return std::ldexp(sum, static_cast<int>(k));
}

double Log(double x) {
    if (!(x > 0)) return -1e300;
    int e = 0;
    double m = std::frexp(x, &e);  // x = m 2^e, m in [0.5, 1)
    if (m < kSqrtHalf) {
        m *= 2;
        --e;
    }
    // ln m = 2 atanh s with s = (m - 1) / (m + 1), |s| < 0.172; the odd series to s^23.
    const double s = (m - 1) / (m + 1), z = s * s;
    double power = s, sum = 0;
    for (int n = 1; n <= 23; n += 2) {
        sum += power / n;
        power *= z;
    }
    return 2 * sum + e * kLn2;
}

double Pow(double base, double e) {
    return Exp(e * Log(base));
}

double Sin(double x) {
    return platform::PortableSin(x);
}

double Cos(double x) {
    return platform::PortableCos(x);
}

double Atan2(double y, double x) {
    if (x == 0) return y > 0 ? kPi / 2 : y < 0 ? -kPi / 2 : 0;
    const double a = platform::PortableAtan(y / x);
    if (x > 0) return a;
    return y >= 0 ? a + kPi : a - kPi;
}

}  // namespace forge::pictures
