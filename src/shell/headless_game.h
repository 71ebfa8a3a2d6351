// A fresh game on the headless drivers, seeded: the one set-up of tests, benchmarks and fuzz targets.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/headless/headless.h"
#include "shell/game.h"

namespace quillane {

struct HeadlessGame : platform::HeadlessPlatform {
    explicit HeadlessGame(uint32_t seed = 1, RunOptions options = {}) : game(platform, std::move(options)) {
        game.rng.Seed(seed);
    }

    Game game;
};

}  // namespace quillane
