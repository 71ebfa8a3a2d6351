// Spoken calls through espeak-ng: synthesis, resampling with a formant shift, chorus and colour.
#include "audio/speech.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "audio/synth.h"

namespace forge::audio {

namespace {

uint32_t Le(const std::string& bytes, size_t at, int size) {
    uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// Runs the espeak-ng program once per word. A fresh process every time: the engine carries state
// from one text into the next (the library gives a word a few samples more on each call), so only
// a new process renders a word the same way whatever was spoken before.
bool SpeakAt(const SpeechSettings& s, std::vector<float>* out, int* rate, std::string* error) {
    std::string quoted = "'";
    for (char c : s.text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    for (char c : s.voice) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '+') {
            *error = "odd voice name " + s.voice;
            return false;
        }
    }
    std::string command = "espeak-ng -v " + s.voice + " -s " + std::to_string(std::clamp(s.rate, 80, 450)) +
                          " -p " + std::to_string(std::clamp(s.pitch, 0, 99)) + " --stdout " + quoted +
                          " 2>/dev/null";
    std::string bytes;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        *error = "cannot run espeak-ng";
        return false;
    }
    char buffer[8192];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) bytes.append(buffer, got);
    int status = pclose(pipe);
    // A streamed WAV: RIFF header, a 16-bit mono "fmt " chunk, then "data" to the end.
    size_t data = bytes.find("data");
    if (status != 0 || bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || data == std::string::npos ||
        Le(bytes, 20, 2) != 1 || Le(bytes, 22, 2) != 1 || Le(bytes, 34, 2) != 16) {
        *error = "espeak-ng (is it installed?) gave no speech for \"" + s.text + "\"";
        return false;
    }
    *rate = static_cast<int>(Le(bytes, 24, 4));
    out->clear();
    for (size_t at = data + 8; at + 1 < bytes.size(); at += 2) {
        out->push_back(static_cast<int16_t>(Le(bytes, at, 2)) / 32768.0f);
    }
    if (out->empty() || *rate <= 0) {
        *error = "espeak-ng says nothing for \"" + s.text + "\"";
        return false;
    }
    return true;
}

}  // namespace

std::vector<float> Resample(const std::vector<float>& in, double step) {
    std::vector<float> out;
    if (in.empty()) return out;
    const long last = static_cast<long>(in.size()) - 1;
    auto at = [&](long i) { return static_cast<double>(in[std::clamp(i, 0L, last)]); };
    for (double pos = 0.0; pos <= last; pos += step) {
        long i = static_cast<long>(pos);
        double t = pos - i, p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        double v =
            p1 + 0.5 * t * (p2 - p0 + t * (2 * p0 - 5 * p1 + 4 * p2 - p3 + t * (3 * (p1 - p2) + p3 - p0)));
        out.push_back(static_cast<float>(v));
    }
    return out;
}

void CutEnd(std::vector<float>* voice, double cut) {
    float peak = 0.0f;
    for (float v : *voice) peak = std::max(peak, std::abs(v));
    size_t end = voice->size();
    while (end > 0 && std::abs((*voice)[end - 1]) < 0.01f * peak) --end;
    const size_t fade = kRate / 25, drop = static_cast<size_t>(cut * kRate);
    end = end > drop + fade ? end - drop : fade;
    end = std::min(end, voice->size());
    for (size_t i = 0; i < fade && i < end; ++i) {
        (*voice)[end - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fade));
    }
    voice->resize(end);
}

void LiftConsonants(std::vector<float>* voice, double db) {
    Svf split;
    split.Set(1500.0, 0.7);
    OnePole low, high;
    low.Set(60.0);
    high.Set(60.0);
    const double lift = DbToGain(db) - 1.0;
    for (float& v : *voice) {
        Svf::Out o = split.Step(v);
        double lo = low.Low(o.low * o.low), hi = high.Low(o.high * o.high);
        double share = hi / (hi + lo + 1e-12);
        v = static_cast<float>(v * (1.0 + lift * share * share));
    }
}

