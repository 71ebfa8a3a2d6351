// The voice layer: a glottal pulse and breath through a cascade of four formant resonators, gliding
// between vowels along contours of pitch, loudness, breath and hiss.
#include <algorithm>
#include <cmath>

#include "audio/sfx.h"

namespace forge::audio {

namespace {

struct Vowel {
    const char* name;
    double f[4];   // formant frequencies, Hz
    double bw[4];  // their bandwidths, Hz
};

// Averages for an adult voice; "size" scales them for a smaller or larger singer.
const Vowel kVowels[] = {
    {"a", {730, 1090, 2440, 3400}, {80, 90, 120, 180}},    // father
    {"ae", {660, 1720, 2410, 3400}, {80, 100, 120, 180}},  // cat
    {"e", {530, 1840, 2480, 3500}, {60, 100, 120, 180}},   // bed
    {"i", {270, 2290, 3010, 3700}, {50, 100, 140, 200}},   // see
    {"o", {570, 840, 2410, 3400}, {70, 80, 120, 180}},     // law
    {"u", {300, 870, 2240, 3400}, {50, 80, 120, 180}},     // boot
    {"er", {490, 1350, 1690, 3300}, {70, 90, 110, 180}},   // her
    {"w", {290, 610, 2150, 3300}, {50, 70, 120, 180}},     // the lips rounded shut
    {"y", {260, 2070, 3020, 3700}, {50, 100, 140, 200}},   // the tongue high and forward
};

const Vowel* FindVowel(const std::string& name) {
    for (const Vowel& v : kVowels) {
        if (name == v.name) return &v;
    }
    return nullptr;
}

// Rosenberg's glottal flow over one period (phase 0..1): it opens, closes faster, then rests.
double GlottalFlow(double phase, double open) {
    double rise = 0.65 * open, fall = 0.35 * open;
    if (phase < rise) return 0.5 * (1.0 - std::cos(kPi * phase / rise));
    if (phase < rise + fall) return std::cos(0.5 * kPi * (phase - rise) / fall);
    return 0.0;
}

}  // namespace

bool RenderVoice(const Params& p, Rng& rng, std::vector<float>* out, std::string* error) {
    const Contour pitch = p.Curve("pitch"), amp = p.Curve("amp");
    Contour breath = p.Curve("breath"), hiss = p.Curve("hiss");
    const std::vector<std::pair<double, std::string>> labels = p.Labels("vowels");
    const double vibrato = p.Number("vibrato", 0.25), vibrato_rate = p.Number("vibrato_rate", 5.5);
    const double vibrato_delay = p.Number("vibrato_delay", 0.1);
    const double size = p.Number("size", 1.0), open = p.Number("open", 0.5);
    std::string problems = p.Problems();
    if (!problems.empty()) {
        *error = problems;
        return false;
    }
    if (pitch.empty() || amp.empty() || labels.empty()) {
        *error = "a voice needs pitch, amp and vowels";
        return false;
    }
    std::vector<std::pair<double, const Vowel*>> vowels;
    for (const auto& [t, name] : labels) {
        const Vowel* v = FindVowel(name);
        if (!v) {
            *error = "unknown vowel " + name;
            return false;
        }
        vowels.emplace_back(t, v);
    }
    if (breath.empty()) breath.points = {{0.0, 0.03}};
    if (hiss.empty()) hiss.points = {{0.0, 0.0}};

    size_t n = static_cast<size_t>(amp.End() * kRate) + 1;
    out->assign(n, 0.0f);
    Resonator formants[4];
    Svf hiss_filter;
    hiss_filter.Set(4500.0 * size, 0.8);
    double phase = 0.0, last_flow = 0.0, last_source = 0.0, jitter = 0.0;
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        if (i % 16 == 0) {
            // Interpolate the four formants between the vowels around t.
            size_t k = 0;
            while (k + 1 < vowels.size() && vowels[k + 1].first <= t) ++k;
            const Vowel* a = vowels[k].second;
            const Vowel* b = k + 1 < vowels.size() ? vowels[k + 1].second : a;
            double span = k + 1 < vowels.size() ? vowels[k + 1].first - vowels[k].first : 1.0;
            double x = k + 1 < vowels.size() ? std::clamp((t - vowels[k].first) / span, 0.0, 1.0) : 0.0;
            for (int f = 0; f < 4; ++f) {
                formants[f].Set(size * (a->f[f] + x * (b->f[f] - a->f[f])),
                                a->bw[f] + x * (b->bw[f] - a->bw[f]));
            }
            // Slow random wander of the pitch keeps the voice from sounding like an organ.
            jitter = 0.98 * jitter + 0.02 * rng.Bipolar();
        }
        double depth = vibrato * std::clamp((t - vibrato_delay) / 0.15, 0.0, 1.0);
        double semis = depth * SinCycles(vibrato_rate * t) + 0.15 * jitter;
        double hz = pitch.At(t) * std::pow(2.0, semis / 12.0);
        phase += hz / kRate;
        phase -= std::floor(phase);
        double flow = GlottalFlow(phase, open);
        // The flow's slope is what the lips radiate: a bright pulse at each closure.
        double source = (flow - last_flow) * kRate / (hz * 8.0);
        last_flow = flow;
        // Lift the upper harmonics, which the cascade tilts away, so the higher formants speak.
        double bright = source + 6.0 * (source - last_source);
        last_source = source;
        source = bright;
        double noise = rng.Bipolar();
        double aspiration = breath.At(t);
        double x = (1.0 - aspiration) * source + aspiration * noise * 0.6;
        for (Resonator& r : formants) x = r.Step(x);
        double y = amp.At(t) * x + hiss.At(t) * hiss_filter.Step(noise).band;
        (*out)[i] = static_cast<float>(y);
    }
    return true;
}

}  // namespace forge::audio
