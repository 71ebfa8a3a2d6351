// Shared by the fuzz targets: a fresh game on the headless drivers per input, and a check that stops
// the run (so libFuzzer keeps the input) when a reader breaks a promise of its own.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "shell/headless_game.h"

namespace quillane::fuzz {

#define FUZZ_CHECK(condition)           \
    do {                                \
        if (!(condition)) std::abort(); \
    } while (0)

struct FuzzGame : HeadlessGame {
    FuzzGame() {
        game.PixelRedShift = 11;
        game.PixelGreenMax = 63;
    }
};

inline std::unique_ptr<FuzzGame> NewGame() {
    return std::make_unique<FuzzGame>();
}

// Lends the game an 800 x 600 FDDSBack made once: clearing a new one for every input would cost more
// than all the rest. What is drawn on it never steers the code under test.
class BackSurfaceLoan {
  public:
    explicit BackSurfaceLoan(Game& g) : g_(g) { g_.FDDSBack = std::move(Spare()); }
    ~BackSurfaceLoan() {
        if (g_.FDDSBack) Spare() = std::move(g_.FDDSBack);
    }

  private:
    static std::unique_ptr<platform::Surface>& Spare() {
        static std::unique_ptr<platform::Surface> spare = std::make_unique<platform::Surface>(800, 600);
        return spare;
    }
    Game& g_;
};

}  // namespace quillane::fuzz