bool Speak(const SpeechSettings& settings, std::vector<float>* out, std::string* error) {
    std::vector<float> raw;
    int rate = 0;
    if (!SpeakAt(settings, &raw, &rate, error)) return false;
    *out = Resample(raw, static_cast<double>(rate) / kRate);
    return true;
}

bool RenderSpeech(const Params& p, std::vector<float>* out, std::string* error) {
    SpeechSettings s;
    s.text = p.Text("text", "");
    s.voice = p.Text("voice", s.voice);
    s.rate = static_cast<int>(p.Number("rate", s.rate));
    s.pitch = static_cast<int>(p.Number("pitch", s.pitch));
    const double shift = p.Number("shift", 1.0), chorus = p.Number("chorus", 0.0);
    const double bright = p.Number("bright", 0.0), drive = p.Number("drive", 0.0);
    const double cut = p.Number("cut", 0.0), consonant = p.Number("consonant", 0.0);
    std::string problems = p.Problems();
    if (!problems.empty()) {
        *error = problems;
        return false;
    }
    if (s.text.empty()) {
        *error = "speech needs text";
        return false;
    }
    if (shift < 0.7 || shift > 1.5) {
        *error = "shift must lie between 0.7 and 1.5";
        return false;
    }
    if (cut < 0.0 || cut > 0.3 || consonant < 0.0 || consonant > 24.0) {
        *error = "cut must lie between 0 and 0.3 s, consonant between 0 and 24 dB";
        return false;
    }
    std::vector<float> raw;
    int rate = 0;
    if (!SpeakAt(s, &raw, &rate, error)) return false;
    // Playing the words faster lifts every frequency by shift: pitch and formants alike.
    std::vector<float> voice = Resample(raw, shift * rate / kRate);
    // espeak-ng's first samples leap up from silence: a 5 ms fade keeps a layer that starts late from
    // clicking.
    const size_t fade = std::min(voice.size(), static_cast<size_t>(kRate / 200));
    for (size_t i = 0; i < fade; ++i) voice[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fade));
    if (cut > 0.0) CutEnd(&voice, cut);
    if (consonant > 0.0) LiftConsonants(&voice, consonant);

    // The chorus: the same voice 15 ms late, its delay swaying by 0.4 ms (about 6 cents of pitch).
    const size_t n = voice.size() + kRate / 40;
    std::vector<float> mixed(n, 0.0f);
    const double base = 0.015 * kRate, sway = 0.0004 * kRate;
    for (size_t i = 0; i < n; ++i) {
        double dry = i < voice.size() ? voice[i] : 0.0;
        double wet = 0.0;
        if (chorus > 0.0) {
            double pos = static_cast<double>(i) - base - sway * SinCycles(2.3 * i / kRate);
            if (pos >= 0.0) {
                size_t k = static_cast<size_t>(pos);
                double t = pos - k;
                double a = k < voice.size() ? voice[k] : 0.0, b = k + 1 < voice.size() ? voice[k + 1] : 0.0;
                wet = a + t * (b - a);
            }
        }
        mixed[i] = static_cast<float>((dry + chorus * wet) / (1.0 + chorus));
    }

    // Colour: a presence lift above 2.5 kHz, then a soft saturation for a little grit.
    Svf presence;
    presence.Set(2500.0, 0.7);
    const double lift = DbToGain(bright) - 1.0;
    double peak = 1e-9;
    for (float& v : mixed) {
        v = static_cast<float>(v + lift * presence.Step(v).high);
        peak = std::max(peak, static_cast<double>(std::abs(v)));
    }
    if (drive > 0.0) {
        const double k = 1.0 + 4.0 * drive, norm = std::tanh(k);
        for (float& v : mixed) v = static_cast<float>(std::tanh(k * v / peak) / norm * peak);
    }
    *out = std::move(mixed);
    return true;
}

}  // namespace forge::audio
