// A small 3-vector for the ray-marched and shaded painters.
#pragma once

#include <cmath>

namespace forge::pictures {

// Supplies value-type vector arithmetic through free functions that leave their arguments
// unchanged, with Length built on Dot and Normalize on Length.
struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(Vec3 a, double s) {
    return {a.x * s, a.y * s, a.z * s};
}
inline double Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(Vec3 a) {
    return std::sqrt(Dot(a, a));
}
inline Vec3 Normalize(Vec3 a) {
    double l = Length(a);
    // A zero vector has no direction, so it comes back unchanged instead of being divided by zero.
    return l > 0 ? a * (1 / l) : a;
}
inline Vec3 Reflect(Vec3 d, Vec3 n) {
    // Needs n at unit length: d = (1, -1, 0) and n = (0, 1, 0) give a dot product of -1 and return
    // (1, 1, 0).
    return d - n * (2 * Dot(d, n));
}

}  // namespace forge::pictures
