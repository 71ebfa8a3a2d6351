// The 21 level pictures: one painter per scene, and the table that numbers them.
#pragma once

#include <array>
#include <cstdint>

#include "canvas.h"

namespace forge::pictures {

// Each painter fills a kPictureWidth x kPictureHeight canvas from its seed alone.
using Painter = void (*)(Canvas& canvas, uint32_t seed);

struct Scene {
    const char* name;
    Painter paint;
    uint32_t seed;
};

constexpr int kPictureCount = 21;
// Picture n of the game is entry n - 1.
const std::array<Scene, kPictureCount>& Scenes();

void PaintAlpineDawn(Canvas& canvas, uint32_t seed);
void PaintTropicalBeach(Canvas& canvas, uint32_t seed);
void PaintDesertDunes(Canvas& canvas, uint32_t seed);
void PaintCityNight(Canvas& canvas, uint32_t seed);
void PaintCoralReef(Canvas& canvas, uint32_t seed);
void PaintAuroraForest(Canvas& canvas, uint32_t seed);
void PaintRingedPlanet(Canvas& canvas, uint32_t seed);
void PaintFlowerMeadow(Canvas& canvas, uint32_t seed);
void PaintTreasureMap(Canvas& canvas, uint32_t seed);
void PaintAutumnForest(Canvas& canvas, uint32_t seed);
void PaintVolcanoNight(Canvas& canvas, uint32_t seed);
void PaintLighthouseStorm(Canvas& canvas, uint32_t seed);
void PaintFarmland(Canvas& canvas, uint32_t seed);
void PaintCherryBlossom(Canvas& canvas, uint32_t seed);
void PaintAlienWorld(Canvas& canvas, uint32_t seed);
void PaintFractal(Canvas& canvas, uint32_t seed);
void PaintJungleWaterfall(Canvas& canvas, uint32_t seed);
void PaintBalloons(Canvas& canvas, uint32_t seed);
void PaintRoseWindow(Canvas& canvas, uint32_t seed);
void PaintSpiralGalaxy(Canvas& canvas, uint32_t seed);
void PaintIcebergs(Canvas& canvas, uint32_t seed);

}  // namespace forge::pictures
