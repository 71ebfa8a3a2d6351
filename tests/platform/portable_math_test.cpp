// The portable sine, cosine and arc tangent: accurate to the last bit or one unit of it, and, over every
// angle and speed the game can produce, rounding to the same floats as this system's C library, so
// the game's results on Linux are those it always had.
#include "platform/portable_math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "presentation/effects.h"

namespace platform {
namespace {

// Distance in units of the last place between two doubles of the same sign.
int64_t UlpsApart(double a, double b) {
    const int64_t ia = std::bit_cast<int64_t>(a), ib = std::bit_cast<int64_t>(b);
    return ia > ib ? ia - ib : ib - ia;
}

// The long double reference rounded once to double.
double Reference(long double (*f)(long double), double x) {
    return static_cast<double>(f(static_cast<long double>(x)));
}

TEST(PortableMath, ExactValuesAndSymmetries) {
    EXPECT_EQ(PortableSin(0.0), 0.0);
    EXPECT_EQ(PortableCos(0.0), 1.0);
    EXPECT_EQ(PortableAtan(0.0), 0.0);
    EXPECT_EQ(PortableAtan(1.0), std::numbers::pi / 4);
    EXPECT_EQ(PortableAtan(INFINITY), std::numbers::pi / 2);
    EXPECT_EQ(PortableAtan(-INFINITY), -std::numbers::pi / 2);
    EXPECT_TRUE(std::isnan(PortableSin(INFINITY)));
    EXPECT_TRUE(std::isnan(PortableCos(NAN)));
    EXPECT_TRUE(std::isnan(PortableAtan(NAN)));
    for (double x : {1e-300, 0.1, 0.7853981, 1.0, 2.5, 3.1415927, 4.712389, 6.0, 100.0}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(PortableSin(-x), -PortableSin(x));
        EXPECT_EQ(PortableCos(-x), PortableCos(x));
        EXPECT_EQ(PortableAtan(-x), -PortableAtan(x));
    }
}

// Every table point of the arc tangent (k / 16) and both sides of each reduction boundary.
TEST(PortableMath, ArcTangentTablePointsAreCorrectlyRounded) {
    for (int k = 0; k <= 16; ++k) {
        const double x = k / 16.0;
        SCOPED_TRACE(k);
        EXPECT_EQ(PortableAtan(x), Reference(atanl, x));
        // Beyond 1 the argument is inverted first, which may cost one unit.
        EXPECT_LE(UlpsApart(PortableAtan(1.0 / x), Reference(atanl, 1.0 / x)), 1);
        for (double side : {std::nextafter(x, 0.0), std::nextafter(x, 2.0)})
            EXPECT_LE(UlpsApart(PortableAtan(side), Reference(atanl, side)), 1);
    }
}

// A sweep over each function's useful range: within one unit in the last place of the reference.
TEST(PortableMath, WithinOneUnitInTheLastPlace) {
    const struct {
        const char* name;
        double (*portable)(double);
        long double (*reference)(long double);
        double from, to;
    } cases[] = {
        {"sin", PortableSin, sinl, -10.0, 10.0},
        {"cos", PortableCos, cosl, -10.0, 10.0},
        {"atan", PortableAtan, atanl, -50.0, 50.0},
        {"atan near 0", PortableAtan, atanl, -0.01, 0.01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int64_t worst = 0;
        constexpr int kSteps = 200000;
        for (int i = 0; i <= kSteps; ++i) {
            const double x = c.from + (c.to - c.from) * i / kSteps;
            worst = std::max(worst, UlpsApart(c.portable(x), Reference(c.reference, x)));
        }
        EXPECT_LE(worst, 1);
    }
}

// The headings a monster can take: its ten starting angles and the aim at the train from anywhere
// on the field (Home), each with every speed it can move at, as the floats the game keeps.
TEST(PortableMath, TheGamesHeadingsRoundAsWithTheCLibrary) {
    std::vector<float> angles;
    angles.reserve(14);
    for (int r = 0; r < 10; ++r) angles.push_back(static_cast<float>((40 + r) * std::numbers::pi / 180.0));
    for (float a : {0.0f, 3.1415927f, 1.5707964f, -1.5707964f}) angles.push_back(a);  // the smoke
    int32_t atan_differences = 0;
    for (int dx = -700; dx <= 700; ++dx) {
        if (dx == 0) continue;
        for (int dy = -520; dy <= 520; ++dy) {
            const double q = static_cast<double>(dy) / std::abs(dx);
            const double mine = dx > 0 ? PortableAtan(q) : std::numbers::pi - PortableAtan(q);
            const double libc = dx > 0 ? std::atan(q) : std::numbers::pi - std::atan(q);
            atan_differences += static_cast<float>(mine) != static_cast<float>(libc);
            if (dy % 7 == 0) angles.push_back(static_cast<float>(mine));
        }
    }
    EXPECT_EQ(atan_differences, 0);

    const float speeds[] = {0.3f, 0.45f, 0.65f, 0.8f, 0.9f, 1.4f, 1.8f, 2.2f, 2.3f, 2.6f};
    int32_t differences = 0;
    for (float a : angles) {
        const double x = a;
        for (float s : speeds) {
            differences += static_cast<float>(PortableCos(x) * s) != static_cast<float>(std::cos(x) * s);
            differences += static_cast<float>(PortableSin(x) * s) != static_cast<float>(std::sin(x) * s);
            differences += static_cast<float>(std::fabs(PortableCos(x) * s)) !=
                           static_cast<float>(std::fabs(std::cos(x) * s));
        }
    }
    EXPECT_EQ(differences, 0) << "of " << angles.size() * 30 << " speeds";
}

// The fireworks' whole-degree tables hold the floats the C library gave them.
TEST(PortableMath, FireworkTablesMatchTheCLibrary) {
    for (int i = 0; i <= 360; ++i) {
        SCOPED_TRACE(i);
        const double radians = i * std::numbers::pi / 180.0;
        EXPECT_EQ(quillane::SinTable()[i], static_cast<float>(std::sin(radians)));
        EXPECT_EQ(quillane::CosTable()[i], static_cast<float>(std::cos(radians)));
    }
}

}  // namespace
}  // namespace platform
