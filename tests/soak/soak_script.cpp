// Writes a harness script of seeded random play for the soak: steering, firing, pausing, quitting,
// menu keys and typed names and passwords, with a state dump every 500 frames.
//
//     quillane_soak_script SEED FRAMES STATE_FILE [FIRST_FRAME]
//
// Random play starts at FIRST_FRAME (default 1), leaving the frames before it to a fixed route.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A small seeded generator of our own, so every platform writes the same script for a seed.
struct Random {
    uint64_t state;
    uint32_t Next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
};

const char* const kArrows[] = {"Up", "Down", "Left", "Right"};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: quillane_soak_script SEED FRAMES STATE_FILE [FIRST_FRAME]\n");
        return 2;
    }
    Random rng{std::strtoull(argv[1], nullptr, 10) * 2654435761ull + 1};
    const int frames = std::atoi(argv[2]);
    const std::string state = argv[3];
    std::printf("# soak play, seed %s\n", argv[1]);
    int t = argc == 5 ? std::atoi(argv[4]) : 1;
    while (t < frames - 200) {
        const int roll = rng.Below(100);
        if (roll < 50) {  // steer for a while
            const char* key = kArrows[rng.Below(4)];
            const int hold = 10 + rng.Below(80);
            std::printf("%d down %s\n%d up %s\n", t, key, t + hold, key);
            t += hold;
        } else if (roll < 62) {
            std::printf("%d tap Space\n", t);
        } else if (roll < 70) {
            std::printf("%d tap Return\n", t);
        } else if (roll < 76) {  // a name or a password, confirmed
            std::string text;
            const int n = 1 + rng.Below(9);
            for (int i = 0; i < n; ++i)
                text += static_cast<char>(rng.Below(3) ? 'a' + rng.Below(26) : '0' + rng.Below(10));
            std::printf("%d type %s\n%d tap Backspace\n%d tap Return\n", t, text.c_str(), t + 3, t + 6);
            t += 6;
        } else if (roll < 80) {
            std::printf("%d tap P\n%d tap P\n", t, t + 20);
            t += 20;
        } else if (roll < 85) {  // ask to quit, then mostly stay
            std::printf("%d tap Escape\n%d tap %s\n", t, t + 10, rng.Below(4) ? "N" : "Y");
            t += 10;
        } else if (roll < 95) {
            std::printf("%d tap %s\n", t, rng.Below(2) ? "Down" : "Up");
        } else {
            std::printf("%d tap Escape\n", t);
        }
        t += 3 + rng.Below(40);
    }
    for (int f = 499; f < frames; f += 500) std::printf("%d state %s\n", f, state.c_str());
    std::printf("%d state %s\n", frames - 1, state.c_str());
    return 0;
}
