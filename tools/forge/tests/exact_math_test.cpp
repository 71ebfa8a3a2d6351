// The painters' own exponential, logarithm and angles agree with the C library to a few units in the
// last place over the ranges the painters use, and at the edges of their range reductions.
#include <gtest/gtest.h>

#include <cmath>

#include "pictures/exact_math.h"

namespace {

using namespace forge::pictures;

void ExpectClose(double got, double want, const char* what, double x) {
    EXPECT_NEAR(got, want, 4e-15 * std::max(1.0, std::fabs(want))) << what << "(" << x << ")";
}

TEST(forgeExactMath, ExpAndLogMatchTheLibrary) {
    // Zero, halfway points of the reduction by ln 2, both signs, and far down the falloffs.
    const double xs[] = {0, 1e-9, 0.3465735902799726, -0.3465735902799727, 0.5, -1, 2.5, -7.3, 12, -40, 88};
    for (double x : xs) ExpectClose(Exp(x), std::exp(x), "Exp", x);
    EXPECT_EQ(Exp(-800), 0);
    // Around 1, either side of the square root of a half, tiny and huge.
    const double ys[] = {1, 1 + 1e-12, 0.7071067811865475, 0.7071067811865476, 0.5, 2, 3.7, 1e-6, 640, 1e9};
    for (double y : ys) ExpectClose(Log(y), std::log(y), "Log", y);
    ExpectClose(Pow(2.7, 1.1), std::pow(2.7, 1.1), "Pow", 2.7);
}

TEST(forgeExactMath, Atan2CoversEveryQuadrantAndTheAxes) {
    const double points[][2] = {{1, 1}, {1, -1}, {-1, 1},   {-1, -1},   {0, 1},     {0, -1},
                                {1, 0}, {-1, 0}, {0.3, -5}, {-0.3, -5}, {7, 0.001}, {0, 0}};
    for (const auto& p : points) ExpectClose(Atan2(p[0], p[1]), std::atan2(p[0], p[1]), "Atan2", p[0]);
}

}  // namespace
