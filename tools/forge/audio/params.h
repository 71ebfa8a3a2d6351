// key=value parameter lists of the readable sound and music sources, with typo detection.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace forge::audio {

// A point list such as "0:220,0.2:300": times in seconds with a value each.
struct Contour {
    std::vector<std::pair<double, double>> points;
    bool empty() const { return points.empty(); }
    double At(double t) const;  // linear between points, held beyond the ends
    double End() const { return points.empty() ? 0.0 : points.back().first; }
};

class Params {
  public:
    // Reads words[first..] as key=value; false with a message on a word without '='.
    bool Parse(const std::vector<std::string>& words, size_t first, std::string* error);
    void Set(const std::string& key, const std::string& value) { values_[key] = value; }

    bool Has(const std::string& key) const;
    double Number(const std::string& key, double fallback) const;
    std::string Text(const std::string& key, const std::string& fallback) const;
    std::vector<double> Numbers(const std::string& key) const;  // comma-separated
    Contour Curve(const std::string& key) const;
    std::vector<std::pair<double, std::string>> Labels(const std::string& key) const;  // "0:a,0.2:e"

    // Empty when every value parsed and every key was asked for; otherwise what is wrong.
    std::string Problems() const;

  private:
    const std::string* Find(const std::string& key) const;
    void Bad(const std::string& key) const;

    std::map<std::string, std::string> values_;
    mutable std::set<std::string> used_;
    mutable std::string bad_;
};

// Splits on white space; a word starting with '#' begins a comment.
std::vector<std::string> SplitWords(const std::string& line);
std::vector<std::string> SplitOn(const std::string& text, char separator);

}  // namespace forge::audio
