// The order of the level pictures: neighbours differ in palette and time of day.
#include "scenes.h"

namespace forge::pictures {

// Pairs each level picture with its painter and the seed to call it with, in one table built on
// the first call and shared by all callers. A row's position is its picture number less one, so
// inserting or moving a row renumbers the pictures after it.
const std::array<Scene, kPictureCount>& Scenes() {
    // Each seed is stored, not worked out from the position, so a moved row still paints the same
    // image. A missing row would still compile, leaving a last entry with a null name and painter.
    static const std::array<Scene, kPictureCount> scenes = {{
        {"alpine lake at dawn", PaintAlpineDawn, 101},
        {"tropical beach at noon", PaintTropicalBeach, 202},
        {"desert dunes at sunset", PaintDesertDunes, 303},
        {"city by the river at night", PaintCityNight, 404},
        {"coral reef", PaintCoralReef, 505},
        {"aurora over a snowy forest", PaintAuroraForest, 606},
        {"ringed planet over an icy moon", PaintRingedPlanet, 707},
        {"flower meadow", PaintFlowerMeadow, 808},
        {"treasure map", PaintTreasureMap, 909},
        {"autumn forest path", PaintAutumnForest, 1010},
        {"volcano at night", PaintVolcanoNight, 1111},
        {"lighthouse in a storm", PaintLighthouseStorm, 1212},
        {"farmland in summer", PaintFarmland, 1313},
        {"cherry blossom and pagoda", PaintCherryBlossom, 1414},
        {"alien world", PaintAlienWorld, 1515},
        {"fractal", PaintFractal, 1616},
        {"jungle waterfall", PaintJungleWaterfall, 1717},
        {"hot-air balloons at sunrise", PaintBalloons, 1818},
        {"rose window", PaintRoseWindow, 1919},
        {"spiral galaxy", PaintSpiralGalaxy, 2020},
        {"icebergs", PaintIcebergs, 2121},
    }};
    return scenes;
}

}  // namespace forge::pictures
