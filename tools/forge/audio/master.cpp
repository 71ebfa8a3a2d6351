// Measuring and mastering rendered sound: loudness, peaks, limiting, fades and trimming.
#include "audio/master.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace forge::audio {

namespace {

// Measures rendered sound in decibels and reshapes it in place. The measuring functions reduce a
// sound to mean power or peak and share one decibel conversion; the weighted ones filter a copy
// first, so their input stays untouched. Scaling, limiting, fading and trimming write straight
// into the caller's buffers and keep no state between calls. With channels at 1, measurements read
// the left buffer alone.
double Power(const Stereo& s, int channels, size_t i) {
    double l = s.left[i], p = l * l;
    if (channels == 2) {
        double r = s.right[i];
        // Averaging rather than adding the channels makes identical left and right measure the
        // same as mono.
        p = 0.5 * (p + r * r);
    }
    return p;
}

double ToDb(double linear) {
    // The floor keeps log10 away from zero, so silence reads as -200 dB instead of minus infinity.
    return 20.0 * std::log10(std::max(linear, 1e-10));
}

}  // namespace

namespace {

// Hearing's weighting, roughly: deep bass counts for less, the presence region above 1.5 kHz for
// about 4 dB more (the shape of the broadcast loudness filter).
// rumble_hz is where the low cut sits: 80 Hz for short effects, the standard's 38 Hz for music.
Stereo Weighted(const Stereo& sound, int channels, double rumble_hz = 80.0) {
    Stereo out = sound;
    for (int c = 0; c < channels; ++c) {
        std::vector<float>& x = c == 0 ? out.left : out.right;
        // Declared inside the loop so the right channel starts with fresh filter state, not the
        // left one's tail.
        Svf rumble, presence;
        rumble.Set(rumble_hz, 0.5);
        presence.Set(1500.0, 0.7);
        for (float& v : x) {
            double y = rumble.Step(v).high;
            // Well above 1.5 kHz the sum approaches 1.6 times the input, and 20*log10(1.6) is
            // about 4.1 dB.
            v = static_cast<float>(y + 0.6 * presence.Step(y).high);
        }
    }
    return out;
}

}  // namespace

