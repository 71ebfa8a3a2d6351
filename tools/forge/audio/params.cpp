// key=value parameter lists of the readable sound and music sources, with typo detection.
#include "audio/params.h"

#include <cstdlib>

namespace forge::audio {

namespace {

// Stores settings as text and converts them when they are asked for. Parse fills the map, the
// typed getters look keys up and note both which were requested and the first value that failed to
// convert, and Problems turns those notes into a message. Getters return a fallback or an empty
// result instead of failing, so Problems has to be called after the last getter to learn of
// mistakes.
bool ToNumber(const std::string& text, double* value) {
    if (text.empty()) return false;
    char* end = nullptr;
    *value = std::strtod(text.c_str(), &end);
    // The number must use up the whole text, so "1.5x" is refused rather than read as 1.5.
    return end == text.c_str() + text.size();
}

}  // namespace

double Contour::At(double t) const {
    if (points.empty()) return 0.0;
    if (t <= points.front().first) return points.front().second;
    for (size_t i = 1; i < points.size(); ++i) {
        // The strict test means two points at one time form a jump, with no division by zero. For
        // "0:220,0.2:300", t = 0.1 gives 260.
        if (t < points[i].first) {
            const auto& [t0, v0] = points[i - 1];
            const auto& [t1, v1] = points[i];
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
        }
    }
    return points.back().second;
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (char c : line) {
        if (c == '#' && word.empty()) break;  // mid-word it is a sharp: g#5
        if (c == ' ' || c == '\t' || c == '\r') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

std::vector<std::string> SplitOn(const std::string& text, char separator) {
    // Starts with one part, so n separators give n + 1 parts and empty ones are kept; "1,,2" then
    // fails as a number list.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

bool Params::Parse(const std::vector<std::string>& words, size_t first, std::string* error) {
    for (size_t i = first; i < words.size(); ++i) {
        // Splits at the first '=', so a value may contain more of them. A repeated key keeps its
        // last value.
        size_t eq = words[i].find('=');
        if (eq == std::string::npos || eq == 0) {
            *error = "expected key=value, found '" + words[i] + "'";
            return false;
        }
        values_[words[i].substr(0, eq)] = words[i].substr(eq + 1);
    }
    return true;
}

const std::string* Params::Find(const std::string& key) const {
    // Marked even when the key is absent: asking is what makes a key known to Problems.
    used_.insert(key);
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void Params::Bad(const std::string& key) const {
    // Keeps the first failure. at() relies on callers having found the key already.
    if (bad_.empty()) bad_ = "bad value for " + key + ": '" + values_.at(key) + "'";
}

bool Params::Has(const std::string& key) const {
    return Find(key) != nullptr;
}

double Params::Number(const std::string& key, double fallback) const {
    const std::string* text = Find(key);
    if (!text) return fallback;
    double value = 0.0;
    if (!ToNumber(*text, &value)) {
        Bad(key);
        return fallback;
    }
    return value;
}

std::string Params::Text(const std::string& key, const std::string& fallback) const {
    const std::string* text = Find(key);
    return text ? *text : fallback;
}

std::vector<double> Params::Numbers(const std::string& key) const {
    std::vector<double> numbers;
    const std::string* text = Find(key);
    if (!text) return numbers;
    for (const std::string& part : SplitOn(*text, ',')) {
        double value = 0.0;
        if (!ToNumber(part, &value)) {
            Bad(key);
            // A bad list comes back empty, just like a missing one; Problems tells them apart.
            return {};
        }
        numbers.push_back(value);
    }
    return numbers;
}

std::vector<std::pair<double, std::string>> Params::Labels(const std::string& key) const {
    std::vector<std::pair<double, std::string>> labels;
    const std::string* text = Find(key);
    if (!text) return labels;
    for (const std::string& part : SplitOn(*text, ',')) {
        size_t colon = part.find(':');
        double t = 0.0;
        // Times may repeat but not go backwards, the order Contour::At relies on.
        if (colon == std::string::npos || !ToNumber(part.substr(0, colon), &t) ||
            (!labels.empty() && t < labels.back().first)) {
            Bad(key);
            return {};
        }
        labels.emplace_back(t, part.substr(colon + 1));
    }
    return labels;
}

Contour Params::Curve(const std::string& key) const {
    Contour contour;
    for (const auto& [t, label] : Labels(key)) {
        double value = 0.0;
        if (!ToNumber(label, &value)) {
            Bad(key);
            return {};
        }
        contour.points.emplace_back(t, value);
    }
    return contour;
}

std::string Params::Problems() const {
    // A bad value is reported ahead of an unknown key.
    if (!bad_.empty()) return bad_;
    for (const auto& [key, value] : values_) {
        if (!used_.count(key)) return "unknown parameter " + key;
    }
    return {};
}

}  // namespace forge::audio
