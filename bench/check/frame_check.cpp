// Fails loudly when the busiest frame of a game (update and drawing, level 50 with ten monsters)
// becomes more than 20 % slower than the recorded figure. The frame is timed against a copy of its
// own 960,000 bytes in the same run, interleaved round by round, so a loaded machine slows both and
// the ratio stays put.
// usage: quillane_frame_check [--record]   (--record prints the figure to write below)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "../busy_scene.h"

namespace quillane {
namespace {

// Frame time / time of one copy of the frame's bytes, median of the rounds, on the recording machine.
constexpr double kRecordedRatio = 4.6;
constexpr double kAllowedSlowdown = 1.20;
constexpr double kGoalRatio = 3.0;
constexpr int kRounds = 21;
constexpr int kPerRound = 40;
constexpr size_t kFrameBytes = 800 * 600 * 2;

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

int Check(bool record) {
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
                return 3;
        }
        ratios.push_back(Median(frames) / Median(copies));
    }
    std::sort(ratios.begin(), ratios.end());
    const double ratio = Median(ratios);
    std::printf(
        "busiest frame = %.2f x a copy of its bytes (rounds %.2f .. %.2f; recorded %.2f, limit %.2f,"
        " goal %.1f)\n",
        ratio, ratios.front(), ratios.back(), kRecordedRatio, kRecordedRatio * kAllowedSlowdown, kGoalRatio);
    if (record) return 0;
    if (ratio > kRecordedRatio * kAllowedSlowdown) {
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
    return quillane::Check(argc > 1 && std::strcmp(argv[1], "--record") == 0);
}