double LoudnessDb(const Stereo& sound, int channels) {
    size_t n = sound.size();
    if (n == 0) return ToDb(0.0);
    size_t window = std::min<size_t>(n, kRate / 10);
    const Stereo weighted = Weighted(sound, channels);
    // Running totals make each window's energy one subtraction, however long the window is.
    std::vector<double> prefix(n + 1, 0.0);
    for (size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + Power(weighted, channels, i);
    double best = 0.0;
    for (size_t start = 0; start + window <= n; start += kRate / 100) {
        best = std::max(best, (prefix[start + window] - prefix[start]) / window);
    }
    // Steps of 10 ms can stop short of the end, so one more window is measured flush with the last
    // sample.
    best = std::max(best, (prefix[n] - prefix[n - window]) / window);
    return ToDb(std::sqrt(best));
}

double WeightedRmsDb(const Stereo& sound, int channels) {
    return RmsDb(Weighted(sound, channels, 38.0), channels);
}

double RmsDb(const Stereo& sound, int channels) {
    double sum = 0.0;
    for (size_t i = 0; i < sound.size(); ++i) sum += Power(sound, channels, i);
    // The divisor of at least 1 turns an empty sound into the -200 dB floor instead of 0/0.
    return ToDb(std::sqrt(sum / std::max<size_t>(1, sound.size())));
}

double PeakDb(const Stereo& sound, int channels) {
    double peak = 0.0;
    for (size_t i = 0; i < sound.size(); ++i) {
        peak = std::max(peak, static_cast<double>(std::abs(sound.left[i])));
        if (channels == 2) peak = std::max(peak, static_cast<double>(std::abs(sound.right[i])));
    }
    return ToDb(peak);
}

double TruePeakDb(const Stereo& sound, int channels) {
    constexpr int kTaps = 16;  // each side of the point between two samples
    constexpr int kPhases = 4;
    // The interpolating kernel for the points a quarter, a half and three quarters past a sample.
    double kernel[kPhases][2 * kTaps];
    for (int p = 1; p < kPhases; ++p) {
        double frac = static_cast<double>(p) / kPhases;
        for (int t = 0; t < 2 * kTaps; ++t) {
            double x = t - (kTaps - 1) - frac;  // distance from the sample at t to the point
            double sinc = std::sin(kPi * x) / (kPi * x);
            double window = 0.5 + 0.5 * std::cos(kPi * x / kTaps);
            kernel[p][t] = sinc * window;
        }
    }
    const double sample_peak = std::pow(10.0, PeakDb(sound, channels) / 20.0);
    double peak = sample_peak;
    const long n = static_cast<long>(sound.size());
    for (int c = 0; c < channels; ++c) {
        const std::vector<float>& x = c == 0 ? sound.left : sound.right;
        for (long i = 0; i + 1 < n; ++i) {
            if (std::max(std::abs(x[i]), std::abs(x[i + 1])) < 0.5 * sample_peak) continue;
            for (int p = 1; p < kPhases; ++p) {
                double y = 0.0;
                for (int t = 0; t < 2 * kTaps; ++t) {
                    long j = i - (kTaps - 1) + t;
                    if (j >= 0 && j < n) y += kernel[p][t] * x[j];
                }
                peak = std::max(peak, std::abs(y));
            }
        }
    }
    return ToDb(peak);
}

void Scale(Stereo* sound, double gain) {
    for (float& v : sound->left) v = static_cast<float>(v * gain);
    for (float& v : sound->right) v = static_cast<float>(v * gain);
}

void Limit(Stereo* sound, int channels, double ceiling, bool circular) {
    const long n = static_cast<long>(sound->size());
    const long half = kRate * 3 / 1000;  // half the width of the gain curve
    if (n == 0) return;
    // Maps positions past either end back into the sound: wrapped for a loop, otherwise held at
    // the edge sample.
    auto at = [&](long i) -> long {
        if (circular) return ((i % n) + n) % n;
        return std::clamp(i, 0L, n - 1);
    };
    std::vector<double> need(n);
    for (long i = 0; i < n; ++i) {
        double a = std::abs(sound->left[i]);
        if (channels == 2) a = std::max(a, static_cast<double>(std::abs(sound->right[i])));
        // The gain this sample needs by itself: with ceiling 0.9, a peak of 1.8 needs 0.5. Both
        // channels share it, so the stereo image does not shift.
        need[i] = a > ceiling ? ceiling / a : 1.0;
    }
    // Sliding minimum over +-half, then a box average over +-half: every sample's gain is then at
    // most its own need, since each value averaged already saw that sample's need.
    std::vector<double> low(n);
    // Holds unwrapped positions whose needs rise from front to back, so the front is the minimum
    // of the window.
    std::deque<long> window;
    for (long j = -half; j < n + half; ++j) {
        double v = need[at(j)];
        while (!window.empty() && need[at(window.back())] >= v) window.pop_back();
        window.push_back(j);
        // The minimum for a centre is known once the scan is half a window past it, which is why j
        // starts early and ends late.
        long centre = j - half;
        if (centre < 0) continue;
        while (window.front() < centre - half) window.pop_front();
        low[centre] = need[at(window.front())];
    }
    double sum = 0.0;
    for (long j = -half; j <= half; ++j) sum += low[at(j)];
    for (long i = 0; i < n; ++i) {
        double gain = sum / (2 * half + 1);
        sound->left[i] = static_cast<float>(sound->left[i] * gain);
        sound->right[i] = static_cast<float>(sound->right[i] * gain);
        // Slides the box by one sample, adding the value that enters and dropping the one that
        // leaves, instead of summing again.
        sum += low[at(i + half + 1)] - low[at(i - half)];
    }
}

void FadeEdges(Stereo* sound, double fade_in, double fade_out) {
    size_t n = sound->size();
    size_t in = std::min(n, static_cast<size_t>(fade_in * kRate));
    size_t out = std::min(n, static_cast<size_t>(fade_out * kRate));
    for (size_t i = 0; i < in; ++i) {
        // The ramp starts at exactly 0, so the outermost sample is silent. A zero-length fade
        // skips the loop and its division.
        float g = static_cast<float>(i) / in;
        sound->left[i] *= g;
        sound->right[i] *= g;
    }
    for (size_t i = 0; i < out; ++i) {
        float g = static_cast<float>(i) / out;
        sound->left[n - 1 - i] *= g;
        sound->right[n - 1 - i] *= g;
    }
}

void TrimTail(Stereo* sound, int channels, double threshold_db) {
    // threshold_db is added, so callers pass a negative number: a peak of 0.5 with -60 gives a
    // limit of 0.0005.
    double limit = std::pow(10.0, (PeakDb(*sound, channels) + threshold_db) / 20.0);
    size_t end = sound->size();
    while (end > 0) {
        double a = std::abs(sound->left[end - 1]);
        if (channels == 2) a = std::max(a, static_cast<double>(std::abs(sound->right[end - 1])));
        if (a > limit) break;
        --end;
    }
    // Keeps up to 10 ms beyond the last loud sample; a silent sound shrinks to that length.
    end = std::min(sound->size(), end + kRate / 100);
    sound->left.resize(end);
    sound->right.resize(end);
}

}  // namespace forge::audio
