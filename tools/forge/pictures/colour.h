// Colours for the picture painters: float RGB in display space (0..1) and the blends between them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace forge::pictures {

// Supplies the colour arithmetic the painters share. Operators work channel by channel and don't
// clamp, so light may add up past 1 and be cut back later. Mix blends two colours through Lerp,
// and Ramp chains such blends along its stops to turn one number into a colour.
struct Rgb {
    float r = 0, g = 0, b = 0;
};

inline Rgb operator+(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Rgb operator-(Rgb a, Rgb b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b};
}
inline Rgb operator*(Rgb a, Rgb b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}
inline Rgb operator*(Rgb a, float s) {
    return {a.r * s, a.g * s, a.b * s};
}
inline Rgb operator*(float s, Rgb a) {
    return a * s;
}
inline Rgb& operator+=(Rgb& a, Rgb b) {
    return a = a + b;
}

inline float Clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}
inline float Clamp(float v, float lo, float hi) {
    return std::min(hi, std::max(lo, v));
}
// t isn't limited: values outside 0..1 run past a or b.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
// Edges may be given in falling order to get a falling curve, but they must differ, as their
// distance is the divisor.
inline float Smoothstep(float e0, float e1, float x) {
    float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

inline Rgb Mix(Rgb a, Rgb b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t)};
}

// 0xRRGGBB as written in any paint program.
inline constexpr Rgb Hex(uint32_t v) {
    return {static_cast<float>((v >> 16) & 255) / 255.0f, static_cast<float>((v >> 8) & 255) / 255.0f,
            static_cast<float>(v & 255) / 255.0f};
}

inline float Luma(Rgb c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// 0 gives grey of equal luma, 1 leaves the colour alone, and more than 1 exaggerates it, possibly
// beyond 0..1.
inline Rgb Saturate(Rgb c, float amount) {
    float l = Luma(c);
    return Mix(Rgb{l, l, l}, c, amount);
}

// Hue in turns (0..1), saturation and value 0..1.
inline Rgb Hsv(float h, float s, float v) {
    h = h - std::floor(h);
    // Offsets place each channel's dip on the hue circle: at h = 0 red keeps v while green and
    // blue fall to v - v * s.
    float k[3] = {5, 3, 1};
    float out[3];
    for (int i = 0; i < 3; ++i) {
        float x = std::fmod(k[i] + h * 6, 6.0f);
        out[i] = v - v * s * Clamp01(std::min(x, 4 - x));
    }
    return {out[0], out[1], out[2]};
}

// A colour ramp through evenly or explicitly placed stops, sampled with linear blends.
class Ramp {
  public:
    // Stops must be listed in rising order of at, with at least one present.
    struct Stop {
        float at;
        Rgb colour;
    };
    Ramp(std::initializer_list<Stop> stops) : stops_(stops) {}
    Rgb operator()(float t) const {
        if (t <= stops_.front().at) return stops_.front().colour;
        for (size_t i = 1; i < stops_.size(); ++i) {
            if (t <= stops_[i].at) {
                // Between stops at 0.35 and 0.65, t = 0.5 gives an even mix.
                float f = (t - stops_[i - 1].at) / (stops_[i].at - stops_[i - 1].at);
                return Mix(stops_[i - 1].colour, stops_[i].colour, f);
            }
        }
        return stops_.back().colour;
    }

  private:
    std::vector<Stop> stops_;
};

}  // namespace forge::pictures
