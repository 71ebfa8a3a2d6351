// Fails loudly when the busiest frame of a game (update and drawing, level 50 with ten monsters)
// becomes more than 20 % slower than the recorded figure. The frame is timed against a copy of its
// own 960,000 bytes in the same run, interleaved round by round, so a loaded machine slows both and
// the ratio stays put. Where a run's memory lands moves its figure by a third either way, more than
// any number of rounds evens out, so the figure is the median of several runs, each a process of its
// own.
// usage: quillane_frame_check [--record | --margin FACTOR]
//   --record prints the figure to write below; --margin allows FACTOR times the recorded figure
//   instead of 1.2 (CI gives 1.5, which a loaded two-core machine passes and a large regression fails).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "../busy_scene.h"

namespace quillane {
namespace {

// Frame time / time of one copy of the frame's bytes, median of the rounds, on the recording machine.
constexpr double kRecordedRatio = 2.2;
constexpr double kAllowedSlowdown = 1.20;  // a developer's run
constexpr double kGoalRatio = 3.0;
constexpr int kRounds = 21;
constexpr int kRuns = 15;  // processes
constexpr int kPerRound = 40;
constexpr size_t kFrameBytes = 800 * 600 * 2;

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// One run: the median over the rounds of the frame / copy ratio, or a negative number when the copy
// went wrong.
double Measure() {
    Game& g = Run();
    const BusyScenes scenes = TwoBusyScenes(g, 10);
    std::vector<uint8_t> from(kFrameBytes, 1), to(kFrameBytes, 2);
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<double> frames, copies;
        for (int i = 0; i < kPerRound; ++i) {
            Restore(g, scenes[i]);
            auto start = Clock::now();
            UpdateGame(g);
            DrawGameScreen(g);
            frames.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            from[static_cast<size_t>(i) * 997 % kFrameBytes] ^= 1;
            start = Clock::now();
            std::memcpy(to.data(), from.data(), kFrameBytes);
            copies.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            if (to[static_cast<size_t>(i) * 997 % kFrameBytes] !=
                from[static_cast<size_t>(i) * 997 % kFrameBytes])
                return -1;
        }
        ratios.push_back(Median(frames) / Median(copies));
    }
    return Median(ratios);
}

int Check(const char* self, bool record, double allowed) {
    // A name of its own, so that two checks at once do not read each other's figures.
    const std::filesystem::path out = std::filesystem::temp_directory_path() /
                                      ("quillane-frame-check-" + std::to_string(std::random_device{}()));
    std::vector<double> runs;
    for (int run = 0; run < kRuns; ++run) {
        std::filesystem::remove(out);
        const std::string command = "\"" + std::string(self) + "\" --run \"" + out.string() + "\"";
        double ratio = -1;
        if (std::system(command.c_str()) == 0) std::ifstream(out) >> ratio;
        if (ratio <= 0) {
            std::printf("FAIL: run %d gave no figure\n", run + 1);
            return 3;
        }
        runs.push_back(ratio);
    }
    std::filesystem::remove(out);
    std::sort(runs.begin(), runs.end());
    const double ratio = Median(runs);
    std::printf(
        "busiest frame = %.2f x a copy of its bytes (median of %d runs, %.2f .. %.2f; recorded %.2f, limit"
        " %.2f, goal %.1f)\n",
        ratio, kRuns, runs.front(), runs.back(), kRecordedRatio, kRecordedRatio * allowed, kGoalRatio);
    if (record) return 0;
    if (ratio > kRecordedRatio * allowed) {
        std::printf("FAIL: the busiest frame is %.0f %% slower than recorded\n",
                    (ratio / kRecordedRatio - 1.0) * 100.0);
        return 1;
    }
    std::printf("ok\n");
    return 0;
}

}  // namespace
}  // namespace quillane

int main(int argc, char** argv) {
    // --run FILE: one run, its figure written to FILE.
    if (argc == 3 && std::strcmp(argv[1], "--run") == 0) {
        const double ratio = quillane::Measure();
        std::ofstream(argv[2]) << ratio << "\n";
        return ratio > 0 ? 0 : 3;
    }
    if (argc == 2 && std::strcmp(argv[1], "--record") == 0)
        return quillane::Check(argv[0], true, quillane::kAllowedSlowdown);
    double allowed = quillane::kAllowedSlowdown;
    if (argc == 3 && std::strcmp(argv[1], "--margin") == 0) {
        char* end = nullptr;
        allowed = std::strtod(argv[2], &end);
        if (end == argv[2] || *end != '\0' || !(allowed >= 1.0)) {
            std::fprintf(stderr, "quillane_frame_check: --margin needs a factor of 1 or more, not %s\n",
                         argv[2]);
            return 2;
        }
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: quillane_frame_check [--record | --margin FACTOR]\n");
        return 2;
    }
    return quillane::Check(argv[0], false, allowed);
}
