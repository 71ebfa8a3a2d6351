// What the tools' command lines share: a usage fault that ends the program, whole numbers within a
// range and level ranges.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tools {

struct CommandLine {
    const char* name;   // the program's, first on each fault line
    const char* usage;  // the usage lines, each ending in a line end

    // Prints the fault and the usage on stderr and ends the program with status 2.
    [[noreturn]] void Fault(const std::string& why) const {
        std::fprintf(stderr, "%s: %s\n%s", name, why.c_str(), usage);
        std::exit(2);
    }

    int Number(const std::string& text, int lo, int hi, const std::string& what) const {
        char* end = nullptr;
        const long v = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0' || v < lo || v > hi) Fault("bad " + what + ": " + text);
        return static_cast<int>(v);
    }

    // "A-B" or "A", levels 1 to 50.
    void Levels(const std::string& text, int& first, int& last) const {
        const size_t dash = text.find('-');
        first = Number(text.substr(0, dash), 1, 50, "level range");
        last = dash == std::string::npos ? first : Number(text.substr(dash + 1), first, 50, "level range");
    }
};

}  // namespace tools
